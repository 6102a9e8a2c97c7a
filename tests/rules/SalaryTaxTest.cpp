// Monthly wage rules: the bracket table at its bounds and both reverse calculations.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UTaxTable.h"

namespace {

// One row of the current wage table; as in the old-law rows, money and rates are compared as their
// formatted text.
struct SalaryCase
{
    const char* Name;
    bool IsForeign;
    double Income, Golds;
    const char *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class SalaryCalc : public ::testing::TestWithParam<SalaryCase>
{
};

TEST_P(SalaryCalc, ShownFigures)
{
    const SalaryCase& c = GetParam();
    const TTaxInfo info = TSalaryTaxManager().Calc(c.IsForeign, c.Income, c.Golds);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    // Unlike the old-law manager, this one is expected to leave StartPoint at 0. The 3500 resident
    // and 4800 foreign start points show only through the taxable income, e.g. 6300 - 4800 = 1500.
    EXPECT_EQ(info.StartPoint, 0);
}

// Traces: Level2WithGolds gives 10000 - 1000 - 3500 = 5500 at 20%, so 5500 x 20% - 555 = 545 and
// 10000 - 1000 - 545 = 8455 remain. When nothing is taxable, these rows expect the signed taxable
// income (-500.00 for 4000 - 1000 - 3500) and an after-tax amount of 0.00, not the income.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SalaryCalc,
    ::testing::Values(
        SalaryCase{"TopOfLevel0", false, 5000, 0, "1500.00", "3%", "0.00", "45.00", "4955.00"},
        SalaryCase{"CentIntoLevel1", false, 5000.01, 0, "1500.01", "10%", "105.00", "45.00", "4955.01"},
        SalaryCase{"Level2WithGolds", false, 10000, 1000, "5500.00", "20%", "555.00", "545.00", "8455.00"},
        SalaryCase{"TopOfLevel2", false, 12500, 0, "9000.00", "20%", "555.00", "1245.00", "11255.00"},
        SalaryCase{"CentIntoLevel3", false, 12500.01, 0, "9000.01", "25%", "1005.00", "1245.00", "11255.01"},
        // 36500 x 30% - 2755 = 8195.
        SalaryCase{"Level4", false, 40000, 0, "36500.00", "30%", "2755.00", "8195.00", "31805.00"},
        SalaryCase{"TopOfLevel5", false, 83500, 0, "80000.00", "35%", "5505.00", "22495.00", "61005.00"},
        SalaryCase{"CentIntoLevel6", false, 83500.01, 0, "80000.01", "45%", "13505.00", "22495.00", "61005.01"},
        SalaryCase{"ForeignAtStartPoint", true, 4800, 0, "0.00", "0%", "0.00", "0.00", "0.00"},
        SalaryCase{"ForeignStartPoint", true, 6300, 0, "1500.00", "3%", "0.00", "45.00", "6255.00"},
        SalaryCase{"NothingTaxable", false, 4000, 1000, "-500.00", "0%", "0.00", "0.00", "0.00"},
        // 14.50 x 3% is stored a hair below 0.435 and shown as 0.43.
        SalaryCase{"TaxJustBelowHalfCent", false, 3514.50, 0, "14.50", "3%", "0.00", "0.43", "3514.07"},
        // 8192.29 - 192.29 - 3500 is a hair above 4500 in binary; on the bound it stays in level 1.
        SalaryCase{"CentsOnTheBound", false, 8192.29, 192.29, "4500.00", "10%", "105.00", "345.00", "7655.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Bounds come from WageTaxableBounds. A value of 0 or below gives -1, meaning no level, and each
// bound stays in the level below it, so 1500 is level 0 and 1500.01 is level 1.
TEST(SalaryFindLevel, LowerBoundExcludedUpperIncluded)
{
    const TSalaryTaxManager rules;
    const std::pair<double, int> cases[] = {{-1, -1},  {0, -1},    {0.01, 0},  {1500, 0},  {1500.01, 1},  {4500, 1},
                                            {9000, 2}, {35000, 3}, {55000, 4}, {80000, 5}, {80000.01, 6}, {1e12, 6}};
    // The streamed value names the failing row in the assertion message.
    for (const auto& [value, level] : cases) EXPECT_EQ(rules.FindLevel(WageTaxableBounds, value), level) << value;
}

// Each level's top tax is the tax at its taxable bound: 1500 x 3% = 45, 4500 x 10% - 105 = 345,
// 9000 x 20% - 555 = 1245, and so on up to 80000 x 35% - 5505 = 22495. A tax of 0 maps to level 0,
// not -1.
TEST(SalaryLevelByTax, TaxRangesOfTheLevels)
{
    const std::pair<double, int> cases[] = {{0, 0},    {45, 0},   {45.01, 1}, {345, 1},   {345.01, 2},
                                            {1245, 2}, {7745, 3}, {13745, 4}, {22495, 5}, {22495.01, 6}};
    for (const auto& [tax, level] : cases) EXPECT_EQ(GetLevelByTax(tax), level) << tax;
}

// AntiTax(false, 545, 1000): 545 lies in level 2, so the taxable income is (545 + 555) / 20% =
// 5500 and the income is 5500 + 3500 + 1000 = 10000. A tax of 0 returns the start point plus the
// contributions.
TEST(SalaryAntiTax, WorkedExamples)
{
    const TSalaryTaxManager rules;
    EXPECT_NEAR(rules.AntiTax(false, 545, 1000), 10000, 1e-9);
    EXPECT_NEAR(rules.AntiTax(false, 0, 1000), 4500, 1e-9);
    EXPECT_NEAR(rules.AntiTax(true, 0, 0), 4800, 1e-9);
    EXPECT_EQ(FormatMoney(rules.AntiTax(false, 45, 0) - 3500), "1500.00");
    // 45.01 is past level 0's top tax of 45, so it is read in level 1: (45.01 + 105) / 10% =
    // 1500.10.
    EXPECT_EQ(FormatMoney(rules.AntiTax(false, 45.01, 0) - 3500), "1500.10");
}

TEST(SalaryAntiIncomeAfterTax, WorkedExample)
{
    // 8455 less 3500 leaves 4955 in level 2. (4955 - 555) / 0.8 = 5500, and adding 3500 and the
    // 1000 in contributions gives 10000.
    EXPECT_NEAR(TSalaryTaxManager().AntiIncomeAfterTax(false, 8455, 1000), 10000, 1e-9);
}

// Resident, no contributions; incomes worked out by hand from the bracket table: with x the
// after-tax amount less 3500, the taxable income is (x - deduction) / (1 - rate).
TEST(SalaryAntiIncomeAfterTax, AmountInsideEveryLevelAndAtEachSwitchPoint)
{
    const std::pair<double, const char*> cases[] = {
        {4000, "4015.46"},     // level 0: 500 / 0.97
        {4955, "5000.00"},     // switch to level 1 at x = 1455
        {6000, "6161.11"},     // level 1: (2500 - 105) / 0.9
        {7655, "8000.00"},     // switch to level 2 at x = 4155
        {10000, "10931.25"},   // level 2: (6500 - 555) / 0.8
        {11255, "12500.00"},   // switch to level 3 at x = 7755
        {20000, "24160.00"},   // level 3: (16500 - 1005) / 0.75
        {30755, "38500.00"},   // switch to level 4 at x = 27255
        {30800, "38564.29"},   // level 4: (27300 - 2755) / 0.7
        {44755, "58500.00"},   // switch to level 5 at x = 41255
        {50000, "66569.23"},   // level 5: (46500 - 5505) / 0.65
        {61005, "83500.00"},   // switch to level 6 at x = 57505
        {100000, "154400.00"}, // level 6: (96500 - 13505) / 0.55
    };
    // Each row compares the two-decimal text, so the hand-worked incomes need only agree to the
    // cent.
    for (const auto& [afterTax, income] : cases)
        EXPECT_EQ(FormatMoney(TSalaryTaxManager().AntiIncomeAfterTax(false, afterTax, 0)), income) << afterTax;
}

// Reverse calculations land on the income that produced the tax or the after-tax amount.
TEST(SalaryReverse, RoundTripAcrossTheLevels)
{
    const TSalaryTaxManager rules;
    // Both the resident and the foreign start point, each with the same non-round contributions.
    for (const bool isForeign : {false, true})
        for (const double income :
             {6000.0, 8000.01, 12500.0, 20000.0, 40000.0, 60000.0, 90000.0, 150000.0, 1234567.89}) {
            const double golds = 321.5;
            const TTaxInfo info = rules.Calc(isForeign, income, golds);
            // Stops the row when nothing is taxable. Every income up to the start point plus
            // contributions has a tax of 0, so neither reverse calculation could recover the
            // income from it.
            ASSERT_GT(info.TaxableIncome, 0);
            // The absolute tolerance of 1e-6 holds even at 1234567.89, so each reverse calculation
            // must undo the forward figures to well under a cent.
            EXPECT_NEAR(rules.AntiTax(isForeign, info.Tax, golds), income, 1e-6) << income;
            EXPECT_NEAR(rules.AntiIncomeAfterTax(isForeign, info.IncomeAfterTax, golds), income, 1e-6) << income;
        }
}

// A three-level table built in place. Each deduction keeps the tax continuous at its bound: 500 x
// 5% = 25 = 500 x 10% - 25, and 2000 x 10% - 25 = 175 = 2000 x 15% - 125. Unlike the manager's
// FindLevel, this free FindLevel puts 0 in level 0.
TEST(GetLevel, EqualValueBelongsToTheBound)
{
    constexpr TBracketTable<3> table{.Bounds = {500, 2000},
                                     .Rates = {0.05, 0.10, 0.15},
                                     .Deducts = {0, 25, 125},
                                     .Source = "",
                                     .From = 0,
                                     .To = OpenEnded};
    const std::pair<double, int> cases[] = {{0, 0}, {500, 0}, {500.01, 1}, {2000, 1}, {2000.01, 2}};
    for (const auto& [value, level] : cases) EXPECT_EQ(FindLevel(table, value), level) << value;
}

} // namespace
