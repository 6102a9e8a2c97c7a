// qingsuan-cli batch payroll-2019 and qingsuan-cli payroll as a clerk runs them: a year in any
// order, one month at a time with the year to date carried, the two agreeing, errors as rows, the
// client's Chinese columns, and the same bytes on any number of cores.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "csv/UCsv.h"

namespace {

struct TRun
{
    int Exit = 0;
    std::string Out;
    std::string Err;
};

TRun Cli(const QStringList& args, const std::string& input = {})
{
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), args);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TRun Payroll(const std::string& input, const QStringList& more = {})
{
    return Cli(QStringList{QStringLiteral("batch"), QStringLiteral("payroll-2019"), QStringLiteral("-"),
                           QStringLiteral("--encoding"), QStringLiteral("utf-8")} +
                   more,
               input);
}

using TRecord = std::vector<std::string>;

std::vector<TRecord> Records(const std::string& text)
{
    std::vector<TRecord> records;
    TRecordParser parser(',');
    std::vector<std::string_view> fields;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = parser.Parse(text, pos, fields);
        records.emplace_back(fields.begin(), fields.end());
    }
    return records;
}

std::string Line(const TRecord& record)
{
    std::string text;
    TCsvWriter writer(text, ',');
    for (std::size_t k = 0; k < record.size(); ++k) {
        if (k) writer.Put(',');
        writer.Field(record[k]);
    }
    writer.Put('\n');
    writer.Finish();
    return text;
}

std::size_t Column(const TRecord& header, const std::string& name)
{
    const auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<std::size_t>(at - header.begin());
}

const char* const Results[] = {"ytd_income", "ytd_exempt",      "ytd_deduction", "ytd_golds", "ytd_additional",
                               "ytd_other",  "ytd_taxable",     "rate",          "deduct",    "ytd_tax_due",
                               "ytd_relief", "withheld_before", "tax",           "ytd_tax",   "net_pay"};

// A whole year in one file: the rows of an employee in month order wherever they stand, each row
// with its own month's figures, in the order of the input.
TEST(PayrollBatch, YearInAnyOrder)
{
    const TRun run = Payroll("employee,month,income,golds,additional\n"
                             "A001,3,30000,4500,2000\n"
                             "B002,1,8000,800,\n"
                             "A001,1,30000,4500,2000\n"
                             "A001,2,30000,4500,2000\n");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "employee,month,income,golds,additional,ytd_income,ytd_exempt,ytd_deduction,ytd_golds,ytd_additional,"
              "ytd_other,ytd_taxable,rate,deduct,ytd_tax_due,ytd_relief,withheld_before,tax,ytd_tax,net_pay,error\r\n"
              "A001,3,30000,4500,2000,90000.00,0.00,15000.00,13500.00,6000.00,0.00,55500.00,10%,2520.00,3030.00,0.00,"
              "1180.00,1850.00,3030.00,23650.00,\r\n"
              "B002,1,8000,800,,8000.00,0.00,5000.00,800.00,0.00,0.00,2200.00,3%,0.00,66.00,0.00,0.00,66.00,66.00,"
              "7134.00,\r\n"
              "A001,1,30000,4500,2000,30000.00,0.00,5000.00,4500.00,2000.00,0.00,18500.00,3%,0.00,555.00,0.00,0.00,"
              "555.00,555.00,24945.00,\r\n"
              "A001,2,30000,4500,2000,60000.00,0.00,10000.00,9000.00,4000.00,0.00,37000.00,10%,2520.00,1180.00,0.00,"
              "555.00,625.00,1180.00,24875.00,\r\n");
    EXPECT_EQ(run.Err, "");
}

// Every fault is a row of its own; a month that cannot be calculated stops the months after it.
TEST(PayrollBatch, ErrorsAreRows)
{
    const TRun run = Payroll("employee,month,income,golds,join_month\n"
                             "A,1,10000,,\n"   // 2
                             "A,2,10000,,\n"   // 3
                             "A,2,9000,,\n"    // 4 a second February
                             "B,1,10000,-5,\n" // 5
                             "B,2,10000,,\n"   // 6
                             "C,13,10000,,\n"  // 7
                             "C,1,10000,,\n"   // 8
                             "D,2,10000,,3\n"  // 9
                             "D,3,10000,,3\n"  // 10
                             "E,5,10000,,\n"   // 11
                             "E,6,10000,,6\n"  // 12
                             "F,1,10000,,1\n"  // 13
                             "F,2,10000,,2\n"  // 14
                             "G,1,10,000,,\n"  // 15 an unquoted grouping comma
                             ",1,10000,,\n"    // 16
                             "A,3,10000,,\n"); // 17
    EXPECT_EQ(run.Exit, 1);
    const std::vector<TRecord> records = Records(run.Out);
    ASSERT_EQ(records.size(), 17u);
    const std::size_t error = Column(records[0], "error"), tax = Column(records[0], "tax");
    const auto errorOf = [&](std::size_t row) { return records[row - 1][error]; };
    EXPECT_EQ(errorOf(2), "");
    EXPECT_EQ(errorOf(3), "");
    EXPECT_EQ(errorOf(4), "与第3行的员工和月份相同，本行未计算。");
    EXPECT_EQ(records[3][tax], "");
    EXPECT_EQ(errorOf(5), "golds：数据不能小于0，请重新输入。");
    EXPECT_EQ(errorOf(6), "本员工第1月未能计算，以后各月无法累计。");
    EXPECT_EQ(errorOf(7), "month：应为1至12的月份，请重新输入。");
    EXPECT_EQ(errorOf(8), "本员工第7行的月份有误，各月无法累计。");
    EXPECT_EQ(errorOf(9), "month：早于入职月份，请核对。");
    EXPECT_EQ(errorOf(10), "本员工第2月未能计算，以后各月无法累计。");
    EXPECT_EQ(errorOf(11), "月份早于本员工的入职月份（6月），请核对。");
    EXPECT_EQ(errorOf(12), "本员工第5月未能计算，以后各月无法累计。");
    EXPECT_EQ(errorOf(13), "");
    EXPECT_EQ(errorOf(14), "入职月份与本员工第13行不同，请核对。");
    EXPECT_EQ(errorOf(15), "本行的列比表头多，请核对（逗号分隔的文件中，带千位分隔符的金额须加引号）。");
    EXPECT_EQ(errorOf(16), "employee：数据为空，请重新输入。");
    // A's March follows the first February; the second is not counted.
    EXPECT_EQ(errorOf(17), "");
    EXPECT_EQ(records[16][Column(records[0], "ytd_income")], "30000.00");
    EXPECT_EQ(records[16][tax], "150.00");
}

// The tax year of each row: a way of deducting or a deduction the year did not have is refused on
// its row, with the year and when it began.
TEST(PayrollBatch, TaxYearColumn)
{
    const TRun run = Payroll("employee,month,income,join_month,deduct_mode,year,累计3岁以下婴幼儿照护\n"
                             "A,1,5000,,60000,2020,\n"
                             "B,1,5000,,60000,2021,\n"
                             "C,3,5000,3,first-job,2020,\n"
                             "D,7,5000,7,first-job,2020,\n"
                             "E,1,5000,,,2021,1000\n"
                             "F,1,5000,,,2022,1000\n"
                             "G,1,5000,,,2018,\n");
    EXPECT_EQ(run.Exit, 1);
    const std::vector<TRecord> records = Records(run.Out);
    ASSERT_EQ(records.size(), 8u);
    // A Chinese column in the header gives the results Chinese names.
    const std::size_t error = Column(records[0], "error"), deduction = Column(records[0], "累计减除费用");
    EXPECT_EQ(records[1][error],
              "deduct_mode：“上年同一单位且全年工资不超过6万元”自2021年度起适用，2020年度不能选用。");
    EXPECT_EQ(records[2][error], "");
    EXPECT_EQ(records[2][deduction], "60000.00");
    EXPECT_EQ(records[3][error], "deduct_mode：“本年首次取得工资薪金”自2020年7月起适用，2020年度不能选用。");
    EXPECT_EQ(records[4][error], "");
    EXPECT_EQ(records[4][deduction], "35000.00");
    EXPECT_EQ(records[5][error], "累计3岁以下婴幼儿照护：“累计3岁以下婴幼儿照护”自2022年度起适用，2021年度不能选用。");
    EXPECT_EQ(records[6][error], "");
    EXPECT_EQ(records[7][error], "year：纳税年度须在2019至2027之间。");
}

// Files as other programs write them: a CR alone ends a line as LF does, a record of "" is a row
// (refused for its empty employee) while a blank line is skipped, and what cannot be read whole
// stops the run with its line named, leaving an output file as it was.
TEST(PayrollBatch, OddFilesAreReadWholeOrRefused)
{
    const std::string lf = "employee,month,income\nA,1,30000\nA,2,30000\n";
    std::string cr = lf;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    EXPECT_EQ(Payroll(cr).Out, Payroll(lf).Out);

    const TRun quoted = Payroll("employee,month,income\nA,1,30000\n\n\"\"\nA,2,30000\n");
    EXPECT_EQ(quoted.Exit, 1);
    const std::vector<TRecord> records = Records(quoted.Out);
    ASSERT_EQ(records.size(), 4u) << quoted.Out;
    EXPECT_EQ(records[2].back(), "employee：数据为空，请重新输入。");
    EXPECT_EQ(records[3][Column(records[0], "ytd_income")], "60000.00");

    const TRun empty = Payroll("");
    EXPECT_EQ(empty.Exit, 0);
    EXPECT_EQ(empty.Out.substr(0, empty.Out.find('\r')),
              "employee,month,income,ytd_income,ytd_exempt,ytd_deduction,"
              "ytd_golds,ytd_additional,ytd_other,ytd_taxable,rate,deduct,"
              "ytd_tax_due,ytd_relief,withheld_before,tax,ytd_tax,net_pay,error");
    EXPECT_EQ(std::count(empty.Out.begin(), empty.Out.end(), '\n'), 1);

    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.csv"));
    {
        std::ofstream(out.toStdString()) << "old\n";
    }
    // Both ways of carrying the year read the input alike.
    for (const std::string& header :
         {std::string("employee,month,income"), std::string("employee,month,income,ytd_income,ytd_exempt,ytd_deduction,"
                                                            "ytd_golds,ytd_additional,ytd_other,ytd_tax")}) {
        const TRun open = Payroll(header + "\nA,1,30000\nB,1,\"30000\nC,1,30000\n", {QStringLiteral("-o"), out});
        EXPECT_EQ(open.Exit, 2) << header;
        EXPECT_EQ(open.Err, "qingsuan-cli: unterminated quote in the record starting at line 3\n") << header;
        std::ifstream kept(out.toStdString());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old\n") << header;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << header;
    }
}

// A file of one month: the year to date comes with each row and goes back out under the same
// names, in their places; a row whose last month failed, a half year to date and a second row of
// the same employee and month are refused.
TEST(PayrollBatch, OneMonthFile)
{
    const std::string header = "employee,month,income,golds,additional,ytd_income,ytd_exempt,ytd_deduction,ytd_golds,"
                               "ytd_additional,ytd_other,ytd_tax,tax,error\n";
    const TRun run = Payroll(header + "A001,3,30000,4500,2000,60000,0,10000,9000,4000,0,1180,625.00,\n"
                                      "B002,3,8000,800,,16000,0,10000,1600,0,0,132,,\n"
                                      "C003,3,8000,800,,16000,,10000,1600,0,0,132,,\n"
                                      "D004,3,8000,800,,,,,,,,,,\n"
                                      "E005,3,8000,800,,16000,0,10000,1600,0,0,132,,golds：数据无效，请重新输入。\n"
                                      "A001,3,30000,4500,2000,60000,0,10000,9000,4000,0,1180,,\n");
    EXPECT_EQ(run.Exit, 1);
    const std::vector<TRecord> records = Records(run.Out);
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0], Records("employee,month,income,golds,additional,ytd_income,ytd_exempt,ytd_deduction,"
                                  "ytd_golds,ytd_additional,ytd_other,ytd_tax,tax,error,ytd_taxable,rate,deduct,"
                                  "ytd_tax_due,ytd_relief,withheld_before,net_pay\r\n")[0]);
    EXPECT_EQ(records[1], Records("A001,3,30000,4500,2000,90000.00,0.00,15000.00,13500.00,6000.00,0.00,3030.00,"
                                  "1850.00,,55500.00,10%,2520.00,3030.00,0.00,1180.00,23650.00\r\n")[0]);
    EXPECT_EQ(records[2][13], "");
    EXPECT_EQ(records[2][11], "198.00"); // B002: 24000 − 15000 − 2400 = 6600 × 3%
    EXPECT_EQ(records[3][13], "上月累计数不全，以下列为空：ytd_exempt。请补全，或者全部留空（本年第一个月）。");
    EXPECT_EQ(records[3][5], "");
    // D004 starts the year in March: 8000 − 5000 − 800.
    EXPECT_EQ(records[4][7], "5000.00");
    EXPECT_EQ(records[4][12], "66.00");
    EXPECT_EQ(records[5][13], "上月的计算有误（error列不为空），请先更正上月。");
    EXPECT_EQ(records[6][13], "与第2行的员工和月份相同，本行未计算。");
}

// One employee's year, either way.
struct TMonth
{
    std::string Income, Exempt, Golds, Additional, ChildEduToDate, Other, Relief;
};

struct TEmployee
{
    std::string Id, Join, Mode;
    std::map<int, TMonth> Months;
};

std::vector<TEmployee> Employees()
{
    std::vector<TEmployee> employees;
    TEmployee a{"A001", "", "", {}};
    for (int m = 1; m <= 12; ++m) a.Months[m] = {"30000", "", "4500", "2000", "", "", ""};
    employees.push_back(a);
    // Joined in April, no wage in July, exempt income and a tax reduction.
    TEmployee b{"B002", "4", "normal", {}};
    for (int m = 4; m <= 12; ++m)
        if (m != 7) b.Months[m] = {"20000", "1000", "2000", "", "", "", m % 2 ? "50" : ""};
    employees.push_back(b);
    TEmployee c{"C003", "7", "first-job", {}};
    for (int m = 7; m <= 12; ++m) c.Months[m] = {"40000", "", "", "", "", "", ""};
    employees.push_back(c);
    TEmployee d{"D004", "", "60000", {}};
    for (int m = 1; m <= 12; ++m) d.Months[m] = {"8000", "", "", "", "", "500", ""};
    employees.push_back(d);
    // The child education to date, corrected down in June.
    TEmployee e{"E005", "", "", {}};
    for (int m = 1; m <= 12; ++m)
        e.Months[m] = {"25000", "", "3000", "", std::to_string(2000 * m - (m >= 6 ? 4000 : 0)), "", ""};
    employees.push_back(e);
    TEmployee f{"F006", "", "", {}};
    for (int m = 1; m <= 12; ++m) f.Months[m] = {"10000.01", "", "", "", "", "", ""};
    employees.push_back(f);
    return employees;
}

const char* const InputHeader = "employee,month,income,exempt,golds,additional,cum_child_edu,other,relief,join_month,"
                                "deduct_mode";

TRecord InputFields(const TEmployee& employee, int month)
{
    const TMonth& m = employee.Months.at(month);
    return {employee.Id, std::to_string(month), m.Income,         m.Exempt,
            m.Golds,     m.Additional,          m.ChildEduToDate, m.Other,
            m.Relief,    employee.Join,         employee.Mode};
}

// The same year as a file of twelve months in any order, and as twelve files of one month, each
// made from the output of the month before (an employee without a row in a month carries the
// year to date of the last row he had).
TEST(PayrollBatch, WholeYearAndTwelveMonthsAgree)
{
    const std::vector<TEmployee> employees = Employees();
    std::vector<std::string> lines;
    for (const TEmployee& employee : employees)
        for (const auto& [month, figures] : employee.Months) lines.push_back(Line(InputFields(employee, month)));
    std::shuffle(lines.begin(), lines.end(), std::mt19937(24));
    std::string year = std::string(InputHeader) + "\n";
    for (const std::string& line : lines) year += line;
    const TRun whole = Payroll(year);
    ASSERT_EQ(whole.Exit, 0) << whole.Out;
    const std::vector<TRecord> wholeRecords = Records(whole.Out);
    const TRecord header = wholeRecords[0];
    std::map<std::pair<std::string, std::string>, TRecord> byMonth;
    for (std::size_t k = 1; k < wholeRecords.size(); ++k)
        byMonth[{wholeRecords[k][0], wholeRecords[k][1]}] = wholeRecords[k];

    // January's file has the year-to-date columns, empty; every later one is the output before.
    std::map<std::string, TRecord> last;
    for (int month = 1; month <= 12; ++month) {
        std::string input = Line(header);
        for (const TEmployee& employee : employees) {
            if (!employee.Months.contains(month)) continue;
            TRecord row = last.contains(employee.Id) ? last[employee.Id] : TRecord(header.size());
            const TRecord fields = InputFields(employee, month);
            std::copy(fields.begin(), fields.end(), row.begin());
            input += Line(row);
        }
        const TRun run = Payroll(input);
        ASSERT_EQ(run.Exit, 0) << "month " << month << ": " << run.Out;
        const std::vector<TRecord> records = Records(run.Out);
        ASSERT_EQ(records[0], header);
        for (std::size_t k = 1; k < records.size(); ++k) {
            const TRecord& expected = byMonth.at({records[k][0], records[k][1]});
            for (const char* result : Results) {
                const std::size_t at = Column(header, result);
                EXPECT_EQ(records[k][at], expected[at]) << records[k][0] << " month " << month << " " << result;
            }
            last[records[k][0]] = records[k];
        }
    }
    // The figures themselves: the monthly deduction of a gap, the first job, the 60000 and the
    // deduction to date corrected down.
    const auto figure = [&](const char* employee, int month, const char* result) {
        return byMonth.at({employee, std::to_string(month)})[Column(header, result)];
    };
    EXPECT_EQ(figure("B002", 8, "ytd_deduction"), "25000.00");
    EXPECT_EQ(figure("C003", 7, "ytd_deduction"), "35000.00");
    EXPECT_EQ(figure("D004", 12, "ytd_deduction"), "60000.00");
    EXPECT_EQ(figure("D004", 12, "ytd_tax"), "900.00"); // (96000 − 60000 − 6000) × 3%
    EXPECT_EQ(figure("E005", 6, "ytd_additional"), "8000.00");
    EXPECT_EQ(figure("F006", 8, "tax"), "430.01");
}

// The client's import columns: split contributions added, the cumulative columns to date, the
// results under their Chinese names, the columns the category does not read carried and named.
TEST(PayrollBatch, ClientColumns)
{
    const TRun run = Payroll("工号,姓名,月份,本期收入,基本养老保险费,基本医疗保险费,失业保险费,住房公积金,"
                             "累计子女教育,累计住房租金,企业(职业)年金,减免税额\n"
                             "A001,张三,1,20000,1600,400,100,2400,2000,1500,800,20\n");
    EXPECT_EQ(run.Exit, 0) << run.Out;
    EXPECT_EQ(run.Err, "note: column \"姓名\" is not an input of payroll-2019\n");
    const std::vector<TRecord> records = Records(run.Out);
    ASSERT_EQ(records.size(), 2u);
    const TRecord& header = records[0];
    ASSERT_EQ(header.size(), 28u);
    EXPECT_EQ(header[12], "累计收入");
    EXPECT_EQ(header[26], "实发工资");
    EXPECT_EQ(header[27], "error");
    const auto value = [&](const char* name) { return records[1][Column(header, name)]; };
    EXPECT_EQ(value("累计专项扣除"), "4500.00");
    EXPECT_EQ(value("累计专项附加扣除"), "3500.00");
    EXPECT_EQ(value("累计其他扣除"), "800.00");
    EXPECT_EQ(value("累计应纳税所得额"), "6200.00"); // 20000 − 5000 − 4500 − 3500 − 800
    EXPECT_EQ(value("累计减免税额"), "20.00");
    EXPECT_EQ(value("本期应预扣预缴税额"), "166.00"); // 186 − 20
    EXPECT_EQ(value("实发工资"), "14534.00");         // 20000 − 4500 − 800 − 166
}

// A GBK file, as the client exports it, read and written back in GBK.
TEST(PayrollBatch, GbkInAndOut)
{
    // 工号,月份,本期收入 / A,1,10000 in GBK; the output's fourth column is 累计收入.
    const std::string gbk = "\xB9\xA4\xBA\xC5,\xD4\xC2\xB7\xDD,\xB1\xBE\xC6\xDA\xCA\xD5\xC8\xEB\nA,1,10000\n";
    const TRun run = Cli(
        {QStringLiteral("batch"), QStringLiteral("payroll-2019"), QStringLiteral("--encoding"), QStringLiteral("gbk")},
        gbk);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, 27), gbk.substr(0, 18) + ",\xC0\xDB\xBC\xC6\xCA\xD5\xC8\xEB");
    EXPECT_NE(run.Out.find("\r\nA,1,10000,10000.00,"), std::string::npos);
}

// A shuffled year of many employees with faults among them, and a month of them with the year to
// date: the same bytes on one core and on four, from a file or a pipe, and rows in input order.
TEST(PayrollBatch, SameBytesOnAnyNumberOfCores)
{
    std::mt19937 random(2026);
    std::vector<std::string> lines;
    for (int e = 0; e < 2500; ++e)
        for (int m = 1; m <= 12; ++m) {
            std::string income = std::to_string(3000 + random() % 60000) + "." + std::to_string(10 + random() % 90);
            if (random() % 997 == 0) income = "-1";
            const int month = random() % 1999 == 0 ? 13 : m;
            // Appended piece by piece: a C string joined in front of a string trips a false warning of GCC 12.
            std::string line = "E";
            line += std::to_string(e) + "," + std::to_string(month) + "," + income + ",";
            line += std::to_string(random() % 3000) + "," + (e % 3 ? "2000" : "") + "\n";
            lines.push_back(line);
            if (random() % 1500 == 0) lines.push_back(lines.back());
        }
    std::shuffle(lines.begin(), lines.end(), random);
    std::string year = "employee,month,income,golds,additional\n";
    for (const std::string& line : lines) year += line;
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("year.csv")).toStdString();
    std::ofstream(path, std::ios::binary) << year;
    const auto file = [&](const char* jobs) {
        return Cli({QStringLiteral("batch"), QStringLiteral("payroll-2019"), QString::fromStdString(path),
                    QStringLiteral("--jobs"), QString::fromLatin1(jobs)});
    };
    const TRun one = file("1"), four = file("4");
    EXPECT_EQ(one.Exit, 1);
    EXPECT_EQ(one.Out, four.Out);
    EXPECT_EQ(Payroll(year, {QStringLiteral("--jobs"), QStringLiteral("3")}).Out, one.Out.substr(3));
    const std::vector<TRecord> records = Records(one.Out);
    ASSERT_EQ(records.size(), lines.size() + 1);
    for (std::size_t k = 0; k < lines.size(); ++k)
        ASSERT_EQ(Line({records[k + 1].begin(), records[k + 1].begin() + 5}), lines[k]);

    // A month of the same employees from the year to date of the month before.
    std::string month = "employee,month,income,golds,ytd_income,ytd_exempt,ytd_deduction,ytd_golds,ytd_additional,"
                        "ytd_other,ytd_tax\n";
    for (int e = 0; e < 30000; ++e)
        month += "E" + std::to_string(e % 29000) + ",6," + std::to_string(3000 + random() % 60000) + ",500," +
                 std::to_string(50000 + random() % 100000) + ",0,25000,2500,0,0," + std::to_string(random() % 900) +
                 "\n";
    const TRun monthOne = Payroll(month, {QStringLiteral("--jobs"), QStringLiteral("1")});
    EXPECT_EQ(monthOne.Exit, 1); // a thousand employees twice
    EXPECT_EQ(Payroll(month, {QStringLiteral("--jobs"), QStringLiteral("4")}).Out, monthOne.Out);
}

// One person's year for checking: twelve months, those without a row marked.
TEST(PayrollCommand, TwelveMonthsOfOneEmployee)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pay.csv"));
    std::ofstream(path.toStdString()) << "employee,month,income,golds,additional\n"
                                         "B,1,8000,,\nA001,2,30000,4500,2000\nA001,1,30000,4500,2000\n"
                                         "A001,2,1,,\nA001,3,30000,4500,2000\n";
    const TRun json = Cli({QStringLiteral("payroll"), path, QStringLiteral("--employee"), QStringLiteral("A001"),
                           QStringLiteral("--json")});
    EXPECT_EQ(json.Exit, 1) << json.Err; // the second February
    EXPECT_NE(json.Out.find("{\"employee\":\"A001\",\"months\":[{\"month\":\"1\",\"row\":\"4\",\"income\":\"30000.00\","
                            "\"ytd_income\":\"30000.00\""),
              std::string::npos)
        << json.Out;
    EXPECT_NE(json.Out.find("\"tax\":\"625.00\""), std::string::npos);
    EXPECT_NE(json.Out.find("\"tax\":\"1850.00\""), std::string::npos);
    EXPECT_NE(json.Out.find("{\"month\":\"4\"},"), std::string::npos);
    EXPECT_NE(json.Out.find("\"other_rows\":[{\"row\":\"5\",\"error\":\"与第3行的员工和月份相同，本行未计算。\"}]}"),
              std::string::npos);

    const TRun text = Cli({QStringLiteral("payroll"), path, QStringLiteral("--employee"), QStringLiteral("A001")});
    EXPECT_NE(text.Out.find("员工：A001\n月份"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("12月  （无本月的行）"), std::string::npos) << text.Out;

    const TRun several = Cli({QStringLiteral("payroll"), path});
    EXPECT_EQ(several.Exit, 2);
    EXPECT_EQ(several.Err, "qingsuan-cli: payroll: the file holds more than one employee (B, A001, …): choose one\n");
    const TRun none = Cli({QStringLiteral("payroll"), path, QStringLiteral("--employee"), QStringLiteral("Z")});
    EXPECT_EQ(none.Exit, 2);
    EXPECT_EQ(none.Err, "qingsuan-cli: payroll: no rows of employee Z\n");
}

} // namespace
