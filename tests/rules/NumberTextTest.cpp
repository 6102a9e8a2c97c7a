// Number text: what a typed text reads as, and how values are written.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/UNumberText.h"

namespace {

// Tests the number text helpers: reading typed text as money, as a general number or as a whole
// count, trimming blanks and dropping comma grouping, and writing money, rates and general
// numbers. Table-driven suites pin down the grammar: what is accepted, what yields no value, and
// how halves round. Randomized suites then compare the money reading, writing and rounding against
// MoneyByPrintf, a separate digit-string reference that rounds half away from zero at the cents.
// One rule thus ties together parsing to cents, formatting to text, writing into a reused string
// and rounding at extended precision.
struct ParseCase
{
    const char* Name;
    const char* Text;
    std::optional<double> Cents; // the value rounded to cents, nothing for "not a number"
};

class ParseText : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseText, ReadsAsNumberOrNot)
{
    const ParseCase& c = GetParam();
    // ParseMoney yields an empty optional for text that is not a number; otherwise it yields the
    // value already rounded to cents.
    const auto value = ParseMoney(c.Text);
    // ASSERT ends the row here, so *value is never read when presence disagrees with the table.
    ASSERT_EQ(value.has_value(), c.Cents.has_value()) << '"' << c.Text << '"';
    if (value) {
        // Both sides go through FormatMoney, so the row's literal and the parsed value are
        // compared as cent text rather than as raw doubles.
        EXPECT_EQ(FormatMoney(*value), FormatMoney(*c.Cents));
    }
}

// Accepted: an optional sign, digits with a dot allowed on either side, an optional exponent, and
// blanks at the ends. A dot alone or a sign with a dot reads as 0, but a sign alone does not.
// Tabs, inner blanks, commas, hex, nan, inf and magnitudes beyond a double yield nothing. Halves
// round away from zero on the typed digits, so 1.005 gives 1.01 even though the double 1.005 is
// stored below the half.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseText,
    ::testing::Values(ParseCase{"Plain", "1500", 1500}, ParseCase{"BlanksAround", " 1500 ", 1500},
                      ParseCase{"LoneDot", ".", 0}, ParseCase{"TrailingDot", "1.", 1},
                      ParseCase{"LeadingDot", ".5", 0.5}, ParseCase{"PlusSign", "+3", 3},
                      ParseCase{"MinusSign", "-3.5", -3.5}, ParseCase{"Exponent", "1e3", 1000},
                      ParseCase{"NegativeExponent", "25E-1", 2.5}, ParseCase{"DotExponent", ".e5", 0},
                      ParseCase{"TinyIsZero", "1e-5000", 0}, ParseCase{"HalfCentUp", "0.005", 0.01},
                      ParseCase{"BelowHalfCent", "0.004", 0}, ParseCase{"TypedHalfRoundsAway", "1.005", 1.01},
                      ParseCase{"TypedHalfRoundsAway2", "2.675", 2.68}, ParseCase{"NegativeHalf", "-1.005", -1.01},
                      ParseCase{"Empty", "", std::nullopt}, ParseCase{"OnlyBlanks", "   ", std::nullopt},
                      ParseCase{"Letters", "abc", std::nullopt}, ParseCase{"Trailing", "12a", std::nullopt},
                      ParseCase{"TwoDots", "12.3.4", std::nullopt}, ParseCase{"LoneSign", "-", std::nullopt},
                      ParseCase{"SignDot", "-.", 0}, ParseCase{"Nan", "nan", std::nullopt},
                      ParseCase{"Inf", "inf", std::nullopt}, ParseCase{"Hex", "0x10", std::nullopt},
                      ParseCase{"Grouping", "1,000", std::nullopt}, ParseCase{"DecimalComma", "1,5", std::nullopt},
                      ParseCase{"TooLarge", "1e309", std::nullopt}, ParseCase{"WayTooLarge", "1e5000", std::nullopt},
                      ParseCase{"ExponentWithoutDigits", "1e", std::nullopt},
                      ParseCase{"OnlyExponent", "e5", std::nullopt}, ParseCase{"InnerBlank", "1 000", std::nullopt},
                      ParseCase{"Tab", "\t1", std::nullopt}, ParseCase{"FullWidthDigits", "１２", std::nullopt}),
    [](const auto& p) { return std::string(p.param.Name); });

struct WholeCase
{
    const char* Name;
    const char* Text;
    std::optional<int32_t> Value; // nothing for "not a count"
};

class WholeText : public ::testing::TestWithParam<WholeCase>
{
};

TEST_P(WholeText, ReadsAsCountOrNot)
{
    const WholeCase& c = GetParam();
    // The comparison is between optionals, so a wrong number and a wrong refusal both fail, with
    // the text shown.
    EXPECT_EQ(ParseWholeNumber(c.Text), c.Value) << '"' << c.Text << '"';
}

// Only a sign, decimal digits and surrounding blanks are accepted, with leading zeros of any
// length. Anything outside -2147483648 to 2147483647 yields nothing. The Smallest row is written
// as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Grammar, WholeText,
    ::testing::Values(
        WholeCase{"Zero", "0", 0}, WholeCase{"LeadingZeros", "007", 7},
        WholeCase{"ManyLeadingZeros", "000000000000000000000042", 42}, WholeCase{"BlanksAround", " 12 ", 12},
        WholeCase{"PlusSign", "+5", 5}, WholeCase{"Negative", "-3", -3}, WholeCase{"NegativeZero", "-0", 0},
        WholeCase{"Largest", "2147483647", 2147483647}, WholeCase{"Smallest", "-2147483648", -2147483647 - 1},
        WholeCase{"OneAboveLargest", "2147483648", std::nullopt},
        WholeCase{"OneBelowSmallest", "-2147483649", std::nullopt}, WholeCase{"TenNines", "9999999999", std::nullopt},
        WholeCase{"FarAbove", "99999999999999999999999", std::nullopt}, WholeCase{"Fraction", "1.5", std::nullopt},
        WholeCase{"TrailingDot", "1.", std::nullopt}, WholeCase{"LoneDot", ".", std::nullopt},
        WholeCase{"Exponent", "1e3", std::nullopt}, WholeCase{"Empty", "", std::nullopt},
        WholeCase{"LoneSign", "-", std::nullopt}, WholeCase{"TwoSigns", "--3", std::nullopt},
        WholeCase{"Hex", "0x10", std::nullopt}, WholeCase{"InnerBlank", "1 2", std::nullopt},
        WholeCase{"Grouping", "1,000", std::nullopt}, WholeCase{"FullWidthDigits", "１２", std::nullopt}),
    [](const auto& p) { return std::string(p.param.Name); });

struct GroupingCase
{
    const char* Name;
    const char* Text;
    const char* Plain; // nothing when the commas are not grouping ones
};

class GroupedText : public ::testing::TestWithParam<GroupingCase>
{
};

TEST_P(GroupedText, CommasInThreesAreDroppedOthersRefused)
{
    const GroupingCase& c = GetParam();
    // Seeded with a marker, so a refused text can be seen to leave the output untouched.
    std::string plain = "before";
    // RemoveGrouping returns whether it wrote a plain text into its second argument.
    EXPECT_EQ(RemoveGrouping(c.Text, plain), c.Plain != nullptr) << '"' << c.Text << '"';
    EXPECT_EQ(plain, c.Plain ? c.Plain : "before") << '"' << c.Text << '"';
}

// Accepted: a first group of one to three digits that does not start with 0, then groups of
// exactly three digits after each comma, with an optional sign, a fraction after a dot, and
// blanks, tabs or line ends at the edges, which are trimmed. Text with no comma at all also
// returns false.
INSTANTIATE_TEST_SUITE_P(
    Grammar, GroupedText,
    ::testing::Values(
        GroupingCase{"Thousands", "25,000.00", "25000.00"}, GroupingCase{"Millions", "1,234,567.89", "1234567.89"},
        GroupingCase{"Negative", "-1,000", "-1000"}, GroupingCase{"PlusSign", "+1,000", "+1000"},
        GroupingCase{"BlanksAround", " 1,000 ", "1000"}, GroupingCase{"TabAndLineEnd", "\t999,999\r", "999999"},
        GroupingCase{"TrailingDot", "1,000.", "1000."}, GroupingCase{"ThreeDigitsFirst", "100,000", "100000"},
        GroupingCase{"TwoDigitGroup", "1,23", nullptr}, GroupingCase{"FourDigitGroup", "1,2345", nullptr},
        GroupingCase{"FourDigitsFirst", "1000,000", nullptr}, GroupingCase{"LeadingComma", ",100", nullptr},
        GroupingCase{"DoubleComma", "1,,000", nullptr}, GroupingCase{"TrailingComma", "1,000,", nullptr},
        GroupingCase{"CommaInFraction", "1,000.000,5", nullptr}, GroupingCase{"DecimalComma", "0,500", nullptr},
        GroupingCase{"LeadingZero", "01,000", nullptr}, GroupingCase{"SignOnly", "-,100", nullptr},
        GroupingCase{"Exponent", "1,000e3", nullptr}, GroupingCase{"InnerBlank", "1, 000", nullptr},
        GroupingCase{"Letters", "1,00a", nullptr}, GroupingCase{"NoComma", "1000", nullptr},
        GroupingCase{"Empty", "", nullptr}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(TrimText, DropsBlanksAndControlCharacters)
{
    // Blanks and control characters such as tab, CR and LF are dropped from both ends only. An
    // inner blank stays.
    EXPECT_EQ(TrimText(" \t1500\r\n "), "1500");
    EXPECT_EQ(TrimText("   "), "");
    EXPECT_EQ(TrimText("1 2"), "1 2");
}

struct FixedCase
{
    const char* Name;
    // A long double, so rows can hold extended values such as 1.005L that sit on the half cent,
    // next to double rows that are stored below it.
    long double Value;
    const char* Text;
};

class MoneyText : public ::testing::TestWithParam<FixedCase>
{
};

// FormatMoney writes exactly two decimals with no grouping, rounding half away from zero on the
// value as stored.
TEST_P(MoneyText, ZeroPointZeroZero) { EXPECT_EQ(FormatMoney(GetParam().Value), GetParam().Text); }

// CarryIntoNewDigit shows a round-up that adds a digit, 999.995L to 1000.00. NegativeRoundsToZero
// shows that a negative value rounding to zero is written without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Format, MoneyText,
    ::testing::Values(FixedCase{"Zero", 0, "0.00"}, FixedCase{"NoGrouping", 1234567.5, "1234567.50"},
                      // A computed double is rounded from its stored value: 1.005 is stored below the half.
                      FixedCase{"StoredDoubleBelowHalf", static_cast<double>(1.005), "1.00"},
                      // Stored within a few units of the 18th digit below the half: 17 digits would round up.
                      FixedCase{"StoredDoubleJustBelowHalf", static_cast<double>(0.435), "0.43"},
                      FixedCase{"StoredDoubleJustBelowHalf2", static_cast<double>(1.115), "1.11"},
                      FixedCase{"ExtendedHalf", 1.005L, "1.01"}, FixedCase{"CarryIntoNewDigit", 999.995L, "1000.00"},
                      FixedCase{"BonusTax", 45.001, "45.00"}, FixedCase{"NegativeRoundsToZero", -0.001, "0.00"},
                      FixedCase{"Negative", -12.345L, "-12.35"}, FixedCase{"SmallHalf", 0.005L, "0.01"},
                      FixedCase{"Tiny", 1e-300, "0.00"}, FixedCase{"Eleven", 24000000, "24000000.00"},
                      FixedCase{"BeyondEighteenDigits", 1e20, "100000000000000000000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(MoneyText, NonFiniteHasNoText)
{
    // Infinity and NaN give an empty string rather than digits.
    EXPECT_EQ(FormatMoney(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FormatMoney(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(RateText, PerCentWithFifteenDigits)
{
    // Rates are written as percentages with at most 15 significant digits. 0.07 times 100 is not
    // exactly 7 as a double, and 15 digits still show 7%.
    EXPECT_EQ(FormatRate(0.03), "3%");
    EXPECT_EQ(FormatRate(0.45), "45%");
    EXPECT_EQ(FormatRate(0.035), "3.5%");
    EXPECT_EQ(FormatRate(0.07), "7%");
    EXPECT_EQ(FormatRate(0), "0%");
}

TEST(GeneralText, ShortestPlainForm)
{
    // Numbers below 1E15 and down to 0.00001 are written in plain form with up to 15 significant
    // digits. Others use E notation with no plus sign and no leading zeros in the exponent. 0.1 +
    // 0.2 shows as 0.3 because it is rounded to 15 digits first.
    EXPECT_EQ(FormatGeneral(8), "8");
    EXPECT_EQ(FormatGeneral(7.5), "7.5");
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
    EXPECT_EQ(FormatGeneral(12.5), "12.5");
    EXPECT_EQ(FormatGeneral(0), "0");
    EXPECT_EQ(FormatGeneral(-3.25), "-3.25");
    EXPECT_EQ(FormatGeneral(1869), "1869");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatGeneral(0.00001), "0.00001");
    EXPECT_EQ(FormatGeneral(999999999999999), "999999999999999");
    EXPECT_EQ(FormatGeneral(1e15), "1E15");
    EXPECT_EQ(FormatGeneral(0.0000015), "1.5E-6");
    // Found by fuzzing: the form follows the rounded value, so the text reads back as itself.
    EXPECT_EQ(FormatGeneral(999999999999999.9), "1E15");
    EXPECT_EQ(FormatGeneral(-999999999999999.9), "-1E15");
    // This value rounds at 15 digits to 0.00001 and so takes the plain form. The next value has
    // only 13 significant digits, stays below 0.00001 and is written in E form.
    EXPECT_EQ(FormatGeneral(0.0000099999999999999995), "0.00001");
    EXPECT_EQ(FormatGeneral(0.000009999999999999), "9.999999999999E-6");
}

TEST(GeneralText, ReadsBackAsTheSameDouble)
{
    // ParseNumber yields a long double, which is cast back to double before the exact comparison.
    for (const double value : {8.0, 12.5, 7.26, 0.25, 1869.0, 9339.0, 1e15, 1.5e-6, 123456.78}) {
        const auto back = ParseNumber(FormatGeneral(value));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(static_cast<double>(*back), value);
    }
}

// Text the program writes itself must read back: the largest double is written a little above
// itself at 15 digits, and money text of huge values has hundreds of digits.
TEST(GeneralText, ExtremesReadBackAsTheSameDouble)
{
    // DBL_MAX at 15 digits rounds up to 1.79769313486232E308, which is above the largest double,
    // yet it must read back as DBL_MAX. 5e-324 is the smallest subnormal and shows as
    // 4.94065645841247E-324.
    struct
    {
        double Value;
        const char* Text;
    } cases[] = {
        {DBL_MAX, "1.79769313486232E308"}, {-DBL_MAX, "-1.79769313486232E308"}, {1e308, "1E308"}, {1e-300, "1E-300"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.Value), c.Text);
        const auto back = ParseNumber(c.Text);
        ASSERT_TRUE(back.has_value()) << c.Text;
        EXPECT_EQ(static_cast<double>(*back), c.Value) << c.Text;
    }
    // FormatMoney of DBL_MAX is a 309-digit integer followed by .00, and ParseMoney must take it
    // back exactly.
    const auto money = ParseMoney(FormatMoney(DBL_MAX));
    ASSERT_TRUE(money.has_value());
    EXPECT_EQ(*money, DBL_MAX);
}

// Around the top of the range: what shows as the largest double at 15 digits is it, the next
// 15-digit value is not a number. Far below the range, any number of digits reads as 0.
TEST(ParseNumber, EdgesOfTheRange)
{
    // 5000 zeros push the significant digits far outside any exponent a double can hold, in either
    // direction.
    const std::string zeros(5000, '0');
    // 1.7976931348623249E308 rounds at 15 digits to the text of DBL_MAX and reads as it, while
    // 1.797693134862325E308 rounds to ...233 and yields nothing. With the zeros, 1 followed by
    // 5000 zeros times e-4800 is 1e200, the same digits times e-10 overflow, and a 1 at the 5001st
    // decimal times e5000 is 0.1.
    struct
    {
        std::string Text;
        std::optional<double> Value;
    } cases[] = {
        {"1.7976931348623157E308", DBL_MAX},
        {"1.7976931348623249E308", DBL_MAX},
        {"-1.79769313486232e+308", -DBL_MAX},
        {"1.797693134862325E308", std::nullopt},
        {"1.79769313486233E308", std::nullopt},
        {"0." + zeros + "1", 0},
        {"-0." + zeros + "9", 0},
        {"0." + zeros + "1e5000", 0.1},
        {"1" + zeros + "e-4800", 1e200},
        {"1" + zeros + "e-10", std::nullopt},
        {"1e-99999999999999999999", 0},
        {"1e99999999999999999999", std::nullopt},
        {"0e99999999999999999999", 0},
        {zeros + "12.5", 12.5},
    };
    // The first 40 characters are enough to identify a row without printing thousands of zeros.
    for (const auto& c : cases) {
        const auto value = ParseNumber(c.Text);
        ASSERT_EQ(value.has_value(), c.Value.has_value()) << c.Text.substr(0, 40);
        if (value) {
            EXPECT_EQ(static_cast<double>(*value), *c.Value) << c.Text.substr(0, 40);
        }
    }
}

// An amount too large for a double has no rounded value: it stays an overflow for the page to catch.
TEST(RoundMoney, OverflowStaysInfinite)
{
    // 1e309L is finite as a long double but beyond a double, and comes out as infinity of the same
    // sign. NaN stays NaN, and DBL_MAX is returned unchanged.
    EXPECT_EQ(RoundMoney(1e309L), std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundMoney(-1e309L), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(RoundMoney(std::numeric_limits<long double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(RoundMoney(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundMoney(DBL_MAX), DBL_MAX);
}

} // namespace

namespace {

TEST(SnapToCent, OnlyBinaryNoiseIsRemoved)
{
    // 8192.29 - 192.29 - 3500 leaves binary noise next to 4500, and SnapToCent removes it. A value
    // like 1e300, where a double has no cent resolution, is returned as it is.
    EXPECT_EQ(SnapToCent(8192.29 - 192.29 - 3500), 4500.0);
    EXPECT_EQ(SnapToCent(0.1 + 0.2), 0.3);
    EXPECT_EQ(SnapToCent(-12.000000000001), -12.0);
    // A third of a cent is a real amount, not noise.
    EXPECT_EQ(SnapToCent(1500.0 + 0.01 / 3), 1500.0 + 0.01 / 3);
    EXPECT_EQ(SnapToCent(1e300), 1e300);
}

} // namespace

namespace {

// An independent reading of the money rule: the C library's 18 significant digits of the value,
// rounded halves away from zero at the cents, as digit strings.
std::string MoneyByPrintf(long double value)
{
    char buffer[64];
    // One digit before the dot and 17 after, taken from the absolute value. The sign is added back
    // at the end.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    std::string digits;
    const char* p = buffer;
    // Collects the digits without the dot, stopping at the exponent marker.
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(p + 1);
    // With exponent e the leading digit is worth 10^e, so e + 1 integer digits plus 2 decimals
    // gives e + 3. For example, 12.345 has exponent 1 and keeps 4 digits, 1234, and the next digit
    // 5 rounds this to 1235, written as 12.35.
    const int keep = exponent + 3; // digits up to the cents
    // If keep <= 0 the value is below a cent, so nothing is kept. If keep exceeds the 18 digits,
    // as for large values, the tail is padded with zeros.
    std::string cents = keep <= 0 ? "" : digits.substr(0, std::min<std::size_t>(keep, digits.size()));
    if (keep > 0) cents.resize(keep, '0');
    // The first dropped digit decides the rounding, and a run of 9s carries to the left. 999.995
    // keeps 99999, carries through every digit and gains a leading 1, giving 100000 cents, written
    // as 1000.00. With keep 0, 0.005 becomes "1", or 0.01.
    if (keep >= 0 && keep < static_cast<int>(digits.size()) && digits[keep] >= '5') {
        int j = static_cast<int>(cents.size()) - 1;
        for (; j >= 0 && cents[j] == '9'; --j) cents[j] = '0';
        if (j >= 0)
            ++cents[j];
        else
            cents.insert(cents.begin(), '1');
    }
    // Strips leading zeros, then pads back to at least three digits, so there is always one
    // integer digit before the two cents.
    cents.erase(0, std::min(cents.find_first_not_of('0'), cents.size()));
    if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
    // A minus sign appears only when some digit is nonzero, so -0.004 gives 0.00 with no sign.
    const std::string sign = value < 0 && cents.find_first_not_of('0') != std::string::npos ? "-" : "";
    return sign + cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
}

// Doubles around every kind of half cent, including those a few units away from it, and widely
// spread magnitudes: the money text must not depend on how it is computed.
TEST(MoneyText, AgreesWithEighteenDigitRoundingOfTheStoredValue)
{
    // The fixed seed keeps the same 1.2 million values on every run.
    std::mt19937_64 random(20261215);
    std::vector<double> values;
    for (int k = 0; k < 200000; ++k) {
        // A value of the form (n + 0.5) / 100, scaled by 1000 on even k.
        const double half = (static_cast<double>(random() % 2000000000) + 0.5) / 100 * (k % 2 ? 1 : 1000);
        double near = half;
        // Three steps toward zero from the half, so a rounding that looks only at the first few
        // digits past the cents would come out wrong.
        for (int step = 0; step < 3; ++step) near = std::nextafter(near, 0.0);
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300), near, -half});
        // A random 53-bit mantissa scaled by 2^-100 to 2^9, giving magnitudes from far below a
        // cent up to about 2^62.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 110) - 100));
    }
    for (const double value : {1.005, 0.435, 1.115, 2.675, 1e13 - 0.005, 9999999999999.995, 5e-3, 4.9e-324, 0.0})
        values.push_back(value);
    int mismatches = 0;
    for (const double value : values)
        if (FormatMoney(value) != MoneyByPrintf(value) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << value << ": " << FormatMoney(value) << " against "
                          << MoneyByPrintf(value);
    EXPECT_EQ(mismatches, 0);
}

// Typed amounts are read at extended precision: the same rule on the C library's reading.
TEST(MoneyText, TypedTextAgreesWithExtendedReading)
{
    std::mt19937_64 random(15122026);
    int mismatches = 0;
    for (int k = 0; k < 200000; ++k) {
        // Texts vary by k: a leading blank and minus every 7th, otherwise a plus every 11th, extra
        // leading zeros every 13th, and trailing blanks every 17th.
        std::string text = k % 7 == 0 ? " -" : k % 11 == 0 ? "+" : "";
        if (k % 13 == 0) text += "00";
        const int integerDigits = static_cast<int>(random() % 16), fractionDigits = static_cast<int>(random() % 8);
        for (int d = 0; d < integerDigits; ++d) text += static_cast<char>('0' + random() % 10);
        // Every third text gets a dot even with no fraction digits, which exercises the
        // trailing-dot form. On multiples of 5 the fraction alternates 5 and 0, so typed halves
        // are common.
        if (fractionDigits > 0 || k % 3 == 0) text += '.';
        for (int d = 0; d < fractionDigits; ++d)
            text += static_cast<char>('0' + (k % 5 == 0 ? 5 - d % 2 * 5 : random() % 10));
        // A text with no digits gets a 7, so every generated text is a valid number.
        if (integerDigits + fractionDigits == 0) text += '7';
        if (k % 17 == 0) text += "  ";
        // The reference reads the text with strtold, so typed halves are seen at extended
        // precision before rounding to cents. It then reads the cent text back as a double.
        const long double extended = std::strtold(text.c_str(), nullptr);
        const double expected = std::strtod(MoneyByPrintf(extended).c_str(), nullptr);
        const auto read = ParseMoney(text);
        // A refusal counts as a mismatch, because every generated text is a valid number.
        if ((!read || *read != expected) && ++mismatches <= 5)
            ADD_FAILURE() << "'" << text << "': " << (read ? FormatMoney(*read) : "none") << " against "
                          << MoneyByPrintf(extended);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

namespace {

// RoundMoney takes sums and products at extended precision: its cents must be those of the text
// rule on the extended value, however they are found.
TEST(RoundMoney, AgreesWithEighteenDigitRoundingOfExtendedValues)
{
    std::mt19937_64 random(16122026);
    std::vector<long double> values;
    // A random whole number of cents below most, as a double. For example, cents(10000000) is
    // below 100000.00.
    const auto cents = [&](uint64_t most) { return static_cast<double>(random() % most) / 100; };
    for (int k = 0; k < 200000; ++k) {
        const double a = cents(100000000000), b = cents(10000000);
        // Sums, differences, and rates times amounts less a fixed deduction, all formed in long
        // double so that RoundMoney sees the unrounded extended result.
        values.push_back(static_cast<long double>(a) + b);
        values.push_back(static_cast<long double>(a) - b - cents(1000000));
        values.push_back(static_cast<long double>(b) * 0.03 - 2520);
        values.push_back(static_cast<long double>(a) * 0.45 - 181920);
        // Around half cents, at extended precision and a few units away from them.
        const long double half = (static_cast<long double>(random() % 2000000000) + 0.5L) / 100 * (k % 2 ? 1 : 1000);
        long double near = half;
        for (int step = 0; step < 3; ++step) near = std::nextafter(near, 0.0L);
        values.insert(values.end(), {half, std::nextafter(half, 0.0L), std::nextafter(half, 1e300L), near, -half});
        // A random 64-bit integer scaled by 2^-110 to 2^9, giving magnitudes from far below a cent
        // up to about 2^73.
        values.push_back(std::ldexp(static_cast<long double>(random()), static_cast<int>(random() % 120) - 110));
    }
    // Signed zeros, a negative amount below half a cent, a half cent, thirteen-digit amounts and a
    // magnitude far below a cent.
    for (const long double value : {0.0L, -0.0L, -0.004L, 0.005L, 9999999999999.995L, 1e13L, -1e13L, 1e-4000L})
        values.push_back(value);
    int mismatches = 0;
    for (const long double value : values) {
        const double expected = std::strtod(MoneyByPrintf(value).c_str(), nullptr);
        const double rounded = RoundMoney(value);
        // The sign bit is compared too. The reference writes no minus for a zero result, so -0.0
        // and -0.004 must come out as +0.0.
        if ((rounded != expected || std::signbit(rounded) != std::signbit(expected)) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << value << ": " << FormatMoney(rounded) << " against "
                          << MoneyByPrintf(value);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

namespace {

// Plain texts, which the reading takes a short way for, against the general rule: the number read
// at extended precision, then rounded through "0.00".
TEST(ParseMoney, ShortWayAgreesWithTheGeneralRule)
{
    // Hand-picked texts at the edges of the plain form: leading zeros, a trailing dot, halves,
    // thirteen and fourteen integer digits, trailing blanks, and characters that take a text out
    // of the plain form, such as a sign, exponent, comma, letter or second dot.
    std::vector<std::string> texts{"0",
                                   "7",
                                   "00",
                                   "0005",
                                   "5.",
                                   "5.0",
                                   "5.5",
                                   "5.05",
                                   "5.005",
                                   "5.0049",
                                   "1.005",
                                   "2.675",
                                   "0.005",
                                   "0.004",
                                   "0.01",
                                   "0.00",
                                   "9999999999999",
                                   "9999999999999.99",
                                   "9999999999999.995",
                                   "10000000000000",
                                   "99999999999999.9",
                                   "0000000000000001",
                                   "12.",
                                   "12.3.4",
                                   "12a",
                                   "1 ",
                                   " 1",
                                   "1,000",
                                   "-5.5",
                                   "+5.5",
                                   "5.5e1",
                                   "5.x",
                                   ".5",
                                   "5..",
                                   "1.23456789012345678",
                                   "5.1 ",
                                   "5.12 ",
                                   "5.1x",
                                   "5.-1",
                                   "30222.06",
                                   "25185.05"};
    std::mt19937_64 random(17122026);
    for (int k = 0; k < 100000; ++k) {
        // 1 to 14 random digits, then on odd k a dot followed by up to three fraction places.
        std::string text(1 + random() % 14, '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        if (k % 2) text.append(1, '.').append(random() % 4, '0');
        // text.find('.') + 1 wraps npos round to 0 when there is no dot, and the i != 0 test then
        // skips the loop. Otherwise each fraction place gets a random digit.
        for (std::size_t i = text.find('.') + 1; i != 0 && i < text.size(); ++i)
            text[i] = static_cast<char>('0' + random() % 10);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const std::optional<long double> number = ParseNumber(text);
        // The expected value is ParseNumber's extended reading rounded by RoundMoney, or nothing
        // where ParseNumber refuses the text.
        const std::optional<double> expected = number ? std::optional<double>(RoundMoney(*number)) : std::nullopt;
        const std::optional<double> read = ParseMoney(text);
        ASSERT_EQ(read.has_value(), expected.has_value()) << '"' << text << '"';
        if (read) {
            EXPECT_EQ(*read, *expected) << '"' << text << '"';
        }
    }
}

// The batch writes each figure over the one before in the same string: the text is FormatMoney's,
// whatever the string held, for the figures near whole cents that take the short way and the
// others alike.
TEST(MoneyText, WrittenOverAnotherTextAsFormatMoneyWritesIt)
{
    // Signed zeros, halves, the edges of each digit count, thirteen-digit amounts, huge and
    // subnormal values, and both non-finite values.
    std::vector<double> values{0.0,
                               -0.0,
                               0.004,
                               -0.004,
                               0.005,
                               -0.005,
                               1.005,
                               2.675,
                               999.995,
                               0.01,
                               -0.01,
                               9.99,
                               10.0,
                               99.99,
                               100.0,
                               999.99,
                               1000.0,
                               30222.06,
                               -1234567.89,
                               9999999999999.99,
                               1e13 - 0.01,
                               1e13,
                               1e15,
                               1e300,
                               DBL_MAX,
                               4.9e-324,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(18122026);
    for (int k = 0; k < 200000; ++k) {
        // Below 10^14 cents, that is under 1e12 with cents, a third of them negative. A half cent
        // above each value and the double just below that half are added as well.
        const double cents = static_cast<double>(random() % 100000000000000);
        values.push_back(cents / 100 * (k % 3 ? 1 : -1));
        values.push_back((cents + 0.5) / 100);
        values.push_back(std::nextafter((cents + 0.5) / 100, 0.0));
        // Random 53-bit mantissas scaled by 2^-90 to 2^9.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 100) - 90));
    }
    // Starts longer than most figures, and the same string is reused through every call, so
    // leftovers from an earlier longer figure, such as the text of DBL_MAX, would show.
    std::string text = "a text longer than any figure";
    int mismatches = 0;
    for (const double value : values) {
        FormatMoneyInto(text, value);
        if (text != FormatMoney(value) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << value << ": " << text << " against " << FormatMoney(value);
        // Non-finite values are checked only against FormatMoney, since the reference has no empty
        // result for them.
        if (std::isfinite(value) && text != MoneyByPrintf(value) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << value << ": " << text << " against " << MoneyByPrintf(value);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
