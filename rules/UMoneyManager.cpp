// UMoneyManager: an RMB amount in figures written out in Chinese capital numerals (大写).
// Every step works on whole characters (UTF-32), never on the bytes of their UTF-8 form.
#include "rules/UMoneyManager.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// By value, 0 to 9.
constexpr std::u32string_view Digits = U"零壹贰叁肆伍陆柒捌玖";
// One unit per position of the right-aligned field, leftmost (the 万 of 万亿) to rightmost (fen).
constexpr std::u32string_view Units = U"万仟佰拾亿仟佰拾万仟佰拾元角分";
static_assert(Units.size() == 15);

// Applied in this order, each to every occurrence. Writing every digit with its unit leaves 零
// before 元, 万 and 亿 and runs of 零; the first block drops the units after 零, steps 8 and 9
// collapse the runs, and steps 10 to 13 repeat the 万, 亿 and 元 rules for the 零 that collapsing
// leaves in front of them. A 万 straight after 亿 (steps 7 and 12) is a 万 group of zeros.
constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 13> CleanUps = {{
    {U"零元", U"元"},
    {U"零拾", U"零"},
    {U"零佰", U"零"},
    {U"零仟", U"零"},
    {U"零万", U"万"},
    {U"零亿", U"亿"},
    {U"亿万", U"亿"},
    {U"零零零", U"零"},
    {U"零零", U"零"},
    {U"零万", U"万"},
    {U"零亿", U"亿"},
    {U"亿万", U"亿"},
    {U"零元", U"元"},
}};

constexpr std::u32string_view NoFen = U"零分";
constexpr std::u32string_view NoJiao = U"零角";
constexpr std::u32string_view Zero = U"零";
constexpr std::u32string_view Whole = U"整";

// Left to right, never rescanning what was just put in.
void ReplaceAll(std::u32string& text, std::u32string_view from, std::u32string_view to)
{
    for (std::size_t at = text.find(from); at != std::u32string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

std::string TMoneyManager::ToCapitals(double amount)
{
    // The amount in fen: exact, as the amount is already whole cents.
    const std::string fen = std::to_string(std::llround(amount * 100));
    // Right-aligned: the digits take the last positions of the field, the blanks before them add nothing.
    const std::size_t first = Units.size() - fen.size();
    std::u32string text;
    for (std::size_t i = 0; i < fen.size(); ++i) {
        text += Digits[static_cast<std::size_t>(fen[i] - '0')];
        text += Units[first + i];
    }
    for (const auto& [from, to] : CleanUps) ReplaceAll(text, from, to);
    // No fen and no jiao: whole yuan, "整". Fen without jiao: "零" before the fen.
    ReplaceAll(text, NoJiao, text.find(NoFen) != std::u32string::npos ? Whole : Zero);
    ReplaceAll(text, NoFen, U"");
    return ToUtf8(text);
}
