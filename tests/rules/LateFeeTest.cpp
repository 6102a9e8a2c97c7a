// Late-fee rules: 0.05% of the tax a day, formed at extended precision.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/ULateFeeManager.h"

namespace {

struct LateFeeCase
{
    const char* Name;
    int32_t Days;
    double Tax;
    const char *LateFee, *Total;
};

class LateFeeCalc : public ::testing::TestWithParam<LateFeeCase>
{
};

TEST_P(LateFeeCalc, ShownFigures)
{
    const LateFeeCase& c = GetParam();
    const TLateFeeInfo info = TLateFeeManager().Calc(c.Days, c.Tax);
    EXPECT_EQ(FormatMoney(info.LateFee), c.LateFee);
    EXPECT_EQ(FormatMoney(info.Total), c.Total);
    EXPECT_EQ(info.Tax, c.Tax);
    EXPECT_EQ(info.Days, c.Days);
    EXPECT_EQ(FormatRate(info.Rate), "0.05%");
}

// Tax collection law, article 32 (from 2001-05-01): 0.05% of the overdue tax for each day.
INSTANTIATE_TEST_SUITE_P(Fees, LateFeeCalc,
                         ::testing::Values(LateFeeCase{"ThirtyDays", 30, 800, "12.00", "812.00"},
                                           LateFeeCase{"OneDayRoundsDown", 1, 345.67, "0.17", "345.84"},
                                           LateFeeCase{"NoDays", 0, 500, "0.00", "500.00"},
                                           LateFeeCase{"NoTax", 10, 0, "0.00", "0.00"},
                                           // Fees of exactly half a cent: 0.045, 0.105, 0.185. The extended product
                                           // lands on the upper side and shows as the exact product would; a double
                                           // product lands below and would show a cent less.
                                           LateFeeCase{"HalfCentUp", 25, 3.60, "0.05", "3.65"},
                                           LateFeeCase{"HalfCentUp2", 25, 8.40, "0.11", "8.51"},
                                           LateFeeCase{"HalfCentUp3", 25, 14.80, "0.19", "14.99"},
                                           // 2147483647 x 0.01 x 0.0005 = 10737.418235.
                                           LateFeeCase{"MostDaysOnACent", 2147483647, 0.01, "10737.42", "10737.43"},
                                           // The largest typed inputs: 2147483647 x 9999999999 x 0.0005 =
                                           // 10737418233926258.18; doubles there are 2 apart, so the fee is stored
                                           // as ...258 and the total ...257 goes to the even neighbour ...256.
                                           LateFeeCase{"LargestTypedInputs", 2147483647, 9999999999.0,
                                                       "10737418233926258.00", "10737428233926256.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
