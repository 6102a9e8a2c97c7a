// Business income under the law from 2019: the five-level table, deductions taken here, and the
// individual-business halving by the tax bureau's formula.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UBusiness2019Manager.h"

namespace {

// Any year from 2023 on: the halving up to 2000000.
constexpr int StandardsOf2023 = 2026;

// One row of expected figures for TBusiness2019Manager::Calc. Every money and rate field is the
// string that FormatMoney or FormatRate gives, so a case passes when each figure matches after
// display rounding, not at full precision.
struct BusinessCase
{
    const char* Name;
    double Income;
    bool IsIndividual, DeductBasic;
    // Deductions counts only when DeductBasic is true, as DeductionsIgnoredWithoutDeductBasic
    // checks. Relief is capped at the tax before it: ReliefCappedAtTax passes 5000 against a tax
    // of 1000 and expects 1000 applied, no halving and no tax.
    double Deductions, Relief;
    // Relief2 is the relief as applied, HalfBaseTax the tax on at most 2000000 of taxable income,
    // Half the reduction and Tax what is left. For OfficialExample2, 774500 - 6000 - 314750 =
    // 453750, and 2400000 - 453750 = 1946250.
    const char *Taxable, *Rate, *Deduct, *TaxBefore, *Relief2, *HalfBaseTax, *Half, *Tax, *AfterTax;
};

class BusinessCalc : public ::testing::TestWithParam<BusinessCase>
{
};

TEST_P(BusinessCalc, ShownFigures)
{
    const BusinessCase& c = GetParam();
    // The standards year is the same for every case, so only the other five arguments vary across
    // the tables.
    const TBusiness2019Info info =
        TBusiness2019Manager().Calc(StandardsOf2023, c.Income, c.IsIndividual, c.DeductBasic, c.Deductions, c.Relief);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.TaxBefore), c.TaxBefore);
    EXPECT_EQ(FormatMoney(info.Relief), c.Relief2);
    // A business that is not individual expects 0.00 here. That is how OtherKindNotHalved tells
    // that the halving was skipped, not halved to nothing.
    EXPECT_EQ(FormatMoney(info.HalfBaseTax), c.HalfBaseTax);
    // The figures fit half of the base tax less the relief share on the first 2000000. In
    // OfficialExample2 the 6000 relief is apportioned by 2000000 / 2400000 to 5000, so (634500 -
    // 5000) / 2 = 314750. Below the limit the whole relief counts: (354500 - 6000) / 2 = 174250.
    EXPECT_EQ(FormatMoney(info.HalfRelief), c.Half);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    // Income and both flags are compared exactly because the record keeps them as they were passed
    // in.
    EXPECT_EQ(info.Income, c.Income);
    EXPECT_EQ(info.IsIndividualBusiness, c.IsIndividual);
    EXPECT_EQ(info.DeductBasic, c.DeductBasic);
}

// Each case's Name becomes the test name, so names must be unique within a suite and use only
// characters gtest accepts.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// The table is 5% up to 30000, 10% less 1500 up to 90000, 20% less 10500 up to 300000, 30% less
// 40500 up to 500000, and 35% less 65500 above. For example, 110000 x 20% - 10500 = 11500.
// DeductedHere leaves 20000 taxable out of 100000 after 20000 of deductions, so 60000 is the basic
// amount taken. DeductedToNothing clamps taxable income at 0 and shows the rate as 0%.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BusinessCalc,
    ::testing::Values(BusinessCase{"OtherKindNotHalved", 110000, false, false, 0, 0, "110000.00", "20%", "10500.00",
                                   "11500.00", "0.00", "0.00", "0.00", "11500.00", "98500.00"},
                      BusinessCase{"IndividualHalved", 110000, true, false, 0, 0, "110000.00", "20%", "10500.00",
                                   "11500.00", "0.00", "11500.00", "5750.00", "5750.00", "104250.00"},
                      // The two examples of the tax bureau's announcement: reductions 2250 and 314750.
                      BusinessCase{"OfficialExample1", 80000, true, false, 0, 2000, "80000.00", "10%", "1500.00",
                                   "6500.00", "2000.00", "6500.00", "2250.00", "2250.00", "77750.00"},
                      BusinessCase{"OfficialExample2", 2400000, true, false, 0, 6000, "2400000.00", "35%", "65500.00",
                                   "774500.00", "6000.00", "634500.00", "314750.00", "453750.00", "1946250.00"},
                      BusinessCase{"ReliefBelowLimit", 1200000, true, false, 0, 6000, "1200000.00", "35%", "65500.00",
                                   "354500.00", "6000.00", "354500.00", "174250.00", "174250.00", "1025750.00"},
                      BusinessCase{"AtHalfLimit", 2000000, true, false, 0, 0, "2000000.00", "35%", "65500.00",
                                   "634500.00", "0.00", "634500.00", "317250.00", "317250.00", "1682750.00"},
                      // The cent above 2000000 is taxed in full: same halving, same tax after rounding.
                      BusinessCase{"CentAboveHalfLimit", 2000000.01, true, false, 0, 0, "2000000.01", "35%", "65500.00",
                                   "634500.00", "0.00", "634500.00", "317250.00", "317250.00", "1682750.01"},
                      BusinessCase{"DeductedHere", 100000, true, true, 20000, 0, "20000.00", "5%", "0.00", "1000.00",
                                   "0.00", "1000.00", "500.00", "500.00", "99500.00"},
                      BusinessCase{"DeductedToNothing", 50000, true, true, 0, 0, "0.00", "0%", "0.00", "0.00", "0.00",
                                   "0.00", "0.00", "0.00", "50000.00"},
                      BusinessCase{"OtherKindTopLevel", 600000, false, false, 0, 0, "600000.00", "35%", "65500.00",
                                   "144500.00", "0.00", "0.00", "0.00", "144500.00", "455500.00"},
                      BusinessCase{"ReliefCappedAtTax", 20000, true, false, 0, 5000, "20000.00", "5%", "0.00",
                                   "1000.00", "1000.00", "1000.00", "0.00", "0.00", "20000.00"}),
    CaseName);

// Each bound belongs to the lower level; one cent more takes the next level with the same tax.
INSTANTIATE_TEST_SUITE_P(
    TableBounds, BusinessCalc,
    ::testing::Values(BusinessCase{"At30000", 30000, true, false, 0, 0, "30000.00", "5%", "0.00", "1500.00", "0.00",
                                   "1500.00", "750.00", "750.00", "29250.00"},
                      BusinessCase{"CentAbove30000", 30000.01, true, false, 0, 0, "30000.01", "10%", "1500.00",
                                   "1500.00", "0.00", "1500.00", "750.00", "750.00", "29250.01"},
                      BusinessCase{"At90000", 90000, true, false, 0, 0, "90000.00", "10%", "1500.00", "7500.00", "0.00",
                                   "7500.00", "3750.00", "3750.00", "86250.00"},
                      BusinessCase{"CentAbove90000", 90000.01, true, false, 0, 0, "90000.01", "20%", "10500.00",
                                   "7500.00", "0.00", "7500.00", "3750.00", "3750.00", "86250.01"},
                      BusinessCase{"CentAbove300000", 300000.01, true, false, 0, 0, "300000.01", "30%", "40500.00",
                                   "49500.00", "0.00", "49500.00", "24750.00", "24750.00", "275250.01"},
                      BusinessCase{"CentAbove500000", 500000.01, true, false, 0, 0, "500000.01", "35%", "65500.00",
                                   "109500.00", "0.00", "109500.00", "54750.00", "54750.00", "445250.01"}),
    CaseName);

// Unticked, the deductions typed are not used at all.
TEST(Business2019, DeductionsIgnoredWithoutDeductBasic)
{
    // With DeductBasic false, the 20000 passed is dropped: Basic and Deductions stay zero. The
    // whole 100000 is taxed at 20% less 10500, giving 9500, and because IsIndividual is false no
    // halving lowers it.
    const TBusiness2019Info info = TBusiness2019Manager().Calc(StandardsOf2023, 100000, false, false, 20000, 0);
    EXPECT_EQ(FormatMoney(info.Basic), "0.00");
    EXPECT_EQ(FormatMoney(info.Deductions), "0.00");
    EXPECT_EQ(FormatMoney(info.TaxableIncome), "100000.00");
    EXPECT_EQ(FormatMoney(info.Tax), "9500.00");
}

} // namespace
