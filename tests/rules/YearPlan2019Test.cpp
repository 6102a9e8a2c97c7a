// The year planner of wages: the worked examples, each bonus way, the reconciliation it leads to,
// and the best bonus against a search over every yuan.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UYearAward2019Manager.h"
#include "rules/UYearPlan2019Manager.h"

namespace {

TYearPlan2019Input EqualMonths(double income, double golds = 0, double additional = 0)
{
    TYearPlan2019Input input;
    input.Months.fill({.Income = income, .Golds = golds, .Additional = additional});
    return input;
}

std::string Money(double value) { return FormatMoney(value); }

TEST(YearPlan, TenThousandAMonthNeedsNoReconciliation)
{
    const TYearPlan2019Info info = TYearPlan2019Manager().Calc(EqualMonths(10000));
    EXPECT_EQ(Money(info.Plan.Withholding.Months[0].Tax), "150.00");
    EXPECT_EQ(Money(info.Plan.Withholding.Withheld), "3480.00");
    const TSettlement2019Info& year = info.Plan.Settlement;
    EXPECT_EQ(Money(year.TaxableIncome), "60000.00");
    EXPECT_EQ(Money(year.Tax), "3480.00");
    EXPECT_EQ(Money(year.Refund), "0.00");
    EXPECT_EQ(Money(year.Pay), "0.00");
    EXPECT_EQ(year.FilingCase, 0);
}

TEST(YearPlan, JoiningInAprilIsRefundedAtTheReconciliation)
{
    TYearPlan2019Input input = EqualMonths(10000);
    input.JoinMonth = 4;
    // What stands in the months before joining is not read.
    input.Months[0].Income = 99999;
    const TYearPlan2019Info info = TYearPlan2019Manager().Calc(input);
    EXPECT_EQ(Money(info.Wages), "90000.00");
    EXPECT_EQ(Money(info.Plan.Withholding.Months[3].Tax), "150.00");
    EXPECT_EQ(Money(info.Plan.Withholding.Withheld), "1980.00");
    EXPECT_EQ(info.Plan.AfterTax[2], 0);
    const TSettlement2019Info& year = info.Plan.Settlement;
    EXPECT_EQ(Money(year.TaxableIncome), "30000.00");
    EXPECT_EQ(Money(year.Tax), "900.00");
    EXPECT_EQ(Money(year.Refund), "1080.00");
    EXPECT_EQ(year.FilingCase, 1);
}

TEST(YearPlan, DeductionModesOfTheFirstMonths)
{
    TYearPlan2019Input firstJob = EqualMonths(10000);
    firstJob.JoinMonth = 4;
    firstJob.DeductMode = TBasicDeductionMode::FirstJob;
    const TYearPlan2019Info first = TYearPlan2019Manager().Calc(firstJob);
    EXPECT_EQ(Money(first.Plan.Withholding.Months[3].State.Basic), "20000.00");
    EXPECT_EQ(Money(first.Plan.Withholding.Months[3].Tax), "0.00");
    // The reconciliation deducts 60000 whatever the months: the 900.00 withheld is the year's tax.
    EXPECT_EQ(Money(first.Plan.Withholding.Withheld), "900.00");
    EXPECT_EQ(Money(first.Plan.Settlement.Tax), "900.00");

    TYearPlan2019Input fullYear = EqualMonths(5000);
    fullYear.DeductMode = TBasicDeductionMode::FullYear;
    const TYearPlan2019Info full = TYearPlan2019Manager().Calc(fullYear);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(Money(full.Plan.Withholding.Months[m].Tax), "0.00") << m;
    EXPECT_EQ(Money(full.Plan.Settlement.Tax), "0.00");
}

// Each way of the bonus: its month's after-tax income, the year's tax, and which way Auto takes.
struct BonusCase
{
    const char* Name;
    double Income, Golds, Bonus;
    int BonusMonth;
    TBonusMode Mode;
    TBonusMode Taken;
    const char *BonusTax, *Withheld, *ReconciledTax, *YearTax, *SeparateYearTax, *MergedYearTax, *BonusMonthAfterTax;
};

class YearPlanBonus : public ::testing::TestWithParam<BonusCase>
{
};

TEST_P(YearPlanBonus, WayAndYear)
{
    const BonusCase& c = GetParam();
    TYearPlan2019Input input = EqualMonths(c.Income, c.Golds);
    input.Bonus = c.Bonus;
    input.BonusMonth = c.BonusMonth;
    input.BonusMode = c.Mode;
    const TYearPlan2019Info info = TYearPlan2019Manager().Calc(input);
    EXPECT_EQ(info.BonusMode, c.Taken);
    EXPECT_EQ(Money(info.Plan.BonusTax), c.BonusTax);
    EXPECT_EQ(Money(info.Plan.Withholding.Withheld), c.Withheld);
    EXPECT_EQ(Money(info.Plan.Settlement.Tax), c.ReconciledTax);
    EXPECT_EQ(Money(info.Plan.YearTax), c.YearTax);
    EXPECT_EQ(Money(info.SeparateYearTax), c.SeparateYearTax);
    EXPECT_EQ(Money(info.MergedYearTax), c.MergedYearTax);
    EXPECT_EQ(Money(info.Plan.AfterTax[c.BonusMonth - 1]), c.BonusMonthAfterTax);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, YearPlanBonus,
    ::testing::Values(
        // 240000 wages, 54000 special deductions, 60000 bonus: 10080 + 5790 separately, 20280 merged.
        // December keeps 20000 − 4500 − 1050 withheld (10080 − 9030), plus 60000 − 5790.
        BonusCase{"Separate", 20000, 4500, 60000, 12, TBonusMode::Separate, TBonusMode::Separate, "5790.00", "10080.00",
                  "10080.00", "15870.00", "15870.00", "20280.00", "68660.00"},
        // Merged, December withholds 20280 − 9030: 80000 − 4500 − 11250.
        BonusCase{"Merged", 20000, 4500, 60000, 12, TBonusMode::Merged, TBonusMode::Merged, "0.00", "20280.00",
                  "20280.00", "20280.00", "15870.00", "20280.00", "64250.00"},
        BonusCase{"AutoTakesSeparate", 20000, 4500, 60000, 12, TBonusMode::Auto, TBonusMode::Separate, "5790.00",
                  "10080.00", "10080.00", "15870.00", "15870.00", "20280.00", "68660.00"},
        // 36000 of wages leave 24000 of the 60000 unused: merged, the bonus of 20000 costs nothing
        // in the year. June withholds (38000 − 30000) × 3% = 240.00, refunded at the reconciliation.
        BonusCase{"AutoTakesMerged", 3000, 0, 20000, 6, TBonusMode::Auto, TBonusMode::Merged, "0.00", "240.00", "0.00",
                  "0.00", "600.00", "0.00", "22760.00"},
        // 60000 of wages and 24000 of bonus: 720.00 either way; Auto keeps the separate tax.
        BonusCase{"AutoTieIsSeparate", 5000, 0, 24000, 12, TBonusMode::Auto, TBonusMode::Separate, "720.00", "0.00",
                  "0.00", "720.00", "720.00", "720.00", "28280.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The best bonus is the least tax over every split; checked by trying every yuan of the cash.
struct BestCase
{
    const char* Name;
    double Income, Golds, Additional, Bonus, Labour;
    int JoinMonth;
};

class BestBonus : public ::testing::TestWithParam<BestCase>
{
};

TEST_P(BestBonus, IsTheLeastTaxOfEveryYuan)
{
    const BestCase& c = GetParam();
    TYearPlan2019Input input = EqualMonths(c.Income, c.Golds, c.Additional);
    input.JoinMonth = c.JoinMonth;
    input.Bonus = c.Bonus;
    input.BonusMonth = 12;
    input.Labour = c.Labour;
    const TYearPlan2019Manager manager;
    const TYearPlan2019Info info = manager.Calc(input);

    double leastTax = 0;
    double leastBonus = -1;
    for (double bonus = 0; bonus <= info.Cash; ++bonus) {
        const double tax = manager.SplitYearTax(input, bonus);
        if (leastBonus < 0 || tax < leastTax) {
            leastTax = tax;
            leastBonus = bonus;
        }
    }
    EXPECT_EQ(Money(info.BestYearTax), Money(leastTax));
    EXPECT_EQ(Money(info.BestBonus), Money(leastBonus));
    EXPECT_EQ(Money(info.BestYearTax), Money(manager.SplitYearTax(input, info.BestBonus)));
    EXPECT_EQ(Money(info.Saving), Money(info.Plan.YearTax - info.BestYearTax));
    EXPECT_LT(TYearAward2019Manager().Calc(info.BestBonus > 0 ? info.BestBonus : 1, 0, 0, 0, 0).BlindZone, 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, BestBonus,
                         ::testing::Values(BestCase{"WagesOnly", 10000, 0, 0, 0, 0, 1},
                                           BestCase{"BonusInABlindZone", 20000, 4500, 0, 38000, 0, 1},
                                           BestCase{"HighWagesAndBonus", 25000, 4000, 3000, 100000, 0, 1},
                                           BestCase{"LabourAndALateStart", 30000, 3000, 2000, 50000, 40000, 5},
                                           BestCase{"DeductionsAboveWages", 4000, 500, 1500, 30000, 0, 1}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(YearPlan, BestBonusAvoidsTheBlindZoneAndSaves)
{
    // 240000 wages with 54000 special deductions: a bonus of 38000 lies in the first zone, and
    // moving the part above 36000 into wages costs 10% instead of the bonus's jump.
    TYearPlan2019Input input = EqualMonths(20000, 4500);
    input.Bonus = 38000;
    input.BonusMode = TBonusMode::Separate;
    const TYearPlan2019Info info = TYearPlan2019Manager().Calc(input);
    EXPECT_EQ(Money(info.Cash), "278000.00");
    EXPECT_EQ(Money(info.Plan.YearTax), "13670.00"); // 10080 + 3590
    EXPECT_EQ(Money(info.BestBonus), "36000.00");
    EXPECT_EQ(Money(info.BestYearTax), "11360.00"); // 10280 on 242000 of wages + 1080
    EXPECT_EQ(Money(info.Saving), "2310.00");
}

} // namespace
