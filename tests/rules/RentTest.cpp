// Property rental rules: the royalty fee deduction, 20% tax or 10% for an individual's housing.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/URentManager.h"

namespace {

// One rental case. Only the formatted strings are compared, because the record keeps unrounded
// amounts, unlike the remuneration record.
struct RentCase
{
    const char* Name;
    // True selects 10% instead of 20%. The fee and the taxable income are the same either way, as
    // each pair of rows shows.
    bool IsHousing;
    // Compared exactly with the record's Income, so Calc must return it unrounded.
    double Income;
    const char *Fee, *Taxable, *Rate, *Tax, *AfterTax;
};

// Empty fixture that only binds the parameter type.
class RentCalc : public ::testing::TestWithParam<RentCase>
{
};

TEST_P(RentCalc, ShownFigures)
{
    const RentCase& c = GetParam();
    // Calc is called on a temporary manager with the housing flag first and the income second.
    const TRentInfo info = TRentManager().Calc(c.IsHousing, c.Income);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.IsHousing, c.IsHousing);
    // The fee is checked as text, so a fee of 800.002 passes as "800.00".
    EXPECT_EQ(FormatMoney(info.DeductFee), c.Fee);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Rows come in pairs, housing and not, at the 800 fixed fee, at the 4000 switch to a fee of a
// fifth, and at 10000. For example, FixedFee gives 3000 − 800 = 2200, and 20% of that is 440.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RentCalc,
    ::testing::Values(
        RentCase{"CentAboveFixedFee", false, 800.01, "800.00", "0.01", "20%", "0.00", "800.01"},
        RentCase{"CentAboveFixedFeeHousing", true, 800.01, "800.00", "0.01", "10%", "0.00", "800.01"},
        // 0.06 x 10% = 0.006: the first taxable amount whose housing tax shows a cent.
        RentCase{"SixCentsTaxableHousing", true, 800.06, "800.00", "0.06", "10%", "0.01", "800.05"},
        RentCase{"FixedFee", false, 3000, "800.00", "2200.00", "20%", "440.00", "2560.00"},
        RentCase{"FixedFeeHousing", true, 3000, "800.00", "2200.00", "10%", "220.00", "2780.00"},
        // 3199.99 x 20% = 639.998; x 10% = 319.999.
        RentCase{"CentBelowThreshold", false, 3999.99, "800.00", "3199.99", "20%", "640.00", "3359.99"},
        RentCase{"CentBelowThresholdHousing", true, 3999.99, "800.00", "3199.99", "10%", "320.00", "3679.99"},
        RentCase{"ThresholdTakesFixedFee", false, 4000, "800.00", "3200.00", "20%", "640.00", "3360.00"},
        RentCase{"ThresholdHousing", true, 4000, "800.00", "3200.00", "10%", "320.00", "3680.00"},
        // Fee 800.002, taxable 3200.008; tax 640.0016 or 320.0008, after tax 3360.0084 or 3680.0092.
        RentCase{"CentAboveThreshold", false, 4000.01, "800.00", "3200.01", "20%", "640.00", "3360.01"},
        RentCase{"CentAboveThresholdHousing", true, 4000.01, "800.00", "3200.01", "10%", "320.00", "3680.01"},
        RentCase{"FifthOfIncome", false, 10000, "2000.00", "8000.00", "20%", "1600.00", "8400.00"},
        RentCase{"HousingHalvesTheTax", true, 10000, "2000.00", "8000.00", "10%", "800.00", "9200.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The record keeps full precision; only the display rounds.
TEST(RentRecord, KeepsFullPrecision)
{
    // The payment is 4000.01 because a fifth of it, 800.002, has a sub-cent part that rounding to
    // cents would hide.
    const TRentInfo info = TRentManager().Calc(true, 4000.01);
    EXPECT_NEAR(info.DeductFee, 800.002, 1e-9);
    EXPECT_NEAR(info.TaxableIncome, 3200.008, 1e-9);
    EXPECT_NEAR(info.Tax, 320.0008, 1e-9);
    // 4000.01 − 320.0008 = 3680.0092: the after-tax amount comes from the unrounded tax.
    EXPECT_NEAR(info.IncomeAfterTax, 3680.0092, 1e-9);
}

} // namespace
