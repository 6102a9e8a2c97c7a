// The one cumulative withholding: each basic deduction mode, the month of joining, months whose
// rate rises or whose cumulative tax falls below what was withheld, exempt income and relief.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/UNumberText.h"
#include "rules/UWithholding2019Manager.h"

namespace {

using Mode = TBasicDeductionMode;

std::array<TWithholdingAmounts, 12> EveryMonth(const TWithholdingAmounts& amounts)
{
    std::array<TWithholdingAmounts, 12> months{};
    months.fill(amounts);
    return months;
}

struct BasicCase
{
    const char* Name;
    Mode DeductMode;
    int JoinMonth, Month;
    double Basic;
};

class BasicToDate : public ::testing::TestWithParam<BasicCase>
{
};

TEST_P(BasicToDate, CountsTheMonthsOfItsMode)
{
    const BasicCase& c = GetParam();
    EXPECT_DOUBLE_EQ(TWithholding2019Manager().BasicToDate(c.DeductMode, c.JoinMonth, c.Month), c.Basic);
}

INSTANTIATE_TEST_SUITE_P(Modes, BasicToDate,
                         ::testing::Values(BasicCase{"MonthlyFromJanuary", Mode::Monthly, 1, 1, 5000},
                                           BasicCase{"MonthlyDecember", Mode::Monthly, 1, 12, 60000},
                                           BasicCase{"MonthlyJoinedInApril", Mode::Monthly, 4, 4, 5000},
                                           BasicCase{"MonthlyJoinedInAprilDecember", Mode::Monthly, 4, 12, 45000},
                                           BasicCase{"FirstJobCountsFromJanuary", Mode::FirstJob, 4, 4, 20000},
                                           BasicCase{"FirstJobDecember", Mode::FirstJob, 4, 12, 60000},
                                           BasicCase{"FullYearAtOnce", Mode::FullYear, 1, 1, 60000},
                                           BasicCase{"FullYearJoinedLate", Mode::FullYear, 7, 7, 60000}),
                         [](const auto& p) { return std::string(p.param.Name); });

// The worked year examples: each month's withholding and the year's total.
struct YearCase
{
    const char* Name;
    Mode DeductMode;
    int JoinMonth;
    double Income;
    std::array<const char*, 12> Taxes; // "" for a month before joining
    const char* Withheld;
};

class WithholdYear : public ::testing::TestWithParam<YearCase>
{
};

TEST_P(WithholdYear, MonthsAndTotal)
{
    const YearCase& c = GetParam();
    const TWithholdingYearInfo year =
        TWithholding2019Manager().CalcYear(c.JoinMonth, c.DeductMode, EveryMonth({.Income = c.Income}));
    for (int m = 1; m <= 12; ++m) {
        const TWithholdingStepInfo& step = year.Months[m - 1];
        if (m < c.JoinMonth) {
            EXPECT_EQ(step.Month, 0) << m;
            EXPECT_EQ(step.State.Income, 0) << m;
            continue;
        }
        EXPECT_EQ(step.Month, m);
        EXPECT_EQ(FormatMoney(step.Tax), c.Taxes[m - 1]) << "month " << m;
    }
    EXPECT_EQ(FormatMoney(year.Withheld), c.Withheld);
    EXPECT_EQ(year.Withheld, year.Months[11].State.Withheld);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WithholdYear,
    ::testing::Values(
        // 10000 − 5000 = 5000 × 3% in January; the year is the tax on 60000.
        YearCase{"TenThousandFromJanuary",
                 Mode::Monthly,
                 1,
                 10000,
                 {"150.00", "150.00", "150.00", "150.00", "150.00", "150.00", "150.00", "430.00", "500.00", "500.00",
                  "500.00", "500.00"},
                 "3480.00"},
        // Joined in April: 45000 taxable by December, 45000 × 10% − 2520.
        YearCase{"TenThousandFromApril",
                 Mode::Monthly,
                 4,
                 10000,
                 {"", "", "", "150.00", "150.00", "150.00", "150.00", "150.00", "150.00", "150.00", "430.00", "500.00"},
                 "1980.00"},
        // First wage of the year in April: 20000 deducted against 10000.
        YearCase{"FirstJobFromApril",
                 Mode::FirstJob,
                 4,
                 10000,
                 {"", "", "", "0.00", "0.00", "0.00", "150.00", "150.00", "150.00", "150.00", "150.00", "150.00"},
                 "900.00"},
        YearCase{"FullYearAtFiveThousand",
                 Mode::FullYear,
                 1,
                 5000,
                 {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
                 "0.00"},
        YearCase{"FullYearAtSixThousand",
                 Mode::FullYear,
                 1,
                 6000,
                 {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "180.00", "180.00"},
                 "360.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(Withholding, FirstJobAprilDeductsTwentyThousand)
{
    const TWithholdingYearInfo year =
        TWithholding2019Manager().CalcYear(4, Mode::FirstJob, EveryMonth({.Income = 10000}));
    const TWithholdingStepInfo& april = year.Months[3];
    EXPECT_EQ(FormatMoney(april.State.Basic), "20000.00");
    EXPECT_EQ(FormatMoney(april.State.Income), "10000.00");
    EXPECT_EQ(FormatMoney(april.Taxable), "0.00");
    EXPECT_EQ(FormatRate(april.Rate), "0%");
    EXPECT_EQ(FormatMoney(april.Tax), "0.00");
}

// Months of their own: the rate rises within a month, a one-off deduction drops the cumulative
// tax below what was withheld (0 that month, never negative, absorbed later), and a month
// without wage still counts its basic deduction.
TEST(Withholding, MonthsOfTheirOwn)
{
    std::array<TWithholdingAmounts, 12> months =
        EveryMonth({.Income = 15000, .Golds = 2000, .Additional = 4000, .Other = 1000});
    months[5].Additional += 3600; // a certificate claimed in June
    months[8].Income = 0;         // unpaid leave in September
    months[8].Golds = 0;
    const TWithholdingYearInfo year = TWithholding2019Manager().CalcYear(1, Mode::Monthly, months);
    const auto tax = [&](int m) { return FormatMoney(year.Months[m - 1].Tax); };
    EXPECT_EQ(tax(5), "90.00");
    EXPECT_EQ(FormatMoney(year.Months[5].TaxDue), "432.00"); // below the 450.00 withheld before
    EXPECT_EQ(FormatMoney(year.Months[5].WithheldBefore), "450.00");
    EXPECT_EQ(tax(6), "0.00");
    EXPECT_EQ(tax(7), "72.00"); // the rest of June absorbed
    // September: no wage, yet 5000 more basic deduction and the additional deductions.
    EXPECT_EQ(FormatMoney(year.Months[8].State.Basic), "45000.00");
    EXPECT_EQ(FormatMoney(year.Months[8].TaxDue), "312.00"); // below the 612.00 withheld by August
    EXPECT_EQ(tax(9), "0.00");
    // What the later months do not absorb is over-withheld, refunded at the reconciliation.
    EXPECT_EQ(FormatMoney(year.Months[11].TaxDue), "582.00");
    EXPECT_EQ(FormatMoney(year.Withheld), "612.00");

    // The rate rises in the month the cumulative taxable income passes 36000.
    const TWithholdingYearInfo cents =
        TWithholding2019Manager().CalcYear(1, Mode::Monthly, EveryMonth({.Income = 10000.01}));
    EXPECT_EQ(FormatRate(cents.Months[6].Rate), "3%");
    EXPECT_EQ(FormatMoney(cents.Months[6].Tax), "150.00");
    EXPECT_EQ(FormatRate(cents.Months[7].Rate), "10%");
    EXPECT_EQ(FormatMoney(cents.Months[7].Taxable), "40000.08");
    EXPECT_EQ(FormatMoney(cents.Months[7].Tax), "430.01");
    EXPECT_EQ(FormatMoney(cents.Withheld), "3480.01");
}

TEST(Withholding, ExemptIncomeAndReliefComeOff)
{
    const TWithholdingStepInfo step = TWithholding2019Manager().Step(
        {}, 1, 1, Mode::Monthly,
        {.Income = 20000, .Exempt = 1000, .Golds = 2000, .Additional = 1000, .Other = 1000, .Relief = 100});
    EXPECT_EQ(FormatMoney(step.Deductions), "9000.00");
    EXPECT_EQ(FormatMoney(step.Taxable), "10000.00"); // 20000 − 1000 − 9000
    EXPECT_EQ(FormatMoney(step.TaxDue), "300.00");
    EXPECT_EQ(FormatMoney(step.Tax), "200.00");
    EXPECT_EQ(FormatMoney(step.State.Withheld), "200.00");
    // Relief above the tax withholds nothing, never a negative amount.
    const TWithholdingStepInfo relieved =
        TWithholding2019Manager().Step({}, 1, 1, Mode::Monthly, {.Income = 20000, .Relief = 1000});
    EXPECT_EQ(FormatMoney(relieved.TaxDue), "450.00");
    EXPECT_EQ(FormatMoney(relieved.Tax), "0.00");
}

// A payroll that runs one month at a time carries the state forward: starting from the state a
// whole year had after June gives that year's July to December.
TEST(Withholding, StateCarriedForwardResumesTheYear)
{
    std::array<TWithholdingAmounts, 12> months{};
    for (int m = 0; m < 12; ++m)
        months[m] = {
            .Income = 9000.0 + 1500 * m, .Exempt = 100, .Golds = 900, .Additional = 500, .Other = 100, .Relief = 5};
    const TWithholding2019Manager manager;
    const TWithholdingYearInfo year = manager.CalcYear(3, Mode::Monthly, months);
    TWithholdingState state = year.Months[5].State;
    for (int m = 7; m <= 12; ++m) {
        const TWithholdingStepInfo step = manager.Step(state, m, 3, Mode::Monthly, months[m - 1]);
        EXPECT_EQ(FormatMoney(step.Tax), FormatMoney(year.Months[m - 1].Tax)) << m;
        EXPECT_EQ(FormatMoney(step.State.Relief), FormatMoney(year.Months[m - 1].State.Relief)) << m;
        state = step.State;
    }
    EXPECT_EQ(FormatMoney(state.Withheld), FormatMoney(year.Withheld));
}

} // namespace
