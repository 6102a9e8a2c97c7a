// UTransferCalculator: property transfer under the 2011 law: 20% of the whole income.
#include "calculators/UTransferCalculator.h"

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UTransferManager.h"

namespace {

using namespace Transfer;

// Takes a single amount and no tax year; every figure comes from TTransferManager and is only
// formatted here.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(TransferCalculator(), texts, result);
    // AboveZero refuses zero or negative income before the manager is called.
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // Every income above 0 is taxed: there is no untaxed amount.
    const TTransferInfo info = TTransferManager().Calc(*income);
    // Non-finite results end the run with MsgInvalid on the Income input.
    if (!read.RequireFinite(Income, {info.Income, info.TaxableIncome, info.Tax, info.IncomeAfterTax}, MsgInvalid))
        return;
    // Texts are passed in Output enum order: Income2, TaxableIncome, Rate, Tax, IncomeAfterTax.
    read.Show(FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(TransferCalculator(), result);
    steps.Fact(TaxableIncome, QS_TR_NOOP("UTransferCalculator", "收入金额全额计税"));
    // With the whole income taxable there is no deduction step: the tax is taxable income times
    // the rate, and after-tax income is Income2 less that tax.
    steps.Formula(Tax, Join(Times, {steps[TaxableIncome], steps[Rate]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

} // namespace

// Built once on the first call. It carries no TaxYearInput, so its only input is Income and Run
// reads no year.
const TCalculator& TransferCalculator()
{
    static const TCalculator calculator{
        .Name = "transfer",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UTransferCalculator", "财产转让（转让收入减去财产原值和合理费用后的余额，税率20%）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UTransferCalculator", "收入金额"),
                    QS_TR_NOOP("UTransferCalculator", "转让财产收入额减去财产原值和合理费用后的余额"),
                    TInputKind::Amount,
                    {"gain", "proceeds", QS_TR_NOOP("UTransferCalculator", "转让所得")}}},
        .Outputs = {{"income2", QS_TR_NOOP("UTransferCalculator", "收入金额")},
                    {"taxable_income", QS_TR_NOOP("UTransferCalculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UTransferCalculator", "适用税率")},
                    {"tax", QS_TR_NOOP("UTransferCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UTransferCalculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UTransferCalculator", "由收入金额计算"), {Income}}},
        .Example = "transfer --income 10000",
        .Run = Run};
    return calculator;
}
