// UMakeUpCalculator: severance compensation under the 2011 wage table.
#include "calculators/UMakeUpCalculator.h"

#include <iterator>

#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UMakeUpManager.h"

namespace {

using namespace Severance;

// The years of service the page's list offers; longer service counts as the last.
constexpr const char* YearItems[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
static_assert(std::size(YearItems) == MakeUpMostYears);

void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(SeveranceCalculator(), texts, result);
    const auto income = read.Amount(Income, MakeUpCheck);
    if (!income) return;
    const auto average = read.Amount(Average, MakeUpCheck);
    if (!average) return;
    const auto golds = read.Amount(Golds, MakeUpCheck);
    if (!golds) return;
    const auto year = read.Choice(Years);
    if (!year) return;
    const TMakeUpInfo info = TMakeUpManager().Calc(*year + 1, *income, *average, *golds);
    read.Show(FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
}

} // namespace

const TCalculator& SeveranceCalculator()
{
    static const TCalculator calculator{
        .Name = "severance",
        .Law = Law2011,
        .Summary = QS_TR_NOOP("UMakeUpCalculator", "解除劳动合同的经济补偿金（超过当地上年平均工资3倍的部分计税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UMakeUpCalculator", "补偿金额"),
                    QS_TR_NOOP("UMakeUpCalculator", "一次性经济补偿收入"),
                    TInputKind::Amount,
                    {"compensation", "severance", QS_TR_NOOP("UMakeUpCalculator", "经济补偿金")}},
                   {"average",
                    QS_TR_NOOP("UMakeUpCalculator", "平均工资"),
                    QS_TR_NOOP("UMakeUpCalculator", "当地上年职工平均年工资"),
                    TInputKind::Amount,
                    {"average_wage", "average_salary", QS_TR_NOOP("UMakeUpCalculator", "上年平均工资"),
                     QS_TR_NOOP("UMakeUpCalculator", "当地上年职工平均年工资")}},
                   {"golds",
                    QS_TR_NOOP("UMakeUpCalculator", "月缴四金"),
                    QS_TR_NOOP("UMakeUpCalculator", "每月个人缴纳的社保及公积金"),
                    TInputKind::Amount,
                    {"contributions", "insurance", QS_TR_NOOP("UMakeUpCalculator", "五险一金"),
                     QS_TR_NOOP("UMakeUpCalculator", "社保及公积金")}},
                   {"years",
                    QS_TR_NOOP("UMakeUpCalculator", "工作年限"),
                    QS_TR_NOOP("UMakeUpCalculator", "在本企业的工作年限，超过12年的按12年计"),
                    TInputKind::Choice,
                    {"service_years", "years_of_service", QS_TR_NOOP("UMakeUpCalculator", "年限")},
                    {std::begin(YearItems), std::end(YearItems)}}},
        .Outputs = {{"tax", QS_TR_NOOP("UMakeUpCalculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UMakeUpCalculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UMakeUpCalculator", "由补偿金额计算"), {Income, Average, Golds, Years}}},
        .Example = "severance --income 200000 --average 40000 --golds 500 --years 5",
        .Run = Run};
    return calculator;
}
