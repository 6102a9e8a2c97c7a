// Fuzz target: the number text rules. Any text either is a number by the grammar or is refused; a
// number reads as a finite double; what the program writes of it ("0.00", the general form) reads
// back to the same text.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/UNumberText.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "property broken: %s\ntext: \"%.*s\"\n", what,
                 static_cast<int>(std::min<std::size_t>(text.size(), 400)), text.data());
    std::abort();
}

void Require(bool holds, const char* what, std::string_view text)
{
    if (!holds) Fail(what, text);
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The grammar written out again, independently: blanks, sign, digits with an optional point and
// digits (at least one digit or the point), optional exponent with digits, blanks.
struct TShape
{
    bool Grammatical = false;
    bool HasExponent = false;
    std::size_t IntegerDigits = 0; // without leading zeros
};

TShape Shape(std::string_view text)
{
    TShape shape;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t start = i;
    bool leading = true;
    while (i < text.size() && Digit(text[i])) {
        if (text[i] != '0') leading = false;
        if (!leading) ++shape.IntegerDigits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && Digit(text[i])) ++i;
    }
    if (i == start) return shape;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        shape.HasExponent = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < text.size() && Digit(text[i])) ++i;
        if (i == digits) return shape;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    shape.Grammatical = i == text.size();
    return shape;
}

bool MoneyShape(const std::string& text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == i || text.size() != point + 3) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (k != point && !Digit(text[k])) return false;
    return text != "-0.00";
}

// What the program writes of a double reads back to the same text and the same rounding.
void CheckWritten(double value, std::string_view origin)
{
    if (!std::isfinite(value)) {
        Require(FormatMoney(value).empty() && FormatGeneral(value).empty(), "non-finite value has text", origin);
        return;
    }
    const std::string money = FormatMoney(value);
    Require(MoneyShape(money), "money text not in 0.00 form", money);
    const double rounded = RoundMoney(value);
    Require(std::isfinite(rounded), "rounded money not finite", money);
    Require(RoundMoney(rounded) == rounded, "rounding is not idempotent", money);
    Require(FormatMoney(rounded) == money, "rounded value shows other text", money);
    const auto moneyBack = ParseMoney(money);
    Require(moneyBack && *moneyBack == rounded, "money text does not read back", money);
    Require(std::fabs(rounded - value) <= 0.005 + std::fabs(value) * 1e-15, "rounding moved more than half a cent",
            money);

    const std::string general = FormatGeneral(value);
    const auto generalBack = ParseNumber(general);
    Require(generalBack.has_value(), "general text is refused", general);
    const double again = static_cast<double>(*generalBack);
    Require(std::isfinite(again), "general text reads back infinite", general);
    Require(FormatGeneral(again) == general, "general text is no fixed point", general);
    Require(Shape(general).Grammatical, "general text breaks the grammar", general);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TShape shape = Shape(text);
    const auto value = ParseNumber(text);
    if (value) {
        Require(shape.Grammatical, "a text outside the grammar was read", text);
        Require(std::isfinite(*value) && std::fabs(*value) <= DBL_MAX, "a number read beyond the double range", text);
        CheckWritten(static_cast<double>(*value), text);
    } else if (shape.Grammatical) {
        // Only a value too large may be refused; plain text of up to 300 integer digits never is.
        Require(shape.HasExponent || shape.IntegerDigits > 300, "a grammatical text was refused", text);
    }
    // The bytes as a double, whatever they hold: what is written of it reads back.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckWritten(raw, "raw double bytes");
    }
    return 0;
}
