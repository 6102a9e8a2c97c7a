// UCliText: the command line's own text: option names, usage errors, aligned columns and JSON.
#include "cli/UCliText.h"

#include <cstdio>

// "after_tax" is given as --after-tax.
std::string OptionName(const TCalcInput& input)
{
    // Every underscore in the key becomes a hyphen, not only the first. For example, key "a_b_c"
    // gives "--a-b-c".
    std::string name = std::string("--") + input.Key;
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

int Usage(const std::string& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.c_str());
    return 2;
}

// Terminal columns of UTF-8 text: CJK and full-width characters take two.
std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte alone. A stray continuation byte (0x80 to
        // 0xBF) is read as a 2-byte lead. i always advances by length, and the inner loop stops at
        // the end of text, so a cut-off sequence is never read past.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = lead < 0x80 ? lead : lead < 0xE0 ? lead & 0x1F : lead < 0xF0 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += point >= 0x1100 ? 2 : 1;
        i += length;
    }
    return width;
}

std::string Padded(std::string text, std::size_t width)
{
    const std::size_t shown = DisplayWidth(text);
    // Never cuts text: text already at or past width comes back unchanged. For example, "--json"
    // padded to 24 gets 18 blanks.
    if (shown < width) text.append(width - shown, ' ');
    return text;
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else
            out += c;
    }
    return out + '"';
}
