// A non-resident's monthly wage tax under the 2019 law: the level bounds by the wage, and the
// contributions with and without the deduction.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UNonResidentSalary2019Manager.h"

namespace {

// Checks TNonResidentSalary2019Manager::Calc on monthly wages placed at each tax level bound and
// one cent past it, with contributions deducted or not. Each row gives the wage, the contributions
// (Golds), the deductible flag and the expected figures as money or rate text. The test compares
// every output field through FormatMoney and FormatRate and checks that the basic deduction is
// always 5000.00. It then checks that the taxable income, tax and after-tax amounts are already
// whole cents. Across rows the tax is the taxable amount times the rate minus the quick deduction,
// and after-tax is the wage less tax and contributions.
struct NonResidentCase
{
    const char* Name;
    double Income, Golds;
    bool Deductible;
    // Deducted is the contribution taken off before tax, Taxable is the wage minus 5000 minus
    // Deducted, and Rate and Deduct are the level's rate and quick deduction. For example,
    // GoldsDeducted: 30000 - 5000 - 3150 = 21850, times 20% = 4370, minus 1410 gives a tax of
    // 2960, and 30000 - 2960 - 3150 = 23890.
    const char *Deducted, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class NonResidentSalary2019Calc : public ::testing::TestWithParam<NonResidentCase>
{
};

TEST_P(NonResidentSalary2019Calc, ShownFigures)
{
    const NonResidentCase& c = GetParam();
    // Calc takes the wage, the contributions and the deductible flag, and returns one info holding
    // both the inputs and every derived figure.
    const TNonResidentSalary2019Info info = TNonResidentSalary2019Manager().Calc(c.Income, c.Golds, c.Deductible);
    // The inputs are echoed back unchanged, so exact double comparison is meant here.
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.Golds, c.Golds);
    EXPECT_EQ(info.GoldsDeductible, c.Deductible);
    EXPECT_EQ(FormatMoney(info.GoldsDeducted), c.Deducted);
    EXPECT_EQ(FormatMoney(info.Basic), "5000.00");
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    // Rates are shown as percentages without trailing zeros, for example 0.03 as 3%.
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    // Every derived amount is held in whole cents, so what is shown is what was stored.
    for (const double amount : {info.TaxableIncome, info.Tax, info.IncomeAfterTax})
        EXPECT_EQ(amount, RoundMoney(amount));
}

// Each quick deduction keeps the tax continuous across a bound. At TopOfLevel0, 3000 at 3% gives
// 90. At CentIntoLevel1, 3000.01 at 10% = 300.001 minus 210 gives 90.001, which shows as 90.00.
// Only the after-tax figure moves by the cent.
INSTANTIATE_TEST_SUITE_P(
    Bounds, NonResidentSalary2019Calc,
    ::testing::Values(
        NonResidentCase{"AtDeduction", 5000, 0, false, "0.00", "0.00", "0%", "0.00", "0.00", "5000.00"},
        // Untaxed, the contributions still come off the take-home pay.
        NonResidentCase{"UntaxedWithGolds", 5000, 500, false, "0.00", "0.00", "0%", "0.00", "0.00", "4500.00"},
        NonResidentCase{"DeductibleGoldsBelowDeduction", 5400, 500, true, "500.00", "0.00", "0%", "0.00", "0.00",
                        "4900.00"},
        NonResidentCase{"TopOfLevel0", 8000, 0, false, "0.00", "3000.00", "3%", "0.00", "90.00", "7910.00"},
        NonResidentCase{"CentIntoLevel1", 8000.01, 0, false, "0.00", "3000.01", "10%", "210.00", "90.00", "7910.01"},
        NonResidentCase{"Level1", 9000, 0, false, "0.00", "4000.00", "10%", "210.00", "190.00", "8810.00"},
        NonResidentCase{"TopOfLevel1", 17000, 0, false, "0.00", "12000.00", "10%", "210.00", "990.00", "16010.00"},
        NonResidentCase{"CentIntoLevel2", 17000.01, 0, false, "0.00", "12000.01", "20%", "1410.00", "990.00",
                        "16010.01"},
        NonResidentCase{"GoldsNotDeducted", 30000, 3150, false, "0.00", "25000.00", "20%", "1410.00", "3590.00",
                        "23260.00"},
        NonResidentCase{"GoldsDeducted", 30000, 3150, true, "3150.00", "21850.00", "20%", "1410.00", "2960.00",
                        "23890.00"},
        NonResidentCase{"CentIntoLevel3", 30000.01, 0, false, "0.00", "25000.01", "25%", "2660.00", "3590.00",
                        "26410.01"},
        NonResidentCase{"CentIntoLevel4", 40000.01, 0, false, "0.00", "35000.01", "30%", "4410.00", "6090.00",
                        "33910.01"},
        NonResidentCase{"CentIntoLevel5", 60000.01, 0, false, "0.00", "55000.01", "35%", "7160.00", "12090.00",
                        "47910.01"},
        NonResidentCase{"TopOfLevel5", 85000, 0, false, "0.00", "80000.00", "35%", "7160.00", "20840.00", "64160.00"},
        NonResidentCase{"CentIntoLevel6", 85000.01, 0, false, "0.00", "80000.01", "45%", "15160.00", "20840.00",
                        "64160.01"},
        NonResidentCase{"Level6", 100000, 0, false, "0.00", "95000.00", "45%", "15160.00", "27590.00", "72410.00"},
        // Cent amounts whose binary difference lands just off the bound still take the lower level.
        NonResidentCase{"BoundFromCents", 8150.10, 150.10, true, "150.10", "3000.00", "3%", "0.00", "90.00",
                        "7910.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
