// qingsuan-cli batch as a user runs it on files: encodings, separators, quoting, order, errors.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>
#include <vector>

namespace {

struct TRun
{
    int Exit = 0;
    std::string Out;
    std::string Err;
};

TRun Batch(const QStringList& args, const std::string& input)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), QStringList{QStringLiteral("batch")} + args);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    const QByteArray out = process.readAllStandardOutput(), err = process.readAllStandardError();
    return {process.exitCode(), out.toStdString(), err.toStdString()};
}

const std::string Bom = "\xEF\xBB\xBF";
const std::string SalaryHeader =
    "income,golds,foreign,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n";

TEST(BatchFiles, EnglishHeaderBadRowKeepsItsPlace)
{
    const TRun run = Batch({"salary"}, "income,golds,foreign\n10000,1000,0\nabc,1,0\n4800,,1\n,0,0\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, Bom + SalaryHeader +
                           "10000,1000,0,10000.00,1000.00,3500.00,5500.00,20%,555.00,545.00,8455.00,\r\n"
                           "abc,1,0,,,,,,,,,数据无效，请重新输入。\r\n"
                           "4800,,1,4800.00,0.00,4800.00,0.00,0%,0.00,0.00,4800.00,\r\n"
                           ",0,0,,,,,,,,,数据为空，请重新输入。\r\n");
    EXPECT_EQ(run.Err, "");
}

TEST(BatchFiles, ChineseHeaderBomTabsAndCrLf)
{
    const TRun run = Batch({"salary", "-", "--encoding", "utf-8"},
                           Bom + "收入金额\t纳税类型\t备注\r\n5000\t外籍人士\t甲\r\n5000\t国内人士\t乙\r\n");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, "收入金额\t纳税类型\t备注\t收入金额\t社保及公积金\t起征额\t应纳税所得额\t适用税率\t速算扣除数\t"
                       "应纳税额\t税后收入\terror\r\n"
                       "5000\t外籍人士\t甲\t5000.00\t0.00\t4800.00\t200.00\t3%\t0.00\t6.00\t4994.00\t\r\n"
                       "5000\t国内人士\t乙\t5000.00\t0.00\t3500.00\t1500.00\t3%\t0.00\t45.00\t4955.00\t\r\n");
}

TEST(BatchFiles, GbkInAndOut)
{
    // 年终奖金,当月工资 / 24000,5000 in GBK.
    const std::string gbk = "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0,\xB5\xB1\xD4\xC2\xB9\xA4\xD7\xCA\n24000,5000\n";
    const TRun utf8 = Batch({"year-award", "--encoding", "utf-8"}, gbk);
    EXPECT_EQ(utf8.Exit, 0);
    EXPECT_EQ(utf8.Out, "年终奖金,当月工资,年终奖金额,应纳税所得额,起征额,年终奖平均数,适用税率,速算扣除数,应纳税额,"
                        "税后收入,友情提醒,error\r\n24000,5000,24000.00,24000.00,3500.00,2000.00,10%,105.00,2295.00,"
                        "21705.00,,\r\n");
    const TRun back = Batch({"year-award", "--encoding", "gbk"}, gbk);
    EXPECT_EQ(back.Out.substr(0, 20), "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0,\xB5\xB1\xD4\xC2\xB9\xA4\xD7\xCA,\xC4\xEA");
}

TEST(BatchFiles, QuotedFieldsWithSeparatorsQuotesAndLineEnds)
{
    const TRun run = Batch({"salary", "--encoding", "utf-8"},
                           "note,income\n\"a, \"\"b\"\"\",\"10000\"\n\"two\nlines\",1.005\n");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, "note,income,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n"
                       "\"a, \"\"b\"\"\",10000,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,\r\n"
                       "\"two\nlines\",1.005,1.01,0.00,3500.00,0.00,0%,0.00,0.00,1.01,\r\n");
}

TEST(BatchFiles, EmptyFileAndHeaderOnly)
{
    const TRun empty = Batch({"salary"}, "");
    EXPECT_EQ(empty.Exit, 0);
    EXPECT_EQ(empty.Out, "");
    const TRun header = Batch({"salary"}, "income,golds,foreign\r\n");
    EXPECT_EQ(header.Exit, 0);
    EXPECT_EQ(header.Out, Bom + SalaryHeader);
}

TEST(BatchFiles, MissingColumnAndUsageErrors)
{
    const TRun missing = Batch({"salary"}, "golds,foreign\n1,0\n");
    EXPECT_EQ(missing.Exit, 2);
    EXPECT_EQ(missing.Out, "");
    EXPECT_EQ(missing.Err, "qingsuan-cli: batch salary: missing column income (收入金额) or tax (应纳税额) or after_tax (税后收入)\n");
    EXPECT_EQ(Batch({"payroll"}, "").Exit, 2);
    EXPECT_EQ(Batch({"salary", "--jobs", "0"}, "").Exit, 2);
    EXPECT_EQ(Batch({"salary", "--encoding", "latin1"}, "").Exit, 2);
}

TEST(BatchFiles, RowsKeepTheirOrderAcrossBlocksInParallel)
{
    // Many blocks of rows, with quoted fields holding line ends, separators and quotes, and quotes
    // inside plain fields, so that the cuts between blocks fall among them; every 1000th row refused.
    std::string input = "note,income\n";
    std::vector<std::string> starts; // how each output row must begin
    for (int i = 1; i <= 120000; ++i) {
        const std::string n = std::to_string(i);
        const std::string quoted = "\"two\nlines, \"\"q\"\"\"";
        const std::string noteIn = i % 3 == 0 ? quoted : i % 3 == 1 ? "x\"y" : "p" + n;
        const std::string noteOut = i % 3 == 0 ? quoted : i % 3 == 1 ? "\"x\"\"y\"" : "p" + n;
        const std::string incomeIn = i % 1000 == 0 ? "x" + n : i % 5 == 0 ? "\"" + n + "\"" : n;
        input += noteIn + "," + incomeIn + "\n";
        starts.push_back(noteOut + "," + (i % 1000 == 0 ? "x" + n + "," : n + "," + n + ".00,"));
    }
    const TRun run = Batch({"salary", "--jobs", "2", "--encoding", "utf-8"}, input);
    EXPECT_EQ(run.Exit, 1);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < run.Out.size();) {
        const std::size_t end = run.Out.find("\r\n", start);
        lines.push_back(run.Out.substr(start, end - start));
        start = end == std::string::npos ? run.Out.size() : end + 2;
    }
    ASSERT_EQ(lines.size(), starts.size() + 1);
    int wrong = 0;
    for (std::size_t k = 0; k < starts.size(); ++k)
        if (!lines[k + 1].starts_with(starts[k]) && ++wrong <= 3)
            ADD_FAILURE() << "row " << k + 1 << ": " << lines[k + 1] << " does not begin with " << starts[k];
    EXPECT_EQ(run.Out, Batch({"salary", "--jobs", "1", "--encoding", "utf-8"}, input).Out);
}

TEST(BatchFiles, ContractMonthsListColumnByCaption)
{
    // Empty months is the list's first entry; 13 is not in the list.
    const TRun run = Batch({"contract", "--encoding", "utf-8"},
                           "收入总额,经营时间\n100000,12\n42000,\n100000,13\n18500.01,1\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "收入总额,经营时间,收入金额,经营时间,应纳税所得额,适用税率,速算扣除数,应纳税额,税后收入,error\r\n"
                       "100000,12,100000.00,12个月,58000.00,20%,3750.00,7850.00,92150.00,\r\n"
                       "42000,,42000.00,1个月,38500.00,20%,3750.00,3950.00,38050.00,\r\n"
                       "100000,13,,,,,,,,数据无效，请重新输入。\r\n"
                       "18500.01,1,18500.01,1个月,15000.01,10%,750.00,750.00,17750.01,\r\n");
}

} // namespace
