// USeverance2019Calculator: severance under the law in force from 2019.
#include "calculators/USeverance2019Calculator.h"

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USeparateTax2019Manager.h"

namespace {

using namespace Severance2019;

// Reads the tax year first, then the income, the average wage and the contributions in turn. Each
// reader call returns an empty optional when its text is refused, and the run stops there with the
// reader's message left in the result. The figures come from TSeparateTax2019Manager; this
// function only formats them and, when asked, writes the steps.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Severance2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto average = read.Amount(Average, AboveZero);
    if (!average) return;
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return;
    // Contributions paid out of the payment cannot exceed it.
    if (*golds > *income) {
        read.Stop(Golds, MsgSeveranceGolds);
        return;
    }
    const TSeverance2019Info info = TSeparateTax2019Manager().Severance(*income, *average, *golds);
    // Any non-finite figure from the manager ends the run, and the refusal is attached to the
    // Average input rather than to a computed output.
    if (!read.RequireFinite(Average, {info.Exempt, info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return;
    // The six texts go out in the order of the Output enum: Exempt, TaxableIncome, Rate, Deduct,
    // Tax, IncomeAfterTax.
    read.Show(FormatMoney(info.Exempt), FormatMoney(info.TaxableIncome), FormatRate(info.Rate),
              FormatMoney(info.Deduct), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    // Steps are built only when the caller asked for them; the figures shown above do not depend
    // on them.
    if (!result.WithSteps) return;
    TCalcSteps steps(Severance2019Calculator(), result);
    const std::string incomeText = FormatMoney(*income), goldsText = FormatMoney(*golds);
    // The limit is recomputed here, rounded to money, only to write the steps. For example, if the
    // times are 3, an average of 120000 gives 360000.
    const double limit = RoundMoney(SeveranceExemptTimes * *average);
    const std::string limitText = FormatMoney(limit);
    steps.Formula(QS_TR_NOOP("USeverance2019Calculator", "免税限额"),
                  Join(Times, {FormatMoney(*average), std::to_string(SeveranceExemptTimes)}), limitText,
                  FillIn(QS_TR("USeverance2019Calculator", "当地上年职工平均工资的%1倍"),
                         {std::to_string(SeveranceExemptTimes)}));
    // With income at or under the limit the whole payment is exempt; otherwise the exempt part is
    // the limit itself.
    steps.Fact(Exempt, *income <= limit ? QS_TR_NOOP("USeverance2019Calculator", "补偿收入不超过免税限额，全部免税")
                                        : QS_TR_NOOP("USeverance2019Calculator", "即免税限额"));
    const std::string rest = Join(Minus, {incomeText, limitText, goldsText});
    // The branch follows the manager's taxable income, not the text above. For income 400000, a
    // limit of 360000 and no contributions, the remainder of 40000 is looked up on the annual
    // table, and the tax is taxable income times rate less the quick deduction.
    if (info.TaxableIncome > 0) {
        steps.Formula(TaxableIncome, rest);
        steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.TaxableIncome),
                    QS_TR_NOOP("USeverance2019Calculator", "应纳税所得额"), Rate, Deduct);
        steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    } else {
        // A remainder at or below 0 is shown as a number, e.g. 300000 − 360000 − 0 = −60000, and
        // both taxable income and tax are stated as facts instead of formulas.
        steps.Formula(QS_TR_NOOP("USeverance2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(*income - limit - *golds)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("USeverance2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
    }
    // After-tax income takes off the contributions as well as the tax, since both are paid out of
    // the payment.
    steps.Formula(IncomeAfterTax, Join(Minus, {incomeText, goldsText, steps[Tax]}));
}

} // namespace

// The calculator is built once, on the first call, and is returned by reference. Its Inputs follow
// the Input enum and its Outputs the Output enum, which Run indexes by; the tax year input comes
// last as Year.
const TCalculator& Severance2019Calculator()
{
    static const TCalculator calculator{
        .Name = "severance-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("USeverance2019Calculator",
                              "解除劳动关系一次性补偿收入（当地上年职工平均工资3倍以内免税，超过部分单独计税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("USeverance2019Calculator", "一次性补偿收入"),
                    QS_TR_NOOP("USeverance2019Calculator",
                               "解除劳动关系取得的一次性补偿收入（经济补偿金、生活补助费等）"),
                    TInputKind::Amount,
                    {"compensation", "severance", QS_TR_NOOP("USeverance2019Calculator", "补偿收入"),
                     QS_TR_NOOP("USeverance2019Calculator", "补偿金额"),
                     QS_TR_NOOP("USeverance2019Calculator", "经济补偿金")}},
                   {"average",
                    QS_TR_NOOP("USeverance2019Calculator", "当地上年职工平均工资"),
                    QS_TR_NOOP("USeverance2019Calculator", "当地上年职工平均工资（全年）"),
                    TInputKind::Amount,
                    {"average_wage", "average_salary", QS_TR_NOOP("USeverance2019Calculator", "平均工资"),
                     QS_TR_NOOP("USeverance2019Calculator", "上年平均工资")}},
                   {"golds",
                    QS_TR_NOOP("USeverance2019Calculator", "从补偿收入中缴纳的社保及公积金"),
                    QS_TR_NOOP("USeverance2019Calculator",
                               "按规定从补偿收入中缴纳的住房公积金和基本养老、医疗、失业保险费（可选）"),
                    TInputKind::Amount,
                    {"contributions", "insurance", QS_TR_NOOP("USeverance2019Calculator", "三险一金"),
                     QS_TR_NOOP("USeverance2019Calculator", "五险一金"),
                     QS_TR_NOOP("USeverance2019Calculator", "社保及公积金")}},
                   TaxYearInput()},
        .Outputs = {{"exempt", QS_TR_NOOP("USeverance2019Calculator", "免税部分")},
                    {"taxable_income", QS_TR_NOOP("USeverance2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("USeverance2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("USeverance2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("USeverance2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("USeverance2019Calculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("USeverance2019Calculator", "由一次性补偿收入计算"), {Income, Average, Golds, Year}}},
        .Example = "severance-2019 --income 400000 --average 120000",
        .Run = Run};
    return calculator;
}
