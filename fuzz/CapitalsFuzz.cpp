// Fuzz target: the capitals converter. Any amount in whole fen below the field's limit is written
// as text that reads back, by an independent reading of the numerals, to the same number of fen,
// and that keeps the written forms: no doubled 零, no 零 at either end or before 元, 万 or 亿, and
// 整 exactly when the amount is whole yuan.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rules/UMoneyManager.h"

namespace {

[[noreturn]] void Fail(const char* what, std::uint64_t fen, const std::string& text)
{
    std::fprintf(stderr, "property broken: %s\nfen: %llu\ntext: %s\n", what, static_cast<unsigned long long>(fen),
                 text.c_str());
    std::abort();
}

// The text as code points; the converter's characters are all three bytes long in UTF-8.
std::vector<char32_t> CodePoints(const std::string& text, std::uint64_t fen)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xF0) != 0xE0 || i + 2 >= text.size()) Fail("not a three-byte character", fen, text);
        out.push_back(((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F));
        i += 3;
    }
    return out;
}

const std::u32string Digits = U"零壹贰叁肆伍陆柒捌玖";

// Reads the numerals back: digits, 拾/佰/仟 within a group, 万 closing a group of ten thousands,
// 亿 closing everything before it (so 壹万亿 is 10^12), then 元, 角 and 分.
std::uint64_t ReadBack(const std::vector<char32_t>& text, std::uint64_t fen, const std::string& raw)
{
    std::uint64_t total = 0, section = 0, digit = 0, yuan = 0, jiao = 0, cents = 0;
    for (const char32_t c : text) {
        if (const auto d = Digits.find(c); d != std::u32string::npos) {
            digit = d;
        } else if (c == U'拾' || c == U'佰' || c == U'仟') {
            section += digit * (c == U'拾' ? 10 : c == U'佰' ? 100 : 1000);
            digit = 0;
        } else if (c == U'万') {
            section = (section + digit) * 10000;
            digit = 0;
        } else if (c == U'亿') {
            total = (total + section + digit) * 100000000;
            section = digit = 0;
        } else if (c == U'元') {
            yuan = total + section + digit;
            total = section = digit = 0;
        } else if (c == U'角') {
            jiao = digit;
            digit = 0;
        } else if (c == U'分') {
            cents = digit;
            digit = 0;
        } else if (c != U'整') {
            Fail("a character outside the numerals", fen, raw);
        }
    }
    return yuan * 100 + jiao * 10 + cents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t raw = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    const std::uint64_t fen = raw % 1000000000000000ULL; // below 10^13 yuan
    const std::string text = TMoneyManager::ToCapitals(static_cast<double>(fen) / 100);
    if (fen == 0) {
        if (!text.empty()) Fail("zero is not empty", fen, text);
        return 0;
    }
    const std::vector<char32_t> chars = CodePoints(text, fen);
    if (chars.empty()) Fail("empty text", fen, text);
    if (ReadBack(chars, fen, text) != fen) Fail("reads back to another amount", fen, text);
    if (chars.front() == U'零' || chars.back() == U'零') Fail("零 at an end", fen, text);
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) {
        if (chars[i] != U'零') continue;
        const char32_t next = chars[i + 1];
        if (next == U'零' || next == U'元' || next == U'万' || next == U'亿') Fail("零 before a group", fen, text);
    }
    const bool whole = fen % 100 == 0;
    if ((chars.back() == U'整') != whole) Fail("整 not exactly on whole yuan", fen, text);
    return 0;
}
