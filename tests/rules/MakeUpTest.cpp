// Severance compensation rules: three average annual wages free, the excess spread over the years
// and each year's share taxed as a month's wage under the 2011 table (start point 3500 off).
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UMakeUpManager.h"

namespace {

struct MakeUpCase
{
    const char* Name;
    int32_t Years;
    double Income, AverageWage, Golds;
    const char *Tax, *AfterTax;
};

class MakeUpCalc : public ::testing::TestWithParam<MakeUpCase>
{
};

TEST_P(MakeUpCalc, ShownFigures)
{
    const MakeUpCase& c = GetParam();
    const TMakeUpInfo info = TMakeUpManager().Calc(c.Years, c.Income, c.AverageWage, c.Golds);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    EXPECT_EQ(info.Income, c.Income);
}

const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, MakeUpCalc,
    ::testing::Values(MakeUpCase{"BelowExemption", 1, 100000, 40000, 500, "0.00", "100000.00"},
                      MakeUpCase{"ExactlyThreeAverages", 1, 120000, 40000, 500, "0.00", "120000.00"},
                      MakeUpCase{"ExcessPerYearBelowGolds", 12, 130000, 40000, 3000, "0.00", "130000.00"},
                      MakeUpCase{"FiveYears", 5, 200000, 40000, 500, "9975.00", "190025.00"},
                      MakeUpCase{"OneYear", 1, 150000, 40000, 100, "5595.00", "144405.00"},
                      MakeUpCase{"TwelveYears", 12, 600000, 50000, 1000, "86940.00", "513060.00"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MakeUpCalc,
    ::testing::Values(MakeUpCase{"CentOfExcess", 1, 120000.01, 40000, 500, "0.00", "120000.01"},
                      MakeUpCase{"ExcessPerYearEqualsGolds", 2, 121000, 40000, 500, "0.00", "121000.00"},
                      // The monthly amount is taxed as a month's wage, 3500 off: nothing up to 3500, then
                      // 5000 (1500 taxable) at 3% and 5000.01 at 10%. Over twelve years the 10% bracket's
                      // extra tenth of a cent a month shows as a cent.
                      MakeUpCase{"MonthlyAtStartPoint", 1, 124000, 40000, 500, "0.00", "124000.00"},
                      MakeUpCase{"MonthlyHundredAboveStartPoint", 1, 124100, 40000, 500, "3.00", "124097.00"},
                      MakeUpCase{"Monthly5000", 12, 181200, 40000, 100, "540.00", "180660.00"},
                      MakeUpCase{"MonthlyCentAbove5000", 12, 181200.12, 40000, 100, "540.01", "180660.11"},
                      MakeUpCase{"ExcessOverOneYear", 1, 200000, 40000, 500, "21095.00", "178905.00"},
                      MakeUpCase{"ExcessOverTwelveYears", 12, 200000, 40000, 500, "1940.00", "198060.00"}),
    CaseName);

} // namespace
