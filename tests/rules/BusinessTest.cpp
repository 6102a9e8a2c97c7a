// Individual business and contracted operation rules: the five-level annual table of the 2011
// law (bounds 15000 / 30000 / 60000 / 100000, a bound in the lower level), and for contracted
// operation 3500 a month off the income first.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UCompanyManager.h"
#include "rules/UTPersonalManager.h"

namespace {

// Names each instance after its Name field, so names within one suite must differ.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// Expected figures for TPersonalManager, where the whole income is taxable; the test checks
// TaxableIncome against Income exactly.
struct PersonalCase
{
    const char* Name;
    double Income;
    // Level is the zero-based index that GetLevel returns: 0 for the 5% level, up to 4 for 35%
    // above 100000.
    int Level;
    // Rates are 5/10/20/30/35% with quick deductions 0, 750, 3750, 9750 and 14750. For example,
    // Income72000 falls in level 3: 72000 x 30% - 9750 = 11850.
    const char *Rate, *Deduct, *Tax, *AfterTax;
};

class PersonalCalc : public ::testing::TestWithParam<PersonalCase>
{
};

TEST_P(PersonalCalc, ShownFigures)
{
    const PersonalCase& c = GetParam();
    const TPersonalInfo info = TPersonalManager().Calc(c.Income);
    // The level is checked apart from the rate, so a bound placed in the wrong level shows here
    // even where both sides give the same tax, as at 15000, where either level gives 750.
    EXPECT_EQ(TPersonalManager().GetLevel(c.Income), c.Level);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.TaxableIncome, c.Income);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Each bound stays in its level; one cent more moves up, where the tax is continuous.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PersonalCalc,
    ::testing::Values(PersonalCase{"OneCent", 0.01, 0, "5%", "0.00", "0.00", "0.01"},
                      PersonalCase{"At15000", 15000, 0, "5%", "0.00", "750.00", "14250.00"},
                      PersonalCase{"CentAbove15000", 15000.01, 1, "10%", "750.00", "750.00", "14250.01"},
                      PersonalCase{"At30000", 30000, 1, "10%", "750.00", "2250.00", "27750.00"},
                      PersonalCase{"CentAbove30000", 30000.01, 2, "20%", "3750.00", "2250.00", "27750.01"},
                      PersonalCase{"At60000", 60000, 2, "20%", "3750.00", "8250.00", "51750.00"},
                      PersonalCase{"CentAbove60000", 60000.01, 3, "30%", "9750.00", "8250.00", "51750.01"},
                      PersonalCase{"At100000", 100000, 3, "30%", "9750.00", "20250.00", "79750.00"},
                      PersonalCase{"CentAbove100000", 100000.01, 4, "35%", "14750.00", "20250.00", "79750.01"}),
    CaseName);

// For LargestTypable, 9999999999 x 35% = 3499999999.65, and less 14750 that gives 3499985249.65.
// The after-tax figure keeps the cents.
INSTANTIATE_TEST_SUITE_P(
    Examples, PersonalCalc,
    ::testing::Values(PersonalCase{"Income1000", 1000, 0, "5%", "0.00", "50.00", "950.00"},
                      PersonalCase{"Income20000", 20000, 1, "10%", "750.00", "1250.00", "18750.00"},
                      PersonalCase{"Income72000", 72000, 3, "30%", "9750.00", "11850.00", "60150.00"},
                      PersonalCase{"LargestTypable", 9999999999, 4, "35%", "14750.00", "3499985249.65",
                                   "6500014749.35"}),
    CaseName);

// Expected figures for TCompanyManager. Months x 3500 comes off the income before the same
// five-level table, and taxable income does not go below zero: FarBelow takes 21000 from 100 and
// expects 0.00.
struct CompanyCase
{
    const char* Name;
    // Months multiplies the 3500 monthly allowance: 12 months allow 42000, 1 month allows 3500.
    int32_t Months;
    double Income;
    // At or below the allowance the rate shows 0%, not the 5% of the lowest level, while one cent
    // above shows 5%.
    const char *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class CompanyCalc : public ::testing::TestWithParam<CompanyCase>
{
};

TEST_P(CompanyCalc, ShownFigures)
{
    const CompanyCase& c = GetParam();
    // Calc takes the month count first, then the income.
    const TCompanyInfo info = TCompanyManager().Calc(c.Months, c.Income);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.Months, c.Months);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    // After tax is the income less tax, not the taxable income less tax. For example, 57000 - 750
    // = 56250.
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Up to months x 3500 nothing is taxed; a cent more is taxed at 5%.
INSTANTIATE_TEST_SUITE_P(
    NoTaxEdge, CompanyCalc,
    ::testing::Values(CompanyCase{"OneMonthAt3500", 1, 3500, "0.00", "0%", "0.00", "0.00", "3500.00"},
                      CompanyCase{"OneMonthCentAbove", 1, 3500.01, "0.01", "5%", "0.00", "0.00", "3500.01"},
                      CompanyCase{"TwelveMonthsAt42000", 12, 42000, "0.00", "0%", "0.00", "0.00", "42000.00"},
                      CompanyCase{"TwelveMonthsCentAbove", 12, 42000.01, "0.01", "5%", "0.00", "0.00", "42000.01"},
                      CompanyCase{"FarBelow", 6, 100, "0.00", "0%", "0.00", "0.00", "100.00"}),
    CaseName);

// Twelve months, so the taxable income is the income less 42000.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CompanyCalc,
    ::testing::Values(CompanyCase{"At15000", 12, 57000, "15000.00", "5%", "0.00", "750.00", "56250.00"},
                      CompanyCase{"CentAbove15000", 12, 57000.01, "15000.01", "10%", "750.00", "750.00", "56250.01"},
                      CompanyCase{"At30000", 12, 72000, "30000.00", "10%", "750.00", "2250.00", "69750.00"},
                      CompanyCase{"CentAbove30000", 12, 72000.01, "30000.01", "20%", "3750.00", "2250.00", "69750.01"},
                      CompanyCase{"At60000", 12, 102000, "60000.00", "20%", "3750.00", "8250.00", "93750.00"},
                      CompanyCase{"CentAbove60000", 12, 102000.01, "60000.01", "30%", "9750.00", "8250.00", "93750.01"},
                      CompanyCase{"At100000", 12, 142000, "100000.00", "30%", "9750.00", "20250.00", "121750.00"},
                      CompanyCase{"CentAbove100000", 12, 142000.01, "100000.01", "35%", "14750.00", "20250.00",
                                  "121750.01"}),
    CaseName);

// SixMonths100000: 100000 - 6 x 3500 = 79000, and 79000 x 30% - 9750 = 13950. CentsLeftOver:
// 10600.20 - 10500 = 100.20, taxed at 5% to 5.01. LargestTypable: 9999996499 x 35% - 14750 =
// 3499984024.65.
INSTANTIATE_TEST_SUITE_P(
    Examples, CompanyCalc,
    ::testing::Values(CompanyCase{"OneMonth7000", 1, 7000, "3500.00", "5%", "0.00", "175.00", "6825.00"},
                      CompanyCase{"TwelveMonths50000", 12, 50000, "8000.00", "5%", "0.00", "400.00", "49600.00"},
                      CompanyCase{"TwelveMonths84000", 12, 84000, "42000.00", "20%", "3750.00", "4650.00", "79350.00"},
                      CompanyCase{"SixMonths100000", 6, 100000, "79000.00", "30%", "9750.00", "13950.00", "86050.00"},
                      CompanyCase{"CentsLeftOver", 3, 10600.2, "100.20", "5%", "0.00", "5.01", "10595.19"},
                      CompanyCase{"LargestTypable", 1, 9999999999, "9999996499.00", "35%", "14750.00", "3499984024.65",
                                  "6500015974.35"}),
    CaseName);

} // namespace
