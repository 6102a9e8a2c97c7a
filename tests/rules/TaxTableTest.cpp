// Bracket tables: the level lookup on and around the bounds, the table tax across every bound of
// the law's tables, and the blind zones derived from a monthly table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "core/UNumberText.h"
#include "rules/ULaw2011.h"
#include "rules/ULaw2018.h"
#include "rules/UTaxTable.h"

namespace {

constexpr TBracketTable<3> Small{.Bounds = {500, 2000},
                                 .Rates = {0.05, 0.10, 0.15},
                                 .Deducts = {0, 25, 125},
                                 .Source = "",
                                 .From = 0,
                                 .To = OpenEnded};

TEST(FindLevel, OutsideTheBounds)
{
    EXPECT_EQ(FindLevel(Small, -1), 0);
    EXPECT_EQ(FindLevel(Small, 1e15), 2);
    EXPECT_EQ(FindLevel(Small, std::numeric_limits<double>::quiet_NaN()), 2);
    static_assert(FindLevel(Small, 2000) == 1 && FindLevel(Small, 2000.01) == 2);
}

TEST(FindLevelByLowerBounds, NoLevelAtOrBelowTheLowest)
{
    constexpr std::array<int32_t, 3> lower = LowerBounds(Small);
    const std::pair<double, int> cases[] = {{-1, -1}, {0, -1}, {0.01, 0}, {500, 0}, {500.01, 1}, {2000.01, 2}};
    for (const auto& [value, level] : cases) EXPECT_EQ(FindLevelByLowerBounds(lower, value), level) << value;
    EXPECT_EQ(FindLevelByLowerBounds({}, 1), -1);
    EXPECT_EQ(FindLevelByLowerBounds(lower, std::numeric_limits<double>::quiet_NaN()), 2);
}

TEST(TableTax, LevelRateLessItsQuickDeduction)
{
    EXPECT_NEAR(TableTax(Small, 500.0), 25, 1e-9);
    EXPECT_NEAR(TableTax(Small, 1000.0), 75, 1e-9);
    EXPECT_NEAR(TableTax(Small, 3000.0), 325, 1e-9);
    // Kept at extended precision when given it.
    static_assert(std::is_same_v<decltype(TableTax(Small, 1000.0L)), long double>);
    EXPECT_NEAR(static_cast<double>(TableTax(Small, 1000.0L)), 75, 1e-9);
}

// On each side of a bound the tax differs by the cent times the upper level's rate: no jump.
template <std::size_t Levels> void ExpectContinuous(const TBracketTable<Levels>& table)
{
    for (std::size_t k = 0; k + 1 < Levels; ++k) {
        const double bound = table.Bounds[k];
        EXPECT_NEAR(TableTax(table, bound + 0.01) - TableTax(table, bound), 0.01 * table.Rates[k + 1], 1e-6)
            << table.Source << " " << bound;
    }
}

TEST(TableTax, ContinuousAcrossEveryBound)
{
    ExpectContinuous(Wage2011);
    ExpectContinuous(OldWage);
    ExpectContinuous(Labour2011);
    ExpectContinuous(Business2011);
    ExpectContinuous(ComprehensiveAnnual);
    ExpectContinuous(MonthlyConversion);
    ExpectContinuous(LabourWithholding);
    ExpectContinuous(BusinessAnnual);
}

// The whole bonus at the rate of its twelfth's level, the tax in cents.
template <std::size_t Levels> double BonusAfterTax(const TBracketTable<Levels>& monthly, double bonus)
{
    const int level = FindLevel(monthly, bonus / 12);
    return RoundMoney(bonus - RoundMoney(bonus * monthly.Rates[level] - monthly.Deducts[level]));
}

template <std::size_t Levels> void ExpectBlindZones(const TBracketTable<Levels>& monthly)
{
    for (const TBlindZone& zone : BonusBlindZones(monthly)) {
        EXPECT_EQ(BonusAfterTax(monthly, zone.Lower), zone.AfterTaxAtLower) << zone.Lower;
        EXPECT_LT(BonusAfterTax(monthly, zone.Lower + 0.01), zone.AfterTaxAtLower) << zone.Lower;
        EXPECT_LT(BonusAfterTax(monthly, zone.Upper - 0.01), zone.AfterTaxAtLower) << zone.Upper;
        EXPECT_GE(BonusAfterTax(monthly, zone.Upper), zone.AfterTaxAtLower) << zone.Upper;
    }
}

TEST(BonusBlindZones, EndWhereTheBonusLeavesAsMuchAsAtTheBound)
{
    ExpectBlindZones(Wage2011);
    ExpectBlindZones(MonthlyConversion);
}

} // namespace
