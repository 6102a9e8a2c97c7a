// UYearAward2019Calculator: the year-end bonus taxed on its own, the same bonus included in the
// year's comprehensive income, which leaves less tax, and the advice for a bonus in a blind zone.
#include "calculators/UYearAward2019Calculator.h"

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/UYearAward2019Manager.h"

namespace {

using namespace YearAward2019;

// BetterWay 0 means both ways give the same tax. A value of 1 picks the separate wording and any
// other value the combined one, each followed by the saving amount.
std::string BetterText(const TYearAward2019Info& info)
{
    if (info.BetterWay == 0) return BetterSame;
    return (info.BetterWay == 1 ? Tr(BetterSeparate) : Tr(BetterCombined)) + FormatMoney(info.Saving) +
           Tr(BetterAfterAmount);
}

// Builds the blind zone advice from the zone text, then the manager's suggested bonus, its
// after-tax amount and the gain, in that order.
std::string AdviceText(const TYearAward2019Info& info, const std::string& zone)
{
    return Tr(AdviceInZone) + zone + Tr(AdviceBonus) + FormatMoney(info.SuggestedBonus) + Tr(AdviceAfterTax) +
           FormatMoney(info.SuggestedAfterTax) + Tr(AdviceGain) + FormatMoney(info.Gain) + Tr(AdviceEnd);
}

// The comparison needs the year's wages or deductions: with all four left empty there is no year
// to compare against, and none is made. A 0 typed in any of them is a year to compare with.
bool NothingToCompare(TInputTexts texts)
{
    // Texts are trimmed first, so a text holding only spaces still counts as empty.
    for (const std::size_t input : {AnnualIncome, AnnualGolds, AnnualSpecial, AnnualOther})
        if (!TrimView(texts[input]).empty()) return false;
    return true;
}

// A year's comprehensive taxable income and its tax, for the comparison with inclusion.
void AnnualSteps(TCalcSteps& steps, std::size_t taxable, std::size_t tax, std::string_view rest, double value,
                 std::string_view restName)
{
    // The negated test also sends NaN down the no-tax path. A remainder such as −10000 is shown as
    // a number, and both outputs become facts.
    if (!(value > 0)) {
        steps.Formula(restName, rest, FormatMoney(value));
        steps.Fact(taxable, QS_TR_NOOP("UYearAward2019Calculator", "余额不超过0"));
        steps.Fact(tax, QS_TR_NOOP("UYearAward2019Calculator", "不纳税"));
        return;
    }
    steps.Formula(taxable, rest);
    // The level is chosen from the rounded value, and its rate and quick deduction are written out
    // from the table, so the tax reads as taxable income times rate less deduction.
    const int level = FindLevel(ComprehensiveAnnual, value);
    steps.Formula(tax,
                  Join(Minus, {Join(Times, {steps[taxable], FormatRate(ComprehensiveAnnual.Rates[level])}),
                               FormatMoney(ComprehensiveAnnual.Deducts[level])}),
                  QS_TR("UYearAward2019Calculator", "全年应纳税所得额") +
                      LevelWords(ComprehensiveAnnual.Bounds, level));
}

// The bonus taxed on its own, the blind zone near it, then the comparison when one was made.
void Steps(TCalcResult& result, const TYearAward2019Info& info, bool compare)
{
    // The blind zones are worked out at compile time from the monthly conversion table and are
    // shared by every run.
    static constexpr auto Zones = BonusBlindZones(MonthlyConversion);
    // Nothing is written unless steps were asked for; Run calls this either way.
    if (!result.WithSteps) return;
    TCalcSteps steps(YearAward2019Calculator(), result);
    // The monthly average is the bonus divided by 12. Its level on the monthly table gives the
    // rate and quick deduction applied to the whole bonus: tax = bonus × rate − deduction.
    steps.Formula(Average, Join(DividedBy, {steps[YearAward2], "12"}));
    steps.Level(MonthlyConversion, FindLevel(MonthlyConversion, info.Average),
                QS_TR_NOOP("UYearAward2019Calculator", "月均额"), Rate, Deduct);
    steps.Formula(Tax, Join(Minus, {Join(Times, {steps[YearAward2], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[YearAward2], steps[Tax]}));
    // The blind zone step is written whether or not a comparison was made.
    steps.BlindZone(MonthlyConversion, Zones, steps.Caption(YearAward2), info.YearAward, info.Tax);
    if (!compare) return;
    const std::string income = FormatMoney(info.AnnualIncome);
    const std::string basic = FormatMoney(BasicDeductionAnnual);
    const std::string golds = FormatMoney(info.AnnualGolds);
    const std::string special = FormatMoney(info.AnnualSpecial);
    const std::string other = FormatMoney(info.AnnualOther);
    // The basic annual deduction is always counted in, whatever the other three hold, so with all
    // of them at 0 the deductions equal BasicDeductionAnnual.
    const double deductions = BasicDeductionAnnual + info.AnnualGolds + info.AnnualSpecial + info.AnnualOther;
    // Without the bonus, the remainder is wages less all deductions. With it, the bonus is first
    // added to the wages, e.g. 240000 + 38000, before the same deductions are taken off.
    AnnualSteps(steps, TaxableWithout, TaxWithout, Join(Minus, {income, basic, golds, special, other}),
                RoundMoney(info.AnnualIncome - deductions),
                QS_TR_NOOP("UYearAward2019Calculator", "不含奖金减除后余额"));
    // Both remainders are rounded to money before AnnualSteps tests them against 0.
    AnnualSteps(steps, TaxableWith, TaxWith,
                Join(Minus, {Join(Plus, {income, steps[YearAward2]}), basic, golds, special, other}),
                RoundMoney(info.AnnualIncome + info.YearAward - deductions),
                QS_TR_NOOP("UYearAward2019Calculator", "并入后减除后余额"));
    // The tax the bonus adds when included is the year's tax with it less the tax without it; the
    // after-tax bonus under inclusion subtracts that difference.
    steps.Formula(CombinedBonusTax, Join(Minus, {steps[TaxWith], steps[TaxWithout]}));
    steps.Formula(CombinedAfterTax, Join(Minus, {steps[YearAward2], steps[CombinedBonusTax]}));
    // The separate total adds the bonus's own tax to the year's tax without it, while the combined
    // total is the tax with inclusion.
    steps.Formula(SeparateTotal, Join(Plus, {steps[TaxWithout], steps[Tax]}));
    steps.Fact(CombinedTotal, QS_TR_NOOP("UYearAward2019Calculator", "即并入后全年税额"));
}

// Reads the year and the bonus, then reads the four comparison amounts only when one of them was
// typed. The manager computes both ways at once, and the result is shown whether or not a
// comparison was made.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(YearAward2019Calculator(), texts, result);
    // Every tax year taxes the bonus on its own (SeparateBonusPeriods); the year is checked all the same.
    if (!read.TaxYear(Year)) return;
    const auto yearAward = read.Amount(YearAward, AboveZero);
    if (!yearAward) return;
    // Without a comparison the four stay unread: nothing is written back into them, so a page
    // calculating again still has nothing to compare.
    const bool compare = !NothingToCompare(texts);
    // The comparison amounts start at 0 so the manager always gets numbers. Without a comparison
    // those zeros feed its calculation, but none of the comparison figures are shown.
    std::optional<double> income = 0, golds = 0, special = 0, other = 0;
    if (compare) {
        // Each failed read stops the run at once and leaves its message in the result.
        if (!(income = read.Amount(AnnualIncome, OptionalNotBelowZero))) return;
        if (!(golds = read.Amount(AnnualGolds, OptionalNotBelowZero))) return;
        if (!(special = read.Amount(AnnualSpecial, OptionalNotBelowZero))) return;
        if (!(other = read.Amount(AnnualOther, OptionalNotBelowZero))) return;
    }
    const TYearAward2019Manager manager;
    const TYearAward2019Info info = manager.Calc(*yearAward, *income, *golds, *special, *other);
    // Any non-finite figure ends the run, including comparison figures computed from the zero
    // defaults, and the refusal is put on YearAward.
    if (!read.RequireFinite(YearAward,
                            {info.Average, info.Tax, info.IncomeAfterTax, info.TaxableWithout, info.TaxWithout,
                             info.TaxableWith, info.TaxWith, info.CombinedBonusTax, info.CombinedAfterTax,
                             info.SeparateTotal, info.CombinedTotal, info.Saving, info.Gain}))
        return;
    // An empty zone text means the bonus is in no blind zone; the advice output is then left
    // empty.
    const std::string zone = manager.BlindZoneText(info.BlindZone);
    // A comparison figure is shown only when a comparison was made.
    const auto compared = [compare](double value) { return compare ? FormatMoney(value) : std::string(); };
    // Sixteen texts go out in Output enum order. Without a comparison, the eight comparison
    // figures are empty and the conclusion says there is nothing to compare.
    read.Show(FormatMoney(info.YearAward), FormatMoney(info.Average), FormatRate(info.Rate), FormatMoney(info.Deduct),
              FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax), compared(info.TaxableWithout),
              compared(info.TaxWithout), compared(info.TaxableWith), compared(info.TaxWith),
              compared(info.CombinedBonusTax), compared(info.CombinedAfterTax), compared(info.SeparateTotal),
              compared(info.CombinedTotal), compare ? BetterText(info) : std::string(Tr(BetterNothingToCompare)),
              zone.empty() ? std::string() : AdviceText(info, zone));
    result.FocusAt = YearAward;
    Steps(result, info, compare);
}

} // namespace

// Built once on the first call. The inputs follow the Input enum with the tax year last, and the
// single entry lists all six inputs.
const TCalculator& YearAward2019Calculator()
{
    static const TCalculator calculator{
        .Name = "year-award-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UYearAward2019Calculator",
                              "全年一次性奖金单独计税（执行至2027年12月31日），与并入综合所得比较，并提示盲区"),
        .Inputs = {{"year_award",
                    QS_TR_NOOP("UYearAward2019Calculator", "全年一次性奖金"),
                    QS_TR_NOOP("UYearAward2019Calculator", "全年一次性奖金金额"),
                    TInputKind::Amount,
                    {"award", "bonus", QS_TR_NOOP("UYearAward2019Calculator", "年终奖")}},
                   {"annual_income",
                    QS_TR_NOOP("UYearAward2019Calculator", "全年工资薪金(不含奖金)"),
                    QS_TR_NOOP("UYearAward2019Calculator",
                               "比较并入综合所得用（可不填；比较用的四项都不填则不比较）：全年工资薪金，不含奖金"),
                    TInputKind::Amount,
                    {"wages", QS_TR_NOOP("UYearAward2019Calculator", "全年工资薪金")}},
                   {"annual_golds",
                    QS_TR_NOOP("UYearAward2019Calculator", "全年专项扣除"),
                    QS_TR_NOOP("UYearAward2019Calculator", "比较用（可不填）：全年个人缴纳的三险一金"),
                    TInputKind::Amount,
                    {"golds"}},
                   {"annual_special",
                    QS_TR_NOOP("UYearAward2019Calculator", "全年专项附加扣除"),
                    QS_TR_NOOP("UYearAward2019Calculator", "比较用（可不填）：全年专项附加扣除合计"),
                    TInputKind::Amount,
                    {"special"}},
                   {"annual_other",
                    QS_TR_NOOP("UYearAward2019Calculator", "全年其他扣除"),
                    QS_TR_NOOP("UYearAward2019Calculator", "比较用（可不填）：全年其他扣除"),
                    TInputKind::Amount,
                    {"other"}},
                   TaxYearInput()},
        .Outputs = {{"year_award2", QS_TR_NOOP("UYearAward2019Calculator", "年终奖金额")},
                    {"average", QS_TR_NOOP("UYearAward2019Calculator", "月均额(奖金÷12)")},
                    {"rate", QS_TR_NOOP("UYearAward2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UYearAward2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UYearAward2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UYearAward2019Calculator", "税后年终奖")},
                    {"taxable_without", QS_TR_NOOP("UYearAward2019Calculator", "不含奖金应纳税所得额")},
                    {"tax_without", QS_TR_NOOP("UYearAward2019Calculator", "不含奖金全年税额")},
                    {"taxable_with", QS_TR_NOOP("UYearAward2019Calculator", "并入后应纳税所得额")},
                    {"tax_with", QS_TR_NOOP("UYearAward2019Calculator", "并入后全年税额")},
                    {"combined_bonus_tax", QS_TR_NOOP("UYearAward2019Calculator", "奖金增加的税额")},
                    {"combined_after_tax", QS_TR_NOOP("UYearAward2019Calculator", "并入后税后年终奖")},
                    {"separate_total", QS_TR_NOOP("UYearAward2019Calculator", "单独计税全年税额合计")},
                    {"combined_total", QS_TR_NOOP("UYearAward2019Calculator", "并入计税全年税额合计")},
                    {"better", QS_TR_NOOP("UYearAward2019Calculator", "比较结论")},
                    {"blind_zone", QS_TR_NOOP("UYearAward2019Calculator", "盲区提示")}},
        .Entries = {{QS_TR_NOOP("UYearAward2019Calculator", "由全年一次性奖金计算"),
                     {YearAward, AnnualIncome, AnnualGolds, AnnualSpecial, AnnualOther, Year}}},
        .Example = "year-award-2019 --year-award 38000 --annual-income 240000 --annual-golds 54000",
        .Run = Run};
    return calculator;
}
