// Author's remuneration rules: the fee bounds and both reverse calculations with their switch points.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UWritingManager.h"

namespace {

// The expected amounts are FormatMoney text. The rate is checked as 14% in every row.
struct WritingCase
{
    const char* Name;
    double Income;
    const char *Fee, *Taxable, *Tax, *AfterTax;
};

class WritingCalc : public ::testing::TestWithParam<WritingCase>
{
};

TEST_P(WritingCalc, ShownFigures)
{
    const WritingCase& c = GetParam();
    // At 1000 the fee is the fixed 800, leaving 200 taxed at 14% = 28. Above 4000 the fee is a
    // fifth of the income, so at 10000 it is 2000 and the tax is 8000 × 14% = 1120.
    const TWritingInfo info = TWritingManager().Calc(c.Income);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(FormatMoney(info.DeductFee), c.Fee);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), "14%");
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, WritingCalc,
    ::testing::Values(WritingCase{"CentAboveFixedFee", 800.01, "800.00", "0.01", "0.00", "800.01"},
                      WritingCase{"FixedFee", 1000, "800.00", "200.00", "28.00", "972.00"},
                      WritingCase{"CentBelowThreshold", 3999.99, "800.00", "3199.99", "448.00", "3551.99"},
                      WritingCase{"ThresholdKeepsFixedFee", 4000, "800.00", "3200.00", "448.00", "3552.00"},
                      // 20 per cent of 4000.01 is 800.002.
                      WritingCase{"CentAboveThreshold", 4000.01, "800.00", "3200.01", "448.00", "3552.01"},
                      WritingCase{"RatioFee", 10000, "2000.00", "8000.00", "1120.00", "8880.00"},
                      WritingCase{"Large", 100000, "20000.00", "80000.00", "11200.00", "88800.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Amount is a tax in the AntiTax rows and an after-tax income in the AntiIncomeAfterTax rows;
// Income is the expected income found.
struct WritingReverseCase
{
    const char* Name;
    double Amount;
    const char* Income;
};

class WritingAntiTax : public ::testing::TestWithParam<WritingReverseCase>
{
};

// The income found, and the tax its calculation shows once rounded to cents.
TEST_P(WritingAntiTax, IncomeFoundAndTaxShownAgain)
{
    const WritingReverseCase& c = GetParam();
    const TWritingManager rules;
    // The raw income found need not be a whole cent. It is checked as shown, and again after its
    // rounded value goes through the forward calculation.
    const double income = rules.AntiTax(c.Amount);
    EXPECT_EQ(FormatMoney(income), c.Income);
    EXPECT_EQ(FormatMoney(rules.Calc(RoundMoney(income)).Tax), FormatMoney(c.Amount));
}

INSTANTIATE_TEST_SUITE_P(Branches, WritingAntiTax,
                         ::testing::Values(WritingReverseCase{"SmallestTax", 0.01, "800.07"},
                                           WritingReverseCase{"FixedFee", 28, "1000.00"},
                                           WritingReverseCase{"CentBelowSwitch", 447.99, "3999.93"},
                                           WritingReverseCase{"Switch", 448, "4000.00"},
                                           WritingReverseCase{"CentAboveSwitch", 448.01, "4000.09"},
                                           WritingReverseCase{"RatioFee", 1120, "10000.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

class WritingAntiIncomeAfterTax : public ::testing::TestWithParam<WritingReverseCase>
{
};

TEST_P(WritingAntiIncomeAfterTax, IncomeFoundAndShownAgain)
{
    const WritingReverseCase& c = GetParam();
    const TWritingManager rules;
    const double income = rules.AntiIncomeAfterTax(c.Amount);
    EXPECT_EQ(FormatMoney(income), c.Income);
    EXPECT_EQ(FormatMoney(rules.Calc(RoundMoney(income)).IncomeAfterTax), FormatMoney(c.Amount));
}

// Below the switch, income = (after − 800) / 0.86 + 800, so 972 gives 1000. Above it, after =
// 0.888 × income, so 50000 / 0.888 = 56306.306 shows 56306.31. At 800.01 the taxable 0.01 yields a
// tax that rounds to 0.00, so the amount comes back as itself.
INSTANTIATE_TEST_SUITE_P(Branches, WritingAntiIncomeAfterTax,
                         ::testing::Values(WritingReverseCase{"CentAboveFixedFee", 800.01, "800.01"},
                                           WritingReverseCase{"FixedFee", 972, "1000.00"},
                                           WritingReverseCase{"CentBelowSwitch", 3551.99, "3999.99"},
                                           WritingReverseCase{"Switch", 3552, "4000.00"},
                                           WritingReverseCase{"CentAboveSwitch", 3552.01, "4000.01"},
                                           WritingReverseCase{"RatioFee", 8880, "10000.00"},
                                           WritingReverseCase{"Large", 50000, "56306.31"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Every cent amount a user may type comes back unchanged after the forward calculation.
TEST(WritingReverse, RoundTripOverTheWholeRange)
{
    const TWritingManager rules;
    // Steps of 337 cents cover taxes up to 20000.00 without trying each cent. ASSERT stops at the
    // first amount that fails, reported by the streamed value.
    for (long cents = 1; cents < 2000000; cents += 337) {
        const double tax = cents / 100.0;
        ASSERT_EQ(FormatMoney(rules.Calc(RoundMoney(rules.AntiTax(tax))).Tax), FormatMoney(tax)) << tax;
    }
    // After-tax amounts start at 800.01, the first cent above the fixed fee, and run to 200000.00
    // in steps of 1237 cents.
    for (long cents = 80001; cents < 20000000; cents += 1237) {
        const double afterTax = cents / 100.0;
        // The income is rounded to a cent before the forward calculation, so the check covers the
        // figure a user would enter.
        const double income = RoundMoney(rules.AntiIncomeAfterTax(afterTax));
        ASSERT_EQ(FormatMoney(rules.Calc(income).IncomeAfterTax), FormatMoney(afterTax)) << afterTax;
    }
}

} // namespace
