// UNumberText: number text rule, rounding rule and display formats.
#include "core/UNumberText.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of |value| to 18 significant places and the decimal exponent of the first one.
struct TDigits
{
    std::string Digits;
    int Exponent = 0;
};

TDigits SignificantDigits(long double value, int places)
{
    char buffer[64];
    // A value that is a double (every calculated figure is) gives the same exact digits through
    // the double conversion, which is many times faster than the extended one.
    const auto magnitude = std::fabs(value);
    const auto asDouble = static_cast<double>(magnitude);
    const auto result =
        static_cast<long double>(asDouble) == magnitude
            ? std::to_chars(buffer, buffer + sizeof buffer, asDouble, std::chars_format::scientific, places - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, places - 1);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    TDigits digits;
    for (const char c : text.substr(0, e))
        if (IsDigit(c)) digits.Digits += c;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), digits.Exponent);
    return digits;
}

// The first value that no longer shows as the largest double at 15 significant digits.
constexpr long double LargestShown = 1.797693134862325e308L;

// The decimal exponent of the first non-zero digit of a mantissa with an optional exponent
// ("0.00012" -> -4, "12e3" -> 4); saturated, so that any length of digits is safe. 0 for all zeros.
long long LeadingDigitExponent(std::string_view number)
{
    constexpr long long Cap = 1'000'000'000'000LL;
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    long long exponent =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        long long written = 0;
        for (; i < number.size(); ++i) written = std::min(Cap, written * 10 + (number[i] - '0'));
        exponent += negative ? -written : written;
    }
    return exponent;
}

// "00" to "99": the digits of a figure are written two at a time.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                              "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                              "8081828384858687888990919293949596979899";

// Cents text of a whole number of cents, "-12.34", written backwards to end; gives where it
// starts. Fewer than 2^63 cents.
inline char* CentsText(bool negative, uint64_t cents, char* end)
{
    char* p = end - 2;
    std::memcpy(p, DigitPairs + 2 * (cents % 100), 2);
    *--p = '.';
    uint64_t yuan = cents / 100;
    // Four digits at a time, the two pairs of each apart: fewer divisions one after another.
    for (; yuan >= 10000; yuan /= 10000) {
        const auto four = static_cast<unsigned>(yuan % 10000);
        p -= 4;
        std::memcpy(p, DigitPairs + 2 * (four / 100), 2);
        std::memcpy(p + 2, DigitPairs + 2 * (four % 100), 2);
    }
    if (yuan >= 100) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (yuan % 100), 2);
        yuan /= 100;
    }
    if (yuan >= 10) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * yuan, 2);
    } else
        *--p = static_cast<char>('0' + yuan);
    if (negative && cents != 0) *--p = '-';
    return p;
}

// The general rule below costs a digit conversion per figure; a batch writes millions of them.
// For a double under 1e13 the same result follows from its exact cents: with x = m * 2^e,
// 100 * m fits in 64 bits, and the 18-digit rounding can only move a fraction of a cent that lies
// within a hair (below 5e-4 cent) under one half. Those, and larger values, take the general rule
// (nullptr). The text is written backwards to end, without a string of its own: a batch makes
// millions of them.
char* FastMoneyText(double x, char* end)
{
    if (!(std::fabs(x) < 1e13)) return nullptr;
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (biased ? uint64_t{1} << 52 : 0);
    const int shift = 1075 - std::max(biased, 1); // x = mantissa / 2^shift
    const uint64_t scaled = mantissa * 100;
    uint64_t cents = 0;
    if (shift <= 0)
        cents = scaled << -shift;
    else if (shift < 64) {
        cents = scaled >> shift;
        const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1), half = uint64_t{1} << (shift - 1);
        if (rest >= half)
            ++cents;
        else if (static_cast<double>(rest) >= 0.4985 * static_cast<double>(half << 1))
            return nullptr;
    } // else below 2^-4 cent: 0
    return CentsText(x < 0, cents, end);
}

// RoundMoney without its text, by the reasoning of FastMoneyText: for |x| under 1e13 its cents
// follow from its exact binary value (x = mantissa * 2^-shift, 64 bits of mantissa in an extended
// value), except within a hair under one half, where the 18-digit rounding decides. Sums of
// amounts reach here in extended precision, so that the general rule's digit conversion would
// otherwise be paid for every one of them.
__extension__ typedef unsigned __int128 TWide; // GCC's 128 bits, which ISO C++ lacks

std::optional<double> FastRoundMoney(long double x)
{
    const long double magnitude = std::fabs(x);
    if (!(magnitude < 1e13L)) return std::nullopt;
    if (magnitude == 0) return 0.0;
    uint64_t mantissa = 0;
    int shift = 0; // magnitude = mantissa / 2^shift; above 20, as the magnitude is under 2^44
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // The x87 extended format: 64 bits of mantissa, then 15 bits of exponent biased by 16383.
        uint16_t exponent = 0;
        std::memcpy(&mantissa, &magnitude, sizeof mantissa);
        std::memcpy(&exponent, reinterpret_cast<const char*>(&magnitude) + sizeof mantissa, sizeof exponent);
        shift = 16383 + 63 - (exponent & 0x7FFF);
    } else {
        int exponent = 0;
        mantissa = static_cast<uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 64));
        shift = 64 - exponent;
    }
    uint64_t cents = 0;
    if (shift < 128) {
        const TWide scaled = static_cast<TWide>(mantissa) * 100;
        cents = static_cast<uint64_t>(scaled >> shift);
        const TWide rest = scaled & ((static_cast<TWide>(1) << shift) - 1);
        // Halves and above round up; the top 20 bits of the rest tell a hair under one half.
        if (rest >= static_cast<TWide>(1) << (shift - 1))
            ++cents;
        else if ((rest >> (shift - 20)) >= 522714) // 0.4985 * 2^20
            return std::nullopt;
    } // else below 2^-63 cent: 0
    // Below 2^53 cents both are exact: the quotient is the double nearest to the cents' text.
    const double value = static_cast<double>(cents) / 100;
    return x < 0 && cents != 0 ? -value : value;
}

// Plain decimal text (blanks, sign, digits, point) of at most 18 significant digits and under 1e13
// is exact at extended precision to 18 digits, so its cents follow from its own digits: those past
// the cents round half away from zero. Anything else takes the general rule.
bool FastMoneyValue(std::string_view text, double& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    // What a file mostly holds first: up to 13 digits, then nothing, or a point and up to two.
    if (p != end && IsDigit(*p)) {
        uint64_t yuan = 0;
        const char* q = p;
        for (; q != end && IsDigit(*q); ++q) yuan = yuan * 10 + static_cast<uint64_t>(*q - '0');
        if (q - p <= 13) {
            if (q == end) {
                value = static_cast<double>(yuan);
                return true;
            }
            const std::ptrdiff_t decimals = end - q - 1;
            if (*q == '.' && decimals <= 2 && (decimals < 1 || IsDigit(q[1])) && (decimals < 2 || IsDigit(q[2]))) {
                const uint64_t cents = yuan * 100 + (decimals >= 1 ? static_cast<uint64_t>(q[1] - '0') * 10 : 0) +
                                       (decimals == 2 ? static_cast<uint64_t>(q[2] - '0') : 0);
                value = cents % 100 == 0 ? static_cast<double>(yuan) : static_cast<double>(cents) / 100;
                return true;
            }
        }
    }
    while (p != end && *p == ' ') ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    while (end - p > 1 && *p == '0' && IsDigit(p[1])) ++p;
    const char* const integer = p;
    uint64_t total = 0;
    for (; p != end && IsDigit(*p); ++p) total = total * 10 + static_cast<uint64_t>(*p - '0');
    const std::ptrdiff_t integerDigits = p - integer;
    if (integerDigits > 13) return false;
    total *= 100;
    std::ptrdiff_t fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && IsDigit(*p)) ++p;
        fractionDigits = p - fraction;
        if (fractionDigits > 0) total += static_cast<uint64_t>(fraction[0] - '0') * 10;
        if (fractionDigits > 1) total += static_cast<uint64_t>(fraction[1] - '0');
        if (fractionDigits > 2) total += fraction[2] >= '5';
    }
    if (integerDigits + fractionDigits == 0 || integerDigits + fractionDigits > 18) return false;
    while (p != end && *p == ' ') ++p;
    if (p != end) return false;
    // Below 2^53 both are exact, so the division is the nearest double to the cents' text; whole
    // yuan are that double without one.
    value = total % 100 == 0 ? static_cast<double>(total / 100) : static_cast<double>(total) / 100;
    if (negative && total != 0) value = -value;
    return true;
}

} // namespace

std::string TrimText(std::string_view text) { return std::string(TrimView(text)); }

std::optional<long double> ParseNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t mantissaStart = i;
    bool anyDigit = false;
    while (i < text.size() && IsDigit(text[i])) ++i, anyDigit = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, anyDigit = true;
    }
    if (i == mantissaStart) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponentStart) return std::nullopt;
    }
    const std::size_t end = i;
    skipBlanks();
    if (i != text.size()) return std::nullopt;
    // "." and ".e5" hold no digit at all: they read as 0.
    if (!anyDigit) return 0.0L;

    // from_chars takes no "+" and no sign at all here; the sign is applied afterwards.
    long double value = 0;
    const auto result = std::from_chars(text.data() + mantissaStart, text.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond even extended range: far below the smallest magnitude it is 0, far above it no number.
        if (LeadingDigitExponent(text.substr(mantissaStart, end - mantissaStart)) >= 0) return std::nullopt;
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + end) {
        return std::nullopt;
    }
    if (value > DBL_MAX) {
        // The largest double is written as 1.79769313486232E308, a little above it: text that
        // shows as the largest double at 15 significant digits reads as it.
        if (value >= LargestShown) return std::nullopt;
        value = DBL_MAX;
    }
    return negative ? -value : value;
}

bool RemoveGrouping(std::string_view text, std::string& plain)
{
    const std::string_view number = TrimView(text);
    std::size_t i = number.starts_with('+') || number.starts_with('-') ? 1 : 0;
    const std::size_t first = i;
    while (i < number.size() && IsDigit(number[i])) ++i;
    if (i == first || i - first > 3 || number[first] == '0') return false;
    const std::size_t groupsStart = i;
    while (i + 3 < number.size() && number[i] == ',' && IsDigit(number[i + 1]) && IsDigit(number[i + 2]) &&
           IsDigit(number[i + 3]))
        i += 4;
    if (i == groupsStart) return false;
    if (i < number.size() && number[i] == '.')
        for (++i; i < number.size() && IsDigit(number[i]);) ++i;
    if (i != number.size()) return false;
    plain.assign(number);
    std::erase(plain, ',');
    return true;
}

bool ParseWholeNumber(std::string_view text, int32_t& count)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    // The magnitude is capped just past the range, so any number of leading zeros still reads.
    constexpr int64_t Beyond = int64_t{INT32_MAX} + 2;
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) magnitude = std::min(magnitude * 10 + (text[i] - '0'), Beyond);
    if (i == digitsStart) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    count = static_cast<int32_t>(value);
    return true;
}

std::string FormatFixed(long double value, int decimals)
{
    if (!std::isfinite(value)) return {};
    // scaled: the digits of |value| x 10^decimals, rounded to a whole number.
    std::string scaled;
    if (value != 0) {
        const TDigits d = SignificantDigits(value, 18);
        const int keep = d.Exponent + 1 + decimals;
        if (keep >= 0) {
            scaled = d.Digits.substr(0, std::min<std::size_t>(keep, d.Digits.size()));
            scaled.resize(keep, '0');
            if (keep < static_cast<int>(d.Digits.size()) && d.Digits[keep] >= '5') {
                int j = keep - 1;
                for (; j >= 0 && scaled[j] == '9'; --j) scaled[j] = '0';
                if (j >= 0)
                    ++scaled[j];
                else
                    scaled.insert(scaled.begin(), '1');
            }
        }
    }
    if (static_cast<int>(scaled.size()) < decimals + 1) scaled.insert(0, decimals + 1 - scaled.size(), '0');
    const std::size_t integerLength = scaled.size() - decimals;
    const std::size_t integerStart = std::min(scaled.find_first_not_of('0'), integerLength - 1);
    std::string text;
    if (value < 0 && scaled.find_first_not_of('0') != std::string::npos) text += '-';
    text.append(scaled, integerStart, integerLength - integerStart);
    if (decimals > 0) text += '.', text.append(scaled, integerLength, decimals);
    return text;
}

std::string FormatMoney(long double value)
{
    const auto asDouble = static_cast<double>(value);
    if (static_cast<long double>(asDouble) == value) return FormatMoney(asDouble);
    return FormatFixed(value, 2);
}

std::string FormatMoney(double value)
{
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    if (const char* start = FastMoneyText(value, end)) return std::string(start, static_cast<const char*>(end));
    return FormatFixed(value, 2);
}

void FormatMoneyInto(std::string& text, double value)
{
    // Most figures are within a hair of whole cents: 100 |x| (below 2^50 under 1e13, so within
    // 1/16 of its exact value) then lies within a quarter of them, far from any half, and their
    // text is written straight into the string.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e13) {
        const double hundredfold = magnitude * 100;
        const auto nearest = static_cast<int64_t>(hundredfold + 0.5);
        if (std::fabs(hundredfold - static_cast<double>(nearest)) <= 0.25) {
            const auto cents = static_cast<uint64_t>(nearest);
            std::size_t length = cents != 0 && value < 0 ? 5 : 4; // "0.00", "-0.01"
            for (uint64_t tens = 1000; tens <= cents; tens *= 10) ++length;
            // Mostly as long as the figure written over (the same result of the row before).
            if (text.size() != length) text.resize(length);
            CentsText(value < 0, cents, text.data() + length);
            return;
        }
    }
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    if (const char* start = FastMoneyText(value, end))
        text.assign(start, static_cast<const char*>(end));
    else
        text = FormatFixed(value, 2);
}

double RoundMoney(long double value)
{
    // What has no "0.00" text stays as it is, and so does an overflow: callers check for it.
    if (!std::isfinite(value)) return static_cast<double>(value);
    if (const auto fast = FastRoundMoney(value)) return *fast;
    const std::string text = FormatMoney(value);
    double rounded = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), rounded);
    if (result.ec == std::errc::result_out_of_range) return value < 0 ? -HUGE_VAL : HUGE_VAL;
    return rounded;
}

bool ParseMoney(std::string_view text, double& value)
{
    if (FastMoneyValue(text, value)) return true;
    const auto number = ParseNumber(text);
    if (!number) return false;
    value = RoundMoney(*number);
    return true;
}

double SnapToCent(double value)
{
    const double cents = std::round(value * 100);
    if (!std::isfinite(cents) || std::fabs(value * 100 - cents) >= 1e-4) return value;
    return cents / 100;
}

std::string FormatRate(double rate)
{
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer - 1, rate * 100, std::chars_format::general, 15).ptr;
    *end++ = '%';
    return std::string(buffer, end);
}

std::string FormatGeneral(double value)
{
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    const TDigits d = SignificantDigits(value, 15);
    std::string digits = d.Digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string sign = value < 0 ? "-" : "";
    // Decided on the rounded digits: 999999999999999.9 shows as 1E15, as 1e15 itself does.
    if (d.Exponent >= 15 || d.Exponent < -5) {
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1) text.append(".").append(digits, 1);
        return text.append("E").append(std::to_string(d.Exponent));
    }
    if (d.Exponent < 0) return sign + "0." + std::string(-d.Exponent - 1, '0') + digits;
    const std::size_t integerDigits = d.Exponent + 1;
    if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}
