// UEarlyRetirement2019Calculator: an early-retirement subsidy under the law in force from 2019.
#include "calculators/UEarlyRetirement2019Calculator.h"

#include <iterator>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USeparateTax2019Manager.h"

namespace {

using namespace EarlyRetirement2019;

// The whole years from retirement to the statutory age that the page's list offers.
constexpr const char* YearItems[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
                                     "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26",
                                     "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38", "39",
                                     "40", "41", "42", "43", "44", "45", "46", "47", "48", "49", "50"};

// Reads the tax year, the subsidy and the year count in that order and stops at the first one that
// does not read. The entry index is ignored because the calculator offers a single entry.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(EarlyRetirement2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // Choice gives the index into YearItems, so index 0 stands for "1". Picking "3" gives index 2,
    // and the next line passes 3 years to the rules.
    const auto year = read.Choice(Years);
    if (!year) return;
    const TEarlyRetirement2019Info info = TSeparateTax2019Manager().EarlyRetirement(*income, *year + 1);
    // A non-finite per-year amount, taxable income, tax or after-tax income is laid on the subsidy
    // field, not on the year count.
    if (!read.RequireFinite(Income, {info.PerYear, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return;
    read.Show(FormatMoney(info.PerYear), FormatMoney(info.TaxableIncome), FormatRate(info.Rate),
              FormatMoney(info.Deduct), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(EarlyRetirement2019Calculator(), result);
    // Uses the count the rules actually used, both as the divisor of the per-year line and as the
    // multiplier of the tax line, so the two lines agree.
    const std::string years = std::to_string(info.Years);
    steps.Formula(PerYear, Join(DividedBy, {FormatMoney(info.Income), years}));
    // The per-year average less the annual basic deduction, shared by both branches.
    // steps[PerYear] refers to the line written just above, so that Formula must come first.
    const std::string rest = Join(Minus, {steps[PerYear], FormatMoney(BasicDeductionAnnual)});
    // A per-year average that does not exceed BasicDeductionAnnual leaves nothing taxable. The
    // explanation then ends with the bare balance and no tax.
    if (!(info.TaxableIncome > 0)) {
        // The unnamed line shows the balance rounded to cents, which can be negative, while
        // TaxableIncome itself appears only as a fact.
        steps.Formula(QS_TR_NOOP("UEarlyRetirement2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(info.PerYear - BasicDeductionAnnual)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UEarlyRetirement2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UEarlyRetirement2019Calculator", "不纳税，即补贴收入"));
        return;
    }
    steps.Formula(TaxableIncome, rest,
                  FillIn(QS_TR("UEarlyRetirement2019Calculator", "每年平均额减除费用%1元"),
                         {std::to_string(BasicDeductionAnnual)}));
    // Looks up the per-year taxable income in the annual comprehensive table, which writes the
    // Rate and Deduct lines that the tax formula refers to.
    steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.TaxableIncome),
                QS_TR_NOOP("UEarlyRetirement2019Calculator", "每年应纳税所得额"), Rate, Deduct);
    // The tax of one year, taxable × rate − deduct, times the years. For example, (10000 × 3% − 0)
    // × 2 = 600, worked with a deduct of 0.
    steps.Formula(
        Tax,
        Join(Times, {Group(Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]})), years}));
    // The whole subsidy less the whole tax, not the per-year amount.
    steps.Formula(IncomeAfterTax, Join(Minus, {FormatMoney(info.Income), steps[Tax]}));
}

} // namespace

const TCalculator& EarlyRetirement2019Calculator()
{
    // Built once on first use; Run reaches it again through EarlyRetirement2019Calculator().
    // Inputs must keep the order of the Input enum (Income, Years, Year), and Outputs the order of
    // the Output enum, which is also the order in which Show receives its values.
    static const TCalculator calculator{
        .Name = "early-retirement-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UEarlyRetirement2019Calculator",
                              "提前退休一次性补贴（按至法定退休年龄的年度数平均分摊，单独计税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UEarlyRetirement2019Calculator", "一次性补贴收入"),
                    QS_TR_NOOP("UEarlyRetirement2019Calculator", "办理提前退休手续取得的一次性补贴收入"),
                    TInputKind::Amount,
                    {"subsidy", QS_TR_NOOP("UEarlyRetirement2019Calculator", "补贴收入"),
                     QS_TR_NOOP("UEarlyRetirement2019Calculator", "一次性补贴")}},
                   {"years",
                    QS_TR_NOOP("UEarlyRetirement2019Calculator", "分摊年度数"),
                    QS_TR_NOOP("UEarlyRetirement2019Calculator", "办理提前退休手续至法定退休年龄之间的实际年度数"),
                    TInputKind::Choice,
                    {"year_count", QS_TR_NOOP("UEarlyRetirement2019Calculator", "年度数"),
                     QS_TR_NOOP("UEarlyRetirement2019Calculator", "实际年度数")},
                    {std::begin(YearItems), std::end(YearItems)}},
                   TaxYearInput()},
        .Outputs = {{"per_year", QS_TR_NOOP("UEarlyRetirement2019Calculator", "每年平均额")},
                    {"taxable_income", QS_TR_NOOP("UEarlyRetirement2019Calculator", "每年应纳税所得额")},
                    {"rate", QS_TR_NOOP("UEarlyRetirement2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UEarlyRetirement2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UEarlyRetirement2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UEarlyRetirement2019Calculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UEarlyRetirement2019Calculator", "由一次性补贴收入计算"), {Income, Years, Year}}},
        .Example = "early-retirement-2019 --income 200000 --years 2",
        .Run = Run};
    return calculator;
}
