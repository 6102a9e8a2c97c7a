// qingsuan-cli year-plan on a file of months: twelve plain rows, a header with a month column
// (the page's export reads back), and files it refuses.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

namespace {

struct TRun
{
    int Exit = 0;
    std::string Out;
    std::string Err;
};

TRun YearPlan(const QStringList& args, const std::string& input)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), QStringList{QStringLiteral("year-plan"), QStringLiteral("-")} + args);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

bool Holds(const std::string& json, const std::string& field) { return json.find(field) != std::string::npos; }

TEST(YearPlanFiles, TwelvePlainRowsJanuaryFirst)
{
    std::string rows;
    for (int m = 1; m <= 12; ++m) rows += m < 7 ? "10000,0,1000,,\n" : "12000,,1200,1500,0\n";
    const TRun run = YearPlan({"--json"}, rows);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_TRUE(Holds(run.Out, R"("wages":"132000.00")")) << run.Out;
    EXPECT_TRUE(Holds(
        run.Out,
        R"({"month":"7月","cum_income":"72000.00","cum_basic":"35000.00","cum_golds":"7200.00","cum_additional":"1500.00")"))
        << run.Out;
}

// The page's export: a BOM, the grids' headers, a month column, results passed over, and the
// months before joining left empty, so that the first month with an amount is the month of joining.
TEST(YearPlanFiles, ThePagesExportReadsBack)
{
    std::string file =
        "\xEF\xBB\xBF月份,工资薪金收入,免税收入,专项扣除(三险一金),专项附加扣除,其他扣除,累计收入,本月税后收入\r\n"
        "1月,,,,,,,\r\n2月,,,,,,,\r\n";
    for (int m = 3; m <= 12; ++m) file += std::to_string(m) + "月,\"10,000.00\",,,,,1.00,2.00\r\n";
    const TRun run = YearPlan({"--json"}, file);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_TRUE(Holds(run.Out, R"("wage_tax":"2480.00")")) << run.Out; // 50000 × 10% − 2520
    EXPECT_TRUE(Holds(run.Out, R"({"month":"3月","cum_income":"10000.00","cum_basic":"5000.00")")) << run.Out;
    EXPECT_TRUE(Holds(run.Out, R"({"month":"2月","cum_income":"")")) << run.Out;

    // The English page's export: its headers and month names.
    std::string english = "\xEF\xBB\xBFMonth,Wages and salaries,Tax-exempt income,Special deductions (social "
                          "insurance and housing fund),Special additional deductions,Other deductions,"
                          "Cumulative income\r\nJan,,,,,,\r\nFeb,,,,,,\r\n";
    for (const char* month : {"Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        english += std::string(month) + ",\"10,000.00\",,,,,1.00\r\n";
    const TRun fromEnglish = YearPlan({"--json"}, english);
    EXPECT_EQ(fromEnglish.Exit, 0) << fromEnglish.Err;
    EXPECT_TRUE(Holds(fromEnglish.Out, R"("wage_tax":"2480.00")")) << fromEnglish.Out;

    // A header in English with a month column may list some months only, in any order.
    const TRun some = YearPlan({"--json"}, "income,month,note\n10000,5,x\n10000,4,\n");
    EXPECT_EQ(some.Exit, 0) << some.Err;
    EXPECT_TRUE(Holds(some.Out, R"("wage_tax":"300.00")")) << some.Out;
}

TEST(YearPlanFiles, RefusedFiles)
{
    const TRun short_ = YearPlan({}, "10000\n10000\n");
    EXPECT_EQ(short_.Exit, 2);
    EXPECT_EQ(short_.Err,
              "qingsuan-cli: year-plan: -: a file without a month column has twelve rows, January first, not 2\n");
    const TRun twice = YearPlan({}, "month,income\n3,1\n3月,2\n");
    EXPECT_EQ(twice.Exit, 2);
    EXPECT_EQ(twice.Err, "qingsuan-cli: year-plan: -: month 3 given twice\n");
    const TRun both = YearPlan({"--month", "1:1"}, "");
    EXPECT_EQ(both.Exit, 2);
    EXPECT_EQ(both.Err, "qingsuan-cli: year-plan: the months come from --month or from a file, not both\n");
    // A bad amount in the file is the calculator's: the month and column named.
    std::string rows;
    for (int m = 1; m <= 12; ++m) rows += m == 9 ? "abc\n" : "5000\n";
    const TRun bad = YearPlan({}, rows);
    EXPECT_EQ(bad.Exit, 1);
    EXPECT_EQ(bad.Err, "--income-9: 9月工资薪金收入：数据无效，请重新输入。\n");
}

} // namespace
