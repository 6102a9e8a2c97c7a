// UCharts: curves of the bonus and wage pages and the year planner's months, run through their calculators.
#include "calculators/UCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

#include "calculators/USalary2019Calculator.h"
#include "calculators/USalaryCalculator.h"
#include "calculators/UYearAward2019Calculator.h"
#include "calculators/UYearAwardCalculator.h"
#include "calculators/UYearPlan2019Calculator.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UYearAward2019Manager.h"
#include "rules/UYearAwardManager.h"

namespace {

// Evenly spaced amounts across a range; the breaks of the rates are found to the cent besides.
constexpr int Samples = 300;

// The calculator run again and again, one input set to each amount in turn.
class TSweep
{
public:
    TSweep(const TCalculator& calculator, TInputTexts texts, std::size_t varied)
        : Calculator(calculator), Texts(texts.begin(), texts.end()), Varied(varied)
    {
    }

    void Set(std::size_t input, std::string text) { Texts[input] = std::move(text); }

    // The run at `cents`, or nothing when it is refused.
    const TCalcResult* At(int64_t cents)
    {
        Texts[Varied] = FormatMoney(static_cast<double>(cents) / 100);
        const std::vector<std::string_view> views(Texts.begin(), Texts.end());
        Calculator.Run(0, views, Result);
        return Result.Refused() ? nullptr : &Result;
    }

private:
    const TCalculator& Calculator;
    std::vector<std::string> Texts;
    std::size_t Varied;
    TCalcResult Result;
};

int64_t ToCents(double value) { return std::llround(value * 100); }

// A range widened to round numbers, 1, 2 or 5 times a power of ten apart, about six steps across,
// so an axis's labels read as amounts a user would pick.
std::pair<double, double> RoundRange(double low, double high)
{
    const double rough = (high - low) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough <= power       ? power
                        : rough <= 2 * power ? 2 * power
                        : rough <= 5 * power ? 5 * power
                                             : 10 * power;
    return {std::max(0.0, std::floor(low / step) * step), std::ceil(high / step) * step};
}

double Number(const TCalcResult& result, std::size_t output)
{
    return ChartValue(result.Value(output)).value_or(std::nan(""));
}

// The amounts, in cents, a curve is drawn through: evenly spaced from `from` to `to`, and on both
// sides of every cent where the output `level` (a rate) changes, so a step or a jump is drawn
// where it lies and not across the space between two samples.
std::vector<int64_t> CurveAmounts(TSweep& sweep, int64_t from, int64_t to, std::size_t level)
{
    std::set<int64_t> amounts;
    const auto levelAt = [&](int64_t cents) {
        const TCalcResult* run = sweep.At(cents);
        return run ? run->Value(level) : std::string();
    };
    // A rate rises with the amount, so each change between two amounts is found by halving.
    const auto refine = [&](auto& self, int64_t low, const std::string& lowLevel, int64_t high,
                            const std::string& highLevel) -> void {
        if (lowLevel == highLevel) return;
        if (high - low <= 1) {
            amounts.insert(low);
            amounts.insert(high);
            return;
        }
        const int64_t middle = low + (high - low) / 2;
        const std::string middleLevel = levelAt(middle);
        self(self, low, lowLevel, middle, middleLevel);
        self(self, middle, middleLevel, high, highLevel);
    };
    int64_t previous = from;
    std::string previousLevel = levelAt(from);
    amounts.insert(from);
    for (int k = 1; k <= Samples; ++k) {
        const int64_t amount = from + (to - from) * k / Samples;
        if (amount <= previous) continue;
        const std::string amountLevel = levelAt(amount);
        refine(refine, previous, previousLevel, amount, amountLevel);
        amounts.insert(amount);
        previous = amount;
        previousLevel = amountLevel;
    }
    return {amounts.begin(), amounts.end()};
}

std::optional<double> Entered(TInputTexts texts, std::size_t input)
{
    const std::optional<double> value = ParseMoney(texts[input]);
    if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
    return value;
}

// The bonus curve: after tax against the bonus, over a range around the bonus entered that takes
// in every blind zone it touches whole.
TChartData BonusChart(TSweep& sweep, double award, std::span<const TBlindZone> zones, std::size_t afterTax,
                      std::size_t rate, const char* law, std::optional<double> advice)
{
    const double span = std::max(award * 0.3, 6000.0);
    double low = std::max(0.01, award - span);
    double high = award + span;
    for (bool widened = true; widened;) {
        widened = false;
        for (const TBlindZone& zone : zones) {
            if (zone.Upper <= low || zone.Lower >= high) continue;
            const double margin = (zone.Upper - zone.Lower) * 0.25;
            if (zone.Lower - margin < low && low > 0.01) low = std::max(0.01, zone.Lower - margin), widened = true;
            if (zone.Upper + margin > high) high = zone.Upper + margin, widened = true;
        }
    }
    std::tie(low, high) = RoundRange(low, high);
    TChartData chart;
    chart.XFrom = low;
    chart.XTo = high;
    // The calculator takes a bonus above 0 only.
    low = std::max(low, 0.01);
    chart.Title = FillIn(QS_TR("UCharts", "税后年终奖随年终奖金额的变化（%1）"), {Tr(law)});
    chart.XTitle = QS_TR("UCharts", "年终奖金额（元）");
    chart.YTitle = QS_TR("UCharts", "税后年终奖（元）");
    chart.BandName = QS_TR("UCharts", "盲区：多发反而税后更少");
    // The drop at a zone is a few per cent of the bonus: an axis from 0 would flatten it.
    chart.LeftFromZero = false;
    TChartSeries curve{.Name = QS_TR("UCharts", "税后年终奖")};
    for (const int64_t cents : CurveAmounts(sweep, ToCents(low), ToCents(high), rate))
        if (const TCalcResult* run = sweep.At(cents))
            curve.Points.push_back({static_cast<double>(cents) / 100, Number(*run, afterTax)});
    chart.Series.push_back(std::move(curve));
    for (const TBlindZone& zone : zones)
        if (zone.Upper > low && zone.Lower < high) chart.Bands.push_back({zone.Lower, zone.Upper});
    chart.Marks.push_back({FillIn(QS_TR("UCharts", "当前 %1"), {FormatMoney(award)}), award});
    if (advice) chart.Marks.push_back({FillIn(QS_TR("UCharts", "建议 %1"), {FormatMoney(*advice)}), *advice});
    return chart;
}

std::optional<TChartData> YearAwardChart(TInputTexts texts)
{
    using namespace YearAward;
    const TCalculator& calculator = YearAwardCalculator();
    TCalcResult scratch;
    TCalcReader read(calculator, texts, scratch);
    const auto award = read.Amount(Award, YearAwardCheck);
    const auto income = award ? read.Amount(Income, OptionalNotBelowZero) : std::nullopt;
    const auto golds = income ? read.Amount(Golds, OptionalNotBelowZero) : std::nullopt;
    const auto isForeign = golds ? read.Flag(Foreign) : std::nullopt;
    if (!isForeign || !Entered(texts, Award)) return std::nullopt;
    const auto zones = TYearAwardManager().GetBonusBlindZones(*isForeign, *income, *golds);
    std::optional<double> advice;
    for (const TBlindZone& zone : zones)
        if (zone.Lower < *award && *award <= zone.Upper) advice = zone.Lower;
    TSweep sweep(calculator, texts, Award);
    return BonusChart(sweep, *award, zones, IncomeAfterTax, Rate, QS_TR_NOOP("UCharts", "2011年税法"), advice);
}

std::optional<TChartData> YearAward2019Chart(TInputTexts texts)
{
    const std::optional<double> award = Entered(texts, YearAward2019::YearAward);
    if (!award) return std::nullopt;
    const TYearAward2019Manager manager;
    const TYearAward2019Info info = manager.Calc(*award, 0, 0, 0, 0);
    std::optional<double> advice;
    if (info.BlindZone >= 0) advice = info.SuggestedBonus;
    TSweep sweep(YearAward2019Calculator(), texts, YearAward2019::YearAward);
    return BonusChart(sweep, *award, manager.BlindZones(), YearAward2019::IncomeAfterTax, YearAward2019::Rate,
                      QS_TR_NOOP("UCharts", "现行税法，单独计税"), advice);
}

// The outputs a wage curve reads.
struct TWageOutputs
{
    std::size_t Tax, AfterTax, Rate, Taxable;
    double Periods; // the tax is of this many times the income on the X axis (12: a year of months)
};

TChartData WageChart(TSweep& sweep, double income, const TWageOutputs& out)
{
    const double high = RoundRange(0, std::max(income * 2, income + 10000)).second;
    TChartSeries tax{.Name = QS_TR("UCharts", "应纳税额")};
    TChartSeries afterTax{.Name = QS_TR("UCharts", "税后收入")};
    TChartSeries marginal{.Name = QS_TR("UCharts", "边际税率"), .RightAxis = true};
    TChartSeries average{.Name = QS_TR("UCharts", "平均税率"), .RightAxis = true};
    for (const int64_t cents : CurveAmounts(sweep, 1, ToCents(high), out.Rate)) {
        const TCalcResult* run = sweep.At(cents);
        if (!run) continue;
        const double x = static_cast<double>(cents) / 100;
        // An income below the contributions it pays leaves less than nothing: not drawn.
        if (Number(*run, out.AfterTax) < 0) continue;
        const double taxValue = Number(*run, out.Tax);
        tax.Points.push_back({x, taxValue});
        afterTax.Points.push_back({x, Number(*run, out.AfterTax)});
        // An income with nothing taxable pays no rate on its next yuan, whatever level 0 says.
        marginal.Points.push_back({x, Number(*run, out.Taxable) > 0 ? Number(*run, out.Rate) : 0});
        average.Points.push_back({x, taxValue / (x * out.Periods)});
    }
    TChartData chart;
    chart.XFrom = 0;
    chart.XTo = high;
    chart.YTitle = QS_TR("UCharts", "金额（元）");
    chart.RightTitle = QS_TR("UCharts", "税率");
    chart.Series = {std::move(tax), std::move(afterTax), std::move(marginal), std::move(average)};
    return chart;
}

std::optional<TChartData> SalaryChart(TInputTexts texts)
{
    using namespace Salary;
    const std::optional<double> income = Entered(texts, Income);
    if (!income) return std::nullopt;
    TSweep sweep(SalaryCalculator(), texts, Income);
    if (!sweep.At(ToCents(*income))) return std::nullopt;
    TChartData chart = WageChart(sweep, *income, {TaxOut, IncomeAfterTax, Rate, TaxableIncome, 1});
    chart.Title = QS_TR("UCharts", "月薪的应纳税额、税后收入和税率（2011年税法）");
    chart.XTitle = QS_TR("UCharts", "收入金额（元/月）");
    chart.Marks.push_back({FillIn(QS_TR("UCharts", "收入金额 %1"), {FormatMoney(*income)}), *income});
    return chart;
}

std::optional<TChartData> Salary2019Chart(TInputTexts texts)
{
    using namespace Salary2019;
    const std::optional<double> income = Entered(texts, Income);
    if (!income) return std::nullopt;
    // December's cumulative figures are the year's: the whole year at this wage every month.
    TSweep sweep(Salary2019Calculator(), texts, Income);
    sweep.Set(Month, "12");
    if (!sweep.At(ToCents(*income))) return std::nullopt;
    TChartData chart = WageChart(sweep, *income, {YearTax, YearIncomeAfterTax, Rate, CumTaxableIncome, 12});
    chart.Series[0].Name = QS_TR("UCharts", "全年预扣税额");
    chart.Series[1].Name = QS_TR("UCharts", "全年税后工资");
    chart.Title = QS_TR("UCharts", "全年预扣税额、税后工资和税率（现行税法，每月工资相同）");
    chart.XTitle = QS_TR("UCharts", "本月工资（元/月）");
    chart.YTitle = QS_TR("UCharts", "全年合计（元）");
    chart.Marks.push_back({FillIn(QS_TR("UCharts", "本月工资 %1"), {FormatMoney(*income)}), *income});
    return chart;
}

// A column of the planner's table by its caption.
constexpr std::size_t PlanColumn(std::string_view caption)
{
    std::size_t column = 0;
    while (column < std::size(YearPlan2019::TableColumns) && YearPlan2019::TableColumns[column] != caption) ++column;
    return column;
}

// The planner's year: each month's withholding as a bar, and the rate the cumulative method
// applies to the taxable income so far and the average rate so far (the tax due over the income),
// from the month of joining on. Months before it withhold nothing and have no rate.
std::optional<TChartData> YearPlanChart(TInputTexts texts)
{
    constexpr std::size_t MonthColumn = PlanColumn(QS_TR_NOOP("UCharts", "月份")),
                          IncomeColumn = PlanColumn(QS_TR_NOOP("UCharts", "累计收入")),
                          RateColumn = PlanColumn(QS_TR_NOOP("UCharts", "预扣率")),
                          TaxDueColumn = PlanColumn(QS_TR_NOOP("UCharts", "累计应纳税额")),
                          TaxColumn = PlanColumn(QS_TR_NOOP("UCharts", "本月应预扣预缴税额"));
    static_assert(std::max({MonthColumn, IncomeColumn, RateColumn, TaxDueColumn, TaxColumn}) <
                  std::size(YearPlan2019::TableColumns));
    TCalcResult result;
    YearPlan2019Calculator().Run(0, texts, result);
    if (result.Refused() || result.Table.size() != YearPlan2019::Months) return std::nullopt;
    TChartData chart;
    chart.Title = QS_TR("UCharts", "各月预扣预缴税额和累计预扣率");
    chart.XTitle = QS_TR("UCharts", "月份");
    chart.YTitle = QS_TR("UCharts", "本月预扣预缴税额（元）");
    chart.RightTitle = QS_TR("UCharts", "税率");
    TChartSeries tax{.Name = QS_TR("UCharts", "本月预扣预缴税额"), .Kind = TSeriesKind::Bars};
    TChartSeries rate{.Name = QS_TR("UCharts", "累计预扣率"), .RightAxis = true};
    TChartSeries average{.Name = QS_TR("UCharts", "累计平均税率"), .RightAxis = true};
    for (std::size_t row = 0; row < result.Table.size(); ++row) {
        const std::vector<std::string>& cells = result.Table[row];
        const double month = static_cast<double>(row + 1);
        const auto cell = [&](std::size_t column) {
            return column < cells.size() ? ChartValue(cells[column]) : std::nullopt;
        };
        chart.Categories.push_back(row < std::size(MonthNames) ? std::string(Tr(MonthNames[row])) : std::string());
        tax.Points.push_back({month, cell(TaxColumn).value_or(0)});
        const std::optional<double> income = cell(IncomeColumn), due = cell(TaxDueColumn);
        rate.Points.push_back({month, cell(RateColumn).value_or(std::nan(""))});
        average.Points.push_back({month, income && due && *income > 0 ? *due / *income : std::nan("")});
    }
    chart.Series = {std::move(tax), std::move(rate), std::move(average)};
    return chart;
}

struct TChartMaker
{
    const TCalculator& (*Calculator)();
    std::optional<TChartData> (*Make)(TInputTexts texts);
};

const TChartMaker Makers[] = {{YearAwardCalculator, YearAwardChart},
                              {YearAward2019Calculator, YearAward2019Chart},
                              {SalaryCalculator, SalaryChart},
                              {Salary2019Calculator, Salary2019Chart},
                              {YearPlan2019Calculator, YearPlanChart}};

} // namespace

bool HasChart(const TCalculator& calculator)
{
    return std::any_of(std::begin(Makers), std::end(Makers),
                       [&](const TChartMaker& maker) { return &maker.Calculator() == &calculator; });
}

std::optional<TChartData> MakeChart(const TCalculator& calculator, TInputTexts texts)
{
    if (texts.size() != calculator.Inputs.size()) return std::nullopt;
    for (const TChartMaker& maker : Makers)
        if (&maker.Calculator() == &calculator) return maker.Make(texts);
    return std::nullopt;
}

std::optional<double> ChartValue(std::string_view text)
{
    std::string_view trimmed = TrimView(text);
    const bool percent = !trimmed.empty() && trimmed.back() == '%';
    if (percent) trimmed.remove_suffix(1);
    if (trimmed.empty()) return std::nullopt;
    const std::optional<long double> value = ParseNumber(trimmed);
    if (!value) return std::nullopt;
    return static_cast<double>(percent ? *value / 100 : *value);
}
