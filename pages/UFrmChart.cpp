// UFrmChart: the chart window: the data drawn with Qt Charts, saved as PNG or SVG.
#include "pages/UFrmChart.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/UDesktop.h"
#include "core/UTranslation.h"
#include "pages/UPageTools.h"

namespace {

// Curves in colours that stay apart in print and for most colour-blind readers.
const QColor SeriesColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                QColor(0x94, 0x67, 0xbd), QColor(0xff, 0x7f, 0x0e)};
const QColor MarkColours[] = {QColor(0x20, 0x20, 0x20), QColor(0xd6, 0x27, 0x28)};
const QColor BandColour(0xff, 0x9f, 0x1a, 80);

struct TRange
{
    double Min = 0;
    double Max = 0;
    bool Any = false;
    void Take(double value)
    {
        if (!std::isfinite(value)) return;
        Min = Any ? std::min(Min, value) : value;
        Max = Any ? std::max(Max, value) : value;
        Any = true;
    }
};

// 1, 2 or 5 times a power of ten, at least `rough`.
double RoundStep(double rough)
{
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    return rough <= power ? power : rough <= 2 * power ? 2 * power : rough <= 5 * power ? 5 * power : 10 * power;
}

// A value axis across the data, from 0 (or below, for a negative value) when asked, with round
// numbers at both ends.
QValueAxis* ValueAxis(const TRange& range, const QString& title, const QString& format, bool fromZero = true)
{
    auto* axis = new QValueAxis;
    const double lowest = range.Any ? range.Min : 0.0;
    const double low = fromZero ? std::min(0.0, lowest) : lowest;
    // Room above the highest value, so a line along it stays clear of the frame.
    double high = range.Any ? range.Max + (range.Max - low) * 0.04 : 1;
    if (high <= low) high = low + 1;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    axis->setTitleText(title);
    axis->setLabelFormat(format);
    return axis;
}

} // namespace

TFrmChart::TFrmChart(QWidget* owner, const QString& pageTitle) : QWidget(owner, Qt::Window), PageTitle(pageTitle)
{
    setObjectName(QStringLiteral("TFrmChart"));
    setWindowTitle(QString::fromUtf8(FillIn(QS_TR("UFrmChart", "图表 - %1"), {pageTitle.toStdString()})));
    resize(820, 560);
    View = new QChartView(this);
    View->setObjectName(QStringLiteral("ChartView"));
    View->setRenderHint(QPainter::Antialiasing);
    BtnSaveChart = new QPushButton(QString::fromUtf8(QS_TR("UFrmChart", "保存图片…")), this);
    BtnSaveChart->setObjectName(QStringLiteral("BtnSaveChart"));
    BtnSaveChart->setToolTip(QString::fromUtf8(QS_TR("UFrmChart", "保存为PNG图片或SVG矢量图")));
    BtnClose = new QPushButton(QString::fromUtf8(QS_TR("UFrmChart", "关闭")), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnSaveChart);
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(View, 1);
    layout->addLayout(buttons);
    connect(BtnSaveChart, &QPushButton::clicked, this, &TFrmChart::BtnSaveChartClick);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
}

QChart* TFrmChart::Chart() const { return View->chart(); }

void TFrmChart::ShowChart(const TChartData& data)
{
    auto* chart = new QChart;
    chart->setTitle(QString::fromStdString(data.Title));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    const auto hasBars = std::any_of(data.Series.begin(), data.Series.end(),
                                     [](const TChartSeries& series) { return series.Kind == TSeriesKind::Bars; });
    TRange xRange, left, right;
    for (const TChartSeries& series : data.Series)
        for (const TChartPoint& point : series.Points) {
            xRange.Take(point.X);
            (series.RightAxis ? right : left).Take(series.RightAxis ? point.Y * 100 : point.Y);
        }
    QAbstractAxis* xAxis = nullptr;
    // Bars stand on categories, the X values of the first bar series; lines beside them take
    // the category's index as X.
    std::vector<double> categories;
    if (hasBars) {
        auto* axis = new QBarCategoryAxis;
        for (const TChartSeries& series : data.Series)
            if (series.Kind == TSeriesKind::Bars) {
                for (const TChartPoint& point : series.Points) {
                    const std::size_t at = categories.size();
                    categories.push_back(point.X);
                    axis->append(at < data.Categories.size() ? QString::fromStdString(data.Categories[at])
                                                             : QString::number(point.X, 'g', 15));
                }
                break;
            }
        xAxis = axis;
    } else {
        auto* axis = new QValueAxis;
        axis->setLabelFormat(QStringLiteral("%.0f"));
        if (data.XFrom && data.XTo && *data.XTo > *data.XFrom) {
            // The range the curves were run over, from its first amount: ticks at a round step
            // inside it, so the axis neither starts short of the curve nor cuts it.
            axis->setRange(*data.XFrom, *data.XTo);
            const double step = RoundStep((*data.XTo - *data.XFrom) / 8);
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(std::ceil(*data.XFrom / step) * step);
            axis->setTickInterval(step);
        } else {
            axis->setRange(xRange.Any ? xRange.Min : 0, xRange.Any && xRange.Max > xRange.Min ? xRange.Max : 1);
            axis->applyNiceNumbers();
        }
        xAxis = axis;
    }
    xAxis->setTitleText(QString::fromStdString(data.XTitle));
    QValueAxis* yAxis = ValueAxis(left, QString::fromStdString(data.YTitle), QStringLiteral("%.0f"), data.LeftFromZero);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    QValueAxis* rightAxis = nullptr;
    if (!data.RightTitle.empty()) {
        rightAxis = ValueAxis(right, QString::fromStdString(data.RightTitle), QStringLiteral("%.0f%%"));
        chart->addAxis(rightAxis, Qt::AlignRight);
    }
    const auto attach = [&](QAbstractSeries* series, bool onRight) {
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(onRight && rightAxis ? rightAxis : yAxis);
    };
    const auto xOf = [&](double x) {
        if (!hasBars) return x;
        const auto at = std::find(categories.begin(), categories.end(), x);
        return static_cast<double>(at - categories.begin());
    };

    // Zones first, so the curves are drawn over them; one legend entry names them all.
    bool bandNamed = false;
    for (const TChartBand& band : data.Bands) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(xOf(band.From), yAxis->max());
        upper->append(xOf(band.To), yAxis->max());
        lower->append(xOf(band.From), yAxis->min());
        lower->append(xOf(band.To), yAxis->min());
        auto* area = new QAreaSeries(upper, lower);
        area->setName(QString::fromStdString(data.BandName));
        area->setBrush(BandColour);
        area->setPen(Qt::NoPen);
        attach(area, false);
        // The chart owns the area once added; the area never owns the lines it spans.
        upper->setParent(area);
        lower->setParent(area);
        if (bandNamed)
            for (QLegendMarker* marker : chart->legend()->markers(area)) marker->setVisible(false);
        bandNamed = true;
    }
    int colour = 0, rightSeries = 0;
    for (const TChartSeries& series : data.Series) {
        const QColor shade = SeriesColours[colour++ % std::size(SeriesColours)];
        if (series.Kind == TSeriesKind::Bars) {
            auto* set = new QBarSet(QString::fromStdString(series.Name));
            set->setColor(shade);
            set->setLabelColor(QColor(0x20, 0x20, 0x20));
            for (const TChartPoint& point : series.Points) *set << (series.RightAxis ? point.Y * 100 : point.Y);
            auto* bars = new QBarSeries;
            bars->append(set);
            // Each bar's amount above it: the months read at a glance.
            bars->setLabelsVisible(true);
            bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
            bars->setLabelsFormat(QStringLiteral("@value"));
            bars->setLabelsPrecision(12);
            attach(bars, series.RightAxis);
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(series.Name));
        QPen pen(shade, 2);
        // Rates beside amounts: the second rate dashed, so the two read apart where they meet.
        if (series.RightAxis && rightSeries++ > 0) pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        for (const TChartPoint& point : series.Points)
            if (std::isfinite(point.Y)) line->append(xOf(point.X), series.RightAxis ? point.Y * 100 : point.Y);
        attach(line, series.RightAxis);
    }
    int markColour = 0;
    for (const TChartMark& mark : data.Marks) {
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(mark.Label));
        QPen pen(MarkColours[markColour++ % std::size(MarkColours)], 1.5);
        pen.setStyle(markColour == 1 ? Qt::DashLine : Qt::DashDotLine);
        line->setPen(pen);
        line->append(xOf(mark.X), yAxis->min());
        line->append(xOf(mark.X), yAxis->max());
        attach(line, false);
    }
    QChart* previous = View->chart();
    View->setChart(chart);
    // The view gives up the chart it showed without deleting it; an empty view's own goes too.
    delete previous;
}

bool TFrmChart::SaveImage(const QString& path) const
{
    const QRect shown = View->viewport()->rect();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(shown.size());
        svg.setViewBox(shown);
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        View->render(&painter, QRectF(shown), shown);
        return painter.end();
    }
    // Twice the window's pixels, so the picture stays sharp in a document or on a fine screen.
    QImage image(shown.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    // In the view's own units: the picture's pixel ratio doubles them.
    View->render(&painter, QRectF(shown), shown);
    painter.end();
    return image.save(path, "PNG");
}

void TFrmChart::BtnSaveChartClick()
{
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                                  .filePath(PageTitle + QString::fromUtf8(QS_TR("UFrmChart", "-图表.png")));
    QString path = Desktop().AskSaveFile(QString::fromUtf8(QS_TR("UFrmChart", "保存图表")), suggested,
                                         QString::fromUtf8(QS_TR("UFrmChart", "PNG 图片 (*.png);;SVG 矢量图 (*.svg)")));
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!SaveImage(path)) SayCannotWrite(path);
}
