// UBusiness2019Calculator: business income under the 2019 law, halved for individual businesses.
#include "calculators/UBusiness2019Calculator.h"

#include <cmath>

#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UBusiness2019Manager.h"

namespace {

using namespace Business2019;

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Business2019Calculator(), texts, result);
    const auto year = read.TaxYear(Year);
    if (!year) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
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
    const TBusiness2019Info info =
        TBusiness2019Manager().Calc(*year, *income, !*isOther, *deductBasic, *deductions, *relief);
    // Amounts each in range can still overflow in the tax or the income after it.
    for (const double value : {info.TaxableIncome, info.TaxBefore, info.HalfRelief, info.Tax, info.IncomeAfterTax})
        if (!std::isfinite(value)) {
            read.Stop(Income, MsgInvalid);
            return;
        }
    read.Show(FormatMoney(info.Income), FormatMoney(info.Basic), FormatMoney(info.Deductions),
              FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Deduct),
              FormatMoney(info.TaxBefore), FormatMoney(info.Relief), FormatMoney(info.HalfRelief),
              FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
}

} // namespace

const TCalculator& Business2019Calculator()
{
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
