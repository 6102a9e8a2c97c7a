// UPageTools: copy, print, PDF and chart of a page's last result, from its title bar.
#include "pages/UPageTools.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "calculators/UCharts.h"
#include "common/UClock.h"
#include "common/UDesktop.h"
#include "common/UPage.h"
#include "core/UMessages.h"
#include "core/UProductInfo.h"
#include "core/UTranslation.h"
#include "pages/UCalcForm.h"
#include "pages/UFrmChart.h"

namespace {

const QString ToolsName = QStringLiteral("qt_pageTools");

const char* const MsgNoResult = QS_TR_NOOP("UPageTools", "请先计算，再复制、打印或导出计算结果。");
const char* const MsgCannotPrint = QS_TR_NOOP("UPageTools", "无法打印：打印机没有接受这份文件。");

// The buttons sit in the title bar, as a page's own toolbar: like toolbar buttons they take no
// keyboard focus, so Tab still walks the page's inputs and buttons only.
const char* const ToolStyle = "QToolButton { background: transparent; border: 1px solid transparent; "
                              "border-radius: 2px; padding: 1px 6px; font-weight: normal; }"
                              "QToolButton:hover { background: #e8e6e0; border-color: #8c8a84; }"
                              "QToolButton:pressed { background: #bdb9b0; }";

QLabel* TitleBar(const QWidget* page) { return page->findChild<QLabel*>(QStringLiteral("Panel1")); }

QString PageTitle(const QWidget* page)
{
    const QLabel* title = TitleBar(page);
    return title ? title->text().trimmed() : QString();
}

QString ShownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return {};
}

// The form whose run the page shows: the last one run, while every result it put on the page
// still stands (a reset puts the first texts back).
const TCalcForm* ShownForm(const QWidget* page)
{
    const TCalcForm* last = nullptr;
    for (const TCalcForm* form : TCalcForm::Of(page))
        if (form->LastRun().Order > 0 && (!last || form->LastRun().Order > last->LastRun().Order)) last = form;
    if (!last) return nullptr;
    const TCalcResult& result = last->LastRun().Result;
    // A result text is shown in the interface's language.
    for (const TOutputControl& output : last->OutputControls())
        if (ShownText(output.Control) != QString::fromUtf8(Tr(std::string(result.Value(output.Output)))))
            return nullptr;
    return last;
}

// The captions of the grid that shows the run's table, as the page heads its columns.
std::vector<std::string> TableHeader(const QWidget* page, std::size_t columns)
{
    for (const QTableWidget* grid : page->findChildren<QTableWidget*>()) {
        if (static_cast<std::size_t>(grid->columnCount()) != columns) continue;
        std::vector<std::string> header;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->horizontalHeaderItem(column);
            header.push_back(item ? item->text().toStdString() : std::string());
        }
        return header;
    }
    return {};
}

// A report is of a result on the page; before one there is nothing to report.
std::optional<TCalcReport> ReportOrSay(const QWidget* page)
{
    std::optional<TCalcReport> report = PageReport(page);
    if (!report)
        Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), QString::fromUtf8(Tr(MsgNoResult)),
                              TBoxIcon::None);
    return report;
}

// A file name of the page's title, in the user's documents folder.
QString SuggestedFile(const QWidget* page, const QString& suffix)
{
    QString name = PageTitle(page);
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|")) name.replace(bad, u'-');
    if (name.isEmpty()) name = QString::fromUtf8(Tr(ApplicationTitle));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name + suffix);
}

void CopyResults(QWidget* page)
{
    const std::optional<TCalcReport> report = ReportOrSay(page);
    if (!report) return;
    Desktop().SetClipboardTextAndHtml(QString::fromStdString(ReportText(*report)),
                                      QString::fromStdString(ReportHtmlTable(*report)));
}

// A report's font: the Chinese one the package depends on, else the program's.
QFont ReportFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QApplication::font().family()});
    font.setPointSizeF(10);
    return font;
}

// Qt writes a PDF font's ToUnicode map from the font's own character map, taking the lowest code
// that reaches each glyph; a CJK font draws 工 and the Kangxi radical ⼯ (U+2F2F) with one glyph,
// so the PDF would read, copy and search as ⼯资. Each radical the map names is put back to the
// character drawn with its glyph. Codes keep their four digits, so no offset in the file moves.
void MendToUnicode(const QString& path, const QString& drawn)
{
    const QRawFont font = QRawFont::fromFont(ReportFont());
    if (!font.isValid()) return;
    const auto glyphOf = [&](char32_t code) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
        return glyphs.size() == 1 ? glyphs.front() : 0;
    };
    QHash<quint32, char16_t> drawnByGlyph;
    for (const QChar c : drawn)
        if (c.unicode() >= 0x3000)
            if (const quint32 glyph = glyphOf(c.unicode())) drawnByGlyph.insert(glyph, c.unicode());
    QHash<QByteArray, QByteArray> mended;
    for (char32_t radical = 0x2E80; radical <= 0x2FDF; ++radical)
        if (const quint32 glyph = glyphOf(radical); glyph && drawnByGlyph.contains(glyph))
            mended.insert(QByteArray::number(radical, 16).toUpper(),
                          QByteArray::number(drawnByGlyph.value(glyph), 16).toUpper().rightJustified(4, '0'));
    if (mended.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return;
    QByteArray pdf = file.readAll();
    // Lines of a map: "<glyph> <glyph> [<code> …]", "<glyph> <glyph> <code>" (a range counting up
    // from the code, left alone when it is longer than one glyph) and "<glyph> <code>".
    static const QRegularExpression hex(QStringLiteral("<([0-9A-F]{4})>"));
    const auto mendLine = [&](qsizetype from, qsizetype to) {
        const QString line = QString::fromLatin1(pdf.mid(from, to - from));
        QList<QRegularExpressionMatch> codes;
        for (const QRegularExpressionMatch& match : hex.globalMatch(line)) codes.append(match);
        qsizetype first = codes.size();
        if (line.contains(u'['))
            first = 2;
        else if (codes.size() == 3 && codes[0].captured(1) == codes[1].captured(1))
            first = 2;
        else if (codes.size() == 2)
            first = 1;
        for (qsizetype k = first; k < codes.size(); ++k)
            if (const QByteArray to = mended.value(codes[k].captured(1).toLatin1()); !to.isEmpty())
                pdf.replace(from + codes[k].capturedStart(1), 4, to);
    };
    for (const char* kind : {"bfrange", "bfchar"}) {
        const QByteArray begin = QByteArray("begin") + kind, end = QByteArray("end") + kind;
        for (qsizetype at = pdf.indexOf(begin); at >= 0; at = pdf.indexOf(begin, at)) {
            const qsizetype stop = pdf.indexOf(end, at);
            if (stop < 0) break;
            for (qsizetype line = pdf.indexOf('\n', at) + 1; line > 0 && line < stop;) {
                const qsizetype lineEnd = pdf.indexOf('\n', line);
                mendLine(line, lineEnd < 0 || lineEnd > stop ? stop : lineEnd);
                line = lineEnd < 0 ? stop : lineEnd + 1;
            }
            at = stop;
        }
    }
    file.seek(0);
    file.write(pdf);
}

void PrintResults(QWidget* page)
{
    const std::optional<TCalcReport> report = ReportOrSay(page);
    if (!report) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(PageTitle(page));
    if (!Desktop().AskPrinter(printer, QString::fromUtf8(QS_TR("UPageTools", "打印")))) return;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!PaintReport(printer, *report)) {
        if (toFile)
            SayCannotWrite(printer.outputFileName());
        else
            Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), QString::fromUtf8(Tr(MsgCannotPrint)),
                                  TBoxIcon::Warning);
        return;
    }
    if (toFile) MendToUnicode(printer.outputFileName(), QString::fromStdString(ReportPrintHtml(*report, {})));
}

void ExportPdf(QWidget* page)
{
    const std::optional<TCalcReport> report = ReportOrSay(page);
    if (!report) return;
    QString path = Desktop().AskSaveFile(QString::fromUtf8(QS_TR("UPageTools", "导出PDF")),
                                         SuggestedFile(page, QStringLiteral(".pdf")),
                                         QString::fromUtf8(QS_TR("UPageTools", "PDF 文件 (*.pdf)")));
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    if (!WriteReportPdf(path, *report)) SayCannotWrite(path);
}

void ShowChart(QWidget* page)
{
    const TCalcForm* form = ShownForm(page);
    if (!form || !HasChart(form->Calculator())) {
        Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), QString::fromUtf8(Tr(MsgNoResult)),
                              TBoxIcon::None);
        return;
    }
    const std::vector<std::string_view> texts(form->LastRun().Texts.begin(), form->LastRun().Texts.end());
    const std::optional<TChartData> chart = MakeChart(form->Calculator(), texts);
    if (!chart) {
        Desktop().ShowMessage(QString::fromUtf8(Tr(ApplicationTitle)), QString::fromUtf8(Tr(MsgNoResult)),
                              TBoxIcon::None);
        return;
    }
    // One chart window per page, closed with it; it follows each new calculation while open.
    auto* window = page->findChild<TFrmChart*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new TFrmChart(page, PageTitle(page));
        for (const TCalcForm* each : TCalcForm::Of(page))
            each->OnRun([page, window] {
                if (!window->isVisible()) return;
                const TCalcForm* shown = ShownForm(page);
                if (!shown || !HasChart(shown->Calculator())) return;
                const std::vector<std::string_view> texts(shown->LastRun().Texts.begin(), shown->LastRun().Texts.end());
                if (const std::optional<TChartData> chart = MakeChart(shown->Calculator(), texts))
                    window->ShowChart(*chart);
            });
    }
    window->ShowChart(*chart);
    window->show();
    window->raise();
    window->activateWindow();
}

QToolButton* AddTool(QWidget* bar, const char* name, const char* caption, const char* tip,
                     void (*handler)(QWidget* page), QWidget* page)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(Tr(caption)));
    button->setToolTip(QString::fromUtf8(Tr(tip)));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(ToolStyle));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QToolButton::clicked, page, [handler, page] { handler(page); });
    bar->layout()->addWidget(button);
    return button;
}

// Where the widgets laid over the title bar begin (the tax year's caption and list), in the bar's
// own units: a right-aligned caption begins where its text does. The bar's right end without any.
int FreeRight(const QLabel* bar)
{
    int right = bar->width();
    for (const QWidget* over : bar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (over == bar || over->isHidden() || !over->geometry().intersects(bar->geometry())) continue;
        int left = over->x();
        if (const auto* label = qobject_cast<const QLabel*>(over); label && (label->alignment() & Qt::AlignRight))
            left =
                over->x() + label->contentsRect().right() + 1 - label->fontMetrics().horizontalAdvance(label->text());
        right = std::min(right, left - bar->x());
    }
    return right;
}

// Keeps the tools at the right of the title bar, left of whatever is laid over it, as the bar or
// the widgets over it change size.
class TToolsPlacer : public QObject
{
public:
    TToolsPlacer(QLabel* bar, QHBoxLayout* row) : QObject(bar), Bar(bar), Row(row)
    {
        bar->installEventFilter(this);
        // Only what lies over the bar: made after it, so it outlives this watcher on the page's end.
        for (QWidget* over : bar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (over != bar && over->geometry().intersects(bar->geometry())) over->installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
        case QEvent::Polish:
            Place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Place()
    {
        const int gap = FreeRight(Bar) < Bar->width() ? 10 : 4;
        const int margin = std::max(0, Bar->width() - FreeRight(Bar) + gap);
        if (const QMargins now = Row->contentsMargins(); now.right() != margin)
            Row->setContentsMargins(0, 1, margin, 1);
    }

    QLabel* Bar;
    QHBoxLayout* Row;
};

// Widens the page where its title, its tools and what lies over the bar do not fit in one row (a
// longer language's title).
void WidenForTitle(QWidget* page, QLabel* bar, QWidget* tools)
{
    tools->ensurePolished();
    for (QWidget* tool : tools->findChildren<QWidget*>()) tool->ensurePolished();
    constexpr int padding = 8, gap = 10;
    const int need = padding + bar->fontMetrics().horizontalAdvance(bar->text()) + gap + tools->sizeHint().width() +
                     (bar->width() - FreeRight(bar)) + gap;
    if (need > bar->width()) WidenPage(page, page->width() + need - bar->width());
}

} // namespace

void AttachPageTools(TPage* page)
{
    QLabel* titleBar = TitleBar(page);
    if (!titleBar) return;
    QWidget* tools = titleBar->findChild<QWidget*>(ToolsName, Qt::FindDirectChildrenOnly);
    if (!tools) {
        tools = new QWidget(titleBar);
        tools->setObjectName(ToolsName);
        auto* row = new QHBoxLayout(tools);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        AddTool(tools, "BtnChart", QS_TR_NOOP("UPageTools", "图表"),
                QS_TR_NOOP("UPageTools", "在单独的窗口中以图表显示计算结果的变化"), ShowChart, page)
            ->hide();
        AddTool(tools, "BtnCopyResults", QS_TR_NOOP("UPageTools", "复制结果"),
                QS_TR_NOOP("UPageTools", "把输入、计算结果和计算过程复制到剪贴板，可粘贴到电子表格"), CopyResults,
                page);
        AddTool(tools, "BtnPrint", QS_TR_NOOP("UPageTools", "打印…"), QS_TR_NOOP("UPageTools", "打印计算结果 (Ctrl+P)"),
                PrintResults, page);
        AddTool(tools, "BtnExportPdf", QS_TR_NOOP("UPageTools", "导出PDF…"),
                QS_TR_NOOP("UPageTools", "把计算结果保存为一页A4的PDF文件"), ExportPdf, page);
        auto* bar = new QHBoxLayout(titleBar);
        bar->addStretch(1);
        bar->addWidget(tools);
        new TToolsPlacer(titleBar, bar);
        auto* print = new QShortcut(QKeySequence::Print, page);
        print->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(print, &QShortcut::activated, page, [page] { PrintResults(page); });
    }
    bool charted = false;
    for (const TCalcForm* form : TCalcForm::Of(page)) charted = charted || HasChart(form->Calculator());
    tools->findChild<QToolButton*>(QStringLiteral("BtnChart"))->setVisible(charted);
    WidenForTitle(page, titleBar, tools);
}

std::optional<TCalcReport> PageReport(const QWidget* page)
{
    const TCalcForm* form = ShownForm(page);
    if (!form) return std::nullopt;
    const TCalculator& calculator = form->Calculator();
    const TCalcForm::TLastRun& run = form->LastRun();
    // The inputs the run read, as far as the page has them and they are in use.
    std::vector<std::size_t> inputs;
    for (const std::size_t input : calculator.Entries[run.Entry].Reads)
        for (const TInputControl& control : form->InputControls())
            if (control.Input == input && control.Control->isEnabled()) {
                inputs.push_back(input);
                break;
            }
    const std::vector<std::string_view> texts(run.Texts.begin(), run.Texts.end());
    TCalcReport report = MakeReport(calculator, inputs, texts, run.Result);
    report.Title = PageTitle(page).toStdString();
    if (!report.Table.empty()) report.TableHeader = TableHeader(page, report.Table.front().size());
    return report;
}

bool PaintReport(QPagedPaintDevice& device, const TCalcReport& report)
{
    QTextDocument document;
    document.setDefaultFont(ReportFont());
    document.setDocumentMargin(0);
    document.setHtml(QString::fromStdString(ReportPrintHtml(report, Today().toString(Qt::ISODate).toStdString())));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Laid out at 96 units to the inch, as on a screen, then scaled to the device; a report taller
    // than the page is scaled down further, so it always takes one page.
    const double width = device.widthMM() / 25.4 * 96;
    double scale = device.width() / width;
    document.setTextWidth(width);
    if (document.size().height() * scale > device.height()) {
        for (int pass = 0; pass < 3; ++pass) {
            scale = device.height() / document.size().height();
            document.setTextWidth(device.width() / scale);
        }
        scale = std::min(device.height() / document.size().height(), device.width() / document.textWidth());
    }
    painter.scale(scale, scale);
    document.drawContents(&painter);
    return painter.end();
}

bool WriteReportPdf(const QString& path, const TCalcReport& report)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(report.Title));
    writer.setCreator(QString::fromUtf8(Tr(ApplicationTitle)) + ' ' + QString::fromUtf8(ProgramVersion));
    if (!PaintReport(writer, report)) return false;
    MendToUnicode(path, QString::fromStdString(ReportPrintHtml(report, {})));
    return true;
}

void SayCannotWrite(const QString& path)
{
    Desktop().ShowMessage(
        QString::fromUtf8(Tr(ApplicationTitle)),
        QString::fromUtf8(Tr(MsgCannotWrite)).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
        TBoxIcon::Warning);
}
