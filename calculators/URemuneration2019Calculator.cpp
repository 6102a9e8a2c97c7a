// URemuneration2019Calculator: labour, author's and royalty withholding under the 2019 law.
#include "calculators/URemuneration2019Calculator.h"

#include <cmath>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/URemuneration2019Manager.h"

namespace {

using namespace Remuneration2019;

// The after-tax amount is not written back: the forward calculation writes it anyway.
const TAmountCheck AfterTaxCheck{.EmptyMessage = MsgAfterTaxEmpty,
                                 .InvalidMessage = MsgAfterTaxInvalid,
                                 .RangeMessage = MsgAfterTaxAboveZero,
                                 .WriteBack = false};

// The index of the chosen kind is the rules' kind.
static_assert(KindLabour == 0 && KindAuthor == 1 && KindRoyalty == 2);

// The level line of the table a payment is taxed by, at the level of `taxable`.
void LevelStep(TCalcSteps& steps, int32_t kind, bool isNonResident, double taxable)
{
    // A non-resident is always levelled on the monthly conversion table, whatever the kind. A
    // resident's labour payment uses the labour withholding table. A resident's author or royalty
    // payment uses a table shown at level 0 with no caption.
    if (isNonResident)
        steps.Level(MonthlyConversion, FindLevel(MonthlyConversion, taxable),
                    QS_TR_NOOP("URemuneration2019Calculator", "应纳税所得额"), Rate, Deduct);
    else if (kind == KindLabour)
        steps.Level(LabourWithholding, FindLevel(LabourWithholding, taxable),
                    QS_TR_NOOP("URemuneration2019Calculator", "预扣预缴应纳税所得额"), Rate, Deduct);
    else
        steps.Level(AuthorRoyaltyWithholding, 0, "", Rate, Deduct);
}

// The fee, the income amount (70 per cent of it for an author), the level, the tax.
void ForwardSteps(TCalcResult& result, const TRemuneration2019Info& info)
{
    // Nothing is built unless steps were asked for, so the forward result alone costs no step
    // text.
    if (!result.WithSteps) return;
    TCalcSteps steps(Remuneration2019Calculator(), result);
    // Only residents with a payment up to the threshold take the fixed fee. Non-residents always
    // take the ratio, however small the payment.
    if (!info.IsNonResident && info.Income <= Fee2018.Threshold)
        steps.Fact(Fee, FillIn(QS_TR("URemuneration2019Calculator", "居民个人%1"), {FixedFeeWords(Fee2018)}));
    else
        steps.Formula(
            Fee, Join(Times, {steps[Income2], FormatRate(Fee2018.Ratio)}),
            info.IsNonResident
                ? FillIn(QS_TR("URemuneration2019Calculator", "非居民个人按收入减除%1"), {FormatRate(Fee2018.Ratio)})
                : FillIn(QS_TR("URemuneration2019Calculator", "居民个人%1"), {RatioFeeWords(Fee2018)}));
    // The income amount, rounded, is shown only in the branches that print a separate "income
    // amount" line.
    const std::string base = FormatMoney(RoundMoney(info.Income - info.DeductFee));
    const std::string rest = Join(Minus, {steps[Income2], steps[Fee]});
    // A taxable income at or below zero ends the steps: zero tax, and what is left is the whole
    // payment.
    if (!(info.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("URemuneration2019Calculator", "收入额"), rest, base);
        steps.Fact(TaxableIncome, QS_TR_NOOP("URemuneration2019Calculator", "收入额不超过0，不纳税"));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("URemuneration2019Calculator", "不纳税，即收入金额"));
        return;
    }
    // For an author, the income amount is cut by AuthorReduction2018 and the rest is taxable. With
    // a ratio fee of 20% on 10000, the base is 8000; a 30% cut is 2400, leaving 5600.
    if (info.Kind == KindAuthor) {
        steps.Formula(QS_TR_NOOP("URemuneration2019Calculator", "收入额"), rest, base);
        steps.Formula(AuthorCut, Join(Times, {base, FormatRate(AuthorReduction2018)}),
                      QS_TR_NOOP("URemuneration2019Calculator", "稿酬所得的收入额减按70%计算"));
        steps.Formula(TaxableIncome, Join(Minus, {base, steps[AuthorCut]}));
    } else {
        // Labour and royalty payments are taxed on the whole income amount.
        steps.Formula(TaxableIncome, rest);
    }
    // Must come before the tax line, which refers to the Rate and Deduct lines that it writes.
    LevelStep(steps, info.Kind, info.IsNonResident, info.TaxableIncome);
    // Tax is taxable income times the rate, less the quick deduction.
    steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

// How the payment was found from what is left after tax, ahead of the forward lines.
void ReverseSteps(TCalcResult& result, int32_t kind, bool isNonResident, double afterTax, double income)
{
    // These lines are written ahead of the forward lines that RunForwardFrom has already produced.
    if (!result.WithSteps) return;
    TCalcSteps steps(Remuneration2019Calculator(), result, true);
    const std::string typed = FormatMoney(afterTax);
    const std::string fixedFee = FormatMoney(Fee2018.FixedFee);
    // A resident's after-tax amount up to the fixed fee cannot come from a taxed payment, so the
    // payment equals it and one line suffices.
    if (!isNonResident && afterTax <= Fee2018.FixedFee)
        return steps.Fact(
            FillIn(QS_TR("URemuneration2019Calculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}), typed,
            FillIn(QS_TR("URemuneration2019Calculator", "不超过%1元，不纳税，收入金额即税后收入"),
                   {std::to_string(Fee2018.FixedFee)}));
    steps.Fact(FillIn(QS_TR("URemuneration2019Calculator", "反算：已知%1"), {Tr(steps.Caption(IncomeAfterTax))}),
               typed);
    // The part of the payment taxed: the income amount's share, 70 per cent for an author.
    std::string taxedPart = kind == KindAuthor ? FormatRate(1 - AuthorReduction2018) : std::string();
    // Fixed-fee case. From A = I − (I − F)·r, where r is the rate times 0.7 for an author, the
    // income is I = (A − F·r) / (1 − r). The level is looked up at the threshold itself.
    if (!isNonResident && SnapToCent(income) <= Fee2018.Threshold) {
        LevelStep(steps, kind, isNonResident, Fee2018.Threshold);
        const std::string rate = taxedPart.empty() ? steps[Rate] : Join(Times, {taxedPart, steps[Rate]});
        steps.Formula(Income2,
                      Join(DividedBy, {Group(Join(Minus, {typed, Join(Times, {fixedFee, rate})})),
                                       Group(Join(Minus, {"1", rate}))}),
                      FillIn(QS_TR("URemuneration2019Calculator", "收入不超过%1元，减除%2元"),
                             {std::to_string(Fee2018.Threshold), std::to_string(Fee2018.FixedFee)}));
        return;
    }
    // Ratio-fee case. The taxable part is p·I, with p = (1 − Ratio) and another 70% for an author.
    // From A = I − (p·I·r − D), the income is I = (A − D) / (1 − p·r).
    const std::string ratio = FormatRate(1 - Fee2018.Ratio);
    taxedPart = taxedPart.empty() ? ratio : Join(Times, {ratio, taxedPart});
    const double share = (1 - Fee2018.Ratio) * (kind == KindAuthor ? 1 - AuthorReduction2018 : 1);
    // The level is looked up at the taxable part of the found income, snapped to cents, so the
    // Rate and Deduct lines match the forward lines.
    LevelStep(steps, kind, isNonResident, SnapToCent(share * income));
    steps.Formula(Income2,
                  Join(DividedBy, {Group(Join(Minus, {typed, steps[Deduct]})),
                                   Group(Join(Minus, {"1", Join(Times, {taxedPart, steps[Rate]})}))}),
                  FillIn(QS_TR("URemuneration2019Calculator", "应纳税所得额为收入的%1"), {taxedPart}));
}

// Reads income, kind and residence, lets the manager work out all eight values, and writes them in
// Output order.
void CalcForward(const TCalculator& calculator, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(calculator, texts, result);
    // The same rules in every tax year; the year is checked all the same.
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto kind = read.Choice(Kind);
    if (!kind) return;
    const auto isNonResident = read.Flag(NonResident);
    if (!isNonResident) return;
    // Kind is passed as chosen: its index equals the rules' kind, per the static_assert.
    const TRemuneration2019Info info = TRemuneration2019Manager().Calc(*kind, *isNonResident, *income);
    // A payment near the largest double overflows in the fee or the tax.
    for (const double value :
         {info.Income, info.DeductFee, info.AuthorCut, info.TaxableIncome, info.Rate, info.Tax, info.IncomeAfterTax})
        if (!std::isfinite(value)) {
            // The run stops at the income field, since the income is what produced the overflow.
            read.Stop(Income, MsgInvalid);
            return;
        }
    // The order must match Remuneration2019::Output.
    read.Show(FormatMoney(info.Income), FormatMoney(info.DeductFee), FormatMoney(info.AuthorCut),
              FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    // The forward entry focuses the income it was given.
    result.FocusAt = Income;
    ForwardSteps(result, info);
}

// The forward entry goes straight to CalcForward. The reverse entry reads the after-tax amount and
// finds the payment from the manager's inverse. It then reruns the forward calculation with that
// payment, so every output, the after-tax amount included, comes from the forward path. Last, it
// prepends the reverse steps.
void Run(std::size_t entry, TInputTexts texts, TCalcResult& result)
{
    const TCalculator& calculator = Remuneration2019Calculator();
    if (entry == Forward) return CalcForward(calculator, texts, result);
    TCalcReader read(calculator, texts, result);
    if (!read.TaxYear(Year)) return;
    const auto afterTax = read.Amount(AfterTax, AfterTaxCheck);
    if (!afterTax) return;
    const auto kind = read.Choice(Kind);
    if (!kind) return;
    const auto isNonResident = read.Flag(NonResident);
    if (!isNonResident) return;
    const double income = TRemuneration2019Manager().AntiIncomeAfterTax(*kind, *isNonResident, *afterTax);
    // An amount beyond any payment's after-tax amount has no answer.
    if (!std::isfinite(income)) {
        read.Stop(AfterTax, MsgAfterTaxInvalid);
        return;
    }
    // Runs the forward calculation with the found payment in the income field. Any refusal there
    // ends the reverse entry before focus or steps are set.
    RunForwardFrom(calculator, Income, income, texts, result);
    if (result.Refused()) return;
    // The focus moves back to the field the user filled in, replacing the Income focus set by the
    // forward run.
    result.FocusAt = AfterTax;
    ReverseSteps(result, *kind, *isNonResident, *afterTax, income);
}

} // namespace

// Built once on first call. The inputs follow Remuneration2019::Input, and the kind items follow
// KindLabour, KindAuthor, KindRoyalty. The two entries are indexed by Forward and FromAfterTax,
// which Run compares against.
const TCalculator& Remuneration2019Calculator()
{
    static const TCalculator calculator{
        .Name = "remuneration-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("URemuneration2019Calculator", "劳务报酬、稿酬、特许权使用费（按次预扣预缴或代扣代缴）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("URemuneration2019Calculator", "每次收入"),
                    QS_TR_NOOP("URemuneration2019Calculator", "每次收入（税前）"),
                    TInputKind::Amount,
                    {"payment", "gross", QS_TR_NOOP("URemuneration2019Calculator", "收入")}},
                   {"kind",
                    QS_TR_NOOP("URemuneration2019Calculator", "所得项目"),
                    QS_TR_NOOP("URemuneration2019Calculator", "所得项目，默认劳务报酬所得"),
                    TInputKind::Choice,
                    {"category", QS_TR_NOOP("URemuneration2019Calculator", "项目")},
                    {QS_TR_NOOP("URemuneration2019Calculator", "劳务报酬所得"),
                     QS_TR_NOOP("URemuneration2019Calculator", "稿酬所得"),
                     QS_TR_NOOP("URemuneration2019Calculator", "特许权使用费所得")}},
                   {"non_resident",
                    QS_TR_NOOP("URemuneration2019Calculator", "纳税人身份"),
                    QS_TR_NOOP("URemuneration2019Calculator", "非居民个人（代扣代缴，按月换算后的税率表）"),
                    TInputKind::Flag,
                    {"nonresident", QS_TR_NOOP("URemuneration2019Calculator", "非居民个人")},
                    {QS_TR_NOOP("URemuneration2019Calculator", "居民个人(预扣预缴)"),
                     QS_TR_NOOP("URemuneration2019Calculator", "非居民个人(代扣代缴)")}},
                   {"after_tax",
                    QS_TR_NOOP("URemuneration2019Calculator", "税后收入"),
                    QS_TR_NOOP("URemuneration2019Calculator", "反算：由税后收入求每次收入"),
                    TInputKind::Amount,
                    {"net", "income_after_tax"}},
                   TaxYearInput()},
        .Outputs = {{"income2", QS_TR_NOOP("URemuneration2019Calculator", "收入金额")},
                    {"fee", QS_TR_NOOP("URemuneration2019Calculator", "减除费用")},
                    {"author_cut", QS_TR_NOOP("URemuneration2019Calculator", "稿酬减除30%")},
                    {"taxable_income", QS_TR_NOOP("URemuneration2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("URemuneration2019Calculator", "税率(预扣率)")},
                    {"deduct", QS_TR_NOOP("URemuneration2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("URemuneration2019Calculator", "应扣缴税额")},
                    {"income_after_tax", QS_TR_NOOP("URemuneration2019Calculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("URemuneration2019Calculator", "由每次收入计算"), {Income, Kind, NonResident, Year}},
                    {QS_TR_NOOP("URemuneration2019Calculator", "由税后收入反算每次收入"),
                     {AfterTax, Kind, NonResident, Year}}},
        .Example = QS_TR_NOOP("URemuneration2019Calculator", "remuneration-2019 --income 10000 --kind 稿酬所得"),
        .Run = Run};
    // Same static object on every call.
    return calculator;
}
