// Old-law monthly wage rules: start points 2000 and 4800, nine brackets from 5% to 45%.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/USalaryOldManager.h"

namespace {

// One row of the old-law table: the inputs passed to Calc and the figures expected back, with
// money and rates held as the text FormatMoney and FormatRate give, so each check compares the
// two-decimal display and not the raw doubles.
struct OldCase
{
    const char* Name;
    bool IsForeign;
    double Income, Golds;
    // Start point expected back in the result: 2000 for every resident row and 4800 for every
    // foreign row below.
    int32_t StartPoint;
    const char *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class SalaryOldCalc : public ::testing::TestWithParam<OldCase>
{
};

TEST_P(SalaryOldCalc, ShownFigures)
{
    const OldCase& c = GetParam();
    // A fresh manager for each case, so no state can carry over from one row to the next.
    const TTaxInfo info = TSalaryOldManager().Calc(c.IsForeign, c.Income, c.Golds);
    EXPECT_EQ(info.StartPoint, c.StartPoint);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Uses each row's Name as its test name; googletest needs these names to be distinct within an
// instantiation and made only of letters, digits and underscores.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// Traces: WithGolds gives 5000 - 500 - 2000 = 2500 at 15%, so 2500 x 15% - 125 = 250 and 5000 -
// 500 - 250 = 4250 is left. TopBracket gives 148000 x 45% - 15375 = 51225. CentIntoBracket1 moves
// 500.01 to 10%, yet 500.01 x 10% - 25 still shows 25.00, because each deduction keeps the tax the
// same on both sides of a bound.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SalaryOldCalc,
    ::testing::Values(
        OldCase{"WithGolds", false, 5000, 500, 2000, "2500.00", "15%", "125.00", "250.00", "4250.00"},
        OldCase{"AtStartPoint", false, 2000, 0, 2000, "0.00", "0%", "0.00", "0.00", "2000.00"},
        OldCase{"TopOfBracket0", false, 2500, 0, 2000, "500.00", "5%", "0.00", "25.00", "2475.00"},
        OldCase{"CentIntoBracket1", false, 2500.01, 0, 2000, "500.01", "10%", "25.00", "25.00", "2475.01"},
        OldCase{"Foreign", true, 10000, 0, 4800, "5200.00", "20%", "375.00", "665.00", "9335.00"},
        OldCase{"TopBracket", false, 150000, 0, 2000, "148000.00", "45%", "15375.00", "51225.00", "98775.00"}),
    CaseName);

// Each upper bound stays in its bracket; one cent more moves up. Resident, no contributions:
// the taxable income is the income less 2000.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SalaryOldCalc,
    ::testing::Values(
        OldCase{"At2000", false, 4000, 0, 2000, "2000.00", "10%", "25.00", "175.00", "3825.00"},
        OldCase{"CentAbove2000", false, 4000.01, 0, 2000, "2000.01", "15%", "125.00", "175.00", "3825.01"},
        OldCase{"At5000", false, 7000, 0, 2000, "5000.00", "15%", "125.00", "625.00", "6375.00"},
        OldCase{"CentAbove5000", false, 7000.01, 0, 2000, "5000.01", "20%", "375.00", "625.00", "6375.01"},
        OldCase{"At20000", false, 22000, 0, 2000, "20000.00", "20%", "375.00", "3625.00", "18375.00"},
        OldCase{"CentAbove20000", false, 22000.01, 0, 2000, "20000.01", "25%", "1375.00", "3625.00", "18375.01"},
        OldCase{"At40000", false, 42000, 0, 2000, "40000.00", "25%", "1375.00", "8625.00", "33375.00"},
        OldCase{"CentAbove40000", false, 42000.01, 0, 2000, "40000.01", "30%", "3375.00", "8625.00", "33375.01"},
        OldCase{"At60000", false, 62000, 0, 2000, "60000.00", "30%", "3375.00", "14625.00", "47375.00"},
        OldCase{"CentAbove60000", false, 62000.01, 0, 2000, "60000.01", "35%", "6375.00", "14625.00", "47375.01"},
        OldCase{"At80000", false, 82000, 0, 2000, "80000.00", "35%", "6375.00", "21625.00", "60375.00"},
        OldCase{"CentAbove80000", false, 82000.01, 0, 2000, "80000.01", "40%", "10375.00", "21625.00", "60375.01"},
        OldCase{"At100000", false, 102000, 0, 2000, "100000.00", "40%", "10375.00", "29625.00", "72375.00"},
        OldCase{"CentAbove100000", false, 102000.01, 0, 2000, "100000.01", "45%", "15375.00", "29625.00", "72375.01"}),
    CaseName);

// With nothing taxable the taxable income shows 0, never negative, and the income after tax is
// the whole income with the contributions still in it.
INSTANTIATE_TEST_SUITE_P(
    NothingTaxable, SalaryOldCalc,
    ::testing::Values(
        OldCase{"GoldsBringToStartPoint", false, 2500, 500, 2000, "0.00", "0%", "0.00", "0.00", "2500.00"},
        OldCase{"BelowStartPoint", false, 1800, 300, 2000, "0.00", "0%", "0.00", "0.00", "1800.00"},
        OldCase{"ForeignAtStartPoint", true, 4800, 0, 4800, "0.00", "0%", "0.00", "0.00", "4800.00"},
        OldCase{"ForeignAboveResidentStartPoint", true, 4000, 0, 4800, "0.00", "0%", "0.00", "0.00", "4000.00"},
        OldCase{"ForeignCentAboveStartPoint", true, 4800.01, 0, 4800, "0.01", "5%", "0.00", "0.00", "4800.01"}),
    CaseName);

} // namespace
