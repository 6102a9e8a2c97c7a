// UTranslation: the .qm reader behind Tr, and the choice of language from --lang and the environment.
#include "core/UTranslation.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using TTable = std::unordered_map<std::string, std::string>;

// Replaced whole, never changed once published: readers on other threads keep a valid table.
std::atomic<const TTable*> Loaded{nullptr};
// Owns the published table. Loaded points into it, and LoadTranslation moves the previous owner
// into its retired list instead of freeing it.
std::unique_ptr<TTable> Owned;

// LoadTranslation rejects any file that does not begin with these sixteen bytes before it reads a
// single section.
constexpr unsigned char QmMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                       0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
// Only the section with this tag is parsed; every other section is stepped over by its length.
constexpr unsigned char SectionMessages = 0x69;
// Tags of a message's records.
constexpr unsigned char TagEnd = 1, TagTranslation = 3, TagObsolete1 = 5, TagSourceText = 6, TagContext = 7,
                        TagComment = 8;

// Big-endian: the bytes 00 00 01 02 give 258. Each caller checks that four bytes remain before
// calling.
uint32_t Read32(const unsigned char* at)
{
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

// Picks one to four bytes by the code point's range: 0x4E2D gives E4 B8 AD.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// UTF-16 big-endian, as lrelease stores a translation, to UTF-8.
std::string FromUtf16(const unsigned char* at, uint32_t bytes)
{
    std::string out;
    // Steps two bytes at a time, so an odd trailing byte is dropped. A high surrogate followed by
    // another unit is combined with it: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    for (uint32_t i = 0; i + 1 < bytes; i += 2) {
        uint32_t unit = uint32_t(at[i]) << 8 | at[i + 1];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes) {
            const uint32_t low = uint32_t(at[i + 2]) << 8 | at[i + 3];
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

// The messages section: records of tag and length-prefixed data, each message ending with TagEnd.
bool ReadMessages(const unsigned char* at, const unsigned char* end, TTable& table)
{
    // Holds the message being read. It is stored only at TagEnd, and only when both a translation
    // and a non-empty source were seen, so context and comment records are read past but never
    // kept.
    std::string source, translation;
    bool hasTranslation = false;
    while (at < end) {
        const unsigned char tag = *at++;
        if (tag == TagEnd) {
            // emplace leaves an existing entry in place, so when a source appears twice its first
            // translation wins.
            if (hasTranslation && !source.empty()) table.emplace(std::move(source), std::move(translation));
            source.clear();
            translation.clear();
            hasTranslation = false;
            continue;
        }
        // This record has a fixed four-byte body and no length prefix.
        if (tag == TagObsolete1) {
            at += 4;
            continue;
        }
        if (tag != TagTranslation && tag != TagSourceText && tag != TagContext && tag != TagComment) return false;
        if (end - at < 4) return false;
        const uint32_t length = Read32(at);
        at += 4;
        // This length has no data after it, so nothing is skipped and hasTranslation stays false.
        if (length == 0xFFFFFFFF) continue; // a null translation
        if (uint64_t(end - at) < length) return false;
        // Only the message's first translation is kept. The source is stored as its raw bytes,
        // without conversion.
        if (tag == TagTranslation && !hasTranslation) {
            translation = FromUtf16(at, length);
            hasTranslation = true;
        } else if (tag == TagSourceText) {
            source.assign(reinterpret_cast<const char*>(at), length);
        }
        at += length;
    }
    return true;
}

// The caller passes only non-empty values, so value[1] is at worst the terminator. "en_US.UTF-8"
// counts as English; "C" does not.
bool StartsWithEnglish(const char* value) { return value[0] == 'e' && value[1] == 'n'; }

} // namespace

std::string_view Tr(std::string_view source)
{
    // The acquire pairs with the release store in LoadTranslation, so a non-null table is seen
    // fully built. The returned view points into that table, and the retired list keeps it alive.
    const TTable* table = Loaded.load(std::memory_order_acquire);
    if (!table) return source;
    const auto found = table->find(std::string(source));
    return found == table->end() ? source : std::string_view(found->second);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // k is the zero-based index of the digit after '%': "%2" gives 1. A trailing '%', a
        // non-digit, or a digit beyond the values makes k at least values.size(), and the '%' is
        // then copied as it stands. Only one digit is read, so "%10" gives the first value
        // followed by "0".
        const std::size_t k = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && k < values.size()) {
            out += values.begin()[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool LoadTranslation(const std::string& qmFile)
{
    std::ifstream file(qmFile, std::ios::binary);
    if (!file) return false;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = at + bytes.size();
    if (bytes.size() < sizeof QmMagic || !std::equal(QmMagic, QmMagic + sizeof QmMagic, at)) return false;
    at += sizeof QmMagic;
    auto table = std::make_unique<TTable>();
    // Each section header is a tag byte and a big-endian length. Fewer than five trailing bytes
    // are ignored.
    while (end - at >= 5) {
        const unsigned char section = *at;
        const uint32_t length = Read32(at + 1);
        at += 5;
        if (uint64_t(end - at) < length) return false;
        if (section == SectionMessages && !ReadMessages(at, at + length, *table)) return false;
        at += length;
    }
    // A file that yields no message fails and leaves the table loaded before it in place.
    if (table->empty()) return false;
    // The table before stays allocated: a thread may still be reading it.
    static std::vector<std::unique_ptr<TTable>> retired;
    if (Owned) retired.push_back(std::move(Owned));
    Owned = std::move(table);
    Loaded.store(Owned.get(), std::memory_order_release);
    return true;
}

// Owned still holds the table, so a reader keeps a valid pointer, and the next load retires it.
void UnloadTranslation() { Loaded.store(nullptr, std::memory_order_release); }

bool TranslationLoaded() { return Loaded.load(std::memory_order_acquire) != nullptr; }

std::string ChosenLanguage(std::string_view option)
{
    // A --lang value is returned as given, not reduced to "en" or "zh".
    if (!option.empty()) return std::string(option);
    // As gettext reads them: LANGUAGE first (a list, its first entry counts), then the locale.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return StartsWithEnglish(value) ? "en" : "zh";
    return "zh";
}

std::string TranslationFile(const std::string& programFolder, std::string_view language)
{
    // Every language other than "en" has no file, including an unknown one from --lang.
    if (language != "en") return {};
    return programFolder + "/translations/qingsuan_en.qm";
}
