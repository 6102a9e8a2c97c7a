// UContractCalculator: contracted or leased operation of an enterprise on the 2011 five-level table.
#include "calculators/UContractCalculator.h"

#include <string>

#include "calculators/UCalcSteps.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UCompanyManager.h"

namespace {

using namespace Contract;

// Reads both inputs, runs the company rules, shows the seven outputs in the Output enum's order
// and, when steps are asked for, explains how each was reached.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(ContractCalculator(), texts, result);
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    // The choice gives the index of the picked option, so "12" arrives as 11; hence the +1 below.
    // For example, income 100000 over "12" months reaches Calc as (12, 100000).
    const auto month = read.Choice(Months);
    if (!month) return;
    // An income up to the months' expenses comes back untaxed: taxable 0.00, rate 0%, all of it after tax.
    const TCompanyInfo info = TCompanyManager().Calc(*month + 1, *income);
    // Any non-finite figure refuses the whole run and is blamed on the income, since only the
    // income can make the figures overflow.
    if (!read.RequireFinite(Income, {info.Tax, info.IncomeAfterTax, info.Income, info.TaxableIncome}, MsgInvalid))
        return;
    read.Show(FormatMoney(info.Income), std::to_string(info.Months) + Tr(MonthsSuffix), FormatMoney(info.TaxableIncome),
              FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    if (!result.WithSteps) return;
    TCalcSteps steps(ContractCalculator(), result);
    // The expense is the monthly expense times the months actually used by the rules
    // (info.Months), not the raw choice.
    const std::string expense = FormatMoney(info.Months * CompanyMonthExpense);
    steps.Formula(QS_TR_NOOP("UContractCalculator", "减除必要费用"),
                  Join(Times, {FormatMoney(CompanyMonthExpense), std::to_string(info.Months)}), expense,
                  FillIn(QS_TR("UContractCalculator", "每月%1元"), {std::to_string(CompanyMonthExpense)}));
    const std::string rest = Join(Minus, {steps[Income2], expense});
    // A taxable income of zero or less ends the steps early. The remainder is still shown, even
    // when negative, so the reader sees why no tax is due.
    if (!(info.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("UContractCalculator", "减除后余额"), rest,
                      FormatMoney(SnapToCent(info.Income - info.Months * CompanyMonthExpense)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UContractCalculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UContractCalculator", "不纳税，即收入金额"));
        return;
    }
    steps.Formula(TaxableIncome, rest);
    // The level is looked up from the taxable income on the Business2011 table. It supplies the
    // Rate and Deduct shown next.
    steps.Level(Business2011, FindLevel(Business2011, info.TaxableIncome),
                QS_TR_NOOP("UContractCalculator", "全年应纳税所得额"), Rate, Deduct);
    // Quick-deduction form: tax equals the taxable income times the rate, less the deduction.
    steps.Formula(Tax, Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]}));
    steps.Formula(IncomeAfterTax, Join(Minus, {steps[Income2], steps[Tax]}));
}

} // namespace

const TCalculator& ContractCalculator()
{
    // Built once on first call; every call returns this same object, so its address can identify
    // the calculator.
    static const TCalculator calculator{
        .Name = "contract",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UContractCalculator", "对企事业单位的承包经营、承租经营所得（每月减除3500元）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UContractCalculator", "收入总额"),
                    QS_TR_NOOP("UContractCalculator", "纳税年度的承包、承租经营收入总额"),
                    TInputKind::Amount,
                    {"amount", "total_income", QS_TR_NOOP("UContractCalculator", "收入金额")}},
                   {"months",
                    QS_TR_NOOP("UContractCalculator", "经营时间"),
                    QS_TR_NOOP("UContractCalculator", "经营月数"),
                    TInputKind::Choice,
                    {"months_of_operation", QS_TR_NOOP("UContractCalculator", "经营月数"),
                     QS_TR_NOOP("UContractCalculator", "月数")},
                    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}}},
        .Outputs = {{"income2", QS_TR_NOOP("UContractCalculator", "收入金额")},
                    {"months2", QS_TR_NOOP("UContractCalculator", "经营时间")},
                    {"taxable_income", QS_TR_NOOP("UContractCalculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UContractCalculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UContractCalculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UContractCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UContractCalculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UContractCalculator", "由收入总额计算"), {Income, Months}}},
        .Example = "contract --income 100000 --months 12",
        .Run = Run};
    return calculator;
}
