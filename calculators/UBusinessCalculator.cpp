// UBusinessCalculator: the year's income of an individual business on the 2011 five-level table.
#include "calculators/UBusinessCalculator.h"

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UTPersonalManager.h"

namespace {

using namespace Business;

// Only a positive income is read. The 2011 rules derive every figure from it, and five of them
// must be finite before anything is shown.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(BusinessCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const TPersonalInfo info = TPersonalManager().Calc(*income);
    if (!read.RequireFinite(Income, {info.Tax, info.Income, info.TaxableIncome, info.Deduct, info.IncomeAfterTax},
                            MsgInvalid))
        return;
    // The order follows this file's Output enum, in which the deduction comes before the rate.
    read.Show(FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatMoney(info.Deduct),
              FormatRate(info.Rate), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    // The working is added only after Show, since its lines take their values from result.Values.
    if (!result.WithSteps) return;
    TCalcSteps steps(BusinessCalculator(), result);
    steps.Fact(TaxableIncome, QS_TR_NOOP("UBusinessCalculator", "全年收入总额减去成本、费用及损失后的余额"));
    // The level comes from the taxable income, and the level line fills the Rate and Deduct values
    // just shown.
    steps.Level(Business2011, TPersonalManager().GetLevel(info.TaxableIncome),
                QS_TR_NOOP("UBusinessCalculator", "全年应纳税所得额"), Rate, Deduct);
    steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

} // namespace

const TCalculator& BusinessCalculator()
{
    // Built once, on first call. The input's extra names are the other ways its text can be named;
    // the outputs follow the Output enum.
    static const TCalculator calculator{
        .Name = "business",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UBusinessCalculator", "个体工商户生产、经营所得（全年）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UBusinessCalculator", "收入金额"),
                    QS_TR_NOOP("UBusinessCalculator", "全年收入总额减去成本、费用及损失后的金额"),
                    TInputKind::Amount,
                    {"amount", "profit", "net_income", QS_TR_NOOP("UBusinessCalculator", "经营所得"),
                     QS_TR_NOOP("UBusinessCalculator", "生产经营所得")}}},
        .Outputs = {{"income2", QS_TR_NOOP("UBusinessCalculator", "收入金额")},
                    {"taxable_income", QS_TR_NOOP("UBusinessCalculator", "应纳税所得额")},
                    {"deduct", QS_TR_NOOP("UBusinessCalculator", "速算扣除数")},
                    {"rate", QS_TR_NOOP("UBusinessCalculator", "适用税率")},
                    {"tax", QS_TR_NOOP("UBusinessCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UBusinessCalculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UBusinessCalculator", "由收入金额计算"), {Income}}},
        .Example = "business --income 100000",
        .Run = Run};
    return calculator;
}
