// UYearPlan2019Calculator: a year of wages planned month by month, its reconciliation and its
// best bonus, from the texts of the plan's grid and fields.
#include "calculators/UYearPlan2019Calculator.h"

#include <array>
#include <string>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UYearAward2019Manager.h"
#include "rules/UYearPlan2019Manager.h"

namespace {

using namespace YearPlan2019;

// Keys, captions and help of the sixty cells, made once and kept: the inputs point into them.
struct TCellTexts
{
    // Key is like "golds_7". Alias equals Caption for every column except the golds column, which
    // also answers to the grid's header word.
    std::string Key, Caption, Help, Alias;
};

// The sixty cells are built once, month by month and the five columns within each month. Inputs()
// keeps c_str() pointers into these strings, so the vector is a constant static and is never
// changed after it is built.
const std::vector<TCellTexts>& CellTexts()
{
    static const std::vector<TCellTexts> texts = [] {
        // The column keys are joined to the month number: column 2 of month 7 gets "golds_7".
        constexpr const char* keys[CellColumns] = {"income", "exempt", "golds", "additional", "other"};
        constexpr const char* helps[CellColumns] = {
            QS_TR_NOOP("UYearPlan2019Calculator", "税前工资薪金收入（含免税收入，不含年终奖）"),
            QS_TR_NOOP("UYearPlan2019Calculator", "免税收入"),
            QS_TR_NOOP("UYearPlan2019Calculator", "个人缴纳的三险一金"),
            QS_TR_NOOP("UYearPlan2019Calculator", "专项附加扣除"),
            QS_TR_NOOP("UYearPlan2019Calculator", "其他扣除，如个人养老金、商业健康保险")};
        std::vector<TCellTexts> cells;
        for (std::size_t month = 1; month <= Months; ++month)
            for (std::size_t column = 0; column < CellColumns; ++column) {
                const std::string m = std::to_string(month);
                // Every caption, help and alias is the month pattern filled with the month's
                // number and a column word.
                const auto named = [&](const char* what) { return FillIn(MonthCaptionPattern, {m, what}); };
                // PlanColumns is read at column + 1 here, as everywhere in this file, so cell
                // column 0 takes PlanColumns[1].
                cells.push_back({std::string(keys[column]) + "_" + m, named(PlanColumns[column + 1]),
                                 named(helps[column]),
                                 // The grid's own header words, as a spreadsheet user may write them.
                                 named(column == CellGolds ? QS_TR_NOOP("UYearPlan2019Calculator", "专项扣除")
                                                           : PlanColumns[column + 1])});
            }
        return cells;
    }();
    return texts;
}

// The inputs must come in their index order: two choices, the sixty cells, the bonus fields, the
// other incomes and the tax year last. The entry built in YearPlan2019Calculator runs its indexes
// up to Year.
std::vector<TCalcInput> Inputs()
{
    // Item 0 is "1", so the run turns a choice index into a month by adding one.
    const std::vector<const char*> monthItems = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    std::vector<TCalcInput> inputs{
        {"join_month",
         QS_TR_NOOP("UYearPlan2019Calculator", "入职月份"),
         QS_TR_NOOP("UYearPlan2019Calculator", "本年在本单位入职的月份，之前各月无本单位工资，空为1月"),
         TInputKind::Choice,
         {},
         monthItems},
        {"deduct_mode",
         QS_TR_NOOP("UYearPlan2019Calculator", "减除费用"),
         QS_TR_NOOP("UYearPlan2019Calculator", "减除费用的累计方式，空为按月累计"),
         TInputKind::Choice,
         {},
         {std::begin(DeductModeItems), std::end(DeductModeItems)}},
    };
    // A cell gets an alias only when it differs from its caption, which is the golds column alone.
    for (const TCellTexts& cell : CellTexts())
        inputs.push_back(
            {cell.Key.c_str(), cell.Caption.c_str(), cell.Help.c_str(), TInputKind::Amount,
             cell.Alias == cell.Caption ? std::vector<const char*>{} : std::vector<const char*>{cell.Alias.c_str()}});
    inputs.push_back({"bonus",
                      QS_TR_NOOP("UYearPlan2019Calculator", "全年一次性奖金"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "全年一次性奖金，空为无"),
                      TInputKind::Amount,
                      {QS_TR_NOOP("UYearPlan2019Calculator", "年终奖")}});
    // The defaults first, as an empty field means the first item.
    inputs.push_back({"bonus_month",
                      QS_TR_NOOP("UYearPlan2019Calculator", "奖金发放月份"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "发放奖金的月份，空为12月"),
                      TInputKind::Choice,
                      {},
                      {"12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}});
    // The default mode comes first, then items 0 and 1. The run maps a choice index back through
    // an array in this same order.
    inputs.push_back({"bonus_mode",
                      QS_TR_NOOP("UYearPlan2019Calculator", "奖金计税方式"),
                      QS_TR_NOOP("UYearPlan2019Calculator",
                                 "奖金单独计税、并入综合所得或自动选优（全年税额较少的一种），空为自动选优"),
                      TInputKind::Choice,
                      {},
                      {BonusModeItems[DefaultBonusMode], BonusModeItems[0], BonusModeItems[1]}});
    inputs.push_back({"labour", QS_TR_NOOP("UYearPlan2019Calculator", "劳务报酬收入"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "全年劳务报酬收入（税前）"), TInputKind::Amount});
    inputs.push_back({"author", QS_TR_NOOP("UYearPlan2019Calculator", "稿酬收入"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "全年稿酬收入（税前）"), TInputKind::Amount});
    inputs.push_back({"royalty", QS_TR_NOOP("UYearPlan2019Calculator", "特许权使用费收入"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "全年特许权使用费收入（税前）"), TInputKind::Amount});
    inputs.push_back({"other_withheld", QS_TR_NOOP("UYearPlan2019Calculator", "其他所得已预扣税额"),
                      QS_TR_NOOP("UYearPlan2019Calculator", "劳务报酬、稿酬、特许权使用费已预扣的税额"),
                      TInputKind::Amount});
    inputs.push_back(TaxYearInput());
    return inputs;
}

// There are seventeen outputs, in the order of the values the run passes to Show.
std::vector<TCalcOutput> Outputs()
{
    return {{"wages", QS_TR_NOOP("UYearPlan2019Calculator", "全年工资薪金收入")},
            {"wage_tax", QS_TR_NOOP("UYearPlan2019Calculator", "工资薪金预扣税额合计")},
            {"bonus_way", QS_TR_NOOP("UYearPlan2019Calculator", "年终奖计税方式")},
            {"bonus_tax", QS_TR_NOOP("UYearPlan2019Calculator", "年终奖单独计税税额")},
            {"after_tax", QS_TR_NOOP("UYearPlan2019Calculator", "全年税后收入")},
            {"taxable_income", QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算应纳税所得额")},
            {"year_tax", QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算应纳税额")},
            {"paid", QS_TR_NOOP("UYearPlan2019Calculator", "已预缴税额")},
            {"refund", QS_TR_NOOP("UYearPlan2019Calculator", "应退税额")},
            {"pay", QS_TR_NOOP("UYearPlan2019Calculator", "应补税额")},
            {"filing", QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算")},
            {"total_tax", QS_TR_NOOP("UYearPlan2019Calculator", "全年税额合计")},
            {"cash", QS_TR_NOOP("UYearPlan2019Calculator", "工资薪金与年终奖合计")},
            {"best_bonus", QS_TR_NOOP("UYearPlan2019Calculator", "最优年终奖")},
            {"best_tax", QS_TR_NOOP("UYearPlan2019Calculator", "最优方案全年税额")},
            {"saving", QS_TR_NOOP("UYearPlan2019Calculator", "比当前方案少缴")},
            {"best_advice", QS_TR_NOOP("UYearPlan2019Calculator", "最优年终奖建议")}};
}

// Without a positive bonus, only the no-bonus text is shown. Otherwise the text is the mode
// actually used (with an "auto" prefix when the input asked for Auto), then the year's total tax
// by each way.
std::string WayText(const TYearPlan2019Input& input, const TYearPlan2019Info& info)
{
    if (!(input.Bonus > 0)) return NoBonus;
    std::string text = input.BonusMode == TBonusMode::Auto ? Tr(AutoWay) : "";
    text += Tr(BonusModeItems[static_cast<int>(info.BonusMode)]);
    return text + Tr(SeparateTotalText) + FormatMoney(info.SeparateYearTax) + Tr(MergedTotalText) +
           FormatMoney(info.MergedYearTax) + Tr(TotalsEnd);
}

// A positive best bonus is given along with the rest of the cash as wages. For example, cash of
// 200000 with a best bonus of 36000 leaves 164000. Then comes the best year's tax, then either the
// saving or the same-as-now text.
std::string AdviceText(const TYearPlan2019Info& info)
{
    std::string text = info.BestBonus > 0 ? Tr(BestBonusBefore) + FormatMoney(info.BestBonus) + Tr(BestBonusMiddle) +
                                                FormatMoney(info.Cash - info.BestBonus) + Tr(BestBonusAfter)
                                          : Tr(BestWagesBefore) + FormatMoney(info.Cash) + Tr(BestWagesAfter);
    text += FormatMoney(info.BestYearTax);
    return info.Saving > 0 ? text + Tr(BestSavingBefore) + FormatMoney(info.Saving) + Tr(BestSavingAfter)
                           : text + Tr(BestSame);
}

// A row is the month label, income, basic deduction, golds, additional, other, taxable, rate,
// deduction, tax due, withheld before, the month's tax and after-tax pay. A step with Month 0 gets
// only the label, padded with empty strings to the table's width.
std::vector<std::string> TableRow(int month, const TWithholdingStepInfo& step, double afterTax)
{
    std::vector<std::string> row{FillIn(Tr(MonthPattern), {std::to_string(month)})};
    if (step.Month == 0) {
        row.resize(std::size(TableColumns));
        return row;
    }
    const TWithholdingState& state = step.State;
    for (const double value : {state.Income, state.Basic, state.Golds, state.Additional, state.Other, step.Taxable})
        row.push_back(FormatMoney(value));
    row.push_back(FormatRate(step.Rate));
    // The deduction is widened so that all five figures pass through the one list.
    for (const double value : {static_cast<double>(step.Deduct), step.TaxDue, step.WithheldBefore, step.Tax, afterTax})
        row.push_back(FormatMoney(value));
    return row;
}

// Terms added up, "a + b + c"; "0.00" for none.
std::string Sum(const std::vector<std::string>& terms)
{
    std::string text;
    // The separator goes only between terms, so {"1.00", "2.00", "3.00"} gives two separators and
    // no trailing one.
    for (const std::string& term : terms) text += (text.empty() ? "" : std::string(Plus)) + term;
    return text.empty() ? FormatMoney(0) : text;
}

// A bonus taxed on its own: its twelfth, the level that gives, and the tax; `name` words the tax.
void SeparateBonusSteps(TCalcSteps& steps, double bonus, std::string_view name, const std::string& tax)
{
    const std::string bonusText = FormatMoney(bonus);
    // Wages and deductions are all passed as zero: only the bonus's own average and tax are wanted
    // here.
    const TYearAward2019Info award = TYearAward2019Manager().Calc(bonus, 0, 0, 0, 0);
    steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "年终奖月均额"), Join(DividedBy, {bonusText, "12"}),
                  FormatMoney(award.Average));
    // The level is picked by the monthly average, but the rate and deduction read at that level
    // multiply the whole bonus on the next line.
    const int level = FindLevel(MonthlyConversion, award.Average);
    steps.Level(MonthlyConversion, level, QS_TR_NOOP("UYearPlan2019Calculator", "月均额"),
                QS_TR_NOOP("UYearPlan2019Calculator", "年终奖适用税率"),
                QS_TR_NOOP("UYearPlan2019Calculator", "年终奖速算扣除数"));
    // The result shown is the caller's tax text. This line does not recompute the tax, so it
    // always matches the figure quoted elsewhere.
    steps.Formula(name,
                  Join(Minus, {Join(Times, {bonusText, FormatRate(MonthlyConversion.Rates[level])}),
                               FormatMoney(MonthlyConversion.Deducts[level])}),
                  tax);
    // The blind zones depend only on the table, so they are worked out once, at compile time.
    static constexpr auto Zones = BonusBlindZones(MonthlyConversion);
    steps.BlindZone(MonthlyConversion, Zones, QS_TR_NOOP("UYearPlan2019Calculator", "年终奖金额"), bonus, award.Tax);
}

// One month of cumulative withholding, each line named with its month: the sums to date, the
// cumulative taxable income, its level and tax, less what the months before withheld.
void MonthSteps(TCalcSteps& steps, const TYearPlan2019Input& input, const TYearPlan2019Info& info, int month)
{
    // Months are 1-based here and 0-based in the withholding array.
    const TWithholdingStepInfo& step = info.Plan.Withholding.Months[month - 1];
    const TWithholdingState& state = step.State;
    // A line's name with its month ("3月累计应纳税所得额").
    const auto name = [&](const char* piece) {
        // For example, month 3 and "累计应纳税所得额" give "3月累计应纳税所得额".
        return FillIn(Tr(MonthCaptionPattern), {std::to_string(month), Tr(piece)});
    };
    // The bonus is part of a month's income only when it is merged, positive, and paid in this
    // very month.
    const bool bonusHere = info.BonusMode == TBonusMode::Merged && input.Bonus > 0 && month == input.BonusMonth;
    // Exempt income is a term of every month once any month of the year has some.
    const bool anyExempt = info.Plan.Withholding.Months[Months - 1].State.Exempt > 0;
    // The terms run: cumulative income, exempt income when any, basic deduction, golds,
    // additional, other. They are joined with minus signs.
    std::vector<std::string> terms{FormatMoney(state.Income)};
    if (anyExempt) terms.push_back(FormatMoney(state.Exempt));
    for (const double value : {state.Basic, state.Golds, state.Additional, state.Other})
        terms.push_back(FormatMoney(value));
    std::string rest;
    for (const std::string& term : terms) rest += (rest.empty() ? "" : std::string(Minus)) + term;
    // The terms are named once, at the first month, with the way the basic deduction adds up.
    std::string note;
    // The join month is the first month worked, so the terms and the basic-deduction mode are
    // explained there once.
    if (month == input.JoinMonth) {
        const std::string monthly = std::to_string(BasicDeductionMonthly);
        // The modes are indexed by the deduction mode's value, so their order must follow
        // TBasicDeductionMode.
        const std::string modes[] = {
            FillIn(QS_TR("UYearPlan2019Calculator", "减除费用自入职月份起每月%1元"), {monthly}),
            FillIn(QS_TR("UYearPlan2019Calculator", "减除费用自1月起每月%1元"), {monthly}),
            FillIn(QS_TR("UYearPlan2019Calculator", "减除费用自1月起一次扣除全年%1元"),
                   {std::to_string(BasicDeductionAnnual)})};
        note = QS_TR("UYearPlan2019Calculator", "累计收入");
        if (anyExempt) note += QS_TR("UYearPlan2019Calculator", "、累计免税收入");
        note += QS_TR("UYearPlan2019Calculator", "、累计减除费用、累计专项扣除、累计专项附加扣除、累计其他扣除；");
        note += modes[static_cast<int>(input.DeductMode)];
    }
    if (bonusHere)
        note += (note.empty() ? "" : QS_TR("UYearPlan2019Calculator", "；")) +
                FillIn(QS_TR("UYearPlan2019Calculator", "本月收入含并入的年终奖%1"), {FormatMoney(input.Bonus)});
    // With nothing taxable, the remainder is shown as income − exempt − deductions, even when
    // negative, and the taxable income is stated as zero.
    if (!(step.Taxable > 0)) {
        steps.Formula(name(QS_TR_NOOP("UYearPlan2019Calculator", "累计减除后余额")), rest,
                      FormatMoney(state.Income - state.Exempt - step.Deductions), note);
        steps.Fact(name(QS_TR_NOOP("UYearPlan2019Calculator", "累计应纳税所得额")), FormatMoney(0),
                   QS_TR_NOOP("UYearPlan2019Calculator", "余额不超过0，不预扣税款"));
    } else {
        const std::string taxable = FormatMoney(step.Taxable);
        steps.Formula(name(QS_TR_NOOP("UYearPlan2019Calculator", "累计应纳税所得额")), rest, taxable, note);
        // The cumulative taxable income picks its level on the annual comprehensive table.
        const int level = FindLevel(ComprehensiveAnnual, step.Taxable);
        steps.Level(ComprehensiveAnnual, level, QS_TR_NOOP("UYearPlan2019Calculator", "累计预扣预缴应纳税所得额"),
                    name(QS_TR_NOOP("UYearPlan2019Calculator", "预扣率")),
                    name(QS_TR_NOOP("UYearPlan2019Calculator", "速算扣除数")));
        steps.Formula(name(QS_TR_NOOP("UYearPlan2019Calculator", "累计应纳税额")),
                      Join(Minus, {Join(Times, {taxable, FormatRate(step.Rate)}), FormatMoney(step.Deduct)}),
                      FormatMoney(step.TaxDue));
    }
    const std::string due = FormatMoney(step.TaxDue), before = FormatMoney(step.WithheldBefore);
    // Tax due at or above what was withheld gives a subtraction. Below it, the month withholds
    // nothing: due 1200 against 1500 already withheld is stated as a fact, not as −300.
    if (step.TaxDue - step.WithheldBefore >= 0)
        steps.Formula(name(QS_TR_NOOP("UYearPlan2019Calculator", "本月应预扣预缴税额")), Join(Minus, {due, before}),
                      FormatMoney(step.Tax),
                      month == input.JoinMonth ? QS_TR_NOOP("UYearPlan2019Calculator", "此前没有预扣")
                                               : QS_TR_NOOP("UYearPlan2019Calculator", "减去此前各月已预扣预缴税额"));
    else
        steps.Fact(name(QS_TR_NOOP("UYearPlan2019Calculator", "本月应预扣预缴税额")), FormatMoney(step.Tax),
                   FillIn(QS_TR("UYearPlan2019Calculator", "累计应纳税额%1少于已预扣%2，本月不预扣"), {due, before}));
}

// The months' withholding, the bonus taxed the way chosen, the reconciliation that follows, the
// year's tax and the best split; the figures are those of the results and the months' grid.
void Steps(TCalcResult& result, const TYearPlan2019Input& input, const TYearPlan2019Info& info)
{
    // All the working hangs on this flag; the figures and table are already in the result.
    if (!result.WithSteps) return;
    TCalcSteps steps(YearPlan2019Calculator(), result);
    const TYearPlan2019Way& plan = info.Plan;
    const TSettlement2019Info& year = plan.Settlement;
    steps.Fact(QS_TR_NOOP("UYearPlan2019Calculator", "纳税年度"), std::to_string(input.Year),
               QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算的扣除标准与规定按该年度"));

    std::vector<std::string> wages, taxes, kept;
    // Only months from the join month to December count. The three lists feed the wage total, the
    // withheld total and the after-tax total.
    for (int month = input.JoinMonth; month <= static_cast<int>(Months); ++month) {
        wages.push_back(FormatMoney(input.Months[month - 1].Income));
        taxes.push_back(FormatMoney(plan.Withholding.Months[month - 1].Tax));
        kept.push_back(FormatMoney(plan.AfterTax[month - 1]));
    }
    const std::string first = std::to_string(input.JoinMonth);
    steps.Formula(Wages, Sum(wages), FillIn(QS_TR("UYearPlan2019Calculator", "%1月至12月，不含年终奖"), {first}));
    // Each month's working comes between the wage total and the withheld total, in month order.
    for (int month = input.JoinMonth; month <= static_cast<int>(Months); ++month) MonthSteps(steps, input, info, month);
    steps.Formula(WageTax, Sum(taxes),
                  FillIn(QS_TR("UYearPlan2019Calculator", "%1月至12月各月本月应预扣预缴税额"), {first}));

    const bool merged = info.BonusMode == TBonusMode::Merged;
    if (input.Bonus > 0) {
        // Both ways, the one not taken worked out again for its figures.
        const TYearPlan2019Way other = TYearPlan2019Manager().CalcWay(input, !merged);
        const TYearPlan2019Way& separate = merged ? other : plan;
        const TYearPlan2019Way& joined = merged ? plan : other;
        // When the bonus was merged, the separate tax is not an output, so it gets its own caption
        // and figure. Otherwise it fills the BonusTax output line with the shown figure.
        if (merged)
            SeparateBonusSteps(steps, input.Bonus, QS_TR_NOOP("UYearPlan2019Calculator", "单独计税时年终奖税额"),
                               FormatMoney(separate.BonusTax));
        else
            SeparateBonusSteps(steps, input.Bonus, steps.Caption(BonusTax), steps[BonusTax]);
        // The separate way's year total is the reconciliation's tax plus the bonus tax.
        steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "单独计税全年税额"),
                      Join(Plus, {FormatMoney(separate.Settlement.Tax), FormatMoney(separate.BonusTax)}),
                      FormatMoney(separate.YearTax),
                      QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算应纳税额加年终奖税额"));
        const TSettlement2019Info& whole = joined.Settlement;
        const std::string note = FillIn(QS_TR("UYearPlan2019Calculator", "年终奖并入%1月工资预扣，全年按综合所得汇算"),
                                        {std::to_string(input.BonusMonth)});
        // The merged way is shown as a formula only when its taxable income is positive; otherwise
        // its year tax is stated with a zero taxable note.
        if (whole.TaxableIncome > 0)
            steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "并入综合所得全年税额"),
                          Join(Minus, {Join(Times, {FormatMoney(whole.TaxableIncome), FormatRate(whole.Rate)}),
                                       FormatMoney(whole.Deduct)}),
                          FormatMoney(joined.YearTax),
                          note + QS_TR("UYearPlan2019Calculator", "：应纳税所得额 × 税率 − 速算扣除数"));
        else
            steps.Fact(QS_TR_NOOP("UYearPlan2019Calculator", "并入综合所得全年税额"), FormatMoney(joined.YearTax),
                       note + QS_TR("UYearPlan2019Calculator", "：应纳税所得额为0"));
        // With Auto, the wording depends only on which mode info reports, not on the size of the
        // gap between the two totals.
        const char* const how =
            input.BonusMode != TBonusMode::Auto ? QS_TR_NOOP("UYearPlan2019Calculator", "所选方式")
            : merged ? QS_TR_NOOP("UYearPlan2019Calculator", "自动选优：并入综合所得全年税额较少")
                     : QS_TR_NOOP("UYearPlan2019Calculator", "自动选优：单独计税全年税额不多于并入综合所得");
        steps.Line(std::string(QS_TR("UYearPlan2019Calculator", "年终奖计税方式 ")) +
                   Tr(BonusModeItems[static_cast<int>(info.BonusMode)]) + QS_TR("UYearPlan2019Calculator", "（") +
                   Tr(how) + QS_TR("UYearPlan2019Calculator", "）"));
    }
    // When the bonus was taxed separately, its after-tax amount is already inside the bonus
    // month's kept pay, and the note says so.
    steps.Formula(AfterTax, Sum(kept),
                  FillIn(QS_TR("UYearPlan2019Calculator", "%1月至12月各月本月税后收入"), {first}) +
                      (input.Bonus > 0 && !merged ? QS_TR("UYearPlan2019Calculator", "，发放月含税后年终奖") : ""));

    // The reconciliation, as the settlement page works it.
    const std::string ratio = FormatRate(1 - Fee2018.Ratio);
    const std::string wageAmount = FormatMoney(year.Wages);
    // December's cumulative exempt income is the year's exempt total.
    const std::string exempt = FormatMoney(plan.Withholding.Months[Months - 1].State.Exempt);
    // The reconciliation's wages are the year's wages less exempt income, plus the bonus when
    // merged. A bonus taxed separately stays out.
    std::string wageTerms = Join(Minus, {steps[Wages], exempt});
    if (merged && input.Bonus > 0) wageTerms = Join(Plus, {wageTerms, FormatMoney(input.Bonus)});
    steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算工资薪金收入"), wageTerms, wageAmount,
                  merged && input.Bonus > 0 ? QS_TR_NOOP("UYearPlan2019Calculator", "减去免税收入，加并入的年终奖")
                                            : QS_TR_NOOP("UYearPlan2019Calculator", "减去免税收入"));
    // Each of the three other incomes gets a line only when positive; author income is further
    // reduced by 1 − AuthorReduction2018.
    if (year.Labour > 0)
        steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "劳务报酬收入额"),
                      Join(Times, {FormatMoney(year.Labour), ratio}), FormatMoney(year.LabourAmount));
    if (year.Author > 0)
        steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "稿酬收入额"),
                      Join(Times, {FormatMoney(year.Author), ratio, FormatRate(1 - AuthorReduction2018)}),
                      FormatMoney(year.AuthorAmount));
    if (year.Royalty > 0)
        steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "特许权使用费收入额"),
                      Join(Times, {FormatMoney(year.Royalty), ratio}), FormatMoney(year.RoyaltyAmount));
    const std::string incomeAmount = FormatMoney(year.IncomeAmount);
    // All four amounts appear in the sum, including any that are zero.
    steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算收入额"),
                  Join(Plus, {wageAmount, FormatMoney(year.LabourAmount), FormatMoney(year.AuthorAmount),
                              FormatMoney(year.RoyaltyAmount)}),
                  incomeAmount);
    const std::string rest = Join(Minus, {incomeAmount, FormatMoney(year.Basic), FormatMoney(year.Golds),
                                          FormatMoney(year.SpecialTotal), FormatMoney(year.Other)});
    const char* const restNote = QS_TR_NOOP("UYearPlan2019Calculator", "减除费用、专项扣除、专项附加扣除、其他扣除");
    // A remainder of zero or less is shown as it stands, and the taxable income and year tax as
    // bare facts.
    if (!(year.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算减除后余额"), rest,
                      FormatMoney(year.IncomeAmount - year.DeductTotal), restNote);
        steps.Fact(TaxableIncome, QS_TR_NOOP("UYearPlan2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(YearTax);
    } else {
        steps.Formula(TaxableIncome, rest, restNote);
        const int level = FindLevel(ComprehensiveAnnual, year.TaxableIncome);
        steps.Level(ComprehensiveAnnual, level, QS_TR_NOOP("UYearPlan2019Calculator", "全年应纳税所得额"));
        steps.Formula(YearTax, Join(Minus, {Join(Times, {steps[TaxableIncome], FormatRate(year.Rate)}),
                                            FormatMoney(year.Deduct)}));
    }
    // The paid tax adds the other incomes' withholding only when some was given; otherwise it is
    // just the wage withholding.
    if (input.OtherWithheld > 0)
        steps.Formula(Paid, Join(Plus, {steps[WageTax], FormatMoney(input.OtherWithheld)}),
                      QS_TR_NOOP("UYearPlan2019Calculator", "工资薪金预扣税额合计加其他所得已预扣税额"));
    else
        steps.Fact(Paid, QS_TR_NOOP("UYearPlan2019Calculator", "即工资薪金预扣税额合计"));
    // Exactly one of pay, refund or neither is explained, by comparing the year's tax with what
    // was paid.
    if (year.Tax > year.Paid)
        steps.Formula(Pay, Join(Minus, {steps[YearTax], steps[Paid]}));
    else if (year.Tax < year.Paid)
        steps.Formula(Refund, Join(Minus, {steps[Paid], steps[YearTax]}));
    else
        steps.Line(QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算应纳税额等于已预缴税额，不补不退"));
    // A bonus taxed separately adds its own tax to the year's tax; otherwise the total is the
    // reconciliation's tax alone.
    if (input.Bonus > 0 && !merged)
        steps.Formula(TotalTax, Join(Plus, {steps[YearTax], steps[BonusTax]}),
                      QS_TR_NOOP("UYearPlan2019Calculator", "年度汇算应纳税额加年终奖单独计税税额"));
    else
        steps.Fact(TotalTax, QS_TR_NOOP("UYearPlan2019Calculator", "即年度汇算应纳税额"));
    // Cash is wages less exempt income, plus the bonus, whichever way the bonus is taxed.
    steps.Formula(Cash, Join(Plus, {Join(Minus, {steps[Wages], exempt}), FormatMoney(input.Bonus)}),
                  QS_TR_NOOP("UYearPlan2019Calculator", "全年工资薪金收入减免税收入，加年终奖"));
    steps.Fact(BestBonus,
               QS_TR_NOOP("UYearPlan2019Calculator",
                          "比较年终奖为0、为全部、为本方案的金额及使税率换档的各金额，取全年税额最少且不在盲区内的"));
    // The best plan treats everything but the best bonus as wages; for example, cash of 200000 and
    // a best bonus of 36000 leave 164000.
    steps.Fact(BestTax, FillIn(QS_TR("UYearPlan2019Calculator", "其余%1作为工资薪金，按年度汇算计税"),
                               {FormatMoney(info.Cash - info.BestBonus)}));
    // A saving is shown as a subtraction only when positive; otherwise this plan is stated to be
    // among the cheapest.
    if (info.Saving > 0)
        steps.Formula(Saving, Join(Minus, {steps[TotalTax], steps[BestTax]}));
    else
        steps.Fact(Saving, QS_TR_NOOP("UYearPlan2019Calculator", "本方案已是全年税额最少的方案之一"));
}

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(YearPlan2019Calculator(), texts, result);
    TYearPlan2019Input input;
    // The tax year, join month and deduction mode are read first, because BasicModeRefusal needs
    // all three. A non-empty refusal stops at the mode field.
    const auto taxYear = read.TaxYear(Year);
    if (!taxYear) return;
    input.Year = *taxYear;
    const auto join = read.Choice(JoinMonth);
    if (!join) return;
    // Choice index 0 is "1", so adding one gives the month.
    input.JoinMonth = *join + 1;
    const auto mode = read.Choice(DeductMode);
    if (!mode) return;
    input.DeductMode = static_cast<TBasicDeductionMode>(*mode);
    if (const std::string refusal =
            BasicModeRefusal(input.DeductMode, DeductModeItems[*mode], input.Year, input.JoinMonth);
        !refusal.empty()) {
        read.Stop(DeductMode, refusal);
        return;
    }

    // The months before joining are not read: whatever stands there is no wage from this employer.
    for (int month = input.JoinMonth; month <= static_cast<int>(Months); ++month) {
        // Months before joining keep whatever the input already holds; only months from the join
        // month are filled.
        TWithholdingAmounts& amounts = input.Months[month - 1];
        // The pointers follow the cell columns' order, so column k of the grid fills the k-th
        // field.
        double* const values[CellColumns] = {&amounts.Income, &amounts.Exempt, &amounts.Golds, &amounts.Additional,
                                             &amounts.Other};
        const std::string number = std::to_string(month);
        for (std::size_t column = 0; column < CellColumns; ++column) {
            const std::size_t cell = Cell(month, column);
            // The raw text is parsed here so that a fault can name the month, the column and the
            // reason in one message.
            const TAmountReading reading = ReadAmountText(read.Text(cell), OptionalNotBelowZero);
            if (reading.Message) {
                read.Stop(cell,
                          FillIn(Tr(CellFaultPattern), {number, Tr(PlanColumns[column + 1]), Tr(reading.Message)}));
                return;
            }
            // An empty cell stays empty: a plan of a few amounts stays readable.
            if (!TrimView(read.Text(cell)).empty()) read.WriteBack(cell, reading.Value);
            *values[column] = reading.Value;
        }
        // Exempt income above the month's income stops at the exempt cell; for example, 3000
        // exempt on an income of 2000.
        if (amounts.Exempt > amounts.Income) {
            read.Stop(Cell(month, CellExempt), FillIn(Tr(CellFaultPattern), {number, Tr(PlanColumns[CellExempt + 1]),
                                                                             Tr(MsgExemptAboveIncome)}));
            return;
        }
    }

    const auto bonus = read.Amount(Bonus, OptionalNotBelowZero);
    if (!bonus) return;
    input.Bonus = *bonus;
    const auto bonusMonth = read.Choice(BonusMonth);
    if (!bonusMonth) return;
    // The items run "12", "1", … "11", so index 0 is the default month and any other index is that
    // same month: index 3 is "3".
    input.BonusMonth = *bonusMonth == 0 ? DefaultBonusMonth : *bonusMonth;
    const auto bonusMode = read.Choice(BonusMode);
    if (!bonusMode) return;
    // The modes follow the items' order: the default mode first, then Separate, then Merged.
    constexpr TBonusMode modes[] = {static_cast<TBonusMode>(DefaultBonusMode), TBonusMode::Separate,
                                    TBonusMode::Merged};
    input.BonusMode = modes[*bonusMode];
    // The four other amounts are read in order, and the first failed read ends the run.
    for (const auto& [key, value] : {std::pair{Labour, &input.Labour},
                                     {Author, &input.Author},
                                     {Royalty, &input.Royalty},
                                     {OtherWithheld, &input.OtherWithheld}}) {
        const auto amount = read.Amount(key, OptionalNotBelowZero);
        if (!amount) return;
        *value = *amount;
    }
    // A bonus paid before the join month is refused only when there is a bonus at all.
    if (input.Bonus > 0 && input.BonusMonth < input.JoinMonth) {
        read.Stop(BonusMonth, MsgBonusBeforeJoining);
        return;
    }
    // Faults about the whole plan are placed on the join month's income cell.
    const std::size_t firstIncome = Cell(input.JoinMonth, CellIncome);
    // Exempt income, contributions and deductions do not count as income: a plan needs some
    // positive income, bonus or other income to go on.
    bool anyIncome = input.Bonus > 0 || input.Labour > 0 || input.Author > 0 || input.Royalty > 0;
    for (int month = input.JoinMonth; month <= static_cast<int>(Months); ++month)
        anyIncome = anyIncome || input.Months[month - 1].Income > 0;
    if (!anyIncome) {
        read.Stop(firstIncome, FillIn(Tr(CellFaultPattern), {std::to_string(input.JoinMonth),
                                                             Tr(PlanColumns[CellIncome + 1]), Tr(MsgIncomeTotal)}));
        return;
    }

    const TYearPlan2019Info info = TYearPlan2019Manager().Calc(input);
    const TYearPlan2019Way& plan = info.Plan;
    const TSettlement2019Info& year = plan.Settlement;
    // Pasted amounts in exponent form can add up beyond the largest double: the year's sums
    // overflow first.
    const TWithholdingStepInfo& december = plan.Withholding.Months[Months - 1];
    const std::string overflow = FillIn(
        Tr(CellFaultPattern), {std::to_string(input.JoinMonth), Tr(PlanColumns[CellIncome + 1]), Tr(MsgInvalid)});
    if (!read.RequireFinite(firstIncome,
                            {info.Wages, info.Cash, december.State.Income, december.State.Golds,
                             december.State.Additional, december.State.Other, december.Deductions, december.TaxDue,
                             plan.Withholding.Withheld, plan.AfterTaxTotal, year.IncomeAmount, year.DeductTotal,
                             year.Tax, year.Paid, year.Pay, year.Refund, plan.YearTax, info.BestYearTax, info.Saving},
                            overflow.c_str()))
        return;

    // The values follow the order of Outputs(); the filing text is looked up by the settlement's
    // case.
    read.Show(FormatMoney(info.Wages), FormatMoney(plan.Withholding.Withheld), WayText(input, info),
              FormatMoney(plan.BonusTax), FormatMoney(plan.AfterTaxTotal), FormatMoney(year.TaxableIncome),
              FormatMoney(year.Tax), FormatMoney(year.Paid), FormatMoney(year.Refund), FormatMoney(year.Pay),
              FilingTexts[year.FilingCase], FormatMoney(plan.YearTax), FormatMoney(info.Cash),
              FormatMoney(info.BestBonus), FormatMoney(info.BestYearTax), FormatMoney(info.Saving), AdviceText(info));
    // The table has all twelve months, including those before joining, which TableRow leaves blank
    // apart from the label.
    for (int month = 1; month <= static_cast<int>(Months); ++month)
        result.Table.push_back(TableRow(month, plan.Withholding.Months[month - 1], plan.AfterTax[month - 1]));
    // The working comes last, after every figure and row is already in the result.
    Steps(result, input, info);
}

} // namespace

const TCalculator& YearPlan2019Calculator()
{
    // The calculator is built once, by a lambda, as a function-local static.
    static const TCalculator calculator = [] {
        std::vector<std::size_t> reads;
        // The first month's income first: a file needs any one of the columns, not that one.
        for (std::size_t input = 0; input <= Year; ++input)
            if (input != Cell(1, CellIncome)) reads.push_back(input);
        // The first month's income is removed in the loop and put back at the front, so it appears
        // once.
        reads.insert(reads.begin(), Cell(1, CellIncome));
        return TCalculator{
            .Name = "year-plan",
            .Law = CurrentLaw,
            .Summary = QS_TR_NOOP("UYearPlan2019Calculator",
                                  "全年工资规划：各月工资不同、年中入职、年终奖计税方式、年度汇算和最优年终奖"),
            .Inputs = Inputs(),
            .Outputs = Outputs(),
            .Entries = {{QS_TR_NOOP("UYearPlan2019Calculator", "由各月工资计算"), reads, true}},
            .Example = "year-plan --month 1:10000,0,1000,1500,0 --month 7:12000,0,1200,1500,0 --bonus 30000",
            .Run = Run};
    }();
    // The same object is returned on every call.
    return calculator;
}
