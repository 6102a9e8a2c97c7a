// What every page offers on its result: copy, print and PDF, and the chart window of the bonus
// and wage pages, driven as a user drives them.
#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <set>

#include "PageFixture.h"
#include "calculators/USalaryCalculator.h"
#include "common/UClock.h"
#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "pages/UFrmChart.h"
#include "pages/UPageRegistry.h"

namespace {

// The box each tool records when the page has nothing to report. It is two parts joined by a bar,
// the same form as the write-failure box further down.
const char* const NoResultBox = "青算个税计算器|请先计算，再复制、打印或导出计算结果。";
// These are the pages whose chart button is visible. On every other calculator page it must be
// hidden, and the first test checks this both ways.
const std::set<QString> ChartPages{"TFrmSalary", "TFrmSalary2019", "TFrmYearAward", "TFrmYearAward2019",
                                   "TFrmYearPlan2019"};

// The working the salary example's calculator writes, whatever it is.
std::vector<std::string> SalarySteps()
{
    TCalcResult result;
    // The calculator is run directly on the same 10000.00 and 1000.00 that SalaryExample types.
    // The expectations then follow whatever working it writes instead of fixing that text here,
    // and an empty list means no working section is expected.
    SalaryCalculator().Run(Salary::Forward, std::vector<std::string_view>{"10000.00", "1000.00", "0", "", ""}, result);
    return result.Steps;
}

std::string WithoutBlanks(std::string text)
{
    // Only spaces, newlines and tabs are dropped. The PDF test searches the extracted text for
    // each working step in this form, so "a = b" is looked for as "a=b".
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
    return text;
}

class PageTools : public PageTest
{
protected:
    // Each test gets its own temporary folder for the PDFs and chart files it writes. The folder
    // goes away with the fixture.
    QTemporaryDir Folder;

    // Names go in as UTF-8 because the file names used here are Chinese.
    QString Path(const char* name) const { return Folder.filePath(QString::fromUtf8(name)); }
    // The expectations below trace from this input. Taxable is 10000 − 1000 − 3500 = 5500.00. The
    // tax is 5500 × 20% − 555 = 545.00, which leaves 8455.00 after tax.
    void SalaryExample()
    {
        Open("TFrmSalary");
        Set("TxtIncome", "10000");
        Set("TxtGolds", "1000");
        Click("BtnCalc");
    }
    // This is null until the chart button has opened a window. Callers assert on it before use.
    TFrmChart* ChartWindow() const { return Driver.Root()->findChild<TFrmChart*>(); }
    std::vector<std::string> SeriesNames() const
    {
        std::vector<std::string> names;
        // Unnamed series are left out, so the lists hold only the labelled ones the tests look
        // for.
        for (const QAbstractSeries* series : ChartWindow()->Chart()->series())
            if (!series->name().isEmpty()) names.push_back(series->name().toStdString());
        return names;
    }
    // Clearing the fixed date after each test keeps the PDF test's date from reaching later tests.
    void TearDown() override { SetToday(QDate()); }
};

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(PageTools, EveryCalculatorPageHasThemInItsTitleBarBesideTheTitle)
{
    // Counts the pages that pass the filter. The check at the end ensures the loop did not skip
    // everything.
    int pages = 0;
    for (const TFormEntry* entry : RegisteredForms()) {
        TPageDriver driver;
        driver.Open(entry->ClassName);
        // Each form is opened in its own driver. Roots that are not a TPage, or have no TCalcForm,
        // are skipped, so only calculator pages are checked.
        if (!qobject_cast<TPage*>(driver.Root()) || TCalcForm::Of(driver.Root()).empty()) continue;
        ++pages;
        const std::string page = entry->ClassName.toStdString();
        const auto* title = driver.Root()->findChild<QLabel*>(QStringLiteral("Panel1"));
        ASSERT_TRUE(title) << page;
        // The pixel width of the title's text, measured from the label's left edge. Every visible
        // button must start to the right of it.
        const int titleEnd = QFontMetrics(title->font()).horizontalAdvance(title->text());
        // What is laid over the bar besides (the tax year's caption and list), in the bar's units;
        // a right-aligned caption from where its text begins.
        std::vector<QRect> over;
        for (const QWidget* other : driver.Root()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == title || !other->isVisibleTo(driver.Root()) ||
                !other->geometry().intersects(title->geometry()))
                continue;
            // Moved into the title bar's coordinates by subtracting the title's position, matching
            // the button rectangles mapped below.
            QRect shown = other->geometry().translated(-title->pos());
            if (const auto* label = qobject_cast<const QLabel*>(other); label && (label->alignment() & Qt::AlignRight))
                shown.setLeft(shown.right() + 1 - QFontMetrics(label->font()).horizontalAdvance(label->text()));
            over.push_back(shown);
        }
        for (const char* name : {"BtnChart", "BtnCopyResults", "BtnPrint", "BtnExportPdf"}) {
            const auto* button = title->findChild<QToolButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(button) << page << " " << name;
            // As toolbar buttons: out of the Tab order of the page's own controls.
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << page << " " << name;
            // A hidden button, such as the chart button off ChartPages, skips the layout checks.
            // Its focus policy has already been checked above.
            if (!button->isVisibleTo(title)) continue;
            const QRect shown(button->mapTo(title, QPoint()), button->size());
            // The comparison is strict, so a button starting exactly where the text ends counts as
            // covering it.
            EXPECT_GT(shown.left(), titleEnd) << page << " " << name << " covers the title";
            EXPECT_LE(shown.right(), title->width()) << page << " " << name;
            // Fails when the layout squeezes a button below the width its text needs.
            EXPECT_GE(button->width(), button->sizeHint().width()) << page << " " << name << " is cut short";
            for (const QRect& other : over)
                EXPECT_FALSE(shown.intersects(other)) << page << " " << name << " covers what lies over the bar";
        }
        EXPECT_EQ(driver.Text("BtnCopyResults"), "复制结果");
        EXPECT_EQ(driver.Text("BtnPrint"), "打印…");
        EXPECT_EQ(driver.Text("BtnExportPdf"), "导出PDF…");
        EXPECT_EQ(driver.Text("BtnChart"), "图表");
        // The chart button must be visible on exactly the pages listed in ChartPages.
        EXPECT_EQ(title->findChild<QToolButton*>(QStringLiteral("BtnChart"))->isVisibleTo(title),
                  ChartPages.contains(entry->ClassName))
            << page;
    }
    EXPECT_GT(pages, 30);
}

TEST_F(PageTools, NothingToReportBeforeACalculationOrOnceReset)
{
    Open("TFrmSalary");
    // With no result yet, each of the four tools records the same box, four in all. No file dialog
    // opens, as the last check confirms.
    for (const char* button : {"BtnCopyResults", "BtnPrint", "BtnExportPdf", "BtnChart"}) Click(button);
    EXPECT_EQ(Boxes(), std::vector<std::string>(4, NoResultBox));
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Click("BtnCopyResults");
    // A valid run gives copy something to take: no box is added and the clipboard is set.
    EXPECT_EQ(Boxes().size(), 4u);
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    Click("BtnReset");
    Click("BtnCopyResults");
    // Reset clears the results, so copy refuses again and records a fifth box.
    EXPECT_EQ(Boxes().size(), 5u);
    // A refused run leaves the earlier results on the page, and they are what is copied.
    Set("TxtIncome", "5000");
    Click("BtnCalc");
    Set("TxtIncome", "abc");
    // The letters are refused, which leaves the 5000 run's results on the page.
    Click("BtnCalc");
    Click("BtnCopyResults");
    EXPECT_EQ(Boxes().size(), 5u);
    // Each copied line holds a label and its value separated by a tab.
    EXPECT_NE(Driver.Recorded().Clipboard->indexOf(QStringLiteral("收入金额\t5000.00")), -1);
    EXPECT_TRUE(Driver.Recorded().FileDialogs.isEmpty());
}

// A change of the tax year clears the results, and with them what there is to copy or print.
TEST_F(PageTools, ChangingTheTaxYearLeavesNothingToReport)
{
    Open("TFrmRent2019");
    Select("CmbTaxYear", 2);
    Set("TxtIncome", "5000");
    Click("BtnCalc");
    Click("BtnCopyResults");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    // Tax year entry 2 appears in the copied inputs as 2021.
    EXPECT_NE(Driver.Recorded().Clipboard->indexOf(QStringLiteral("纳税年度\t2021")), -1);
    Select("CmbTaxYear", 3);
    Click("BtnCopyResults");
    // Only one box is recorded, from the copy after the year changed.
    EXPECT_EQ(Boxes(), std::vector<std::string>{NoResultBox});
}

TEST_F(PageTools, CopyGivesTextWithTabsAndAnHtmlTable)
{
    SalaryExample();
    Click("BtnCopyResults");
    std::string expected = "工资、薪金所得(月薪)\n输入\n收入金额\t10000.00\n五险一金\t1000.00\n纳税类型\t国内人士\n"
                           "计算结果\n收入金额\t10000.00\n社保及公积金\t1000.00\n起征额\t3500.00\n"
                           "应纳税所得额\t5500.00\n适用税率\t20%\n速算扣除数\t555.00\n应纳税额\t545.00\n"
                           "税后收入\t8455.00\n";
    // The working heading and its lines are appended only when the calculator writes steps, one
    // line per step.
    if (const std::vector<std::string> steps = SalarySteps(); !steps.empty()) {
        expected += "计算过程\n";
        for (const std::string& step : steps) expected += step + "\n";
    }
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), expected);
    ASSERT_TRUE(Driver.Recorded().ClipboardHtml);
    const std::string html = Driver.Recorded().ClipboardHtml->toStdString();
    EXPECT_NE(html.find("<table>"), std::string::npos);
    // The HTML copy holds the same rows as table cells, shown here for the after-tax row.
    EXPECT_NE(html.find("<tr><td>税后收入</td><td>8455.00</td></tr>"), std::string::npos);
    // The focus stays where the calculation left it.
    EXPECT_EQ(Focus(), "TxtIncome");
}

// The salary example as a one-page A4 PDF: program, version, date, title, every input and result,
// the working when there is one, and the note that it is for reference.
TEST_F(PageTools, PdfHoldsTheWholeResultOnOneA4Page)
{
    // The test fails rather than skips when pdftotext is not on the path.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (poppler-utils, which ./test installs) reads the PDF back";
    // A fixed date makes the date printed in the PDF known in advance.
    SetToday(QDate(2026, 1, 15));
    SalaryExample();
    // The answer has no extension, and the check below expects ".pdf" to be added.
    Driver.AnswerFileDialogs(Path("月薪"));
    Click("BtnExportPdf");
    // Exactly one dialog opens, and a successful export records no box.
    EXPECT_EQ(Driver.Recorded().FileDialogs, QStringList{"导出PDF"});
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(QFile::exists(Path("月薪.pdf")));
    const std::string text = PdfText(Path("月薪.pdf"));
    std::vector<std::string> parts = {"青算个税计算器",
                                      "1.9.2",
                                      "2026-01-15",
                                      "工资、薪金所得(月薪)",
                                      "收入金额",
                                      "10000.00",
                                      "五险一金",
                                      "社保及公积金",
                                      "1000.00",
                                      "纳税类型",
                                      "国内人士",
                                      "起征额",
                                      "3500.00",
                                      "应纳税所得额",
                                      "5500.00",
                                      "适用税率",
                                      "20%",
                                      "速算扣除数",
                                      "555.00",
                                      "应纳税额",
                                      "545.00",
                                      "税后收入",
                                      "8455.00",
                                      "仅供参考"};
    for (const std::string& step : SalarySteps()) parts.push_back(WithoutBlanks(step));
    for (const std::string& part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;

    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {Path("月薪.pdf")});
    // Waits up to 30 seconds for pdfinfo. If it has not finished, the assertion stops the test.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    // "1" must be followed by a newline, so a count such as 10 or 12 does not match.
    EXPECT_TRUE(details.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("(A4)"))) << details.toStdString();
}

TEST_F(PageTools, PrintingGoesToThePrinterChosenAndCancelWritesNothing)
{
    SalaryExample();
    Click("BtnPrint");
    Click("BtnExportPdf");
    // No answer is queued, so both dialogs are cancelled. Their titles are recorded in order, the
    // folder stays empty and no box appears.
    EXPECT_EQ(Driver.Recorded().FileDialogs, (QStringList{"打印", "导出PDF"}));
    EXPECT_TRUE(Folder.isValid() && QDir(Folder.path()).isEmpty());
    EXPECT_TRUE(Boxes().empty());

    // Answering the print dialog with a file path prints to that PDF, whose text carries the
    // after-tax 8455.00.
    Driver.AnswerFileDialogs(Path("打印.pdf"));
    Click("BtnPrint");
    ASSERT_TRUE(QFile::exists(Path("打印.pdf")));
    EXPECT_NE(PdfText(Path("打印.pdf")).find("8455.00"), std::string::npos);

    // The folder does not exist, so the export fails with a box that names the path.
    Driver.AnswerFileDialogs(QStringLiteral("/nonexistent-qingsuan/结果.pdf"));
    Click("BtnExportPdf");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"青算个税计算器|无法写入文件：/nonexistent-qingsuan/结果.pdf\n"
                                                "请换一个位置保存。"});
}

TEST_F(PageTools, BonusChartOpensInItsOwnWindowFollowsTheCalculationAndSaves)
{
    Open("TFrmYearAward2019");
    // The page's geometry is kept to show that the chart opens in its own window and leaves the
    // page unchanged.
    const QRect pageBefore = Driver.Root()->geometry();
    // Per the expectations, 36001 lies in the blind zone with 36000 suggested. The calculation
    // records one box, counted at the end.
    Set("TxtYearAward", "36001");
    Click("BtnCalc");
    Click("BtnChart");
    TFrmChart* window = ChartWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWindow() && window->isVisible());
    EXPECT_EQ(Driver.Root()->geometry(), pageBefore);
    std::vector<std::string> names = SeriesNames();
    for (const char* name : {"税后年终奖", "盲区：多发反而税后更少", "当前 36001.00", "建议 36000.00"})
        EXPECT_TRUE(Has(names, name)) << name;

    // A new calculation redraws the open chart; a second click keeps to one window.
    Set("TxtYearAward", "50000");
    Click("BtnCalc");
    // Read again without clicking the chart button: the open window has been redrawn. At 50000
    // there is no suggestion series.
    names = SeriesNames();
    EXPECT_TRUE(Has(names, "当前 50000.00"));
    EXPECT_FALSE(Has(names, "建议 36000.00"));
    Click("BtnChart");
    EXPECT_EQ(Driver.Root()->findChildren<TFrmChart*>().size(), 1);

    Click("BtnSaveChart");
    // The first save has no answer queued, so the dialog is cancelled and nothing is written.
    EXPECT_EQ(Driver.Recorded().FileDialogs, QStringList{"保存图表"});
    Driver.AnswerFileDialogs(Path("奖金"));
    Click("BtnSaveChart");
    // A path without an extension is saved as PNG with ".png" added. The image is at least as wide
    // as the window.
    const QImage picture(Path("奖金.png"));
    EXPECT_GE(picture.width(), window->width());
    // An ".svg" extension gives an SVG file instead.
    Driver.AnswerFileDialogs(Path("奖金.svg"));
    Click("BtnSaveChart");
    QFile svg(Path("奖金.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    // None of the chart clicks or saves adds a box. The only one recorded comes from the 36001
    // calculation.
    EXPECT_EQ(Boxes().size(), 1u) << "the blind-zone box of 36001 only";
    Click("BtnClose");
    // The window pointer is still used after closing, so BtnClose must hide the window, not delete
    // it.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PageTools, WageChartShowsTheRatesOnASecondAxis)
{
    Open("TFrmSalary2019");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Click("BtnChart");
    ASSERT_TRUE(ChartWindow());
    // Two vertical axes, so the rates get a second one beside the amounts.
    EXPECT_EQ(ChartWindow()->Chart()->axes(Qt::Vertical).size(), 2);
    const std::vector<std::string> names = SeriesNames();
    // The current month's series carries the wage in its name.
    for (const char* name : {"全年预扣税额", "全年税后工资", "边际税率", "平均税率", "本月工资 10000.00"})
        EXPECT_TRUE(Has(names, name)) << name;
}

// The year planner: the months' withholding as bars under the month names, the cumulative rate as a
// line on the second axis; the open chart follows each cell typed. Copying gives its table too,
// under the grid's headers, one cell a column.
TEST_F(PageTools, YearPlanChartHasTheMonthsAsBarsAndFollowsTheGrid)
{
    Open("TFrmYearPlan2019");
    // Row 0, column 1 is set to 10000, then filled. The copied row for month 8 shows 80000.00
    // cumulative, so the fill carried the amount forward month by month.
    Driver.Set(QStringLiteral("GridPlan[0,1]"), QStringLiteral("10000"));
    Click("BtnFill");
    Click("BtnChart");
    ASSERT_TRUE(ChartWindow());
    QChart* chart = ChartWindow()->Chart();
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), 2);
    // The horizontal axis is a category axis of month names, from "1月" to "12月".
    auto* months = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    ASSERT_TRUE(months);
    EXPECT_EQ(months->categories().front(), "1月");
    EXPECT_EQ(months->categories().back(), "12月");
    const auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->barSets().front()->label(), "本月预扣预缴税额");
    // Each value is compared within half a cent: 150 for month 1 and 430 for month 8.
    EXPECT_NEAR(bars->barSets().front()->at(0), 150, 0.005);
    EXPECT_NEAR(bars->barSets().front()->at(7), 430, 0.005);
    EXPECT_TRUE(Has(SeriesNames(), "累计预扣率"));

    // Typing December's cell is enough to redraw the open chart, with no calculation or chart
    // click; December's bar becomes 1500.
    Driver.Set(QStringLiteral("GridPlan[11,1]"), QStringLiteral("20000"));
    const auto* followed = qobject_cast<QBarSeries*>(ChartWindow()->Chart()->series().front());
    ASSERT_TRUE(followed);
    EXPECT_NEAR(followed->barSets().front()->at(11), 1500, 0.005);

    Click("BtnCopyResults");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    const QString copied = *Driver.Recorded().Clipboard;
    // The copy includes a detail table headed by the grid's column names, with tab-separated
    // cells.
    EXPECT_NE(copied.indexOf(QStringLiteral("明细\n月份\t累计收入\t")), -1) << copied.toStdString();
    EXPECT_NE(copied.indexOf(QStringLiteral("\n8月\t80000.00\t40000.00\t")), -1) << copied.toStdString();
}

// The window draws bars too, for a page whose chart is months of withholding.
TEST(ChartWindow, DrawsBarsOnCategoriesWithALineBeside)
{
    QWidget owner;
    // The chart window is built directly with a bare widget as owner, without any page.
    TFrmChart window(&owner, QStringLiteral("测试"));
    TChartData data{.Title = "每月预扣税额", .XTitle = "月份", .YTitle = "税额（元）", .RightTitle = "税率"};
    TChartSeries bars{.Name = "本月预扣税额", .Kind = TSeriesKind::Bars};
    // The rate series sets only RightAxis, so it is drawn as a line, as the checks below confirm.
    TChartSeries rate{.Name = "累计税率", .RightAxis = true};
    for (int month = 1; month <= 12; ++month) {
        // Each month's x is 1 to 12. The bars rise by 100 a month and the rate by 0.01.
        bars.Points.push_back({static_cast<double>(month), 100.0 * month});
        rate.Points.push_back({static_cast<double>(month), 0.01 * month});
    }
    data.Series = {bars, rate};
    window.ShowChart(data);
    QChart* chart = window.Chart();
    ASSERT_EQ(chart->series().size(), 2);
    const auto* barSeries = qobject_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_TRUE(barSeries);
    EXPECT_EQ(barSeries->barSets().front()->count(), 12);
    const auto* categories = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->count(), 12);
    // Categories are the x values as text, so the twelfth is "12".
    EXPECT_EQ(categories->at(11), "12");
    const auto* line = qobject_cast<QLineSeries*>(chart->series()[1]);
    ASSERT_TRUE(line);
    // The twelfth point is (11, 12). Its x becomes the zero-based category index so it sits over
    // its bar, and the rate 0.12 is drawn as 12.
    EXPECT_EQ(line->at(11), QPointF(11, 12));
}

} // namespace
