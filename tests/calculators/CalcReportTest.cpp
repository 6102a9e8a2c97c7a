// A run as a report: the rows a page's inputs and results give, and the text, table and printed
// page written from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/UCalcReport.h"
#include "calculators/USalary2019Calculator.h"
#include "calculators/USalaryCalculator.h"

namespace {

// Runs the wage calculator forwards on 10000.00 income, 1000.00 golds and the foreign check box.
// Steps is then replaced with known text, so the report is shown to copy the steps as they stand.
// Only four inputs are listed for the report, and the empty one is dropped.
TEST(CalcReport, RowsShowInputsInWordsAndEveryResultWithAText)
{
    using namespace Salary;
    const std::vector<std::string_view> texts = {"10000.00", "1000.00", "1", "", ""};
    TCalcResult result;
    SalaryCalculator().Run(Forward, texts, result);
    ASSERT_FALSE(result.Refused());
    result.Steps = {"应纳税所得额 = 10000.00 − 1000.00 − 4800.00 = 4200.00"};
    const std::size_t inputs[] = {Income, Golds, Foreign, Tax};
    const TCalcReport report = MakeReport(SalaryCalculator(), inputs, texts, result);
    // The reverse amount was left empty: not a row.
    ASSERT_EQ(report.Inputs.size(), 3u);
    EXPECT_EQ(report.Inputs[0].Caption + "=" + report.Inputs[0].Value, "收入金额=10000.00");
    EXPECT_EQ(report.Inputs[2].Caption + "=" + report.Inputs[2].Value, "纳税类型=外籍人士");
    // One result row per output, in Outputs order, so index 4 is the rate output; its figure comes
    // from the run, not from the replaced step text.
    ASSERT_EQ(report.Results.size(), SalaryCalculator().Outputs.size());
    EXPECT_EQ(report.Results[4].Caption + "=" + report.Results[4].Value, "适用税率=10%");
    EXPECT_EQ(report.Steps, result.Steps);

    // A check box without captions reads 是/否; a list left empty shows its first item.
    const TCalculator& wages = Salary2019Calculator();
    // InputShown turns a stored text into what the page shows: "1" and "0" on a box without
    // captions become 是 and 否, an empty list takes its first item, and " 3 " is trimmed to "3".
    EXPECT_EQ(InputShown(wages.Inputs[Salary2019::FullYearBasic], "1"), "是");
    EXPECT_EQ(InputShown(wages.Inputs[Salary2019::DegreeEdu], "0"), "否");
    EXPECT_EQ(InputShown(wages.Inputs[Salary2019::Housing], ""), "无");
    EXPECT_EQ(InputShown(wages.Inputs[Salary2019::Month], " 3 "), "3");
}

// A value holding a tab, a newline, <, &, and quotes, so each format's handling of them can be
// seen.
TCalcReport Sample()
{
    TCalcReport report;
    report.Title = "工资、薪金所得(月薪)";
    report.Inputs = {{"收入金额", "10000.00"}, {"备\t注", "a<b & \"c\"\nd"}};
    report.Results = {{"适用税率", "20%"}};
    report.TableHeader = {"月份", "税额"};
    report.Table = {{"1月", "10.00"}};
    report.Steps = {"第一步", "第二步"};
    return report;
}

TEST(CalcReport, TextIsOneCellPerCaptionAndValue)
{
    // In the text form the tab inside a caption and the newline inside a value both become spaces,
    // so each row stays two tab-separated cells. The headings 输入, 计算结果, 明细 and 计算过程 come in that
    // order, with the table's header row before its rows.
    EXPECT_EQ(ReportText(Sample()), "工资、薪金所得(月薪)\n"
                                    "输入\n"
                                    "收入金额\t10000.00\n"
                                    "备 注\ta<b & \"c\" d\n"
                                    "计算结果\n"
                                    "适用税率\t20%\n"
                                    "明细\n"
                                    "月份\t税额\n"
                                    "1月\t10.00\n"
                                    "计算过程\n"
                                    "第一步\n"
                                    "第二步\n");
    // The HTML table declares utf-8 and escapes <, & and double quotes; each step becomes a
    // one-cell row.
    const std::string html = ReportHtmlTable(Sample());
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>收入金额</td><td>10000.00</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("a&lt;b &amp; &quot;c&quot;"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>月份</th><th>税额</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>第二步</td></tr>"), std::string::npos);
}

TEST(CalcReport, PrintedPageNamesProgramDateAndThatItIsForReference)
{
    // The date is passed in, so the page is the same on every run. The page must name the program
    // with its version, indent captions at 45% width, right-align table amounts and join the steps
    // with line breaks.
    const std::string html = ReportPrintHtml(Sample(), "2026-01-15");
    for (const char* part : {"青算个税计算器 1.9.2", "日期：2026-01-15", "<h2>工资、薪金所得(月薪)</h2>",
                             "<td width=\"45%\">收入金额</td><td>10000.00</td>",
                             "<td>1月</td><td align=\"right\">10.00</td>", "第一步<br>第二步", "仅供参考"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // The raw "a<b" must not appear, so the printed page escapes values too.
    EXPECT_EQ(html.find("a<b"), std::string::npos);
    // Without steps or a table, no empty headings.
    TCalcReport bare = Sample();
    bare.Steps.clear();
    bare.Table.clear();
    const std::string plain = ReportPrintHtml(bare, "2026-01-15");
    EXPECT_EQ(plain.find("计算过程"), std::string::npos);
    EXPECT_EQ(plain.find("明细"), std::string::npos);
}

} // namespace
