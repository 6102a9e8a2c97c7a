// UYearAwardCalculator: the year-end bonus and the annual salary split, both under the 2011 tables.
#include "calculators/UYearAwardCalculator.h"

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UYearAwardManager.h"

namespace {

// What a bonus's lines are called: the year-end bonus page shows each figure under its own caption,
// the annual salary page only the tax and what is left.
struct TAwardNames
{
    const char* Taxable;
    const char* Average;
    const char* Tax;
    const char* AfterTax;
};

// The working of a bonus on the 2011 table: what the month's wage falls short of the start point,
// the average, its level, the tax, what is left, and the blind zone near the taxable bonus.
void AwardSteps(TCalcSteps& steps, const TYearAwardInfo& info, int32_t startPoint, const TAwardNames& names)
{
    // The bonus text appears twice in what follows: as the first term of the taxable-bonus
    // expression when the wage falls short, and as the first term of the after-tax line.
    const std::string award = FormatMoney(info.YearAward);
    // The month's wage less its contributions is what gets measured against the start point. For
    // example, a foreign taxpayer with the start point of 4800, an income of 4000 and golds of 500
    // has a net of 3500, so the shortfall is 1300.
    const double net = info.Income - info.Golds;
    // The whole bonus is taxable unless the month's wage falls short of the start point.
    double taxable = info.YearAward;
    // This stays empty when there is no shortfall. Further down, that emptiness picks a plain fact
    // over a formula for the taxable line.
    std::string taxableExpression;
    // The test is strict: a net exactly at the start point leaves no shortfall, and the bonus is
    // taxed in full.
    if (startPoint > net) {
        // The shortfall is snapped before it is shown and subtracted, so the line on screen and
        // the figure taken off the bonus agree to the cent.
        const double shortfall = SnapToCent(startPoint - net);
        const std::string shortfallText = FormatMoney(shortfall);
        steps.Formula(QS_TR_NOOP("UYearAwardCalculator", "当月工资不足起征额的差额"),
                      Join(Minus, {FormatMoney(startPoint),
                                   Group(Join(Minus, {FormatMoney(info.Income), FormatMoney(info.Golds)}))}),
                      shortfallText);
        // Continuing the example, a bonus of 24000 less the 1300 shortfall leaves 22700. A
        // shortfall at or above the bonus leaves zero or less.
        taxable = SnapToCent(info.YearAward - shortfall);
        taxableExpression = Join(Minus, {award, shortfallText});
    }
    // The test is written as a negation, so a NaN also falls into this no-tax branch. The branch
    // writes three fixed lines and stops before the average, the level and the blind zone.
    if (!(taxable > 0)) {
        steps.Formula(QS_TR_NOOP("UYearAwardCalculator", "减除差额后余额"), taxableExpression, FormatMoney(taxable));
        steps.Fact(names.Taxable, FormatMoney(0), QS_TR_NOOP("UYearAwardCalculator", "余额不超过0，不纳税"));
        steps.Fact(names.Tax, FormatMoney(0));
        steps.Fact(names.AfterTax, award, QS_TR_NOOP("UYearAwardCalculator", "不纳税，即年终奖金额"));
        return;
    }
    // From here on, the taxable figure shown is the manager's info.TaxableIncome. The local
    // `taxable` only decides the branch above.
    const std::string taxableText = FormatMoney(info.TaxableIncome);
    if (taxableExpression.empty())
        steps.Fact(names.Taxable, taxableText,
                   QS_TR_NOOP("UYearAwardCalculator", "当月工资减五险一金不低于起征额，奖金全额计税"));
    else
        steps.Formula(names.Taxable, taxableExpression, taxableText);
    // The average is the taxable bonus over twelve; only the average is used to pick the level.
    steps.Formula(names.Average, Join(DividedBy, {taxableText, "12"}), FormatMoney(info.Average));
    // The rate and quick deduction come from the level of the average, yet they are applied to the
    // whole taxable bonus on the next line. For example, a taxable 24000 averages 2000, and that
    // level's rate multiplies all 24000.
    steps.Level(Wage2011, FindLevel(Wage2011, info.Average), QS_TR_NOOP("UYearAwardCalculator", "年终奖平均数"));
    const std::string tax = FormatMoney(info.Tax);
    steps.Formula(names.Tax, Join(Minus, {Join(Times, {taxableText, FormatRate(info.Rate)}), FormatMoney(info.Deduct)}),
                  tax);
    steps.Formula(names.AfterTax, Join(Minus, {award, tax}), FormatMoney(info.IncomeAfterTax));
    // The blind zone is looked for around the taxable bonus and its tax, on the same 2011 table
    // and the same caption as the taxable line.
    steps.BlindZone(Wage2011, BlindZones, names.Taxable, info.TaxableIncome, info.Tax);
}

// Inputs are read in enum order, and the run returns at the first read that yields nothing.
// Nothing is shown and no steps are written in that case.
void RunYearAward(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace YearAward;
    TCalcReader read(YearAwardCalculator(), texts, result);
    const auto award = read.Amount(Award, YearAwardCheck);
    if (!award) return;
    const auto income = read.Amount(Income, OptionalNotBelowZero);
    if (!income) return;
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return;
    // The flag is read like the amounts; its value picks the start point both in the calculation
    // and in the steps.
    const auto isForeign = read.Flag(Foreign);
    if (!isForeign) return;
    const TYearAwardManager manager;
    // The manager receives the foreign flag, so its start point matches the one shown and the one
    // passed to AwardSteps below.
    const TYearAwardInfo info = manager.Calc(*isForeign, *award, *income, *golds);
    // The blind zone is advice only: the figures stand beside it.
    const std::string zone = manager.GetBlindZone(*isForeign, *award, *income, *golds);
    // The values go in the order of YearAward::Output. The warning is empty when there is no blind
    // zone; otherwise it is the blind-zone caption followed by the manager's text.
    read.Show(FormatMoney(info.YearAward), FormatMoney(info.TaxableIncome),
              FormatMoney(*isForeign ? AwardStartPointForeign : AwardStartPointChina), FormatMoney(info.Average),
              FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax),
              zone.empty() ? std::string() : Tr(BlindZoneText) + zone);
    result.FocusAt = Award;
    // The figures are already shown at this point; the working is built only when the caller asks
    // for it.
    if (!result.WithSteps) return;
    TCalcSteps steps(YearAwardCalculator(), result);
    // The start point must be the same one the manager used, or the shortfall line would not match
    // info.TaxableIncome.
    AwardSteps(steps, info, *isForeign ? AwardStartPointForeign : AwardStartPointChina,
               {"应纳税所得额", QS_TR_NOOP("UYearAwardCalculator", "年终奖平均数"),
                QS_TR_NOOP("UYearAwardCalculator", "应纳税额"), "税后收入"});
}

// Twelve equal monthly payments are taxed as wages. What they leave of the annual salary, plus any
// other bonus, is taxed as one year-end bonus.
void RunAnnualSalary(std::size_t, TInputTexts texts, TCalcResult& result)
{
    using namespace AnnualSalary;
    TCalcReader read(AnnualSalaryCalculator(), texts, result);
    const auto annual = read.Amount(Annual, AnnualSalaryCheck);
    if (!annual) return;
    const auto monthIncome = read.Amount(MonthIncome, OptionalNotBelowZero);
    if (!monthIncome) return;
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return;
    const auto otherAward = read.Amount(OtherAward, OptionalNotBelowZero);
    if (!otherAward) return;
    // Snapped to the cent so that twelve months of 1000.08 use up an annual 12000.96 exactly.
    const double leftAnnualSalary = SnapToCent(*annual - *monthIncome * 12);
    // This goes negative when twelve months exceed the annual salary. For example, an annual
    // 120000 with 11000 a month gives −12000, and the stop names 10000 as the most a month can
    // take.
    if (leftAnnualSalary < 0) {
        read.Stop(MonthIncome, Tr(MsgMonthMostBefore) + FormatMoney(*annual / 12) + Tr(MsgMonthMostAfter));
        return;
    }
    // For example, an annual 120000 with 6000 a month leaves 48000. An other bonus of 2000 then
    // makes a year-end part of 50000.
    const double yearAward = leftAnnualSalary + *otherAward;
    // Both parts are calculated with the domestic start point; this calculator has no foreign
    // flag.
    const TTaxInfo month = TSalaryTaxManager().Calc(false, *monthIncome, *golds);
    // The month's wage and contributions go to the bonus calculation too. A month short of the
    // start point therefore takes the shortfall off the year-end part, as AwardSteps shows.
    const TYearAwardInfo award = TYearAwardManager().Calc(false, yearAward, *monthIncome, *golds);
    // The year-end part adds the other bonus to what is left of the salary: two huge amounts overflow.
    if (!read.RequireFinite(OtherAward, {leftAnnualSalary, yearAward, month.Tax, month.IncomeAfterTax, award.Tax,
                                         award.IncomeAfterTax}))
        return;
    // With nothing taxable a month keeps its whole amount, contributions not taken off.
    const bool taxed = month.TaxableIncome > 0;
    read.Show(FormatMoney(taxed ? month.Tax : 0), FormatMoney(taxed ? month.IncomeAfterTax : *monthIncome),
              FormatMoney(leftAnnualSalary), FormatMoney(yearAward), FormatMoney(award.Tax),
              FormatMoney(award.IncomeAfterTax));
    // Focus goes back to the annual salary, the first input of the only entry.
    result.FocusAt = Annual;
    if (!result.WithSteps) return;
    TCalcSteps steps(AnnualSalaryCalculator(), result);
    steps.Formula(LeftAnnualSalary,
                  Join(Minus, {FormatMoney(*annual), Join(Times, {FormatMoney(*monthIncome), "12"})}));
    steps.Formula(Award, Join(Plus, {steps[LeftAnnualSalary], FormatMoney(*otherAward)}));
    // The same expression, income − golds − start point, heads both branches. In one it ends in
    // the taxable income, in the other in a remainder of zero or less.
    const std::string rest =
        Join(Minus, {FormatMoney(*monthIncome), FormatMoney(*golds), FormatMoney(AwardStartPointChina)});
    if (taxed) {
        steps.Formula(QS_TR_NOOP("UYearAwardCalculator", "每月应纳税所得额"), rest, FormatMoney(month.TaxableIncome));
        // The monthly taxable income itself picks the level on the 2011 wage table; there is no
        // averaging as there is for the bonus.
        steps.Level(Wage2011, FindLevel(Wage2011, month.TaxableIncome),
                    QS_TR_NOOP("UYearAwardCalculator", "每月应纳税所得额"));
        steps.Formula(MonthTax, Join(Minus, {Join(Times, {FormatMoney(month.TaxableIncome), FormatRate(month.Rate)}),
                                             FormatMoney(month.Deduct)}));
        steps.Formula(MonthIncomeAfterTax,
                      Join(Minus, {FormatMoney(*monthIncome), FormatMoney(*golds), steps[MonthTax]}));
    } else {
        // The remainder is snapped and shown even when negative, to explain why the month's tax is
        // a fact rather than a formula.
        steps.Formula(QS_TR_NOOP("UYearAwardCalculator", "每月减除后余额"), rest,
                      FormatMoney(SnapToCent(*monthIncome - *golds - AwardStartPointChina)));
        steps.Fact(MonthTax, QS_TR_NOOP("UYearAwardCalculator", "余额不超过0，不纳税"));
        steps.Fact(MonthIncomeAfterTax, QS_TR_NOOP("UYearAwardCalculator", "不纳税，即每月领取的金额"));
    }
    // The year-end part uses the domestic start point, matching the `false` passed to
    // TYearAwardManager::Calc above.
    AwardSteps(steps, award, AwardStartPointChina,
               {QS_TR_NOOP("UYearAwardCalculator", "年终奖应纳税所得额"),
                QS_TR_NOOP("UYearAwardCalculator", "年终奖平均数"), QS_TR_NOOP("UYearAwardCalculator", "年终奖缴税"),
                "年终奖税后收入"});
}

} // namespace

// The calculator is built once, on first call, as a function-local static and returned by
// reference. Its inputs follow YearAward::Input and its outputs follow YearAward::Output, one for
// one, since the run addresses them by those indexes.
const TCalculator& YearAwardCalculator()
{
    using namespace YearAward;
    static const TCalculator calculator{
        .Name = "year-award",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UYearAwardCalculator", "全年一次性奖金（年终奖，含盲区提醒）"),
        .Inputs = {{"award",
                    QS_TR_NOOP("UYearAwardCalculator", "年终奖金"),
                    QS_TR_NOOP("UYearAwardCalculator", "全年一次性奖金金额"),
                    TInputKind::Amount,
                    {"bonus", "year_award", QS_TR_NOOP("UYearAwardCalculator", "年终奖")}},
                   {"income",
                    QS_TR_NOOP("UYearAwardCalculator", "当月工资"),
                    QS_TR_NOOP("UYearAwardCalculator", "发放年终奖当月的工资薪金（不足起征额的差额从奖金中减除）"),
                    TInputKind::Amount,
                    {"salary", "wage", "month_income", QS_TR_NOOP("UYearAwardCalculator", "工资"),
                     QS_TR_NOOP("UYearAwardCalculator", "月收入")}},
                   {"golds",
                    QS_TR_NOOP("UYearAwardCalculator", "五险一金"),
                    QS_TR_NOOP("UYearAwardCalculator", "当月个人缴纳的社保及公积金"),
                    TInputKind::Amount,
                    {"contributions", "insurance", QS_TR_NOOP("UYearAwardCalculator", "社保及公积金"),
                     QS_TR_NOOP("UYearAwardCalculator", "社保公积金")}},
                   {"foreign",
                    QS_TR_NOOP("UYearAwardCalculator", "纳税类型"),
                    QS_TR_NOOP("UYearAwardCalculator", "外籍人士（起征额4800元）"),
                    TInputKind::Flag,
                    {"nationality", QS_TR_NOOP("UYearAwardCalculator", "外籍")},
                    {QS_TR_NOOP("UYearAwardCalculator", "国内人士"), QS_TR_NOOP("UYearAwardCalculator", "外籍人士")}}},
        .Outputs = {{"award2", QS_TR_NOOP("UYearAwardCalculator", "年终奖金额")},
                    {"taxable_income", QS_TR_NOOP("UYearAwardCalculator", "应纳税所得额")},
                    {"start_point", QS_TR_NOOP("UYearAwardCalculator", "起征额")},
                    {"average", QS_TR_NOOP("UYearAwardCalculator", "年终奖平均数")},
                    {"rate", QS_TR_NOOP("UYearAwardCalculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UYearAwardCalculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UYearAwardCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UYearAwardCalculator", "税后收入")},
                    {"warning", QS_TR_NOOP("UYearAwardCalculator", "友情提醒")}},
        .Entries = {{QS_TR_NOOP("UYearAwardCalculator", "由年终奖金计算"), {Award, Income, Golds, Foreign}}},
        .Example = "year-award --award 24000 --income 5000",
        .Run = RunYearAward};
    return calculator;
}

// The calculator is built once, as a function-local static. Its four inputs and six outputs are
// listed in the order of AnnualSalary::Input and AnnualSalary::Output, which the run and its steps
// index by.
const TCalculator& AnnualSalaryCalculator()
{
    using namespace AnnualSalary;
    static const TCalculator calculator{
        .Name = "annual-salary",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UYearAwardCalculator", "年薪（按月领取部分与年终一次领取部分分别计税）"),
        .Inputs = {{"annual_salary",
                    QS_TR_NOOP("UYearAwardCalculator", "年薪收入"),
                    QS_TR_NOOP("UYearAwardCalculator", "全年年薪总额"),
                    TInputKind::Amount,
                    {"annual", "salary", QS_TR_NOOP("UYearAwardCalculator", "年薪")}},
                   {"month_income",
                    QS_TR_NOOP("UYearAwardCalculator", "每月领取"),
                    QS_TR_NOOP("UYearAwardCalculator", "每月领取的工资（12个月合计不能超过年薪）"),
                    TInputKind::Amount,
                    {"monthly", "month_salary", "wage", QS_TR_NOOP("UYearAwardCalculator", "月薪"),
                     QS_TR_NOOP("UYearAwardCalculator", "每月工资")}},
                   {"golds",
                    QS_TR_NOOP("UYearAwardCalculator", "月缴社保"),
                    QS_TR_NOOP("UYearAwardCalculator", "每月个人缴纳的社保及公积金"),
                    TInputKind::Amount,
                    {"contributions", "insurance", QS_TR_NOOP("UYearAwardCalculator", "五险一金"),
                     QS_TR_NOOP("UYearAwardCalculator", "社保及公积金")}},
                   {"other_award",
                    QS_TR_NOOP("UYearAwardCalculator", "其它奖金"),
                    QS_TR_NOOP("UYearAwardCalculator", "年终与剩余年薪一并发放的其他奖金"),
                    TInputKind::Amount,
                    {"other_bonus", "bonus", QS_TR_NOOP("UYearAwardCalculator", "其他奖金")}}},
        .Outputs = {{"month_tax", QS_TR_NOOP("UYearAwardCalculator", "月缴个税")},
                    {"month_income_after_tax", QS_TR_NOOP("UYearAwardCalculator", "月税后收入")},
                    {"left_annual_salary", QS_TR_NOOP("UYearAwardCalculator", "剩余年薪")},
                    {"year_award", QS_TR_NOOP("UYearAwardCalculator", "年终奖金")},
                    {"year_award_tax", QS_TR_NOOP("UYearAwardCalculator", "年终奖缴税")},
                    {"year_award_income_after_tax", QS_TR_NOOP("UYearAwardCalculator", "年终奖税后收入")}},
        .Entries = {{QS_TR_NOOP("UYearAwardCalculator", "由年薪收入计算"), {Annual, MonthIncome, Golds, OtherAward}}},
        .Example = "annual-salary --annual-salary 120000 --month-income 6000 --golds 1000",
        .Run = RunAnnualSalary};
    return calculator;
}
