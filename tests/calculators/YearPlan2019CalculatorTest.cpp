// The year planner's calculator: bad cells named by month and column, what is written back, and
// the same figures as the monthly wage calculator for equal months.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calculators/USalary2019Calculator.h"
#include "calculators/UYearPlan2019Calculator.h"

namespace {

using namespace YearPlan2019;

// Texts for every input, empty unless set.
struct TPlanTexts
{
    // Sized by the calculator's own input count, so every Cell index used here is in range.
    std::vector<std::string> Texts = std::vector<std::string>(YearPlan2019Calculator().Inputs.size());

    TPlanTexts& Set(std::size_t input, std::string text)
    {
        Texts[input] = std::move(text);
        return *this;
    }
    // Fills one column from month from through 12, inclusive.
    TPlanTexts& Months(int from, std::size_t column, const std::string& text)
    {
        for (int m = from; m <= 12; ++m) Set(Cell(m, column), text);
        return *this;
    }
    TCalcResult Run() const
    {
        // Views into Texts, which outlive the Run call made on them.
        const std::vector<std::string_view> views(Texts.begin(), Texts.end());
        TCalcResult result;
        YearPlan2019Calculator().Run(0, views, result);
        return result;
    }
};

struct BadCase
{
    const char* Name;
    std::size_t Input;
    const char* Text;
    // The input the message is placed at; in every case below it equals Input.
    std::size_t StopsAt;
    const char* Message;
};

class YearPlanBadInput : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(YearPlanBadInput, NamesTheMonthAndColumn)
{
    const BadCase& c = GetParam();
    TPlanTexts plan;
    // Months runs first and Set then overwrites one cell, so every month earns 10000 and the only
    // fault is the case's cell.
    plan.Months(1, CellIncome, "10000").Set(c.Input, c.Text);
    const TCalcResult result = plan.Run();
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.MessageAt, static_cast<int>(c.StopsAt));
    // A refused run leaves no values and no table rows.
    EXPECT_TRUE(result.Values.empty());
    EXPECT_TRUE(result.Table.empty());
}

// Cell messages start with month and column, Bonus and BonusMonth's do not; 10000.01 exempt is
// over May's 10000 income.
INSTANTIATE_TEST_SUITE_P(
    Cells, YearPlanBadInput,
    ::testing::Values(BadCase{"NotANumber", Cell(3, CellIncome), "12a", Cell(3, CellIncome),
                              "3月工资薪金收入：数据无效，请重新输入。"},
                      BadCase{"Negative", Cell(12, CellOther), "-0.01", Cell(12, CellOther),
                              "12月其他扣除：数据不能小于0，请重新输入。"},
                      BadCase{"GoldsColumn", Cell(7, CellGolds), ".5.", Cell(7, CellGolds),
                              "7月专项扣除(三险一金)：数据无效，请重新输入。"},
                      BadCase{"ExemptAboveIncome", Cell(5, CellExempt), "10000.01", Cell(5, CellExempt),
                              "5月免税收入：不能大于本月工资薪金收入，请重新输入。"},
                      BadCase{"Bonus", Bonus, "abc", Bonus, "数据无效，请重新输入。"},
                      BadCase{"BonusMonthNotAMonth", BonusMonth, "13", BonusMonth, "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(YearPlanCalculator, MonthsBeforeJoiningAreNotRead)
{
    TPlanTexts plan;
    // Month 2 holds "abc", but with joining in month 4, months 1 to 3 are never read.
    plan.Months(1, CellIncome, "10000").Set(Cell(2, CellIncome), "abc").Set(JoinMonth, "4");
    const TCalcResult result = plan.Run();
    ASSERT_FALSE(result.Refused()) << result.Message;
    // Nine months, April to December, of 10000.
    EXPECT_EQ(result.Value(Wages), "90000.00");
    // Withheld from April at 5000 basic a month: taxable 9×5000=45000, taxed 45000×10%−2520=1980.
    EXPECT_EQ(result.Value(WageTax), "1980.00");
    // The reconciliation takes the full 60000: taxable 30000×3%=900, so 1980−900=1080 is refunded.
    EXPECT_EQ(result.Value(Refund), "1080.00");
    EXPECT_EQ(result.Value(Filing), "可办理年度汇算申请退税；放弃退税的，可不办理。");
    ASSERT_EQ(result.Table.size(), 12u);
    // March, before joining, is its label and twelve empty cells.
    EXPECT_EQ(result.Table[2], std::vector<std::string>({"3月", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(result.Table[3][0], "4月");
    // April's withholding: taxable 10000−5000=5000, at 3% gives 150.
    EXPECT_EQ(result.Table[3][11], "150.00");

    // A bonus paid before joining, and a plan with no income at all.
    plan.Set(Bonus, "5000").Set(BonusMonth, "3");
    // Bonus in March, before the April join, is refused at BonusMonth.
    EXPECT_EQ(plan.Run().Message, "奖金发放月份不能早于入职月份，请重新选择。");
    EXPECT_EQ(plan.Run().MessageAt, static_cast<int>(BonusMonth));
    // Only a join month is set, so there is no income; the refusal is placed at June's income
    // cell.
    TPlanTexts empty;
    empty.Set(JoinMonth, "6");
    const TCalcResult none = empty.Run();
    EXPECT_EQ(none.Message, "6月工资薪金收入：收入合计应大于0，请重新输入。");
    EXPECT_EQ(none.MessageAt, static_cast<int>(Cell(6, CellIncome)));
}

TEST(YearPlanCalculator, TypedCellsAreWrittenBackEmptyOnesStayEmpty)
{
    TPlanTexts plan;
    // " 1.005 " is trimmed and written back rounded to 1.01.
    plan.Months(1, CellIncome, "10000").Set(Cell(1, CellGolds), " 1.005 ");
    const TCalcResult result = plan.Run();
    ASSERT_FALSE(result.Refused()) << result.Message;
    ASSERT_TRUE(result.WriteBack[Cell(1, CellGolds)].has_value());
    EXPECT_DOUBLE_EQ(*result.WriteBack[Cell(1, CellGolds)], 1.01);
    // Filled cells get a write-back value; the empty January exempt cell gets none.
    EXPECT_TRUE(result.WriteBack[Cell(12, CellIncome)].has_value());
    EXPECT_FALSE(result.WriteBack[Cell(1, CellExempt)].has_value());
}

// Equal months give the monthly wage calculator's own twelve rows, the certificate month and the
// 60000 option included.
struct EqualCase
{
    const char* Name;
    const char *Income, *Golds, *Children, *Other;
    bool Certificate;
    int CertMonth;
    bool FullYear;
};

class PlannerEqualsMonthlyWages : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(PlannerEqualsMonthlyWages, TwelveRows)
{
    const EqualCase& c = GetParam();
    // Run at month 12, so the monthly table has twelve rows to compare.
    std::vector<std::string> salary(Salary2019Calculator().Inputs.size());
    salary[Salary2019::Month] = "12";
    salary[Salary2019::Income] = c.Income;
    salary[Salary2019::Golds] = c.Golds;
    salary[Salary2019::ChildEdu] = c.Children;
    salary[Salary2019::Other] = c.Other;
    salary[Salary2019::CertEdu] = c.Certificate ? "1" : "0";
    salary[Salary2019::CertMonth] = std::to_string(c.CertMonth);
    salary[Salary2019::FullYearBasic] = c.FullYear ? "1" : "0";
    const std::vector<std::string_view> views(salary.begin(), salary.end());
    TCalcResult monthly;
    Salary2019Calculator().Run(0, views, monthly);
    ASSERT_FALSE(monthly.Refused()) << monthly.Message;

    // The planner takes one monthly additional amount: 2000 per child, and in the certificate
    // month 3600 more.
    const std::string additional = std::to_string(2000 * std::stoi(c.Children));
    TPlanTexts plan;
    plan.Months(1, CellIncome, c.Income)
        .Months(1, CellGolds, c.Golds)
        .Months(1, CellAdditional, additional)
        .Months(1, CellOther, c.Other)
        .Set(DeductMode, c.FullYear ? DeductModeItems[2] : DeductModeItems[0]);
    if (c.Certificate) plan.Set(Cell(c.CertMonth, CellAdditional), std::to_string(2000 * std::stoi(c.Children) + 3600));
    const TCalcResult planned = plan.Run();
    ASSERT_FALSE(planned.Refused()) << planned.Message;

    // Monthly page: 月份 累计收入 累计扣除合计 累计应纳税所得额 预扣率 速算扣除数 累计应预扣税额 本月预扣税额 税后工资.
    for (std::size_t m = 0; m < 12; ++m) {
        const std::vector<std::string>& a = monthly.Table[m];
        const std::vector<std::string>& b = planned.Table[m];
        EXPECT_EQ(a[0], b[0]);
        EXPECT_EQ(a[1], b[1]) << "累计收入 " << b[0];
        EXPECT_EQ(a[3], b[6]) << "累计应纳税所得额 " << b[0];
        EXPECT_EQ(a[4], b[7]) << "预扣率 " << b[0];
        EXPECT_EQ(a[5], b[8]) << "速算扣除数 " << b[0];
        EXPECT_EQ(a[6], b[9]) << "累计应纳税额 " << b[0];
        EXPECT_EQ(a[7], b[11]) << "本月预扣税额 " << b[0];
        EXPECT_EQ(a[8], b[12]) << "税后 " << b[0];
    }
    EXPECT_EQ(monthly.Value(Salary2019::YearTax), planned.Value(WageTax));
    EXPECT_EQ(monthly.Value(Salary2019::YearIncomeAfterTax), planned.Value(AfterTax));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlannerEqualsMonthlyWages,
                         ::testing::Values(EqualCase{"BureauExample", "30000", "4500", "1", "0", false, 1, false},
                                           EqualCase{"CentsCrossTheBound", "10000.01", "0", "0", "0", false, 1, false},
                                           EqualCase{"CertificateInJune", "15000", "2000", "2", "1000", true, 6, false},
                                           EqualCase{"CertificateInDecember", "6000", "500", "0", "0", true, 12, false},
                                           EqualCase{"FullYearDeduction", "6000", "500", "0", "0", false, 1, true}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
