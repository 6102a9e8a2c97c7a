// Severance compensation rules: three average annual wages free, the excess spread over the years.
#include <gtest/gtest.h>

#include <string>

#include "common/UNumberText.h"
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
                      MakeUpCase{"FiveYears", 5, 200000, 40000, 500, "14350.00", "185650.00"},
                      MakeUpCase{"OneYear", 1, 150000, 40000, 100, "6470.00", "143530.00"},
                      MakeUpCase{"TwelveYears", 12, 600000, 50000, 1000, "98340.00", "501660.00"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MakeUpCalc,
    ::testing::Values(MakeUpCase{"CentOfExcess", 1, 120000.01, 40000, 500, "0.00", "120000.01"},
                      MakeUpCase{"ExcessPerYearEqualsGolds", 2, 121000, 40000, 500, "0.00", "121000.00"},
                      // No start point comes off the monthly amount: 1500 is taxed at 3%, 1500.01 at 10%. Over
                      // twelve years the 10% bracket's extra tenth of a cent a month shows as a cent.
                      MakeUpCase{"Monthly1500", 12, 139200, 40000, 100, "540.00", "138660.00"},
                      MakeUpCase{"MonthlyCentAbove1500", 12, 139200.12, 40000, 100, "540.01", "138660.11"},
                      MakeUpCase{"MonthlyHundredYuan", 1, 120600, 40000, 500, "3.00", "120597.00"},
                      MakeUpCase{"ExcessOverOneYear", 1, 200000, 40000, 500, "22320.00", "177680.00"},
                      MakeUpCase{"ExcessOverTwelveYears", 12, 200000, 40000, 500, "8140.00", "191860.00"}),
    CaseName);

} // namespace
