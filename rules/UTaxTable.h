// UTaxTable: the types a law's tables and rules are written in, the one level lookup and the one
// table tax, and the figures derived from a table, all usable at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Dates are yyyymmdd numbers, 2019'01'01; a rule with no end date in force ends on OpenEnded.
inline constexpr int32_t OpenEnded = 9999'12'31;

// A progressive table of Levels levels, a row per level. Bounds[k] is the upper bound of level k:
// a level runs from the previous bound (exclusive; from 0 for level 0) to its own bound
// (inclusive), and the last level has no upper bound. Rates are fractions (0.03 is 3%), Deducts
// the quick deductions in yuan.
template <std::size_t Levels> struct TBracketTable
{
    std::array<int32_t, Levels - 1> Bounds{};
    std::array<double, Levels> Rates{};
    std::array<int32_t, Levels> Deducts{};
    const char* Source = ""; // the law or announcement, as it is cited
    int32_t From = 0;        // first day in force
    int32_t To = OpenEnded;  // last day in force
};

// The fee taken off one payment: FixedFee from a payment up to Threshold, Ratio of a larger one.
struct TFeeRule
{
    int32_t Threshold = 0;
    int32_t FixedFee = 0;
    double Ratio = 0;
    const char* Source = "";
    int32_t From = 0;
    int32_t To = OpenEnded;
};

// A rule in force for a limited time.
struct TDatedRule
{
    const char* Source = "";
    int32_t From = 0;
    int32_t To = OpenEnded;
};

// An amount a law has set anew over time: a row per period, oldest first, each period running
// from its first day to its last, both included.
struct TDatedAmount
{
    double Value = 0;
    const char* Source = "";
    int32_t From = 0;
    int32_t To = OpenEnded;
};

// A tax year is a calendar year; a rule or an amount belongs to a tax year when it is in force on
// every day of it.
constexpr int32_t FirstDayOf(int year) { return year * 10000 + 101; }
constexpr int32_t LastDayOf(int year) { return year * 10000 + 1231; }
template <class TDated> constexpr bool AppliesIn(const TDated& dated, int year)
{
    return dated.From <= FirstDayOf(year) && dated.To >= LastDayOf(year);
}

// The row in force for the whole tax year; none when no row is (a deduction not yet introduced).
constexpr const TDatedAmount* FindForYear(std::span<const TDatedAmount> rows, int year)
{
    for (const TDatedAmount& row : rows)
        if (AppliesIn(row, year)) return &row;
    return nullptr;
}

// The amount in force for the whole tax year; 0 when none is.
// Looked up without comparing a pointer with null, which the sanitizers' builds cannot do at compile time.
constexpr double AmountIn(std::span<const TDatedAmount> rows, int year)
{
    for (const TDatedAmount& row : rows)
        if (AppliesIn(row, year)) return row.Value;
    return 0;
}

// Rows (of amounts or rules) that change only at the turn of a year, each starting the day after
// the one before ends, from the first day of `first` through the last day of `last`: every tax
// year between takes exactly one row.
template <class TDated, std::size_t Rows>
constexpr bool CoversTaxYears(const std::array<TDated, Rows>& rows, int first, int last)
{
    if (Rows == 0 || rows.front().From > FirstDayOf(first) || rows.back().To < LastDayOf(last)) return false;
    for (std::size_t k = 0; k + 1 < Rows; ++k)
        if (rows[k].To % 10000 != 1231 || rows[k + 1].From != FirstDayOf(rows[k].To / 10000 + 1)) return false;
    return true;
}

// The level of a value among upper bounds: the first bound at or above it, so a value on a bound
// belongs to the level that bound closes; a value above every bound (or NaN) to the last level.
constexpr int FindLevel(std::span<const int32_t> bounds, double value)
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i);
    return static_cast<int>(bounds.size());
}

template <std::size_t Levels> constexpr int FindLevel(const TBracketTable<Levels>& table, double value)
{
    return FindLevel(std::span<const int32_t>(table.Bounds), value);
}

// The same lookup given lower bounds, the form some rules classes take: lowerBounds[0] is the
// lower bound of level 0, and a value at or below it lies in no level (-1).
constexpr int FindLevelByLowerBounds(std::span<const int32_t> lowerBounds, double value)
{
    if (lowerBounds.empty() || lowerBounds.front() >= value) return -1;
    return FindLevel(lowerBounds.subspan(1), value);
}

// The table's tax on a taxable amount: rate x amount - quick deduction, at the amount's level.
// Amount is double or long double; the arithmetic stays in it.
template <std::size_t Levels, class Amount>
constexpr Amount TableTax(const TBracketTable<Levels>& table, Amount taxable)
{
    const int level = FindLevel(table, static_cast<double>(taxable));
    return taxable * table.Rates[level] - table.Deducts[level];
}

// A rate in hundredths of a per cent, so that the figures below are worked out exactly.
constexpr int64_t BasisPoints(double rate) { return static_cast<int64_t>(rate * 10000 + 0.5); }

// Each quick deduction keeps the tax continuous at the bound below its level:
// Deducts[k] = Deducts[k - 1] + Bounds[k - 1] x (Rates[k] - Rates[k - 1]), and Deducts[0] = 0.
template <std::size_t Levels> constexpr bool QuickDeductsFollowBounds(const TBracketTable<Levels>& table)
{
    if (table.Deducts[0] != 0) return false;
    for (std::size_t k = 1; k < Levels; ++k) {
        const int64_t step =
            int64_t{table.Bounds[k - 1]} * (BasisPoints(table.Rates[k]) - BasisPoints(table.Rates[k - 1]));
        if (int64_t{table.Deducts[k]} * 10000 != int64_t{table.Deducts[k - 1]} * 10000 + step) return false;
    }
    return true;
}

// A monthly table converted from an annual one: the same rates, bounds and quick deductions
// each a twelfth of the annual ones.
template <std::size_t Levels>
constexpr bool IsMonthlyOf(const TBracketTable<Levels>& monthly, const TBracketTable<Levels>& annual)
{
    for (std::size_t k = 0; k < Levels; ++k) {
        if (monthly.Rates[k] != annual.Rates[k] || 12 * monthly.Deducts[k] != annual.Deducts[k]) return false;
        if (k + 1 < Levels && 12 * monthly.Bounds[k] != annual.Bounds[k]) return false;
    }
    return true;
}

// The tax on each bound, for tables whose bounds times their rates are whole yuan.
template <std::size_t Levels> constexpr std::array<int32_t, Levels - 1> TaxAtBounds(const TBracketTable<Levels>& table)
{
    std::array<int32_t, Levels - 1> taxes{};
    for (std::size_t k = 0; k + 1 < Levels; ++k)
        taxes[k] =
            static_cast<int32_t>(int64_t{table.Bounds[k]} * BasisPoints(table.Rates[k]) / 10000 - table.Deducts[k]);
    return taxes;
}

// Each bound less the tax on it: the upper bounds of the levels as what is left after tax.
template <std::size_t Levels>
constexpr std::array<int32_t, Levels - 1> AfterTaxBounds(const TBracketTable<Levels>& table)
{
    const std::array<int32_t, Levels - 1> taxes = TaxAtBounds(table);
    std::array<int32_t, Levels - 1> bounds{};
    for (std::size_t k = 0; k + 1 < Levels; ++k) bounds[k] = table.Bounds[k] - taxes[k];
    return bounds;
}

// The bounds as lower bounds, 0 first, for FindLevelByLowerBounds.
template <std::size_t Levels> constexpr std::array<int32_t, Levels> LowerBounds(const TBracketTable<Levels>& table)
{
    std::array<int32_t, Levels> bounds{};
    for (std::size_t k = 1; k < Levels; ++k) bounds[k] = table.Bounds[k - 1];
    return bounds;
}

// A one-off bonus is taxed whole at the rate and quick deduction of the level its twelfth lies
// in. Just above Lower, 12 times a bound of the monthly table, the whole bonus takes the next
// rate: bonuses above Lower up to and including Upper leave less after tax than Lower itself.
struct TBlindZone
{
    double Lower = 0;
    double Upper = 0;           // the next level's bonus that leaves AfterTaxAtLower, to cents
    double AfterTaxAtLower = 0; // Lower less its own tax
};

// The zone above each bound of a monthly table, worked out in cents; Upper rounded half up.
template <std::size_t Levels>
constexpr std::array<TBlindZone, Levels - 1> BonusBlindZones(const TBracketTable<Levels>& monthly)
{
    std::array<TBlindZone, Levels - 1> zones{};
    for (std::size_t k = 0; k + 1 < Levels; ++k) {
        const int64_t lower = 12 * int64_t{monthly.Bounds[k]};
        const int64_t taxCents = lower * BasisPoints(monthly.Rates[k]) / 100 - int64_t{monthly.Deducts[k]} * 100;
        const int64_t afterTaxCents = lower * 100 - taxCents;
        // Above Lower: bonus x (1 - next rate) + next quick deduction = AfterTaxAtLower.
        const int64_t keptShare = 10000 - BasisPoints(monthly.Rates[k + 1]);
        const int64_t upperCentsTimesShare = (afterTaxCents - int64_t{monthly.Deducts[k + 1]} * 100) * 10000;
        const int64_t upperCents = (2 * upperCentsTimesShare + keptShare) / (2 * keptShare);
        zones[k] = {static_cast<double>(lower), static_cast<double>(upperCents) / 100,
                    static_cast<double>(afterTaxCents) / 100};
    }
    return zones;
}

// "(36000,38566.67]": an end in whole yuan without decimals, any other with its cents.
std::string FormatBlindZone(const TBlindZone& zone);
