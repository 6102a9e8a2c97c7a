// UNonResidentSalary2019Calculator: non-residents' monthly wages under the 2019 law.
#include "calculators/UNonResidentSalary2019Calculator.h"

#include <cmath>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/UNonResidentSalary2019Manager.h"

namespace {

using namespace NonResidentSalary2019;

// The fields are checked in order: tax year, income above zero, contributions, contributions not
// above the income, then the deduction flag. Each refusal stops the run before the manager is
// called.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(NonResidentSalary2019Calculator(), texts, result);
    // The same rules in every tax year; the year is checked all the same.
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // Read with OptionalNotBelowZero rather than AboveZero, so zero contributions pass where a
    // zero income would not.
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return;
    // The employee's own contributions are paid out of the wage.
    if (*golds > *income) {
        // The refusal lands on the contributions field. Contributions equal to the income are
        // still accepted.
        read.Stop(Golds, MsgGoldsAboveIncome);
        return;
    }
    // The flag decides inside the manager whether the contributions reduce the taxable income. The
    // label says it defaults to no deduction.
    const auto deductible = read.Flag(GoldsDeductible);
    if (!deductible) return;
    const TNonResidentSalary2019Info info = TNonResidentSalary2019Manager().Calc(*income, *golds, *deductible);
    // Contributions far above the wage can still overflow the take-home pay.
    for (const double value :
         {info.Income, info.GoldsDeducted, info.TaxableIncome, info.Rate, info.Tax, info.IncomeAfterTax})
        if (!std::isfinite(value)) {
            // Any non-finite value among the six checked, rate included, refuses the income field
            // rather than the contributions field.
            read.Stop(Income, MsgInvalid);
            return;
        }
    // Eight values are shown, in the order of the Outputs list below. Basic and Deduct are shown
    // but not among the values checked for finiteness.
    read.Show(FormatMoney(info.Income), FormatMoney(info.GoldsDeducted), FormatMoney(info.Basic),
              FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(NonResidentSalary2019Calculator(), result);
    // The remainder text is income minus deducted contributions minus the basic deduction. With
    // the example, the 5000 basic in the summary and the flag set, this is 30000 − 3150 − 5000 =
    // 21850.
    const std::string rest = Join(Minus, {steps[Income2], steps[Golds2], steps[Basic]});
    // A positive taxable income is placed in its MonthlyConversion bracket. The Rate and Deduct
    // outputs then stand in the tax formula as taxable × rate − deduction.
    if (info.TaxableIncome > 0) {
        steps.Formula(TaxableIncome, rest);
        steps.Level(MonthlyConversion, FindLevel(MonthlyConversion, info.TaxableIncome),
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "应纳税所得额"), Rate, Deduct);
        steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    } else {
        // Otherwise the rounded remainder is shown, and it may be negative. No bracket is looked
        // up, and the tax step is stated as a bare fact.
        steps.Formula(QS_TR_NOOP("UNonResidentSalary2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(info.Income - info.GoldsDeducted - info.Basic)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UNonResidentSalary2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
    }
    // info.Golds is subtracted here, not the deducted amount. The take-home pay loses the whole
    // contribution whether or not the flag let it reduce the tax.
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], FormatMoney(info.Golds), steps[Tax]}),
                  QS_TR_NOOP("UNonResidentSalary2019Calculator", "个人缴纳的三险一金从收入中扣除"));
}

} // namespace

const TCalculator& NonResidentSalary2019Calculator()
{
    // Built once on first use. The tax-year input from TaxYearInput comes last, and the single
    // entry lists it together with the three other inputs.
    static const TCalculator calculator{
        .Name = "non-resident-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UNonResidentSalary2019Calculator", "非居民个人工资薪金（按月，减除费用5000元）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "月工资薪金收入"),
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "税前月工资薪金"),
                    TInputKind::Amount,
                    {"wage", "salary", "gross", QS_TR_NOOP("UNonResidentSalary2019Calculator", "工资"),
                     QS_TR_NOOP("UNonResidentSalary2019Calculator", "月收入")}},
                   {"golds",
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "三险一金(个人缴纳)"),
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "个人缴纳的社保及公积金"),
                    TInputKind::Amount,
                    {"contributions", "insurance", QS_TR_NOOP("UNonResidentSalary2019Calculator", "三险一金"),
                     QS_TR_NOOP("UNonResidentSalary2019Calculator", "五险一金")}},
                   {"golds_deductible",
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "三险一金在税前扣除"),
                    QS_TR_NOOP("UNonResidentSalary2019Calculator", "三险一金在税前扣除（默认不扣除）"),
                    TInputKind::Flag,
                    {"deductible", QS_TR_NOOP("UNonResidentSalary2019Calculator", "税前扣除")}},
                   TaxYearInput()},
        .Outputs = {{"income2", QS_TR_NOOP("UNonResidentSalary2019Calculator", "收入金额")},
                    {"golds2", QS_TR_NOOP("UNonResidentSalary2019Calculator", "税前扣除的三险一金")},
                    {"basic", QS_TR_NOOP("UNonResidentSalary2019Calculator", "减除费用")},
                    {"taxable_income", QS_TR_NOOP("UNonResidentSalary2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UNonResidentSalary2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UNonResidentSalary2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UNonResidentSalary2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UNonResidentSalary2019Calculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UNonResidentSalary2019Calculator", "由月工资薪金收入计算"),
                     {Income, Golds, GoldsDeductible, Year}}},
        .Example = "non-resident-2019 --income 30000 --golds 3150",
        .Run = Run};
    return calculator;
}
