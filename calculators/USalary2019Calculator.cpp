// USalary2019Calculator: cumulative withholding of a month's wages and the twelve months of the year.
#include "calculators/USalary2019Calculator.h"

#include <string>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/USalary2019Manager.h"
#include "rules/USpecialDeduction2019Manager.h"

namespace {

using namespace Salary2019;

// Written back only once the upper limit has passed too.
const TAmountCheck ShareCheck{
    .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgAboveZero, .WriteBack = false};
// The item of the elderly list whose share the taxpayer types.
constexpr int ElderlyShareKind = 2;

// Builds the inputs in the same order as the Input enum, sixteen entries with the tax year last.
// The two lines at the end, and every read in Run, index this vector by enum value, so a new input
// must go into both places at the same position.
std::vector<TCalcInput> Inputs()
{
    // Item index 0 is January. Where Run needs the month number it adds 1 to the chosen index, and
    // it indexes the twelve months with the index as it is.
    const std::vector<const char*> monthItems = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // The item at index i reads "i", so the chosen index is passed on as the count itself, from 0
    // to 9.
    const std::vector<const char*> countItems = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The housing and elderly lists start with their "无" item at index 0. Run compares the elderly
    // index with ElderlyShareKind, so reordering the elderly items changes which one asks for a
    // share.
    std::vector<TCalcInput> inputs = {
        {"month",
         QS_TR_NOOP("USalary2019Calculator", "计算月份"),
         QS_TR_NOOP("USalary2019Calculator", "计算第几个月的预扣税额，空为1月"),
         TInputKind::Choice,
         {QS_TR_NOOP("USalary2019Calculator", "月份")},
         monthItems},
        {"income",
         QS_TR_NOOP("USalary2019Calculator", "本月工资"),
         QS_TR_NOOP("USalary2019Calculator", "本月税前工资"),
         TInputKind::Amount,
         {"wage", "salary", QS_TR_NOOP("USalary2019Calculator", "工资")}},
        {"golds",
         QS_TR_NOOP("USalary2019Calculator", "专项扣除"),
         QS_TR_NOOP("USalary2019Calculator", "本月个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金"),
         TInputKind::Amount,
         {"contributions", QS_TR_NOOP("USalary2019Calculator", "五险一金"),
          QS_TR_NOOP("USalary2019Calculator", "三险一金")}},
        {"child_edu",
         QS_TR_NOOP("USalary2019Calculator", "子女教育"),
         QS_TR_NOOP("USalary2019Calculator", "子女教育的子女个数，每个每月按纳税年度的标准扣除"),
         TInputKind::Choice,
         {"children"},
         countItems},
        {"child_edu_half",
         QS_TR_NOOP("USalary2019Calculator", "子女教育夫妻各扣50%"),
         QS_TR_NOOP("USalary2019Calculator", "子女教育由夫妻各扣50%"),
         TInputKind::Flag,
         {"children_half"}},
        {"infant_care",
         QS_TR_NOOP("USalary2019Calculator", "婴幼儿照护"),
         QS_TR_NOOP("USalary2019Calculator",
                    "3岁以下婴幼儿个数，每个每月按纳税年度的标准扣除；设立该项扣除以前的年度须为0"),
         TInputKind::Choice,
         {"infants"},
         countItems},
        {"infant_care_half",
         QS_TR_NOOP("USalary2019Calculator", "婴幼儿照护夫妻各扣50%"),
         QS_TR_NOOP("USalary2019Calculator", "婴幼儿照护由夫妻各扣50%"),
         TInputKind::Flag,
         {"infants_half"}},
        {"degree_edu",
         QS_TR_NOOP("USalary2019Calculator", "学历(学位)继续教育"),
         QS_TR_NOOP("USalary2019Calculator", "学历(学位)继续教育，每月400元"),
         TInputKind::Flag,
         {QS_TR_NOOP("USalary2019Calculator", "学历继续教育")}},
        {"cert_edu",
         QS_TR_NOOP("USalary2019Calculator", "本年取得职业资格证书"),
         QS_TR_NOOP("USalary2019Calculator", "本年取得职业资格证书，扣除3600元"),
         TInputKind::Flag,
         {QS_TR_NOOP("USalary2019Calculator", "职业资格继续教育")}},
        {"cert_month",
         QS_TR_NOOP("USalary2019Calculator", "证书扣除月份"),
         QS_TR_NOOP("USalary2019Calculator", "职业资格证书的3600元自该月起扣除，取得证书时才读，空为1月"),
         TInputKind::Choice,
         {},
         monthItems},
        {"housing",
         QS_TR_NOOP("USalary2019Calculator", "住房"),
         QS_TR_NOOP("USalary2019Calculator", "住房贷款利息或住房租金，空为无"),
         TInputKind::Choice,
         {QS_TR_NOOP("USalary2019Calculator", "住房贷款利息或住房租金")},
         {QS_TR_NOOP("USalary2019Calculator", "无"), QS_TR_NOOP("USalary2019Calculator", "住房贷款利息(本人扣除)"),
          QS_TR_NOOP("USalary2019Calculator", "住房贷款利息(婚前各自购房，各扣50%)"),
          QS_TR_NOOP("USalary2019Calculator", "住房租金(直辖市、省会、计划单列市等)"),
          QS_TR_NOOP("USalary2019Calculator", "住房租金(市辖区户籍人口超过100万)"),
          QS_TR_NOOP("USalary2019Calculator", "住房租金(市辖区户籍人口不超过100万)")}},
        {"elderly",
         QS_TR_NOOP("USalary2019Calculator", "赡养老人"),
         QS_TR_NOOP("USalary2019Calculator", "赡养老人，空为无"),
         TInputKind::Choice,
         {},
         {QS_TR_NOOP("USalary2019Calculator", "无"), QS_TR_NOOP("USalary2019Calculator", "独生子女"),
          QS_TR_NOOP("USalary2019Calculator", "非独生子女")}},
        {"elderly_share",
         QS_TR_NOOP("USalary2019Calculator", "本人分摊额"),
         QS_TR_NOOP("USalary2019Calculator", "赡养老人为非独生子女时必填：本人每月分摊额，不超过纳税年度的上限"),
         TInputKind::Amount,
         {"share", QS_TR_NOOP("USalary2019Calculator", "赡养老人分摊额")}},
        {"other",
         QS_TR_NOOP("USalary2019Calculator", "其他扣除"),
         QS_TR_NOOP("USalary2019Calculator", "本月其他扣除，如个人养老金、商业健康保险"),
         TInputKind::Amount,
         {QS_TR_NOOP("USalary2019Calculator", "其他")}},
        {"full_year_basic",
         QS_TR_NOOP("USalary2019Calculator", "上年各月均在本单位预扣且全年工资不超过6万元"),
         QS_TR_NOOP("USalary2019Calculator", "自1月起一次扣除全年减除费用60000元（国家税务总局公告2020年第19号）"),
         TInputKind::Flag,
         {QS_TR_NOOP("USalary2019Calculator", "全年减除费用")}},
        TaxYearInput(),
    };
    // Only the infant-care pair and the full-year basic flag get an Applies rule here. Both infant
    // inputs point at the same rule object.
    for (const Input input : {InfantCare, InfantCareHalf}) inputs[input].Applies = &InfantCareRule;
    inputs[FullYearBasic].Applies = &FullYearBasicRule;
    return inputs;
}

// Same order as the Output enum and as the fifteen values Run passes to Show, so a new output has
// to go into all three places.
std::vector<TCalcOutput> Outputs()
{
    return {{"special_monthly", QS_TR_NOOP("USalary2019Calculator", "每月专项附加扣除")},
            {"cum_income", QS_TR_NOOP("USalary2019Calculator", "累计收入")},
            {"cum_basic", QS_TR_NOOP("USalary2019Calculator", "累计减除费用")},
            {"cum_golds", QS_TR_NOOP("USalary2019Calculator", "累计专项扣除")},
            {"cum_special", QS_TR_NOOP("USalary2019Calculator", "累计专项附加扣除")},
            {"cum_other", QS_TR_NOOP("USalary2019Calculator", "累计其他扣除")},
            {"cum_taxable_income", QS_TR_NOOP("USalary2019Calculator", "累计应纳税所得额")},
            {"rate", QS_TR_NOOP("USalary2019Calculator", "预扣率")},
            {"deduct", QS_TR_NOOP("USalary2019Calculator", "速算扣除数")},
            {"cum_tax", QS_TR_NOOP("USalary2019Calculator", "累计应预扣税额")},
            {"paid_before", QS_TR_NOOP("USalary2019Calculator", "累计已预扣税额")},
            {"tax", QS_TR_NOOP("USalary2019Calculator", "本月应预扣税额")},
            {"income_after_tax", QS_TR_NOOP("USalary2019Calculator", "本月税后工资")},
            {"year_tax", QS_TR_NOOP("USalary2019Calculator", "全年预扣税额合计")},
            {"year_income_after_tax", QS_TR_NOOP("USalary2019Calculator", "全年税后工资合计")}};
}

// One table row, with its nine cells in the order of TableColumns: the month number put into
// MonthPattern, then the money amounts and the rate, each formatted.
std::vector<std::string> TableRow(const TSalary2019Info& month)
{
    return {FillIn(Tr(MonthPattern), {std::to_string(month.Month)}),
            FormatMoney(month.CumIncome),
            FormatMoney(month.CumDeductions),
            FormatMoney(month.CumTaxable),
            FormatRate(month.Rate),
            FormatMoney(month.Deduct),
            FormatMoney(month.CumTax),
            FormatMoney(month.Tax),
            FormatMoney(month.IncomeAfterTax)};
}

// The month's cumulative lines: what is added up to the month, the cumulative taxable income, its
// level and tax, less what the earlier months withheld; then the year's totals.
void Steps(TCalcResult& result, const TSpecialDeduction2019Info& special, const TSalary2019YearInfo& year, int month,
           int taxYear)
{
    // Nothing is built unless steps were asked for; the values shown are already set by Run before
    // this is called.
    if (!result.WithSteps) return;
    TCalcSteps steps(Salary2019Calculator(), result);
    // month is one-based here, so month 3 reads Months[2].
    const TSalary2019Info& info = year.Months[month - 1];
    const std::string months = std::to_string(month);
    // The monthly special deductions in their display order. Only the positive ones become terms
    // and names below.
    const std::pair<double, const char*> items[] = {
        {special.ChildEdu, QS_TR_NOOP("USalary2019Calculator", "子女教育")},
        {special.InfantCare, QS_TR_NOOP("USalary2019Calculator", "婴幼儿照护")},
        {special.DegreeEdu, QS_TR_NOOP("USalary2019Calculator", "继续教育")},
        {special.Housing, QS_TR_NOOP("USalary2019Calculator", "住房")},
        {special.Elderly, QS_TR_NOOP("USalary2019Calculator", "赡养老人")}};
    std::string terms, names;
    int count = 0;
    // count numbers the positive items and decides whether a separator goes before the next one.
    // With child education and housing positive, terms holds two amounts joined by Plus and names
    // holds two labels joined by the enumeration comma.
    for (const auto& [amount, name] : items)
        if (amount > 0) {
            terms += (count ? std::string(Plus) : std::string()) + FormatMoney(amount);
            names += (count++ ? QS_TR("USalary2019Calculator", "、") : "") + std::string(Tr(name));
        }
    // Three of the standards changed in 2022 and 2023: the note names the year whose they are.
    names += FillIn(QS_TR("USalary2019Calculator", "，按%1年度标准"), {std::to_string(taxYear)});
    // Two or more items show as a sum, and a single one as a fact with its name. With none, the
    // SpecialMonthly line is not written at all.
    if (count > 1) steps.Formula(SpecialMonthly, terms, names);
    if (count == 1) steps.Fact(SpecialMonthly, names);
    // The cumulative income is this month's wage times the month number, so every earlier month is
    // taken to have the same wage: 30000 in month 3 gives 30000 × 3.
    steps.Formula(CumIncome, Join(Times, {FormatMoney(info.Income), months}));
    // With the full-year flag the whole annual basic deduction counts from January on, so no month
    // multiplier is shown.
    if (info.FullYearBasic)
        steps.Fact(CumBasic, FillIn(QS_TR("USalary2019Calculator",
                                          "上年各月均在本单位预扣且全年工资不超过6万元，自1月起扣除全年%1元"),
                                    {std::to_string(BasicDeductionAnnual)}));
    else
        steps.Formula(CumBasic, Join(Times, {FormatMoney(BasicDeductionMonthly), months}));
    // The contributions line, like the other-deductions line below, is written only when its
    // amount is positive.
    if (info.Golds > 0) steps.Formula(CumGolds, Join(Times, {FormatMoney(info.Golds), months}));
    // The certificate's one-off amount enters the cumulative special deduction only from OnceMonth
    // on. With OnceMonth 5 it is left out in month 3 and added in month 5 and every month after.
    const bool once = info.SpecialOnce > 0 && month >= info.OnceMonth;
    const char* const onceNote = QS_TR_NOOP("USalary2019Calculator", "含本年取得职业资格证书的一次扣除");
    if (info.SpecialMonthly > 0) {
        // Builds on the SpecialMonthly line's text rather than on the number, so the figure shown
        // above is carried down unchanged.
        std::string cumulative = Join(Times, {steps[SpecialMonthly], months});
        if (once) cumulative = Join(Plus, {cumulative, FormatMoney(info.SpecialOnce)});
        steps.Formula(CumSpecial, cumulative, once ? onceNote : "");
    } else if (once) {
        steps.Fact(CumSpecial, onceNote);
    }
    if (info.Other > 0) steps.Formula(CumOther, Join(Times, {FormatMoney(info.Other), months}));
    // The cumulative income less the four cumulative deductions, each taken by its line's text.
    const std::string rest =
        Join(Minus, {steps[CumIncome], steps[CumBasic], steps[CumGolds], steps[CumSpecial], steps[CumOther]});
    // A positive cumulative taxable income picks its level from the annual comprehensive table and
    // is taxed as taxable × rate − quick deduction. Otherwise the balance is shown with its own
    // value and nothing is withheld.
    if (info.CumTaxable > 0) {
        steps.Formula(CumTaxableIncome, rest);
        steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.CumTaxable),
                    QS_TR_NOOP("USalary2019Calculator", "累计预扣预缴应纳税所得额"), Rate, Deduct);
        steps.Formula(CumTax, Join(Minus, {Join(Times, {steps[CumTaxableIncome], steps[Rate]}), steps[Deduct]}));
    } else {
        steps.Formula(QS_TR_NOOP("USalary2019Calculator", "累计减除后余额"), rest,
                      FormatMoney(info.CumIncome - info.CumDeductions));
        steps.Fact(CumTaxableIncome, QS_TR_NOOP("USalary2019Calculator", "余额不超过0，不预扣税款"));
    }
    std::string paid;
    // Sums the Tax of each month before this one: for month 4 that is January to March, three
    // terms. The text is used only from month 3 on, because months 1 and 2 get a fact instead.
    for (int m = 0; m + 1 < month; ++m)
        paid += (m ? std::string(Plus) : std::string()) + FormatMoney(year.Months[m].Tax);
    if (month == 1)
        steps.Fact(PaidBefore, QS_TR_NOOP("USalary2019Calculator", "1月之前没有预扣"));
    else if (month == 2)
        steps.Fact(PaidBefore, QS_TR_NOOP("USalary2019Calculator", "1月的本月应预扣税额"));
    else
        steps.Formula(
            PaidBefore, paid,
            FillIn(QS_TR("USalary2019Calculator", "1月至%1月各月的本月应预扣税额"), {std::to_string(month - 1)}));
    const std::string rest2 = Join(Minus, {steps[CumTax], steps[PaidBefore]});
    // The month's tax is the cumulative tax less what was already withheld. When that difference
    // is negative, the working shows it under its own caption and the Tax line explains that
    // nothing is withheld.
    if (info.CumTax >= info.PaidBefore)
        steps.Formula(Tax, rest2);
    else {
        steps.Formula(QS_TR_NOOP("USalary2019Calculator", "累计应预扣减已预扣"), rest2,
                      FormatMoney(info.CumTax - info.PaidBefore));
        steps.Fact(Tax,
                   QS_TR_NOOP("USalary2019Calculator", "为负时本月不预扣，多预扣的在以后月份抵减或年度汇算时退还"));
    }
    // After-tax pay subtracts only the contributions and the month's tax from the wage; the other
    // deductions lower the tax, not the pay.
    steps.Formula(IncomeAfterTax, Join(Minus, {FormatMoney(info.Income), FormatMoney(info.Golds), steps[Tax]}));
    // The year's totals add all twelve rows, whatever month was chosen.
    std::string taxes, kept;
    for (const TSalary2019Info& row : year.Months) {
        taxes += (taxes.empty() ? "" : std::string(Plus)) + FormatMoney(row.Tax);
        kept += (kept.empty() ? "" : std::string(Plus)) + FormatMoney(row.IncomeAfterTax);
    }
    steps.Formula(YearTax, taxes, QS_TR_NOOP("USalary2019Calculator", "1月至12月"));
    steps.Formula(YearIncomeAfterTax, kept, QS_TR_NOOP("USalary2019Calculator", "1月至12月"));
}

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    // Each read below returns an empty optional when it refuses its field, and Run then returns at
    // once, so fields are checked one at a time in this order.
    TCalcReader read(Salary2019Calculator(), texts, result);
    // First: the inputs after it are checked against the year.
    const auto taxYear = read.TaxYear(Year);
    if (!taxYear) return;
    const auto month = read.Choice(Month);
    if (!month) return;
    // The wage must be above zero, while contributions may be left empty or be zero.
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto golds = read.Amount(Golds, OptionalNotBelowZero);
    if (!golds) return;
    // The employee's own contributions are paid out of the wage.
    if (*golds > *income) {
        // Income 5000 with contributions of 6000, for example, is refused on the contributions
        // field.
        read.Stop(Golds, MsgGoldsAboveIncome);
        return;
    }
    const auto children = read.Choice(ChildEdu);
    if (!children) return;
    const auto childHalf = read.Flag(ChildEduHalf);
    if (!childHalf) return;
    const auto infants = read.Choice(InfantCare);
    if (!infants) return;
    const auto infantHalf = read.Flag(InfantCareHalf);
    if (!infantHalf) return;
    const auto degree = read.Flag(DegreeEdu);
    if (!degree) return;
    const auto cert = read.Flag(CertEdu);
    if (!cert) return;
    // Without a certificate the month is of no effect, and the page's list stays on "1" unread.
    int onceMonth = 1;
    if (*cert) {
        const auto item = read.Choice(CertMonth);
        if (!item) return;
        // Item index 0 is January, so the chosen index plus one is the month from which the
        // certificate counts.
        onceMonth = *item + 1;
    }
    const auto housing = read.Choice(Housing);
    if (!housing) return;
    const auto elderly = read.Choice(Elderly);
    if (!elderly) return;
    // The share stays 0 unless the taxpayer picks the elderly item at ElderlyShareKind.
    double share = 0;
    if (*elderly == ElderlyShareKind) {
        // ShareCheck does not write back, so the typed text is written back only after it has
        // passed the year's upper limit below, and a refused value keeps its text as typed.
        const auto typed = read.Amount(ElderlyShare, ShareCheck);
        if (!typed) return;
        // The limit depends on the tax year read first. The message puts the limit between
        // MsgElderlyShareMost and MsgLimitAfter.
        if (const double most = AmountIn(ElderlyShareMax, *taxYear); *typed > most) {
            read.Stop(ElderlyShare, Tr(MsgElderlyShareMost) + FormatGeneral(most) + Tr(MsgLimitAfter));
            return;
        }
        read.WriteBack(ElderlyShare, *typed);
        share = *typed;
    }
    const auto other = read.Amount(Other, OptionalNotBelowZero);
    if (!other) return;
    const auto fullYearBasic = read.Flag(FullYearBasic);
    if (!fullYearBasic) return;

    // The deductions are worked out once for the year. They are then passed as a monthly and a
    // one-off amount, with the certificate month, to the twelve-month calculation.
    const TSpecialDeduction2019Info special = TSpecialDeduction2019Manager().Calc(
        *taxYear, *children, *childHalf, *infants, *infantHalf, *degree, *cert, *housing, *elderly, share);
    const TSalary2019YearInfo year = TSalary2019Manager().CalcYear(*income, *golds, special.Monthly, special.Once,
                                                                   onceMonth, *other, *fullYearBasic);
    // December holds the largest cumulative amounts: an amount too large for a double shows there first.
    const TSalary2019Info& december = year.Months[11];
    // Each overflow is refused on the input that feeds it: contributions for CumGolds, other
    // deductions for CumOther, and the wage for the rest. The || stops at the first refusal.
    if (!read.RequireFinite(Golds, {december.CumGolds}) || !read.RequireFinite(Other, {december.CumOther}) ||
        !read.RequireFinite(Income, {december.CumIncome, december.CumDeductions, december.CumTaxable, december.CumTax,
                                     december.IncomeAfterTax, year.YearTax, year.YearIncomeAfterTax}))
        return;

    // *month is the zero-based item index, so item 2 shows March.
    const TSalary2019Info& info = year.Months[*month];
    read.Show(FormatMoney(info.SpecialMonthly), FormatMoney(info.CumIncome), FormatMoney(info.CumBasic),
              FormatMoney(info.CumGolds), FormatMoney(info.CumSpecial), FormatMoney(info.CumOther),
              FormatMoney(info.CumTaxable), FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.CumTax),
              FormatMoney(info.PaidBefore), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax),
              FormatMoney(year.YearTax), FormatMoney(year.YearIncomeAfterTax));
    // The table always has all twelve months, whatever month was chosen.
    for (const TSalary2019Info& row : year.Months) result.Table.push_back(TableRow(row));
    result.FocusAt = Income;
    // Steps wants the month number, one more than the index.
    Steps(result, special, year, *month + 1, *taxYear);
}

} // namespace

// Built once on the first call, as a function-local static, and the same object is returned after
// that. Its single entry lists all sixteen inputs, so Run ignores the entry index.
const TCalculator& Salary2019Calculator()
{
    static const TCalculator calculator{
        .Name = "salary-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("USalary2019Calculator", "工资薪金（累计预扣法）：所选月份的预扣税额和全年合计"),
        .Inputs = Inputs(),
        .Outputs = Outputs(),
        .Entries = {{QS_TR_NOOP("USalary2019Calculator", "由本月工资计算"),
                     {Income, Month, Golds, ChildEdu, ChildEduHalf, InfantCare, InfantCareHalf, DegreeEdu, CertEdu,
                      CertMonth, Housing, Elderly, ElderlyShare, Other, FullYearBasic, Year}}},
        .Example = "salary-2019 --month 3 --income 30000 --golds 4500 --child-edu 1",
        .Run = Run};
    return calculator;
}
