// Labour remuneration rules: the fee and level bounds, and the reverse from the income after tax.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/ULaoWuManager.h"

namespace {

// Expected figures for TLaoWuManager::Calc. The fee is 800 up to an income of 4000 and 20% above
// it. Tax is then 20% of taxable income up to 20000, 30% less 2000 up to 50000, and 40% less 7000
// above.
struct LaoWuCase
{
    const char* Name;
    double Income;
    const char *Fee, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class LaoWuCalc : public ::testing::TestWithParam<LaoWuCase>
{
};

TEST_P(LaoWuCalc, ShownFigures)
{
    const LaoWuCase& c = GetParam();
    const TLaoWuTaxInfo info = TLaoWuManager().Calc(c.Income);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(FormatMoney(info.DeductFee), c.Fee);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Level bounds apply to taxable income: 25000 less its 5000 fee gives the 20000 top of level 0,
// and 62500 less 12500 gives the 50000 top of level 1. Across a bound the tax stays the same, for
// example 50000 x 30% - 2000 = 13000 = 50000 x 40% - 7000, so only the rate moves.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LaoWuCalc,
    ::testing::Values(
        LaoWuCase{"CentAboveFixedFee", 800.01, "800.00", "0.01", "20%", "0.00", "0.00", "800.01"},
        LaoWuCase{"FixedFee", 3000, "800.00", "2200.00", "20%", "0.00", "440.00", "2560.00"},
        LaoWuCase{"CentBelowThreshold", 3999.99, "800.00", "3199.99", "20%", "0.00", "640.00", "3359.99"},
        // The threshold takes the ratio, which gives the fixed fee again.
        LaoWuCase{"Threshold", 4000, "800.00", "3200.00", "20%", "0.00", "640.00", "3360.00"},
        LaoWuCase{"CentAboveThreshold", 4000.01, "800.00", "3200.01", "20%", "0.00", "640.00", "3360.01"},
        LaoWuCase{"RatioFee", 10000, "2000.00", "8000.00", "20%", "0.00", "1600.00", "8400.00"},
        LaoWuCase{"TopOfLevel0", 25000, "5000.00", "20000.00", "20%", "0.00", "4000.00", "21000.00"},
        LaoWuCase{"CentIntoLevel1", 25000.01, "5000.00", "20000.01", "30%", "2000.00", "4000.00", "21000.01"},
        LaoWuCase{"TopOfLevel1", 62500, "12500.00", "50000.00", "30%", "2000.00", "13000.00", "49500.00"},
        LaoWuCase{"CentIntoLevel2", 62500.01, "12500.00", "50000.01", "40%", "7000.00", "13000.00", "49500.01"},
        LaoWuCase{"Level2", 100000, "20000.00", "80000.00", "40%", "7000.00", "25000.00", "75000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(LaoWuGetLevel, BoundBelongsToTheLowerLevel)
{
    const TLaoWuManager rules;
    // 50000.00000000001 is what the level 2 candidate for an income after tax of 49500 comes to.
    const std::pair<double, int> cases[] = {{0.01, 0},     {20000, 0}, {20000.01, 1},          {50000, 1},
                                            {50000.01, 2}, {1e9, 2},   {50000.00000000001, 1}, {19999.99, 0}};
    // The streamed value names the failing input. 50000.00000000001 counting as level 1 shows that
    // GetLevel lets float excess far below a cent stay in the lower level, while 50000.01 still
    // moves up.
    for (const auto& [value, level] : cases) EXPECT_EQ(rules.GetLevel(value), level) << value;
}

// AfterTax is the starting income after tax; Income is the income the reverse finds, as
// FormatMoney shows it.
struct LaoWuReverseCase
{
    const char* Name;
    double AfterTax;
    const char* Income;
};

class LaoWuReverse : public ::testing::TestWithParam<LaoWuReverseCase>
{
};

// The income found, and the income after tax its calculation shows once rounded to cents.
TEST_P(LaoWuReverse, IncomeFoundAndShownAgain)
{
    const LaoWuReverseCase& c = GetParam();
    const TLaoWuManager rules;
    // The reverse runs in two steps, after tax to taxable income and then taxable income to
    // income; only cents are compared.
    const double income = rules.AntiIncome(rules.AntiTaxableIncome(c.AfterTax));
    EXPECT_EQ(FormatMoney(income), c.Income);
    // The found income is rounded to cents before Calc, as a user would type it, and must give
    // back the starting after-tax amount.
    EXPECT_EQ(FormatMoney(rules.Calc(RoundMoney(income)).IncomeAfterTax), FormatMoney(c.AfterTax));
}

// After tax is income less tax, so each branch is linear. Under the fixed fee it is 0.8 x income +
// 160, so 900 gives 740 / 0.8 = 925. In level 0 it is 0.84 x income, so 20000 / 0.84 = 23809.52.
// In level 1 it is 0.76 x income + 2000, so 28000 / 0.76 = 36842.11. In level 2 it is 0.68 x
// income + 7000, so 68000 / 0.68 = 100000.
INSTANTIATE_TEST_SUITE_P(
    Branches, LaoWuReverse,
    ::testing::Values(
        LaoWuReverseCase{"CentAboveFixedFee", 800.01, "800.01"}, LaoWuReverseCase{"FixedFee", 900, "925.00"},
        LaoWuReverseCase{"CentBelowSwitch", 3359.99, "3999.99"}, LaoWuReverseCase{"Switch", 3360, "4000.00"},
        LaoWuReverseCase{"CentAboveSwitch", 3360.01, "4000.01"}, LaoWuReverseCase{"Level0", 16000.01, "19047.63"},
        LaoWuReverseCase{"Level0Again", 20000, "23809.52"}, LaoWuReverseCase{"TopOfLevel0", 21000, "25000.00"},
        LaoWuReverseCase{"CentIntoLevel1", 21000.01, "25000.01"}, LaoWuReverseCase{"Level1", 30000, "36842.11"},
        LaoWuReverseCase{"Level1Again", 45000, "56578.95"}, LaoWuReverseCase{"TopOfLevel1", 49500, "62500.00"},
        LaoWuReverseCase{"CentIntoLevel2", 49500.01, "62500.01"}, LaoWuReverseCase{"Level2", 75000, "100000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(LaoWuReverse, AntiIncomeOnBothSidesOfTheThreshold)
{
    const TLaoWuManager rules;
    // AntiIncome adds 800 to a taxable income up to 3200 and divides anything above it by 0.8.
    // Both give 4000 at 3200, and 3200.01 / 0.8 = 4000.0125 shows 4000.01.
    EXPECT_EQ(FormatMoney(rules.AntiIncome(3200)), "4000.00");
    EXPECT_EQ(FormatMoney(rules.AntiIncome(2200)), "3000.00");
    EXPECT_EQ(FormatMoney(rules.AntiIncome(3200.01)), "4000.01");
    EXPECT_EQ(FormatMoney(rules.AntiIncome(8000)), "10000.00");
}

// Every cent amount a user may type comes back unchanged after the forward calculation.
TEST(LaoWuReverse, RoundTripOverTheWholeRange)
{
    const TLaoWuManager rules;
    // Steps of 12.37 from 800.01 up to, but not including, 200000.00 cross every branch and level
    // bound without trying every cent. ASSERT stops at the first amount that does not come back.
    for (long cents = 80001; cents < 20000000; cents += 1237) {
        const double afterTax = cents / 100.0;
        const double income = RoundMoney(rules.AntiIncome(rules.AntiTaxableIncome(afterTax)));
        ASSERT_EQ(FormatMoney(rules.Calc(income).IncomeAfterTax), FormatMoney(afterTax)) << afterTax;
    }
}

} // namespace
