// Property transfer rules: the whole income is taxable at 20%, with no fee deduction.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UTransferManager.h"

namespace {

// Income is the only input; Tax and AfterTax are the expected FormatMoney text.
struct TransferCase
{
    const char* Name;
    double Income;
    const char *Tax, *AfterTax;
};

class TransferCalc : public ::testing::TestWithParam<TransferCase>
{
};

TEST_P(TransferCalc, ShownFigures)
{
    const TransferCase& c = GetParam();
    const TTransferInfo info = TTransferManager().Calc(c.Income);
    EXPECT_EQ(info.Income, c.Income);
    // Both amounts are compared exactly, so the taxable income must be the income itself, not a
    // rounded or reduced value.
    EXPECT_EQ(info.TaxableIncome, c.Income);
    EXPECT_EQ(FormatRate(info.Rate), "20%");
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// The rows at 800.01 and 4000.01 sit where royalties change their deduction. Here the tax only
// grows by a fifth of a cent, which rounds away: 800.01 × 20% = 160.002 shows 160.00 and leaves
// 640.008, shown as 640.01.
INSTANTIATE_TEST_SUITE_P(Amounts, TransferCalc,
                         ::testing::Values(TransferCase{"OneCent", 0.01, "0.00", "0.01"},
                                           // 0.006 of tax shows as a cent, 0.024 after tax as two.
                                           TransferCase{"ThreeCents", 0.03, "0.01", "0.02"},
                                           // No 800 comes off, unlike royalties and rental.
                                           TransferCase{"NoFixedFee", 800, "160.00", "640.00"},
                                           TransferCase{"CentAbove800", 800.01, "160.00", "640.01"},
                                           TransferCase{"NoFifthOff", 4000.01, "800.00", "3200.01"},
                                           TransferCase{"Round", 10000, "2000.00", "8000.00"},
                                           // 24691.356 and 98765.424.
                                           TransferCase{"Cents", 123456.78, "24691.36", "98765.42"}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
