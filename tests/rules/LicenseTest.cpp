// Royalty rules: the fixed 800 up to an income of 4000, a fifth of the income above it, 20% tax.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/ULicenseManager.h"

namespace {

// Expected figures for TLicenseManager::Calc. The rate is 20% in every case, so it is checked once
// in the test body, not per case.
struct LicenseCase
{
    const char* Name;
    double Income;
    // Fee, Taxable, Tax and AfterTax are FormatMoney strings of values the record keeps unrounded.
    const char *Fee, *Taxable, *Tax, *AfterTax;
};

class LicenseCalc : public ::testing::TestWithParam<LicenseCase>
{
};

TEST_P(LicenseCalc, ShownFigures)
{
    const LicenseCase& c = GetParam();
    const TLicenseInfo info = TLicenseManager().Calc(c.Income);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(FormatMoney(info.DeductFee), c.Fee);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), "20%");
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    // After tax is the income less the unrounded tax: 800.03 - 0.006 = 800.024 shows 800.02.
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// The fee is 800 up to and at 4000 and a fifth of the income above it. The two meet at 4000, so
// taxable income rises continuously: 3200 at 4000, 3200.008 at 4000.01.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LicenseCalc,
    ::testing::Values(LicenseCase{"CentAboveFixedFee", 800.01, "800.00", "0.01", "0.00", "800.01"},
                      // 0.03 x 20% = 0.006: the first taxable amount whose tax shows a cent.
                      LicenseCase{"ThreeCentsTaxable", 800.03, "800.00", "0.03", "0.01", "800.02"},
                      LicenseCase{"FixedFee", 3000, "800.00", "2200.00", "440.00", "2560.00"},
                      // 3199.99 x 20% = 639.998.
                      LicenseCase{"CentBelowThreshold", 3999.99, "800.00", "3199.99", "640.00", "3359.99"},
                      LicenseCase{"ThresholdTakesFixedFee", 4000, "800.00", "3200.00", "640.00", "3360.00"},
                      // Fee 800.002, taxable 3200.008, tax 640.0016, after tax 3360.0084.
                      LicenseCase{"CentAboveThreshold", 4000.01, "800.00", "3200.01", "640.00", "3360.01"},
                      LicenseCase{"FifthOfIncome", 5000, "1000.00", "4000.00", "800.00", "4200.00"},
                      LicenseCase{"Large", 100000, "20000.00", "80000.00", "16000.00", "84000.00"},
                      // Fee 19999999.998, taxable 79999999.992, tax 15999999.9984.
                      LicenseCase{"LongestTypedAmount", 99999999.99, "20000000.00", "79999999.99", "16000000.00",
                                  "83999999.99"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The record keeps full precision; only the display rounds.
TEST(LicenseRecord, KeepsFullPrecision)
{
    // At 4000.01 every stored figure has digits beyond the cent, so this test compares numbers
    // within 1e-9 instead of shown strings.
    const TLicenseInfo info = TLicenseManager().Calc(4000.01);
    EXPECT_NEAR(info.DeductFee, 800.002, 1e-9);
    EXPECT_NEAR(info.TaxableIncome, 3200.008, 1e-9);
    EXPECT_NEAR(info.Tax, 640.0016, 1e-9);
    EXPECT_NEAR(info.IncomeAfterTax, 3360.0084, 1e-9);
}

} // namespace
