// Flat-rate rules: 20 per cent of the whole amount, nothing rounded.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UOthersManager.h"

namespace {

// Tax is the expected full-precision 20% product. It is compared with EXPECT_DOUBLE_EQ's tolerance
// of a few ulps, while the shown strings test rounding only at display.
struct FlatCase
{
    const char* Name;
    double Income;
    double Tax; // full precision
    const char *ShownTax, *ShownAfterTax;
};

class FlatRateCalc : public ::testing::TestWithParam<FlatCase>
{
};

TEST_P(FlatRateCalc, TaxAndAfterTax)
{
    const FlatCase& c = GetParam();
    const TOthersInfo info = TOthersManager().Calc(c.Income);
    EXPECT_DOUBLE_EQ(info.Tax, c.Tax);
    EXPECT_EQ(FormatMoney(info.Tax), c.ShownTax);
    // After tax comes from the unrounded tax. 100.46 - 20.092 = 80.368 shows 80.37, and for
    // OneCent 0.01 - 0.002 = 0.008 shows 0.01 even though the tax shows 0.00.
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.ShownAfterTax);
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.TaxableIncome, c.Income);
    EXPECT_EQ(FormatRate(info.Rate), "20%");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FlatRateCalc,
    ::testing::Values(FlatCase{"OneCent", 0.01, 0.002, "0.00", "0.01"}, FlatCase{"Hundred", 100, 20, "20.00", "80.00"},
                      FlatCase{"WithCents", 123.45, 24.69, "24.69", "98.76"},
                      FlatCase{"RoundedInput", 100.46, 20.092, "20.09", "80.37"},
                      FlatCase{"Prize", 10000, 2000, "2000.00", "8000.00"},
                      FlatCase{"LargestTypable", 9999999999, 1999999999.8, "1999999999.80", "7999999999.20"}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
