// UFrmChart: a window of its own that draws a chart's data (curves, bars, shaded zones, marked
// amounts) and saves it as PNG or SVG. Any page can open one with the data its calculator gives.
#pragma once

#include <QString>
#include <QWidget>

#include "calculators/UCharts.h"

class QChart;
class QChartView;
class QPushButton;

class TFrmChart : public QWidget
{
    Q_OBJECT

public:
    // A window owned by `owner` (closed with it), titled after the page it charts.
    TFrmChart(QWidget* owner, const QString& pageTitle);

    void ShowChart(const TChartData& data);
    // The chart as drawn, for saving and for checks of what it holds.
    QChart* Chart() const;
    // Saves as SVG when the name ends in .svg, else as PNG; false when the file cannot be written.
    bool SaveImage(const QString& path) const;

private:
    void BtnSaveChartClick();

    QChartView* View = nullptr;
    QPushButton* BtnSaveChart = nullptr;
    QPushButton* BtnClose = nullptr;
    QString PageTitle;
};
