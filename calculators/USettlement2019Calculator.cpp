// USettlement2019Calculator: the year's comprehensive income taxed, set against the tax prepaid,
// and the filing case in words.
#include "calculators/USettlement2019Calculator.h"

#include <cmath>
#include <string>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USettlement2019Manager.h"

namespace {

using namespace Settlement2019;

// A capped field is checked against its cap after its range and before it is written back, so a
// refused value keeps the text as typed.
const TAmountCheck CappedCheck{.Required = false,
                               .AboveZero = false,
                               .EmptyMessage = "",
                               .InvalidMessage = MsgInvalid,
                               .RangeMessage = MsgNotBelowZero,
                               .WriteBack = false};

// One input of the settlement page, with how its value is checked and where it is stored.
struct TSettlementField
{
    Input Key;
    // Pointer to the member of TSettlement2019Input that receives the value.
    double TSettlement2019Input::*Value;
    // Used only when CapMessage is set and CapIn is null.
    int32_t Cap = 0;
    const char* CapMessage = nullptr; // none: no cap
    // The cap is the tax year's; CapMessage then goes before it.
    int32_t (*CapIn)(int year) = nullptr;
};

// Top to bottom, as the page reads them.
constexpr TSettlementField Fields[] = {
    {Wages, &TSettlement2019Input::Wages},
    {Labour, &TSettlement2019Input::Labour},
    {Author, &TSettlement2019Input::Author},
    {Royalty, &TSettlement2019Input::Royalty},
    {Golds, &TSettlement2019Input::Golds},
    {ChildEdu, &TSettlement2019Input::ChildEdu},
    {InfantCare, &TSettlement2019Input::InfantCare},
    {ContEdu, &TSettlement2019Input::ContEdu, ContEduCap, MsgContEduCap},
    {Housing, &TSettlement2019Input::Housing, HousingCap, MsgHousingCap},
    {Elderly, &TSettlement2019Input::Elderly, 0, MsgElderlyCap, ElderlyCap},
    {Medical, &TSettlement2019Input::MedicalExpense},
    {Pension, &TSettlement2019Input::PensionPaid},
    {Other, &TSettlement2019Input::Other},
    {Paid, &TSettlement2019Input::Paid},
};

// The incomes to their income amount, the deductions, the year's tax, and what is paid or refunded.
void Steps(TCalcResult& result, const TSettlement2019Info& info)
{
    if (!result.WithSteps) return;
    TCalcSteps steps(Settlement2019Calculator(), result);
    // The year heads the working, because the deduction standards and rules depend on it.
    steps.Fact(QS_TR_NOOP("USettlement2019Calculator", "纳税年度"), std::to_string(info.Year),
               QS_TR_NOOP("USettlement2019Calculator", "扣除标准与汇算规定按该年度"));
    const std::string wages = FormatMoney(info.Wages), labour = FormatMoney(info.Labour),
                      author = FormatMoney(info.Author), royalty = FormatMoney(info.Royalty);
    // The gross income adds the four incomes as typed, before any fee or reduction.
    steps.Formula(GrossIncome, Join(Plus, {wages, labour, author, royalty}));
    // One ratio serves labour, author and royalty income: each keeps 1 − Fee2018.Ratio of its
    // income.
    const std::string ratio = FormatRate(1 - Fee2018.Ratio);
    // Each income-amount line appears only when that income is positive, and shows info's own
    // value beside the product.
    if (info.Labour > 0)
        steps.Formula(QS_TR_NOOP("USettlement2019Calculator", "劳务报酬收入额"), Join(Times, {labour, ratio}),
                      FormatMoney(info.LabourAmount));
    // Author income is also multiplied by 1 − AuthorReduction2018, after the fee ratio.
    if (info.Author > 0)
        steps.Formula(QS_TR_NOOP("USettlement2019Calculator", "稿酬收入额"),
                      Join(Times, {author, ratio, FormatRate(1 - AuthorReduction2018)}),
                      FormatMoney(info.AuthorAmount));
    if (info.Royalty > 0)
        steps.Formula(QS_TR_NOOP("USettlement2019Calculator", "特许权使用费收入额"), Join(Times, {royalty, ratio}),
                      FormatMoney(info.RoyaltyAmount));
    // Wages enter in full; the other three incomes enter as their reduced amounts.
    steps.Formula(IncomeAmount, Join(Plus, {wages, FormatMoney(info.LabourAmount), FormatMoney(info.AuthorAmount),
                                            FormatMoney(info.RoyaltyAmount)}));
    const std::string threshold = FormatMoney(MedicalThreshold);
    // Four cases. Above threshold plus cap, the deduction is capped and shown as a fact. Above the
    // threshold it is expense − threshold, so with a threshold of 15000 an expense of 20000 gives
    // 5000. A positive amount up to the threshold gets a note that nothing is deducted, and zero
    // writes no line.
    if (info.MedicalExpense > MedicalThreshold + MedicalCap)
        steps.Fact(MedicalDeduction, FillIn(QS_TR("USettlement2019Calculator", "自付超过%1元的部分，最多%2元"),
                                            {threshold, std::to_string(MedicalCap)}));
    else if (info.MedicalExpense > MedicalThreshold)
        steps.Formula(MedicalDeduction, Join(Minus, {FormatMoney(info.MedicalExpense), threshold}),
                      FillIn(QS_TR("USettlement2019Calculator", "自付超过%1元的部分"), {threshold}));
    else if (info.MedicalExpense > 0)
        steps.Fact(MedicalDeduction, FillIn(QS_TR("USettlement2019Calculator", "自付不超过%1元，不扣除"), {threshold}));
    // The special total joins the five typed deductions and the medical line's text.
    steps.Formula(SpecialTotal,
                  Join(Plus, {FormatMoney(info.ChildEdu), FormatMoney(info.InfantCare), FormatMoney(info.ContEdu),
                              FormatMoney(info.Housing), FormatMoney(info.Elderly), steps[MedicalDeduction]}),
                  QS_TR_NOOP("USettlement2019Calculator", "子女教育、婴幼儿照护、继续教育、住房、赡养老人、大病医疗"));
    // The pension line gets a note only when the payment exceeds the year's cap. The cap is
    // rounded to whole yuan for the text.
    if (const double cap = AmountIn(PensionCap, info.Year); info.PensionPaid > cap)
        steps.Fact(PensionDeduction, FillIn(QS_TR("USettlement2019Calculator", "%1年度最多扣除%2元"),
                                            {std::to_string(info.Year), std::to_string(std::llround(cap))}));
    // The income amount less the basic deduction, the contributions, the special total, the
    // pension and the other deductions, each taken by its line's text.
    const std::string rest = Join(Minus, {steps[IncomeAmount], steps[Basic], steps[Golds2], steps[SpecialTotal],
                                          steps[PensionDeduction], steps[Other2]});
    // Written as !(…) so that a NaN also goes to the untaxed branch.
    if (!(info.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("USettlement2019Calculator", "减除后余额"), rest,
                      FormatMoney(info.IncomeAmount - info.DeductTotal));
        steps.Fact(TaxableIncome, QS_TR_NOOP("USettlement2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
    } else {
        steps.Formula(TaxableIncome, rest);
        // Taxed as in withholding: the level comes from the annual table, then the tax is taxable
        // × rate − quick deduction.
        steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.TaxableIncome),
                    QS_TR_NOOP("USettlement2019Calculator", "全年应纳税所得额"), Rate, Deduct);
        steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    }
    // A tax above the prepaid amount gives an amount to pay, one below it gives a refund, and
    // equal amounts give neither.
    if (info.Tax > info.Paid)
        steps.Formula(Pay, Join(Minus, {steps[Tax], steps[Paid2]}));
    else if (info.Tax < info.Paid)
        steps.Formula(Refund, Join(Minus, {steps[Paid2], steps[Tax]}));
    else
        steps.Line(QS_TR_NOOP("USettlement2019Calculator", "全年应纳税额等于已预缴税额，不补不退"));
}

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Settlement2019Calculator(), texts, result);
    TSettlement2019Input input;
    // First: the amounts after it are checked against the year.
    const auto year = read.TaxYear(Year);
    if (!year) return;
    input.Year = *year;
    // Reads in page order and stops at the first refused field.
    for (const TSettlementField& field : Fields) {
        // Capped fields use CappedCheck, which does not write back, so the cap can be checked
        // before the value is written back.
        const auto value = read.Amount(field.Key, field.CapMessage ? CappedCheck : OptionalNotBelowZero);
        if (!value) return;
        if (field.CapMessage) {
            // A per-year cap comes from CapIn for the tax year read first; otherwise the fixed Cap
            // applies.
            const int32_t cap = field.CapIn ? field.CapIn(*year) : field.Cap;
            if (*value > cap) {
                // A per-year cap's message is followed by the cap and MsgLimitAfter; a fixed cap's
                // message stands alone.
                read.Stop(field.Key, field.CapIn ? field.CapMessage + std::to_string(cap) + Tr(MsgLimitAfter)
                                                 : std::string(field.CapMessage));
                return;
            }
            read.WriteBack(field.Key, *value);
        }
        // Stores the value through the pointer to member, so Fields alone decides where each value
        // goes.
        input.*field.Value = *value;
    }
    // At least one of the four incomes must be non-zero; the refusal is put on the wages field.
    if (input.Wages == 0 && input.Labour == 0 && input.Author == 0 && input.Royalty == 0) {
        read.Stop(Wages, MsgIncomeTotal);
        return;
    }

    const TSettlement2019Info info = TSettlement2019Manager().Calc(input);
    // Pasted amounts in exponent form can add up beyond the largest double.
    if (!read.RequireFinite(
            Wages, {info.GrossIncome, info.IncomeAmount, info.TaxableIncome, info.Tax, info.Pay, info.Refund}) ||
        !read.RequireFinite(Golds, {info.SpecialTotal, info.DeductTotal}))
        return;
    // Values are in the Output enum's order, and the filing case indexes FilingTexts for its
    // words.
    read.Show(FormatMoney(info.GrossIncome), FormatMoney(info.IncomeAmount), FormatMoney(info.Basic),
              FormatMoney(info.Golds), FormatMoney(info.Medical), FormatMoney(info.SpecialTotal),
              FormatMoney(info.Pension), FormatMoney(info.Other), FormatMoney(info.TaxableIncome),
              FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax), FormatMoney(info.Paid),
              FormatMoney(info.Pay), FormatMoney(info.Refund), FilingTexts[info.FilingCase]);
    result.FocusAt = Wages;
    Steps(result, info);
}

// Same order as the Input enum, because the two lines after the list index it by enum value. The
// tax year defaults to the year before.
std::vector<TCalcInput> Inputs()
{
    std::vector<TCalcInput> inputs = {
        {"wages",
         QS_TR_NOOP("USettlement2019Calculator", "工资薪金收入"),
         QS_TR_NOOP("USettlement2019Calculator", "全年工资薪金收入（税前）"),
         TInputKind::Amount,
         {"income", QS_TR_NOOP("USettlement2019Calculator", "工资薪金")}},
        {"labour",
         QS_TR_NOOP("USettlement2019Calculator", "劳务报酬收入"),
         QS_TR_NOOP("USettlement2019Calculator", "全年劳务报酬收入，不减费用"),
         TInputKind::Amount,
         {QS_TR_NOOP("USettlement2019Calculator", "劳务报酬")}},
        {"author",
         QS_TR_NOOP("USettlement2019Calculator", "稿酬收入"),
         QS_TR_NOOP("USettlement2019Calculator", "全年稿酬收入，不减费用"),
         TInputKind::Amount,
         {"writing", QS_TR_NOOP("USettlement2019Calculator", "稿酬")}},
        {"royalty",
         QS_TR_NOOP("USettlement2019Calculator", "特许权使用费收入"),
         QS_TR_NOOP("USettlement2019Calculator", "全年特许权使用费收入，不减费用"),
         TInputKind::Amount,
         {"license", QS_TR_NOOP("USettlement2019Calculator", "特许权使用费")}},
        {"golds",
         QS_TR_NOOP("USettlement2019Calculator", "专项扣除(三险一金)"),
         QS_TR_NOOP("USettlement2019Calculator", "全年个人缴纳的基本养老保险、基本医疗保险、失业保险和住房公积金"),
         TInputKind::Amount,
         {"contributions", QS_TR_NOOP("USettlement2019Calculator", "三险一金")}},
        {"child_edu", QS_TR_NOOP("USettlement2019Calculator", "子女教育"),
         QS_TR_NOOP("USettlement2019Calculator", "全年子女教育扣除"), TInputKind::Amount},
        {"infant_care", QS_TR_NOOP("USettlement2019Calculator", "婴幼儿照护"),
         QS_TR_NOOP("USettlement2019Calculator", "全年3岁以下婴幼儿照护扣除；设立该项扣除以前的年度须为0"),
         TInputKind::Amount},
        {"cont_edu", QS_TR_NOOP("USettlement2019Calculator", "继续教育"),
         QS_TR_NOOP("USettlement2019Calculator", "全年继续教育扣除，不超过8400元"), TInputKind::Amount},
        {"housing",
         QS_TR_NOOP("USettlement2019Calculator", "住房贷款利息或住房租金"),
         QS_TR_NOOP("USettlement2019Calculator", "全年住房贷款利息或住房租金扣除，不超过18000元"),
         TInputKind::Amount,
         {QS_TR_NOOP("USettlement2019Calculator", "住房")}},
        {"elderly", QS_TR_NOOP("USettlement2019Calculator", "赡养老人"),
         QS_TR_NOOP("USettlement2019Calculator", "全年赡养老人扣除，不超过纳税年度标准的12个月"), TInputKind::Amount},
        {"medical",
         QS_TR_NOOP("USettlement2019Calculator", "大病医疗自付金额"),
         QS_TR_NOOP("USettlement2019Calculator", "全年医保目录内自付的医药费用；超过15000元的部分在80000元内扣除"),
         TInputKind::Amount,
         {QS_TR_NOOP("USettlement2019Calculator", "大病医疗")}},
        {"pension",
         QS_TR_NOOP("USettlement2019Calculator", "个人养老金缴费"),
         QS_TR_NOOP("USettlement2019Calculator",
                    "全年个人养老金缴费，最多扣除12000元；2022、2023年度仅限先行城市，设立以前的年度须为0"),
         TInputKind::Amount,
         {QS_TR_NOOP("USettlement2019Calculator", "个人养老金")}},
        {"other", QS_TR_NOOP("USettlement2019Calculator", "其他扣除"),
         QS_TR_NOOP("USettlement2019Calculator", "全年其他扣除"), TInputKind::Amount},
        {"paid",
         QS_TR_NOOP("USettlement2019Calculator", "已预缴税额"),
         QS_TR_NOOP("USettlement2019Calculator", "全年已预扣预缴的税额"),
         TInputKind::Amount,
         {"prepaid"}},
        TaxYearInput(TDefaultYear::YearBefore),
    };
    // Only infant care and pension get Applies rules here.
    inputs[InfantCare].Applies = &InfantCareRule;
    inputs[Pension].Applies = &PensionRule;
    return inputs;
}

} // namespace

// Builds the standards text for one year from the same amounts the calculation uses, so the text
// follows the chosen year.
std::string Settlement2019::StandardsNote(int year)
{
    // Amounts are written in general number format, not money format.
    const auto yuan = [](double value) { return FormatGeneral(value); };
    const double child = AmountIn(ChildEduPerChild, year);
    const double infant = AmountIn(InfantCarePerChild, year);
    std::string note = QS_TR("USettlement2019Calculator", "标准：");
    // Before the infant-care rule applies, only child education is named. Where both per-child
    // amounts are equal they share one clause; otherwise each gets its own.
    if (!AppliesIn(InfantCareRule, year))
        note += QS_TR("USettlement2019Calculator", "子女教育每个子女每月") + yuan(child) +
                QS_TR("USettlement2019Calculator", "元；");
    else if (infant == child)
        note += QS_TR("USettlement2019Calculator", "子女教育、婴幼儿照护每个子女每月") + yuan(child) +
                QS_TR("USettlement2019Calculator", "元；");
    else
        note += QS_TR("USettlement2019Calculator", "子女教育每个子女每月") + yuan(child) +
                QS_TR("USettlement2019Calculator", "元、婴幼儿照护每个子女每月") + yuan(infant) +
                QS_TR("USettlement2019Calculator", "元；");
    // The rent amounts come from HousingAmounts indexes 5, 4 and 3 in that order, after index 1
    // for the loan. The elderly figures use the year's amounts, and the medical figures follow.
    note += QS_TR("USettlement2019Calculator", "继续教育学历每月") + yuan(DegreeEduMonthly) +
            QS_TR("USettlement2019Calculator", "元、职业资格当年") + yuan(CertEduOnce) +
            QS_TR("USettlement2019Calculator", "元；住房贷款利息每月") + yuan(HousingAmounts[1]) +
            QS_TR("USettlement2019Calculator", "元或住房租金每月") + yuan(HousingAmounts[5]) + "/" +
            yuan(HousingAmounts[4]) + "/" + yuan(HousingAmounts[3]) +
            QS_TR("USettlement2019Calculator", "元；赡养老人每月") + yuan(AmountIn(ElderlyOnlyChild, year)) +
            QS_TR("USettlement2019Calculator", "元(非独生子女本人不超过") + yuan(AmountIn(ElderlyShareMax, year)) +
            QS_TR("USettlement2019Calculator", "元)；大病医疗自付超过") + yuan(MedicalThreshold) +
            QS_TR("USettlement2019Calculator", "元的部分在") + yuan(MedicalCap) +
            QS_TR("USettlement2019Calculator", "元内扣除");
    // The pension clause appears only in years the pension rule applies.
    if (AppliesIn(PensionRule, year))
        note += QS_TR("USettlement2019Calculator", "；个人养老金每年最多扣除") + yuan(AmountIn(PensionCap, year)) +
                QS_TR("USettlement2019Calculator", "元");
    // The closing full stop is added once at the end, with or without the pension clause.
    return note + QS_TR("USettlement2019Calculator", "。");
}

std::string Settlement2019::PensionNote(int year)
{
    // Returns empty text outside the years of the pilot rule.
    return AppliesIn(PensionPilotRule, year) ? Tr(PensionPilotNote) : "";
}

const TCalculator& Settlement2019Calculator()
{
    // Built once on the first call and returned after that. The outputs are listed inline in the
    // Output enum's order, and the single entry lists all fifteen inputs.
    static const TCalculator calculator{
        .Name = "settlement-2019",
        .Law = CurrentLaw,
        .Summary =
            QS_TR_NOOP("USettlement2019Calculator", "综合所得年度汇算：全年应纳税额、应补或应退税额，以及是否需要办理"),
        .Inputs = Inputs(),
        .Outputs = {{"gross_income", QS_TR_NOOP("USettlement2019Calculator", "综合所得收入合计")},
                    {"income_amount", QS_TR_NOOP("USettlement2019Calculator", "综合所得收入额")},
                    {"basic", QS_TR_NOOP("USettlement2019Calculator", "减除费用")},
                    {"golds2", QS_TR_NOOP("USettlement2019Calculator", "专项扣除")},
                    {"medical_deduction", QS_TR_NOOP("USettlement2019Calculator", "大病医疗扣除额")},
                    {"special_total", QS_TR_NOOP("USettlement2019Calculator", "专项附加扣除合计")},
                    {"pension_deduction", QS_TR_NOOP("USettlement2019Calculator", "个人养老金扣除额")},
                    {"other2", QS_TR_NOOP("USettlement2019Calculator", "其他扣除")},
                    {"taxable_income", QS_TR_NOOP("USettlement2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("USettlement2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("USettlement2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("USettlement2019Calculator", "全年应纳税额")},
                    {"paid2", QS_TR_NOOP("USettlement2019Calculator", "已预缴税额")},
                    {"pay", QS_TR_NOOP("USettlement2019Calculator", "应补税额")},
                    {"refund", QS_TR_NOOP("USettlement2019Calculator", "应退税额")},
                    {"filing", QS_TR_NOOP("USettlement2019Calculator", "是否需办理汇算")}},
        .Entries = {{QS_TR_NOOP("USettlement2019Calculator", "由全年收入计算"),
                     {Wages, Labour, Author, Royalty, Golds, ChildEdu, InfantCare, ContEdu, Housing, Elderly, Medical,
                      Pension, Other, Paid, Year},
                     true}}, // any income column will do
        .Example = "settlement-2019 --wages 72000 --golds 6000 --cont-edu 3600 --paid 165",
        .Run = Run};
    return calculator;
}
