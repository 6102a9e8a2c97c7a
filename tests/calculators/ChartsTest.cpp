// The charts' data: the bonus curve against the blind zones the rules give, and the wage curves'
// rates stepping at the table's bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculators/UCalculators.h"
#include "calculators/UCharts.h"
#include "calculators/USalary2019Calculator.h"
#include "calculators/USalaryCalculator.h"
#include "calculators/UYearAward2019Calculator.h"
#include "calculators/UYearAwardCalculator.h"
#include "calculators/UYearPlan2019Calculator.h"
#include "rules/UYearAward2019Manager.h"
#include "rules/UYearAwardManager.h"

namespace {

std::optional<TChartData> Chart(const TCalculator& calculator, const std::vector<std::string_view>& texts)
{
    return MakeChart(calculator, texts);
}

const TChartMark* FindMark(const TChartData& chart, const std::string& prefix)
{
    for (const TChartMark& mark : chart.Marks)
        if (mark.Label.rfind(prefix, 0) == 0) return &mark;
    return nullptr;
}

struct BonusCase
{
    const char* Name;
    bool CurrentLaw;
    std::vector<std::string_view> Texts;
    double Award;
    double Advice; // 0: the bonus lies in no blind zone
};

class BonusChart : public ::testing::TestWithParam<BonusCase>
{
};

// The after-tax bonus falls below what a smaller bonus keeps inside each shaded zone and nowhere
// else; the zones are the rules' own, whole, and the bonus and the advice are marked.
TEST_P(BonusChart, CurveFallsInsideTheZonesOnly)
{
    const BonusCase& c = GetParam();
    const std::optional<TChartData> chart =
        Chart(c.CurrentLaw ? YearAward2019Calculator() : YearAwardCalculator(), c.Texts);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->Series.size(), 1u);
    const std::vector<TChartPoint>& curve = chart->Series[0].Points;
    ASSERT_GT(curve.size(), 100u);
    const double first = curve.front().X, last = curve.back().X;
    EXPECT_LE(first, c.Award);
    EXPECT_GE(last, c.Award);
    // The axis spans the curve's range, which starts and ends on it (a bonus above 0 only).
    ASSERT_TRUE(chart->XFrom && chart->XTo);
    EXPECT_NEAR(first, std::max(*chart->XFrom, 0.01), 1e-9);
    EXPECT_NEAR(last, *chart->XTo, 1e-9);

    std::vector<TBlindZone> zones;
    if (c.CurrentLaw) {
        const auto all = TYearAward2019Manager().BlindZones();
        zones.assign(all.begin(), all.end());
    } else {
        const auto all = TYearAwardManager().GetBonusBlindZones(c.Texts[3] == "1", std::stod(std::string(c.Texts[1])),
                                                                std::stod(std::string(c.Texts[2])));
        zones.assign(all.begin(), all.end());
    }
    std::vector<TChartBand> expected;
    for (const TBlindZone& zone : zones)
        if (zone.Upper > first && zone.Lower < last) expected.push_back({zone.Lower, zone.Upper});
    ASSERT_EQ(chart->Bands.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_DOUBLE_EQ(chart->Bands[k].From, expected[k].From);
        EXPECT_DOUBLE_EQ(chart->Bands[k].To, expected[k].To);
        // Shown whole, with the drop drawn where it lies: on the zone's lower end and a cent above.
        EXPECT_LE(first, expected[k].From);
        EXPECT_GE(last, expected[k].To);
        int atDrop = 0;
        for (const TChartPoint& point : curve)
            atDrop +=
                std::fabs(point.X - expected[k].From) < 1e-6 || std::fabs(point.X - expected[k].From - 0.01) < 1e-6;
        EXPECT_EQ(atDrop, 2) << "zone " << k;
    }

    double best = -1;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const TChartPoint& point = curve[i];
        ASSERT_TRUE(std::isfinite(point.Y));
        if (i > 0) {
            ASSERT_GT(point.X, curve[i - 1].X);
        }
        bool inside = false, onEdge = false;
        for (const TChartBand& band : chart->Bands) {
            inside = inside || (band.From < point.X && point.X < band.To - 0.005);
            onEdge = onEdge || std::fabs(point.X - band.To) < 0.015;
        }
        if (i > 0 && inside) {
            EXPECT_LT(point.Y, best - 0.005) << "bonus " << point.X << " keeps as much as a smaller one";
        } else if (i > 0 && !onEdge) {
            EXPECT_GE(point.Y, best - 1e-9) << "bonus " << point.X << " keeps less than a smaller one";
        }
        best = std::max(best, point.Y);
    }

    const TChartMark* entered = FindMark(*chart, "当前");
    ASSERT_TRUE(entered);
    EXPECT_DOUBLE_EQ(entered->X, c.Award);
    const TChartMark* advice = FindMark(*chart, "建议");
    if (c.Advice == 0) {
        EXPECT_FALSE(advice);
    } else {
        ASSERT_TRUE(advice);
        EXPECT_DOUBLE_EQ(advice->X, c.Advice);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laws, BonusChart,
    ::testing::Values(BonusCase{"Law2011InFirstZone", false, {"18500", "5000", "0", "0"}, 18500, 18000},
                      // The month's salary 500 short of the start point moves every zone up by 500.
                      BonusCase{
                          "Law2011ShortfallMovesZones", false, {"19000.00", "3000.00", "0.00", "0"}, 19000, 18500},
                      BonusCase{"Law2011ForeignShortfall", false, {"55000", "4000", "0", "1"}, 55000, 54800},
                      BonusCase{"Law2011TopZones", false, {"1000000", "8000", "1000", "0"}, 1000000, 960000},
                      BonusCase{"CurrentLawInFirstZone", true, {"36001", "", "", "", "", "2024"}, 36001, 36000},
                      BonusCase{"CurrentLawNearAZone", true, {"50000.00", "200000", "", "", "", "2024"}, 50000, 0},
                      BonusCase{"CurrentLawAtAZoneTop", true, {"160500", "", "", "", "", "2024"}, 160500, 144000},
                      BonusCase{"CurrentLawSmall", true, {"2000", "", "", "", "", "2024"}, 2000, 0}),
    [](const auto& p) { return std::string(p.param.Name); });

struct WageCase
{
    const char* Name;
    const TCalculator& (*Calculator)();
    std::vector<std::string_view> Texts;
    double Income;
    double Periods; // the tax drawn is of this many months of the income
    double Start;   // the lowest income drawn: below the contributions nothing is left
    // Where the marginal rate steps up (the first cent at the new rate) and the rates it takes.
    std::vector<double> Steps;
    std::vector<double> Rates;
};

class WageChart : public ::testing::TestWithParam<WageCase>
{
};

TEST_P(WageChart, RatesStepAtTheBoundsAndTheAverageStaysBelow)
{
    const WageCase& c = GetParam();
    const std::optional<TChartData> chart = Chart(c.Calculator(), c.Texts);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->Series.size(), 4u);
    const auto& tax = chart->Series[0].Points;
    const auto& afterTax = chart->Series[1].Points;
    const auto& marginal = chart->Series[2].Points;
    const auto& average = chart->Series[3].Points;
    EXPECT_FALSE(chart->Series[0].RightAxis || chart->Series[1].RightAxis);
    EXPECT_TRUE(chart->Series[2].RightAxis && chart->Series[3].RightAxis);
    EXPECT_FALSE(chart->RightTitle.empty());
    ASSERT_EQ(marginal.size(), tax.size());
    ASSERT_EQ(afterTax.size(), tax.size());
    // From the start, within one of the 300 steps across the range.
    EXPECT_NEAR(tax.front().X, c.Start, tax.back().X / 300);
    for (const TChartPoint& point : afterTax) EXPECT_GE(point.Y, 0) << point.X;
    EXPECT_GE(tax.back().X, 2 * c.Income);

    std::vector<double> steps, rates;
    for (std::size_t i = 1; i < marginal.size(); ++i) {
        // The tax has no jumps: one more yuan costs at most the top rate of it, each month's tax in cents.
        EXPECT_LE(tax[i].Y - tax[i - 1].Y, 0.45 * c.Periods * (tax[i].X - tax[i - 1].X) + 0.01 * c.Periods) << tax[i].X;
        EXPECT_GE(tax[i].Y, tax[i - 1].Y - 1e-9);
        // Rising but for the cent the tax is rounded to.
        EXPECT_GE(average[i].Y, average[i - 1].Y - 0.015 / average[i].X) << average[i].X;
        EXPECT_LE(average[i].Y, marginal[i].Y + 1e-9) << average[i].X;
        if (marginal[i].Y != marginal[i - 1].Y) {
            // Found to the cent: the two sides of a step are one cent apart.
            EXPECT_NEAR(marginal[i].X - marginal[i - 1].X, 0.01, 1e-6);
            steps.push_back(marginal[i].X);
            rates.push_back(marginal[i].Y);
        }
    }
    ASSERT_EQ(steps.size(), c.Steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_NEAR(steps[k], c.Steps[k], 1e-6);
        EXPECT_NEAR(rates[k], c.Rates[k], 1e-9);
    }
    ASSERT_EQ(chart->Marks.size(), 1u);
    EXPECT_DOUBLE_EQ(chart->Marks[0].X, c.Income);
}

INSTANTIATE_TEST_SUITE_P(
    Laws, WageChart,
    ::testing::Values(
        // Start point 3500 and 1000 of contributions: taxed from 4500.01, the levels' bounds above it.
        WageCase{"Law2011",
                 SalaryCalculator,
                 {"10000.00", "1000.00", "0", "545.00", "8455.00"},
                 10000,
                 1,
                 0.01,
                 {4500.01, 6000.01, 9000.01, 13500.01},
                 {0.03, 0.10, 0.20, 0.25}},
        // The year at this wage: 60000 and twelve months of 1000 deducted, then the annual table.
        WageCase{"CurrentLaw",
                 Salary2019Calculator,
                 {"3", "10000", "1000", "", "", "", "", "", "", "", "", "", "", "", "", "2024"},
                 10000,
                 12,
                 1000,
                 {6000.01, 9000.01, 18000.01},
                 {0.03, 0.10, 0.20}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(Charts, OnlyTheBonusAndWagePagesAndOnlyOnAmountsThatCalculate)
{
    int charted = 0;
    for (const TCalculator* calculator : Calculators()) charted += HasChart(*calculator);
    EXPECT_EQ(charted, 5);
    EXPECT_FALSE(Chart(SalaryCalculator(), {"abc", "0", "0", "", ""}));
    EXPECT_FALSE(Chart(SalaryCalculator(), {"0", "0", "0", "", ""}));
    EXPECT_FALSE(Chart(SalaryCalculator(), {"10000"}));
    EXPECT_FALSE(Chart(SalaryOldCalculator(), {"10000", "0", "0"}));
}

struct PlanCase
{
    const char* Name;
    int JoinMonth;
    std::vector<double> Tax;   // each month's withholding, January first
    std::vector<double> Rates; // the cumulative method's rate of each month; 0: none drawn
};

class YearPlanChart : public ::testing::TestWithParam<PlanCase>
{
};

// 10000 a month from the month of joining, 5000 deducted a month: the cumulative taxable income
// passes 36000 in the eighth month of work, where the month's withholding jumps with the rate.
TEST_P(YearPlanChart, MonthsAsBarsAndTheCumulativeRateAsALine)
{
    using namespace YearPlan2019;
    const PlanCase& c = GetParam();
    std::vector<std::string> texts(Year + 1);
    texts[JoinMonth] = std::to_string(c.JoinMonth);
    for (int month = c.JoinMonth; month <= 12; ++month) texts[Cell(month, CellIncome)] = "10000";
    texts[Year] = "2024";
    const std::optional<TChartData> chart = Chart(YearPlan2019Calculator(), {texts.begin(), texts.end()});
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->Series.size(), 3u);
    const TChartSeries& bars = chart->Series[0];
    const TChartSeries& rate = chart->Series[1];
    const TChartSeries& average = chart->Series[2];
    EXPECT_EQ(bars.Kind, TSeriesKind::Bars);
    EXPECT_FALSE(bars.RightAxis);
    EXPECT_TRUE(rate.Kind == TSeriesKind::Line && rate.RightAxis && average.RightAxis);
    ASSERT_EQ(chart->Categories.size(), 12u);
    EXPECT_EQ(chart->Categories.front(), "1月");
    EXPECT_EQ(chart->Categories.back(), "12月");
    ASSERT_EQ(bars.Points.size(), 12u);
    ASSERT_EQ(rate.Points.size(), 12u);
    ASSERT_EQ(average.Points.size(), 12u);
    double taxSoFar = 0, incomeSoFar = 0;
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_DOUBLE_EQ(bars.Points[k].X, static_cast<double>(k + 1));
        EXPECT_NEAR(bars.Points[k].Y, c.Tax[k], 0.005) << "month " << k + 1;
        if (c.Rates[k] == 0) {
            EXPECT_TRUE(std::isnan(rate.Points[k].Y) && std::isnan(average.Points[k].Y)) << "month " << k + 1;
            continue;
        }
        EXPECT_NEAR(rate.Points[k].Y, c.Rates[k], 1e-9) << "month " << k + 1;
        taxSoFar += c.Tax[k];
        incomeSoFar += 10000;
        EXPECT_NEAR(average.Points[k].Y, taxSoFar / incomeSoFar, 1e-9) << "month " << k + 1;
    }
    EXPECT_TRUE(chart->Marks.empty() && chart->Bands.empty());
}

INSTANTIATE_TEST_SUITE_P(Months, YearPlanChart,
                         ::testing::Values(PlanCase{"WholeYear",
                                                    1,
                                                    {150, 150, 150, 150, 150, 150, 150, 430, 500, 500, 500, 500},
                                                    {0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.10, 0.10, 0.10, 0.10,
                                                     0.10}},
                                           PlanCase{"JoinedInApril",
                                                    4,
                                                    {0, 0, 0, 150, 150, 150, 150, 150, 150, 150, 430, 500},
                                                    {0, 0, 0, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.10, 0.10}}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(Charts, YearPlanThatDoesNotCalculateHasNone)
{
    std::vector<std::string> texts(YearPlan2019::Year + 1);
    texts[YearPlan2019::Cell(1, YearPlan2019::CellIncome)] = "12a";
    EXPECT_FALSE(Chart(YearPlan2019Calculator(), {texts.begin(), texts.end()}));
}

TEST(Charts, ResultTextsReadAsNumbers)
{
    EXPECT_EQ(ChartValue("1234.50"), 1234.5);
    EXPECT_EQ(ChartValue(" -3.00 "), -3.0);
    EXPECT_NEAR(*ChartValue("20%"), 0.2, 1e-12);
    EXPECT_NEAR(*ChartValue("3.5%"), 0.035, 1e-12);
    EXPECT_FALSE(ChartValue(""));
    EXPECT_FALSE(ChartValue("%"));
    EXPECT_FALSE(ChartValue("国内人士"));
}

} // namespace
