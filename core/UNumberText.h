// UNumberText: the one place where number text is read, rounded and written.
// Everything here is locale-free: the decimal point is "." whatever the user's locale is.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text without leading and trailing blanks and control characters.
std::string TrimText(std::string_view text);
// The same, as a view of the text itself. Inline: a batch trims every field of millions of rows.
inline std::string_view TrimView(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Blanks, optional sign, digits with an optional "." and fraction, optional exponent, blanks.
// A lone "." is 0. A value beyond the range of a double is not a number, except one that shows as
// the largest double (1.79769313486232E308), which reads as it; one too small for any double is 0,
// however many digits it is written with. Parsed at extended precision so that rounding sees the
// typed digits, not their nearest double.
std::optional<long double> ParseNumber(std::string_view text);

// A number grouped by commas in threes, as a spreadsheet exports it ("25,000.00", "-1,234,567"):
// true, and `plain` is the text without its commas or the blanks around it. False, `plain` left
// alone, when there is no comma or one that does not group threes ("1,23", ",100", "1000,000",
// "0,500": a leading 0 is a decimal comma, not a grouping one).
bool RemoveGrouping(std::string_view text, std::string& plain);

// A count such as a number of days: blanks, an optional sign, decimal digits (leading zeros
// allowed: "007" is 7), blanks, and a value in the 32-bit signed range. A decimal point, an
// exponent or a value beyond the range is not a count.
// As a flag, the count in `count`: the optional below is made inline, as one handed back from a
// call is read through memory at a cost a batch pays on every row.
bool ParseWholeNumber(std::string_view text, int32_t& count);
inline std::optional<int32_t> ParseWholeNumber(std::string_view text)
{
    int32_t count = 0;
    if (!ParseWholeNumber(text, count)) return std::nullopt;
    return count;
}

// Fixed notation with the given number of decimals: the value is written to 18 significant
// digits (ties to even), then that digit string is rounded halves away from zero.
// A non-finite value has no such text and gives the empty text.
std::string FormatFixed(long double value, int decimals);

// "0.00".
std::string FormatMoney(long double value);
// The same for a double (every calculated figure is one), without passing through extended precision.
std::string FormatMoney(double value);
inline std::string FormatMoney(std::integral auto value) { return FormatMoney(static_cast<double>(value)); }
// The same written over `text`, whose room is kept: a batch writes millions of figures.
void FormatMoneyInto(std::string& text, double value);

// The value as "0.00" would show it, read back: a typed 1.005 becomes 1.01. A value beyond the
// range of a double gives an infinity, and a non-finite one stays as it is.
double RoundMoney(long double value);

// Number text to a value rounded to cents; nothing when the text is not a number.
// As a flag, the value in `value` (see ParseWholeNumber).
bool ParseMoney(std::string_view text, double& value);
inline std::optional<double> ParseMoney(std::string_view text)
{
    double value = 0;
    if (!ParseMoney(text, value)) return std::nullopt;
    return value;
}

// Amounts in whole cents carry the binary error of their terms into a sum or difference: within
// a millionth of a yuan of a whole cent the result is that cent, so that a taxable income of
// 4500.00 compares with a bracket bound of 4500 as the user reads it.
double SnapToCent(double value);

// A rate fraction as per cent with at most 15 significant digits: 0.035 -> "3.5%".
std::string FormatRate(double rate);

// The shortest plain form with at most 15 significant digits (8, 7.5, 0.25); an exponent
// only for magnitudes of 1e15 and above or below 0.00001 (1E15, 1.5E-6).
std::string FormatGeneral(double value);

// The rate the labour and author's remuneration pages show for an income not taxed: with the
// cents, unlike FormatRate(0).
inline constexpr const char* NoTaxRateText = "0.00%";
