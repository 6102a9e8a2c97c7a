// UCharts: the curves a page's chart draws, computed by running its calculator over a range of
// amounts around the one entered, with the blind zones and marks the rules give, or, for the year
// planner, its months as the calculator withholds them. No drawing here:
// a chart window shows what these return.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/UCalculator.h"

struct TChartPoint
{
    double X = 0;
    double Y = 0;
};

enum class TSeriesKind {
    Line,
    Bars, // one bar per point, the X values naming the categories (months 1 to 12)
};

struct TChartSeries
{
    std::string Name = {};
    TSeriesKind Kind = TSeriesKind::Line;
    bool RightAxis = false; // drawn against the second axis, in per cent (0.2 is 20%)
    std::vector<TChartPoint> Points = {};
};

// A shaded stretch of the X axis (a blind zone): bonuses above From up to and including To.
struct TChartBand
{
    double From = 0;
    double To = 0;
};

// A marked amount: a vertical line with its label.
struct TChartMark
{
    std::string Label = {};
    double X = 0;
};

struct TChartData
{
    std::string Title = {};
    std::string XTitle = {};
    std::string YTitle = {};
    std::string RightTitle = {}; // empty: no second axis
    std::string BandName = {};   // the legend's name of the bands
    bool LeftFromZero = true;    // the left axis starts at 0; else it spans the values only
    // The X axis's range, at round amounts, when the data gives one (the range the curves were
    // run over); else the axis spans the points.
    std::optional<double> XFrom = {};
    std::optional<double> XTo = {};
    // The names of the bars' categories, one per point of a bar series in order ("1月"); empty:
    // the X values themselves.
    std::vector<std::string> Categories = {};
    std::vector<TChartSeries> Series = {};
    std::vector<TChartBand> Bands = {};
    std::vector<TChartMark> Marks = {};
};

// Whether the calculator has a chart.
bool HasChart(const TCalculator& calculator);

// The chart of a run: `texts` are the inputs as the page shows them after it (a reverse run's
// income written back), aligned with the calculator's inputs. Nothing when the calculator has no
// chart or the texts do not calculate.
std::optional<TChartData> MakeChart(const TCalculator& calculator, TInputTexts texts);

// Reads a result's text as a number: "1234.50" as 1234.5, "20%" as 0.2; nothing for words.
std::optional<double> ChartValue(std::string_view text);
