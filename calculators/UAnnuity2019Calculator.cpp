// UAnnuity2019Calculator: an enterprise or occupational annuity drawn, under the law in force from
// 2019.
#include "calculators/UAnnuity2019Calculator.h"

#include <iterator>

#include "calculators/UCalcSteps.h"
#include "calculators/UTaxYear.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/ULaw2018.h"
#include "rules/USeparateTax2019Manager.h"

// Indexed by TAnnuityMode: a chosen item is reduced to this index in Run, so the five captions
// must keep the enum's order.
const char* const AnnuityModeCaptions[5] = {QS_TR_NOOP("UAnnuity2019Calculator", "按月领取"),
                                            QS_TR_NOOP("UAnnuity2019Calculator", "按季领取"),
                                            QS_TR_NOOP("UAnnuity2019Calculator", "按年领取"),
                                            QS_TR_NOOP("UAnnuity2019Calculator", "一次性领取(出境定居或继承)"),
                                            QS_TR_NOOP("UAnnuity2019Calculator", "一次性领取(其他原因)")};

namespace {

using namespace Annuity2019;

// A way to draw is named by its short word or by the page's caption: the words first, so that an
// empty field is the first way, monthly.
constexpr const char* ModeWords[] = {"monthly", "quarterly", "annual", "lump-special", "lump-other"};
// Both the words and the captions have exactly five entries, and Run divides a chosen item's index
// by this count to get its way of drawing.
constexpr std::size_t ModeCount = std::size(ModeWords);
static_assert(std::size(AnnuityModeCaptions) == ModeCount);
// The enum's values must match positions in ModeWords and AnnuityModeCaptions, because Run casts
// the reduced index straight to TAnnuityMode.
static_assert(static_cast<int>(TAnnuityMode::Monthly) == 0 && static_cast<int>(TAnnuityMode::Quarterly) == 1 &&
              static_cast<int>(TAnnuityMode::Annual) == 2 && static_cast<int>(TAnnuityMode::LumpSpecial) == 3 &&
              static_cast<int>(TAnnuityMode::LumpOther) == 4);

// Ten items: the five words at 0–4, then the five captions at 5–9, so items i and i+5 name the
// same way. For example, "quarterly" is item 1 and "按季领取" is item 6, and 6 % 5 = 1 is Quarterly.
std::vector<const char*> ModeItems()
{
    std::vector<const char*> items(std::begin(ModeWords), std::end(ModeWords));
    items.insert(items.end(), std::begin(AnnuityModeCaptions), std::end(AnnuityModeCaptions));
    return items;
}

// The taxable amount, then the table the way of drawing takes, and the tax.
void Steps(TCalcResult& result, const TAnnuity2019Info& info)
{
    // Without a request for the working, no steps are built and only the figures shown by Run
    // remain.
    if (!result.WithSteps) return;
    TCalcSteps steps(Annuity2019Calculator(), result);
    const std::string income = FormatMoney(info.Income);
    const std::string rest = Join(Minus, {income, FormatMoney(info.Deductible)});
    // Zero, a negative remainder or a NaN all take this branch. It shows the rounded remainder,
    // states that nothing is taxable, and makes the after-tax income the amount drawn.
    if (!(info.TaxableIncome > 0)) {
        steps.Formula(QS_TR_NOOP("UAnnuity2019Calculator", "减除后余额"), rest,
                      FormatMoney(RoundMoney(info.Income - info.Deductible)));
        steps.Fact(TaxableIncome, QS_TR_NOOP("UAnnuity2019Calculator", "余额不超过0，不纳税"));
        steps.Fact(Tax);
        steps.Fact(IncomeAfterTax, QS_TR_NOOP("UAnnuity2019Calculator", "不纳税，即领取金额"));
        return;
    }
    // The subtraction is written out only when a deductible part was given; otherwise the taxable
    // amount is simply the amount drawn.
    if (info.Deductible > 0)
        steps.Formula(TaxableIncome, rest, QS_TR_NOOP("UAnnuity2019Calculator", "减除2014年前已缴纳个人所得税的缴费"));
    else
        steps.Fact(TaxableIncome, QS_TR_NOOP("UAnnuity2019Calculator", "即领取金额"));
    // The text "taxable × rate − deduct" is shared by the two groups below that apply one table to
    // the whole taxable amount.
    const std::string taxTimesRate = Join(Minus, {Join(Times, {steps[TaxableIncome], steps[Rate]}), steps[Deduct]});
    // Monthly and other lump sums use the monthly-converted table on the whole amount. Annual and
    // special lump sums use the annual comprehensive table. A quarterly draw is spread over its
    // months first.
    switch (info.Mode) {
    case TAnnuityMode::Monthly:
    case TAnnuityMode::LumpOther:
        steps.Level(MonthlyConversion, FindLevel(MonthlyConversion, info.TaxableIncome),
                    QS_TR_NOOP("UAnnuity2019Calculator", "按月换算后的综合所得税率表，应纳税所得额"), Rate, Deduct);
        steps.Formula(Tax, taxTimesRate);
        break;
    // The bracket is found for the monthly average, not for the quarter's total. The tax for one
    // average month is then multiplied back by MonthsPerQuarter.
    case TAnnuityMode::Quarterly: {
        const double month = info.TaxableIncome / MonthsPerQuarter;
        const std::string monthText = FormatMoney(month);
        steps.Formula(QS_TR_NOOP("UAnnuity2019Calculator", "每月平均额"),
                      Join(DividedBy, {steps[TaxableIncome], std::to_string(MonthsPerQuarter)}), monthText,
                      QS_TR_NOOP("UAnnuity2019Calculator", "按季领取的平均分摊到各月"));
        steps.Level(MonthlyConversion, FindLevel(MonthlyConversion, month),
                    QS_TR_NOOP("UAnnuity2019Calculator", "按月换算后的综合所得税率表，每月平均额"), Rate, Deduct);
        steps.Formula(Tax, Join(Times, {Group(Join(Minus, {Join(Times, {monthText, steps[Rate]}), steps[Deduct]})),
                                        std::to_string(MonthsPerQuarter)}));
        break;
    }
    case TAnnuityMode::Annual:
    case TAnnuityMode::LumpSpecial:
        steps.Level(ComprehensiveAnnual, FindLevel(ComprehensiveAnnual, info.TaxableIncome),
                    QS_TR_NOOP("UAnnuity2019Calculator", "综合所得税率表，应纳税所得额"), Rate, Deduct);
        steps.Formula(Tax, taxTimesRate);
        break;
    }
    // The after-tax line subtracts the tax text from the amount drawn, so it matches the figure
    // Run has already shown.
    steps.Formula(IncomeAfterTax, Join(Minus, {income, steps[Tax]}));
}

// The inputs are read in the order year, income, mode, deductible, and the first one that cannot
// be read stops the run before anything is calculated.
void Run(std::size_t, TInputTexts texts, TCalcResult& result)
{
    TCalcReader read(Annuity2019Calculator(), texts, result);
    if (!read.TaxYear(Year)) return;
    const auto income = read.Amount(Income, AboveZero);
    if (!income) return;
    const auto item = read.Choice(Mode);
    if (!item) return;
    const auto deductible = read.Amount(Deductible, OptionalNotBelowZero);
    if (!deductible) return;
    // A word or a caption of the same way leads to the same mode once the index is reduced modulo
    // five.
    const auto mode = static_cast<TAnnuityMode>(static_cast<std::size_t>(*item) % ModeCount);
    const TAnnuity2019Info info = TSeparateTax2019Manager().Annuity(mode, *income, *deductible);
    // A figure that is not finite is refused against the income field, so nothing is shown for it.
    if (!read.RequireFinite(Income, {info.TaxableIncome, info.Tax, info.IncomeAfterTax})) return;
    // The values are shown in the order of Outputs: taxable income, rate, deduct, tax, income
    // after tax.
    read.Show(FormatMoney(info.TaxableIncome), FormatRate(info.Rate), FormatMoney(info.Deduct), FormatMoney(info.Tax),
              FormatMoney(info.IncomeAfterTax));
    result.FocusAt = Income;
    Steps(result, info);
}

} // namespace

// The calculator is built once, on the first call, and every caller then gets a reference to the
// same object.
const TCalculator& Annuity2019Calculator()
{
    static const TCalculator calculator{
        .Name = "annuity-2019",
        .Law = CurrentLaw,
        .Summary = QS_TR_NOOP("UAnnuity2019Calculator",
                              "退休后领取的企业年金、职业年金（不并入综合所得，按领取方式单独计税）"),
        .Inputs = {{"income",
                    QS_TR_NOOP("UAnnuity2019Calculator", "领取金额"),
                    QS_TR_NOOP("UAnnuity2019Calculator", "本次领取的年金金额"),
                    TInputKind::Amount,
                    {"amount", "annuity", QS_TR_NOOP("UAnnuity2019Calculator", "年金"),
                     QS_TR_NOOP("UAnnuity2019Calculator", "领取额")}},
                   {"mode",
                    QS_TR_NOOP("UAnnuity2019Calculator", "领取方式"),
                    QS_TR_NOOP("UAnnuity2019Calculator", "领取方式，默认按月领取"),
                    TInputKind::Choice,
                    {"method", QS_TR_NOOP("UAnnuity2019Calculator", "方式")},
                    ModeItems()},
                   {"deductible",
                    QS_TR_NOOP("UAnnuity2019Calculator", "可扣除的已纳税缴费"),
                    QS_TR_NOOP("UAnnuity2019Calculator", "2014年前缴付的年金个人缴费中已缴纳个人所得税的部分（可选）"),
                    TInputKind::Amount,
                    {"taxed_contributions", QS_TR_NOOP("UAnnuity2019Calculator", "已纳税缴费")}},
                   TaxYearInput()},
        .Outputs = {{"taxable_income", QS_TR_NOOP("UAnnuity2019Calculator", "应纳税所得额")},
                    {"rate", QS_TR_NOOP("UAnnuity2019Calculator", "适用税率")},
                    {"deduct", QS_TR_NOOP("UAnnuity2019Calculator", "速算扣除数")},
                    {"tax", QS_TR_NOOP("UAnnuity2019Calculator", "应纳税额")},
                    {"income_after_tax", QS_TR_NOOP("UAnnuity2019Calculator", "税后收入")}},
        .Entries = {{QS_TR_NOOP("UAnnuity2019Calculator", "由领取金额计算"), {Income, Mode, Deductible, Year}}},
        .Example = "annuity-2019 --income 9000 --mode quarterly",
        .Run = Run};
    return calculator;
}
