// UMakeUpCalculator: severance compensation under the 2011 wage table.
#include "calculators/UMakeUpCalculator.h"

#include <iterator>

#include "calculators/UCalcSteps.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UMakeUpManager.h"
#include "rules/USalaryTaxManager.h"

namespace {

using namespace Severance;

// The years of service the page's list offers; longer service counts as the last.
constexpr const char* YearItems[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
// The choice index plus one gives the years of service. This assertion keeps the list as long as
// MakeUpMostYears, so the largest choice is exactly that many years.
static_assert(std::size(YearItems) == MakeUpMostYears);

// The working: the exempt part, the excess spread over the years, each year's share taxed as a
// month's wage, the tax times the years.
void Steps(TCalcResult& result, int years, double income, double average, double golds)
{
    // Run calls this after the results are shown, so skipping the working leaves them complete.
    if (!result.WithSteps) return;
    TCalcSteps steps(SeveranceCalculator(), result);
    // The Summary states a factor of 3. With that factor, the example's average wage of 40000
    // makes 120000 exempt.
    const double exempt = SeveranceExemptFactor * average;
    steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "免税部分"),
                  Join(Times, {FormatMoney(average), std::to_string(SeveranceExemptFactor)}), FormatMoney(exempt));
    // The comparison is >=, so a compensation exactly equal to the exempt part is untaxed. The
    // after-tax income is then the compensation itself.
    if (exempt >= income) {
        steps.Fact(Tax, QS_TR_NOOP("UMakeUpCalculator", "补偿金额不超过免税部分，不纳税"));
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UMakeUpCalculator", "即补偿金额"));
        return;
    }
    const std::string excess = FormatMoney(income - exempt);
    steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "超过免税部分的金额"),
                  Join(Minus, {FormatMoney(income), FormatMoney(exempt)}), excess);
    // The excess is spread evenly over the years, then one month's contributions are subtracted
    // from each year's share. With the example, (200000 − 120000) / 5 − 500 = 15500.
    const double share = (income - exempt) / years - golds;
    const std::string shareText = FormatMoney(share);
    steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "每年分摊额"),
                  Join(Minus, {Join(DividedBy, {excess, std::to_string(years)}), FormatMoney(golds)}), shareText,
                  QS_TR_NOOP("UMakeUpCalculator", "超过部分按工作年限平均，减去每月缴纳的社保及公积金"));
    // Each year's share goes through the monthly wage tax as if it were one month's pay. Its
    // taxable income and bracket drive the rest of the working.
    const TTaxInfo year = TSalaryTaxManager().Calc(false, share, 0);
    const std::string rest = Join(Minus, {shareText, FormatMoney(StartPointChina)});
    // The test is written as !(share > 0), which also routes a NaN share here. A share with no
    // taxable income left after the start point shows the remainder and no tax.
    if (!(share > 0) || !(year.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "每年减除后余额"), rest, FormatMoney(year.TaxableIncome));
        steps.Fact(Tax, QS_TR_NOOP("UMakeUpCalculator", "余额不超过0，不纳税"));
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UMakeUpCalculator", "即补偿金额"));
        return;
    }
    const std::string taxable = FormatMoney(year.TaxableIncome);
    steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "每年应纳税所得额"), rest, taxable,
                  QS_TR_NOOP("UMakeUpCalculator", "每年分摊额按一个月的工资薪金计税"));
    // Shows the Wage2011 bracket that the yearly taxable income falls in. That bracket supplies
    // the rate and deduction used next.
    steps.Level(Wage2011, FindLevel(Wage2011, year.TaxableIncome), QS_TR_NOOP("UMakeUpCalculator", "每年应纳税所得额"));
    const std::string yearTax = FormatMoney(year.Tax);
    steps.Formula(QS_TR_NOOP("UMakeUpCalculator", "每年应纳税额"),
                  Join(Minus, {Join(Times, {taxable, FormatRate(year.Rate)}), FormatMoney(year.Deduct)}), yearTax);
    // The tax for one year is multiplied back by the years it was spread over, and the after-tax
    // income is the compensation minus that total.
    steps.Formula(Tax, Join(Times, {yearTax, std::to_string(years)}));
    steps.Formula(IncomeAfterTax, Join(Minus, {FormatMoney(income), steps[Tax]}));
}

// Reads the three amounts with MakeUpCheck and the years from the choice list, stopping at the
// first refused field. The zero-based choice index plus one is the years, so item "5" at index 4
// gives 5.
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
    // The shown results come from TMakeUpManager, while Steps rebuilds the working through
    // TSalaryTaxManager. Both must follow the same rule for the working to match the results.
    const TMakeUpInfo info = TMakeUpManager().Calc(*year + 1, *income, *average, *golds);
    // The order is Tax, then IncomeAfterTax, as in Severance::Output and the Outputs list below.
    read.Show(FormatMoney(info.Tax), FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    Steps(result, *year + 1, *income, *average, *golds);
}

} // namespace

const TCalculator& SeveranceCalculator()
{
    // Built once on first use, like the other calculators. The "years" item list is copied from
    // YearItems, so the page and the assertion above share one source.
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
