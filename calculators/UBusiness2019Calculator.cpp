// UBusiness2019Calculator: business income under the 2019 law, halved for individual businesses.
#include "calculators/UBusiness2019Calculator.h"

#include <cmath>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UBusiness2019Manager.h"
#include "rules/ULaw2018.h"

namespace {

using namespace Business2019;

// The taxable income, the table's tax, the reliefs and the halving for an individual business.
void Steps(TCalcResult& result, const TBusiness2019Info& info)
{
    if (!result.WithSteps) return;
    TCalcSteps steps(Business2019Calculator(), result);
    // The remainder "income − basic − deductions" is written from the shown output texts. It
    // serves both the line shown when nothing is taxable and the taxable income's formula.
    const std::string rest = Join(Minus, {steps[Income2], steps[Basic], steps[Deductions2]});
    // Nothing taxable: the remainder is worked out again from the unrounded amounts and shown with
    // its sign. For example, income 50000 with basic 60000 and deductions 0 shows -10000.00, and
    // the tax and the income after tax then follow as bare facts.
    if (!(info.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("UBusiness2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(info.Income - info.Basic - info.Deductions)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UBusiness2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UBusiness2019Calculator", "不纳税，即年度经营所得"));
        return;
    }
    steps.Formula(TaxableIncome, rest);
    // The level is looked up from the full taxable income. Its rate and quick deduction fill the
    // Rate and Deduct lines that the next formula names.
    steps.Level(BusinessAnnual, FindLevel(BusinessAnnual, info.TaxableIncome),
                QS_TR_NOOP("UBusiness2019Calculator", "全年应纳税所得额"), Rate, Deduct);
    steps.Formula(TaxBefore, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    // A relief line appears only when there is a relief, so a zero relief adds no line.
    if (info.Relief > 0) steps.Fact(Relief2, QS_TR_NOOP("UBusiness2019Calculator", "不超过减免前的应纳税额"));
    // When the year has no halving limit, FindForYear gives null. An individual business then gets
    // the line saying that year is not halved, instead of the halving working.
    const TDatedAmount* limit = FindForYear(HalvingLimit, info.Year);
    if (info.IsIndividualBusiness && limit) {
        const std::string halfTaxable = FormatMoney(info.HalfTaxable);
        // The halved part takes its own level, since it can sit in a lower level of the table than
        // the whole taxable income; its tax uses that level's rate and deduction.
        const int level = FindLevel(BusinessAnnual, info.HalfTaxable);
        steps.Fact(QS_TR_NOOP("UBusiness2019Calculator", "减半征收的应纳税所得额"), halfTaxable,
                   FillIn(QS_TR("UBusiness2019Calculator", "%1年度不超过%2元的部分"),
                          {std::to_string(info.Year), std::to_string(std::llround(limit->Value))}));
        const std::string halfTax = FormatMoney(info.HalfBaseTax);
        steps.Formula(QS_TR_NOOP("UBusiness2019Calculator", "其应纳税额"),
                      Join(Minus, {Join(Times, {halfTaxable, FormatRate(BusinessAnnual.Rates[level])}),
                                   FormatMoney(BusinessAnnual.Deducts[level])}),
                      halfTax);
        std::string reduced = halfTax;
        // With a relief, the halved part's tax is first cut by the relief's share in the ratio of
        // halved to whole taxable income. For example, relief 6000, halved 100000 and taxable
        // 400000 take 1500 off. The result is grouped before it is multiplied by the halving
        // ratio, so the line reads in the right order.
        if (info.Relief > 0)
            reduced = Join(
                Minus, {halfTax, Join(DividedBy, {Join(Times, {steps[Relief2], halfTaxable}), steps[TaxableIncome]})});
        // The formula is shown when the halving relief is positive or when there is no other
        // relief. Otherwise the relief has used up the halved part's tax, and only a fact line is
        // given.
        if (info.HalfRelief > 0 || info.Relief == 0)
            steps.Formula(HalfRelief,
                          Join(Times, {info.Relief > 0 ? Group(reduced) : reduced, FormatRate(HalvingRatio)}),
                          QS_TR_NOOP("UBusiness2019Calculator", "个体工商户减半征收，其他减免按比例分摊"));
        else
            steps.Fact(HalfRelief, QS_TR_NOOP("UBusiness2019Calculator", "其他减免已超过减半部分的应纳税额"));
    } else if (info.IsIndividualBusiness) {
        steps.Fact(HalfRelief,
                   FillIn(QS_TR("UBusiness2019Calculator", "%1年度个体工商户不减半征收"), {std::to_string(info.Year)}));
    } else {
        steps.Fact(HalfRelief, QS_TR_NOOP("UBusiness2019Calculator", "个人独资企业、合伙企业等不减半征收"));
    }
    // Tax is written as a subtraction only when it stays above zero; otherwise a fact notes the
    // reliefs took it to zero or below.
    if (info.Tax > 0)
        steps.Formula(Tax, Join(Minus, {steps[TaxBefore], steps[Relief2], steps[HalfRelief]}));
    else
        steps.Fact(Tax, QS_TR_NOOP("UBusiness2019Calculator", "减免后不超过0"));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

// Each reader call yields an empty optional when its text is refused, and Run stops at the first
// one, so later inputs are not read.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Business2019Calculator(), texts, result);
    const auto year = read.TaxYear(Year);
    if (!year) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // The flag is true for sole proprietorships, partnerships and the like. It is passed negated,
    // as "is an individual business", to Calc.
    const auto isOther = read.Flag(OtherBusiness);
    if (!isOther) return;
    const auto deductBasic = read.Flag(DeductBasic);
    if (!deductBasic) return;
    // Without the basic deduction the deductions are not read: whatever they hold, nothing is
    // taken off.
    std::optional<double> deductions = 0.0;
    if (*deductBasic) deductions = read.Amount(Deductions, OptionalNotBelowZero);
    if (!deductions) return;
    const auto relief = read.Amount(Relief, OptionalNotBelowZero);
    if (!relief) return;
    // Calc takes, in order: year, income, whether it is an individual business, whether the basic
    // deduction applies, the deductions and the relief.
    const TBusiness2019Info info =
        TBusiness2019Manager().Calc(*year, *income, !*isOther, *deductBasic, *deductions, *relief);
    // Amounts each in range can still overflow in the tax or the income after it.
    for (const double value : {info.TaxableIncome, info.TaxBefore, info.HalfRelief, info.Tax, info.IncomeAfterTax})
        if (!std::isfinite(value)) {
            // The refusal is pinned on the income input, the one amount the others scale from.
            read.Stop(Income, MsgInvalid);
            return;
        }
    // The eleven texts must follow the Output enum's order, Income2 through IncomeAfterTax, since
    // Show fills the result's values by position.
    read.Show(FormatMoney(info.Income), FormatMoney(info.Basic), FormatMoney(info.Deductions),
              FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Deduct),
              FormatMoney(info.TaxBefore), FormatMoney(info.Relief), FormatMoney(info.HalfRelief),
              FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    // Steps comes after Show because its lines read captions and values from result.Values.
    Steps(result, info);
}

} // namespace

const TCalculator& Business2019Calculator()
{
    // Built once, on first call. Inputs must follow the Input enum, with the year input last;
    // Outputs must follow the Output enum; the entry lists the inputs it reads.
    static const TCalculator calculator{
        .Name = "business-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UBusiness2019Calculator", "经营所得（年度，个体工商户减半征收）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UBusiness2019Calculator", "年度经营所得"),
                    QS_TR_NOOP("UBusiness2019Calculator", "收入总额减除成本、费用以及损失后的余额"),
                    TInputKind::Amount,
                    {"business_income", QS_TR_NOOP("UBusiness2019Calculator", "经营所得")}},
                   {"other_business",
                    QS_TR_NOOP("UBusiness2019Calculator", "经营者类型"),
                    QS_TR_NOOP("UBusiness2019Calculator", "个人独资企业、合伙企业等（不减半征收）"),
                    TInputKind::Flag,
                    {"business_kind", QS_TR_NOOP("UBusiness2019Calculator", "企业类型")},
                    {QS_TR_NOOP("UBusiness2019Calculator", "个体工商户"),
                     QS_TR_NOOP("UBusiness2019Calculator", "个人独资企业、合伙企业等")}},
                   {"deduct_basic",
                    QS_TR_NOOP("UBusiness2019Calculator", "在经营所得中减除费用60000元及专项扣除等"),
                    QS_TR_NOOP("UBusiness2019Calculator", "在经营所得中减除费用60000元及专项扣除等（没有综合所得的）"),
                    TInputKind::Flag,
                    {"basic_deduction", QS_TR_NOOP("UBusiness2019Calculator", "减除费用")}},
                   {"deductions",
                    QS_TR_NOOP("UBusiness2019Calculator", "专项扣除、专项附加扣除及其他扣除"),
                    QS_TR_NOOP("UBusiness2019Calculator", "全年专项扣除等，仅在减除费用时计入"),
                    TInputKind::Amount,
                    {QS_TR_NOOP("UBusiness2019Calculator", "专项扣除等")}},
                   {"relief",
                    QS_TR_NOOP("UBusiness2019Calculator", "其他政策减免税额"),
                    QS_TR_NOOP("UBusiness2019Calculator", "其他政策减免税额，如残疾人减征"),
                    TInputKind::Amount,
                    {"other_relief", QS_TR_NOOP("UBusiness2019Calculator", "减免税额")}},
                   TaxYearInput()},
        .Outputs = {{"income2", QS_TR_NOOP("UBusiness2019Calculator", "年度经营所得")},
                    {"basic", QS_TR_NOOP("UBusiness2019Calculator", "减除费用")},
                    {"deductions2", QS_TR_NOOP("UBusiness2019Calculator", "专项扣除等")},
                    {"taxable_income", QS_TR_NOOP("UBusiness2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UBusiness2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UBusiness2019Calculator", "速算扣除数")},
                    {"tax_before", QS_TR_NOOP("UBusiness2019Calculator", "应纳税额(减免前)")},
                    {"relief2", QS_TR_NOOP("UBusiness2019Calculator", "其他政策减免税额")},
                    {"half_relief", QS_TR_NOOP("UBusiness2019Calculator", "减半征收减免税额")},
                    {"tax", QS_TR_NOOP("UBusiness2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UBusiness2019Calculator", "税后所得")}},
        .Entries = {{QS_TR_NOOP("UBusiness2019Calculator", "由年度经营所得计算"),
                     {Income, OtherBusiness, DeductBasic, Deductions, Relief, Year}}},
        .Example = "business-2019 --income 2400000 --relief 6000",
        .Run = Run};
    return calculator;
}
