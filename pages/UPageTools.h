// UPageTools: what every calculator page offers on its last result, from buttons at the right of
// its title bar: copy the results and the working (复制结果), print them (打印…) or export them as
// a one-page PDF (导出PDF…), and, on pages whose calculator has one, open its chart (图表).
#pragma once

#include <QString>
#include <optional>

#include "calculators/UCalcReport.h"

class QPagedPaintDevice;
class QWidget;
class TPage;

// Adds the buttons to the page's title bar once; a page with more than one calculator calls it
// for each, and the chart button shows when any of them has a chart.
void AttachPageTools(TPage* page);

// The report of what the page shows: its title and the last run of its calculators, while the
// page still shows that run's results; nothing before a run or once the page has been reset.
std::optional<TCalcReport> PageReport(const QWidget* page);

// Lays the report out on one page of the device (A4 for a PDF), scaled down when it would not
// fit. False when the device cannot be painted on (a file that cannot be written).
bool PaintReport(QPagedPaintDevice& device, const TCalcReport& report);

// Writes the report as a one-page A4 PDF; false when the file cannot be written.
bool WriteReportPdf(const QString& path, const TCalcReport& report);

// The box that says a file could not be written, with its full path.
void SayCannotWrite(const QString& path);
