// UFlatRateCalculator: interest, incidental and other income at the flat 20 per cent.
#include "calculators/UFlatRateCalculator.h"

#include <utility>

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UOthersManager.h"

namespace {

using namespace FlatRateIncome;

// Shared by all three calculators, which differ only in the calculator they pass and the income
// check. The income is read with that check, and an empty read stops the run. The tax then comes
// from TOthersManager. A non-finite result refuses the run. Otherwise five values are shown, and
// the working is added only when asked for.
void RunFlatRate(const TCalculator& calculator, const TAmountCheck& check, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(calculator, texts, result);
    const auto income = read.Amount(Income, check);
    if (!income) return;
    // All three kinds take their figures from the same manager, so a change to the rate or
    // rounding there reaches interest, incidental and other income alike.
    const TOthersInfo info = TOthersManager().Calc(*income);
    // The four amounts are checked, but not the rate. Any one that is not finite refuses the
    // income field with the check's own invalid message, so other income keeps its field-naming
    // refusal.
    if (!read.RequireFinite(Income, {info.Tax, info.IncomeAfterTax, info.TaxableIncome, info.Income},
                            check.InvalidMessage))
        return;
    // Passed in the order of FlatRateIncome::Output and FlatRateOutputs. Reordering one without
    // the others would put values under the wrong names.
    read.Show(FormatMoney(info.Income), FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    // The results are already shown at this point, so a run without the working ends here
    // complete.
    if (!result.WithSteps) return;
    TCalcSteps steps(calculator, result);
    steps.Fact(TaxableIncome, QS_TR_NOOP("UFlatRateCalculator", "收入金额全额计税"));
    // The formulas quote the shown texts of other outputs through steps[...]. For the example
    // income of 5000 at the 20 per cent the summaries name, this reads 5000 × 20% = 1000, and the
    // next line reads 5000 − 1000 = 4000.
    steps.Formula(Tax, Join(Times, {steps[TaxableIncome], steps[Rate]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

// Each flat-rate calculator has a single entry, so the entry index is ignored.
void RunInterest(std::size_t, TInputTexts texts, TCalcResult& result)
{
    RunFlatRate(InterestCalculator(), AboveZero, texts, result);
}

void RunIncidental(std::size_t, TInputTexts texts, TCalcResult& result)
{
    RunFlatRate(IncidentalCalculator(), AboveZero, texts, result);
}

// The other-income page shows the rounded income back even when it then refuses it, and its
// refusal names the field.
void RunOthers(std::size_t, TInputTexts texts, TCalcResult& result)
{
    RunFlatRate(OthersCalculator(), OthersIncomeCheck, texts, result);
}

// Builds a single Amount input named "income" with shared labels. Only the aliases differ between
// the three calculators.
std::vector<TCalcInput> IncomeInput(std::vector<const char*> aliases)
{
    return {{"income", QS_TR_NOOP("UFlatRateCalculator", "收入金额"),
             QS_TR_NOOP("UFlatRateCalculator", "收入金额（全额计税）"), TInputKind::Amount, std::move(aliases)}};
}

// The names follow FlatRateIncome::Output in order, and Show and steps[...] rely on that match.
std::vector<TCalcOutput> FlatRateOutputs()
{
    return {{"income2", QS_TR_NOOP("UFlatRateCalculator", "收入金额")},
            {"taxable_income", QS_TR_NOOP("UFlatRateCalculator", "应纳税所得额")},
            {"rate", QS_TR_NOOP("UFlatRateCalculator", "适用税率")},
            {"tax", QS_TR_NOOP("UFlatRateCalculator", "应纳税额")},
            {"income_after_tax", QS_TR_NOOP("UFlatRateCalculator", "税后收入")}};
}

} // namespace

const TCalculator& InterestCalculator()
{
    // A function-local static is built once, on the first call, and lives to the end of the
    // program, so the returned reference stays valid. Its Run function calls this getter back to
    // reach the same object.
    static const TCalculator calculator{
        .Name = "interest",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UFlatRateCalculator", "利息、股息、红利所得（税率20%）"),
        .Inputs = IncomeInput({"amount", "interest", "dividends", QS_TR_NOOP("UFlatRateCalculator", "利息"),
                               QS_TR_NOOP("UFlatRateCalculator", "股息"), QS_TR_NOOP("UFlatRateCalculator", "红利")}),
        .Outputs = FlatRateOutputs(),
        .Entries = {{QS_TR_NOOP("UFlatRateCalculator", "由收入金额计算"), {Income}}},
        .Example = "interest --income 5000",
        .Run = RunInterest};
    return calculator;
}

const TCalculator& IncidentalCalculator()
{
    static const TCalculator calculator{
        .Name = "incidental",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UFlatRateCalculator", "偶然所得（如中奖、中彩，税率20%）"),
        .Inputs = IncomeInput({"amount", "prize", "winnings", QS_TR_NOOP("UFlatRateCalculator", "中奖金额")}),
        .Outputs = FlatRateOutputs(),
        .Entries = {{QS_TR_NOOP("UFlatRateCalculator", "由收入金额计算"), {Income}}},
        .Example = "incidental --income 50000",
        .Run = RunIncidental};
    return calculator;
}

const TCalculator& OthersCalculator()
{
    static const TCalculator calculator{.Name = "others",
                                        .Law = Law2011,
                                        .Summary = QS_TR_NOOP("UFlatRateCalculator", "经确定征税的其他所得（税率20%）"),
                                        .Inputs =
                                            IncomeInput({"amount", QS_TR_NOOP("UFlatRateCalculator", "其他所得")}),
                                        .Outputs = FlatRateOutputs(),
                                        .Entries = {{QS_TR_NOOP("UFlatRateCalculator", "由收入金额计算"), {Income}}},
                                        .Example = "others --income 20000",
                                        .Run = RunOthers};
    return calculator;
}
