// UPension2019Calculator: a private pension drawn, and what a year's contribution saves, under the
// law in force from 2019.
#include "calculators/UPension2019Calculator.h"

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USeparateTax2019Manager.h"

namespace {

// A year's comprehensive taxable income may be 0, but not left out.
const TAmountCheck TaxableCheck{
    .AboveZero = false, .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgNotBelowZero};

// The year is read first so that PensionRule, set on Income by FromPensionYear, can refuse an
// amount from before the private pension's first year.
void RunPension(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace Pension2019;
    TCalcReader read(Pension2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    // A drawn amount must be above 0, unlike the saving calculator's taxable income.
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const TPension2019Info info = TSeparateTax2019Manager().Pension(*income);
    // A failure is pinned on Income, the only amount input.
    if (!read.RequireFinite(Income, {info.Tax, info.IncomeAfterTax})) return;
    // Shown in the order of Outputs: rate, tax, income after tax.
    read.Show(FormatRate(info.Rate), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    // The result is already shown; the working steps are built only when asked for.
    if (!result.WithSteps) return;
    TCalcSteps steps(Pension2019Calculator(), result);
    const std::string incomeText = FormatMoney(info.Income);
    // The tax step shows the amount times the rate's shown text.
    steps.Formula(Tax, Join(Times, {incomeText, steps[Rate]}),
                  FillIn(QS_TR("UPension2019Calculator", "单独按%1计税"), {steps[Rate]}));
    // After-tax income is the amount minus the shown tax. If the tax on 12000 were 360, it would
    // read as 12000 minus 360.
    steps.Formula(IncomeAfterTax, Join(Minus, {incomeText, steps[Tax]}));
}

void RunSaving(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace PensionSaving2019;
    TCalcReader read(PensionSaving2019Calculator(), texts, result);
    // The year is kept because the contribution cap depends on it.
    const auto year = read.TaxYear(Year);
    if (!year) return;
    const auto taxable = read.Amount(Taxable, TaxableCheck);
    if (!taxable) return;
    const auto contribution = read.Amount(Contribution, AboveZero);
    if (!contribution) return;
    // No more can be paid in a year than is deductible.
    if (*contribution > AmountIn(PensionCap, *year)) {
        read.Stop(Contribution, MsgPensionContributionCap);
        return;
    }
    const TPensionSaving2019Info info = TSeparateTax2019Manager().PensionSaving(*taxable, *contribution);
    if (!read.RequireFinite(Taxable, {info.TaxWithout, info.TaxWith, info.Saving, info.NetSaving})) return;
    read.Show(FormatMoney(info.TaxWithout), FormatMoney(info.TaxableWith), FormatMoney(info.TaxWith),
              FormatMoney(info.Saving), FormatMoney(info.WithdrawalTax), FormatMoney(info.NetSaving));
    result.FocusAt = Taxable;
    if (!result.WithSteps) return;
    TCalcSteps steps(PensionSaving2019Calculator(), result);
    // Builds the annual tax step for either side of the comparison. FindLevel picks the bracket,
    // and the step shows taxable × rate − quick deduction along with that bracket's words.
    const auto annualTax = [&](std::size_t output, double taxable) {
        // Not above 0 also covers 0 itself, so a year with no taxable income shows a fact instead
        // of a formula.
        if (!(taxable > 0)) return steps.Fact(output, QS_TR_NOOP("UPension2019Calculator", "应纳税所得额为0"));
        const int level = FindLevel(ComprehensiveAnnual, taxable);
        steps.Formula(output,
                      Join(Minus, {Join(Times, {FormatMoney(taxable), FormatRate(ComprehensiveAnnual.Rates[level])}),
                                   FormatMoney(ComprehensiveAnnual.Deducts[level])}),
                      QS_TR("UPension2019Calculator", "全年应纳税所得额") +
                          LevelWords(ComprehensiveAnnual.Bounds, level));
    };
    annualTax(TaxWithout, info.TaxableWithout);
    const std::string contributionText = FormatMoney(info.Contribution);
    // Example: taxable 200000 with contribution 12000 shows 200000.00 minus 12000.00. A
    // contribution at or above the taxable income leaves nothing to tax, and that is stated as a
    // fact.
    if (info.TaxableWith > 0)
        steps.Formula(TaxableWith, Join(Minus, {FormatMoney(info.TaxableWithout), contributionText}));
    else
        steps.Fact(TaxableWith, QS_TR_NOOP("UPension2019Calculator", "缴费不少于应纳税所得额"));
    annualTax(TaxWith, info.TaxableWith);
    // The saving is the year's tax without the deduction minus the tax with it.
    steps.Formula(Saving, Join(Minus, {steps[TaxWithout], steps[TaxWith]}));
    // The withdrawal tax is the contribution times PrivatePensionRate, charged when the money is
    // later drawn.
    steps.Formula(WithdrawalTax, Join(Times, {contributionText, FormatRate(PrivatePensionRate)}),
                  FillIn(QS_TR("UPension2019Calculator", "领取时单独按%1计税"), {FormatRate(PrivatePensionRate)}));
    // The net saving is the saving minus the withdrawal tax, so it can be below 0.
    steps.Formula(NetSaving, Join(Minus, {steps[Saving], steps[WithdrawalTax]}));
}

// The private pension exists from its first year: its amounts are refused in a year before.
TCalculator FromPensionYear(TCalculator calculator, std::initializer_list<std::size_t> amounts)
{
    // The calculator is taken by value and changed before it becomes the function-local static.
    // Every listed input gets PensionRule, while the year input keeps its own.
    for (const std::size_t input : amounts) calculator.Inputs[input].Applies = &PensionRule;
    return calculator;
}

} // namespace

const TCalculator& Pension2019Calculator()
{
    using namespace Pension2019;
    // The calculator is built once, on the first call, with Income tied to the pension years.
    static const TCalculator calculator = FromPensionYear(
        {.Name = "pension-2019",
         .Law = CurrentLaw,
         .Summary = QS_TR_NOOP("UPension2019Calculator", "领取的个人养老金（不并入综合所得，按3%单独计税）"),
         .Inputs = {{"income",
                     QS_TR_NOOP("UPension2019Calculator", "领取金额"),
                     QS_TR_NOOP("UPension2019Calculator", "本次领取的个人养老金"),
                     TInputKind::Amount,
                     {"amount", "pension", QS_TR_NOOP("UPension2019Calculator", "个人养老金"),
                      QS_TR_NOOP("UPension2019Calculator", "领取额")}},
                    TaxYearInput()},
         .Outputs = {{"rate", QS_TR_NOOP("UPension2019Calculator", "适用税率")},
                     {"tax", QS_TR_NOOP("UPension2019Calculator", "应纳税额")},
                     {"income_after_tax", QS_TR_NOOP("UPension2019Calculator", "税后收入")}},
         .Entries = {{QS_TR_NOOP("UPension2019Calculator", "由领取金额计算"), {Income, Year}}},
         .Example = "pension-2019 --income 12000",
         .Run = RunPension},
        {Income});
    return calculator;
}

const TCalculator& PensionSaving2019Calculator()
{
    using namespace PensionSaving2019;
    // The calculator is built once, on the first call. Only Contribution is tied to the pension
    // years, because the taxable income exists in any year.
    static const TCalculator calculator = FromPensionYear(
        {.Name = "pension-saving-2019",
         .Law = CurrentLaw,
         .Summary = QS_TR_NOOP("UPension2019Calculator",
                               "个人养老金缴费节税测算（扣除缴费前后的综合所得税额，对比领取时3%的税额）"),
         .Inputs = {{"taxable",
                     QS_TR_NOOP("UPension2019Calculator", "全年综合所得应纳税所得额"),
                     QS_TR_NOOP("UPension2019Calculator", "扣除个人养老金缴费前的全年综合所得应纳税所得额"),
                     TInputKind::Amount,
                     {"annual_taxable", "taxable_income", QS_TR_NOOP("UPension2019Calculator", "应纳税所得额")}},
                    {"contribution",
                     QS_TR_NOOP("UPension2019Calculator", "本年个人养老金缴费"),
                     QS_TR_NOOP("UPension2019Calculator", "本年缴纳的个人养老金，每年不超过12000元"),
                     TInputKind::Amount,
                     {"pension_contribution", QS_TR_NOOP("UPension2019Calculator", "缴费"),
                      QS_TR_NOOP("UPension2019Calculator", "个人养老金缴费")}},
                    TaxYearInput()},
         .Outputs = {{"tax_without", QS_TR_NOOP("UPension2019Calculator", "扣除前应纳税额")},
                     {"taxable_with", QS_TR_NOOP("UPension2019Calculator", "扣除后应纳税所得额")},
                     {"tax_with", QS_TR_NOOP("UPension2019Calculator", "扣除后应纳税额")},
                     {"saving", QS_TR_NOOP("UPension2019Calculator", "当年少缴税额")},
                     {"withdrawal_tax", QS_TR_NOOP("UPension2019Calculator", "领取时应纳税额")},
                     {"net_saving", QS_TR_NOOP("UPension2019Calculator", "净节税额")}},
         .Entries = {{QS_TR_NOOP("UPension2019Calculator", "由全年应纳税所得额和缴费计算"),
                      {Taxable, Contribution, Year}}},
         .Example = "pension-saving-2019 --taxable 200000 --contribution 12000",
         .Run = RunSaving},
        {Contribution});
    return calculator;
}
