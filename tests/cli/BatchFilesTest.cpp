// qingsuan-cli batch as a user runs it on files: encodings, separators, quoting, order, errors.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"

namespace {

// The outcome of one run of the program: its exit status and everything it wrote to standard
// output and standard error, as raw bytes.
struct TRun
{
    int Exit = 0;
    std::string Out;
    std::string Err;
};

// Runs the program with "batch" put before the given arguments and feeds input on standard input.
// A run that takes more than 60 seconds fails the check, but whatever was read by then is still
// returned. Both streams are read only after the process ends.
TRun Batch(const QStringList& args, const std::string& input)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), QStringList{QStringLiteral("batch")} + args);
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the write channel gives the program end of input. Without it, a run reading standard
    // input would wait for more rows until the 60-second limit.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // QByteArray::toStdString keeps the bytes as they are, so GBK output and byte order marks
    // reach the comparisons unchanged.
    const QByteArray out = process.readAllStandardOutput(), err = process.readAllStandardError();
    return {process.exitCode(), out.toStdString(), err.toStdString()};
}

// The UTF-8 byte order mark. The expected outputs of runs given no --encoding begin with it; those
// of runs given --encoding utf-8 do not.
const std::string Bom = "\xEF\xBB\xBF";
// The salary output header when the input's columns are income, golds and foreign: the input names
// carried through, then the result columns and error, ended by CR LF. The same row is written when
// there is no header to carry.
const std::string SalaryHeader =
    "income,golds,foreign,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n";

// The first line where the output differs from the expected one, both shown; "" when none does.
// Outputs of many megabytes are compared so: a failure says where at once, without a diff of the
// whole text.
std::string FirstDifference(std::string_view out, std::string_view expected)
{
    // Returns the line that starts at byte offset at, including its '\n', or an empty view past
    // the end. A last line with no line end runs to the end of the text.
    const auto lineAt = [](std::string_view text, std::size_t at) {
        if (at >= text.size()) return std::string_view();
        const std::size_t end = text.find('\n', at);
        // end + 1 - at keeps the '\n' in the line, so a message shows "x\n" rather than "x", as
        // the helper's own test expects.
        return text.substr(at, end == std::string_view::npos ? std::string_view::npos : end + 1 - at);
    };
    // Quotes at most 160 bytes of a line, so a failing row of a large output stays readable. An
    // empty line can only mean that one text ran out first.
    const auto shown = [](std::string_view line) {
        if (line.empty()) return std::string("the end of the text");
        std::string text(1, '"');
        text.append(line.substr(0, 160)).push_back('"');
        return text;
    };
    // A single offset serves both texts: every line before it compared equal, so it points at the
    // start of a line in each. The loop goes on until both are used up.
    std::size_t at = 0;
    for (std::size_t line = 1; at < out.size() || at < expected.size(); ++line) {
        const std::string_view a = lineAt(out, at), b = lineAt(expected, at);
        if (a != b) return "line " + std::to_string(line) + ": " + shown(a) + " instead of " + shown(b);
        // Stepping by a's size is right because a equals b at this point.
        at += a.size();
    }
    return "";
}

// Checks the helper on equal texts, a changed middle line and a text one line short. In the last
// case the offset after "a\n" is 2, which is the end of out, so that side is shown as the end of
// the text.
TEST(BatchFiles, FirstDifferenceNamesTheLine)
{
    EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nb\nc\n"), "");
    EXPECT_EQ(FirstDifference("a\nx\nc\n", "a\nb\nc\n"), "line 2: \"x\n\" instead of \"b\n\"");
    EXPECT_EQ(FirstDifference("a\n", "a\nb\n"), "line 2: the end of the text instead of \"b\n\"");
}

// Every record gives one output row in its place, refused ones included. For 10000 with golds
// 1000: taxable 10000 − 1000 − 3500 = 5500, tax 5500 × 20 % − 555 = 545, after tax 10000 − 1000 −
// 545 = 8455. For "4800,,1": foreign 1 raises the start point to 4800, so nothing is taxable.
TEST(BatchFiles, EnglishHeaderBadRowKeepsItsPlace)
{
    const TRun run = Batch({"salary"}, "income,golds,foreign\n10000,1000,0\nabc,1,0\n4800,,1\n,0,0\n");
    // Status 1 means some rows were refused while every row was still written. Status 2, in the
    // tests below, goes with errors that stop the run.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, Bom + SalaryHeader +
                           "10000,1000,0,10000.00,1000.00,3500.00,5500.00,20%,555.00,545.00,8455.00,\r\n"
                           "abc,1,0,,,,,,,,,数据无效，请重新输入。\r\n"
                           "4800,,1,4800.00,0.00,4800.00,0.00,0%,0.00,0.00,4800.00,\r\n"
                           ",0,0,,,,,,,,,数据为空，请重新输入。\r\n");
    EXPECT_EQ(run.Err, "");
}

// The header's tabs make the output tab-separated as well, with the 备注 column carried through.
// With --encoding utf-8 no BOM is written, although the input had one. 外籍人士 starts at 4800: 200 ×
// 3 % = 6. 国内人士 starts at 3500: 1500 × 3 % = 45.
TEST(BatchFiles, ChineseHeaderBomTabsAndCrLf)
{
    // "-" names standard input explicitly.
    const TRun run = Batch({"salary", "-", "--encoding", "utf-8"},
                           Bom + "收入金额\t纳税类型\t备注\r\n5000\t外籍人士\t甲\r\n5000\t国内人士\t乙\r\n");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, "收入金额\t纳税类型\t备注\t收入金额\t社保及公积金\t起征额\t应纳税所得额\t适用税率\t速算扣除数\t"
                       "应纳税额\t税后收入\terror\r\n"
                       "5000\t外籍人士\t甲\t5000.00\t0.00\t4800.00\t200.00\t3%\t0.00\t6.00\t4994.00\t\r\n"
                       "5000\t国内人士\t乙\t5000.00\t0.00\t3500.00\t1500.00\t3%\t0.00\t45.00\t4955.00\t\r\n");
}

// The same GBK bytes are read with UTF-8 output and with GBK output. No BOM or option names the
// input's encoding; the program must find it.
TEST(BatchFiles, GbkInAndOut)
{
    // 年终奖金,当月工资 / 24000,5000 in GBK.
    const std::string gbk = "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0,\xB5\xB1\xD4\xC2\xB9\xA4\xD7\xCA\n24000,5000\n";
    // 24000 averages 2000 over twelve months, which takes 10 % with deduct 105: 24000 × 10 % − 105
    // = 2295, and 24000 − 2295 = 21705.
    const TRun utf8 = Batch({"year-award", "--encoding", "utf-8"}, gbk);
    EXPECT_EQ(utf8.Exit, 0);
    EXPECT_EQ(utf8.Out, "年终奖金,当月工资,年终奖金额,应纳税所得额,起征额,年终奖平均数,适用税率,速算扣除数,应纳税额,"
                        "税后收入,友情提醒,error\r\n24000,5000,24000.00,24000.00,3500.00,2000.00,10%,105.00,2295.00,"
                        "21705.00,,\r\n");
    // The first 20 bytes are the two carried names, their commas and the first two bytes of the
    // next column, all in the input's own byte form. The output is therefore GBK and not UTF-8.
    const TRun back = Batch({"year-award", "--encoding", "gbk"}, gbk);
    EXPECT_EQ(back.Out.substr(0, 20), "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0,\xB5\xB1\xD4\xC2\xB9\xA4\xD7\xCA,\xC4\xEA");
}

// Shows how fields are written back. The field holding a comma and doubled quotes is quoted again
// as it came. "10000" loses its quotes because it needs none. The quoted line end stays a bare LF
// inside the field while records end in CR LF. 1.005 is rounded half up to 1.01.
TEST(BatchFiles, QuotedFieldsWithSeparatorsQuotesAndLineEnds)
{
    const TRun run =
        Batch({"salary", "--encoding", "utf-8"}, "note,income\n\"a, \"\"b\"\"\",\"10000\"\n\"two\nlines\",1.005\n");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out,
              "note,income,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n"
              "\"a, \"\"b\"\"\",10000,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,\r\n"
              "\"two\nlines\",1.005,1.01,0.00,3500.00,0.00,0%,0.00,0.00,1.01,\r\n");
}

// Covers an input with no rows. It gives the header alone with status 0, and a note only when not
// even a header was read. A folder as input is a read error with status 2 and nothing on standard
// output.
TEST(BatchFiles, NothingToReadGivesTheHeaderRowAlone)
{
    // No header to carry through: the forward calculation's own columns, and a note that says why.
    for (const std::string& input : {std::string(), Bom}) {
        const TRun empty = Batch({"salary"}, input);
        EXPECT_EQ(empty.Exit, 0);
        EXPECT_EQ(empty.Out, Bom + SalaryHeader);
        EXPECT_EQ(empty.Err, "note: the input is empty; the output holds the header row alone\n");
    }
    const TRun header = Batch({"salary"}, "income,golds,foreign\r\n");
    EXPECT_EQ(header.Exit, 0);
    EXPECT_EQ(header.Out, Bom + SalaryHeader);
    EXPECT_EQ(header.Err, "");
    // The temporary folder exists until the end of the test and is removed with its object.
    const QTemporaryDir folder;
    const TRun directory = Batch({"salary", folder.path()}, "");
    EXPECT_EQ(directory.Exit, 2);
    // The message ends with the system's own text for reading a folder.
    EXPECT_EQ(directory.Err, "qingsuan-cli: cannot read " + folder.path().toStdString() + ": Is a directory\n");
    EXPECT_EQ(directory.Out, "");
}

// A missing starting column stops the run before any output is written. The message lists each
// column that could start the calculation, with its Chinese caption.
TEST(BatchFiles, MissingColumnAndUsageErrors)
{
    const TRun missing = Batch({"salary"}, "golds,foreign\n1,0\n");
    EXPECT_EQ(missing.Exit, 2);
    EXPECT_EQ(missing.Out, "");
    EXPECT_EQ(
        missing.Err,
        "qingsuan-cli: batch salary: missing column income (收入金额) or tax (应纳税额) or after_tax (税后收入)\n");
    // An unknown category, --jobs 0 and an unknown encoding are each usage errors, status 2.
    EXPECT_EQ(Batch({"payroll"}, "").Exit, 2);
    EXPECT_EQ(Batch({"salary", "--jobs", "0"}, "").Exit, 2);
    EXPECT_EQ(Batch({"salary", "--encoding", "latin1"}, "").Exit, 2);
}

// "contributions" is read as golds, so 1000 comes off: taxable 10000 − 1000 − 3500 = 5500, tax
// 545. Nothing goes to standard error, although foreign also took its default; the note only comes
// when some column is left unread.
TEST(BatchFiles, ColumnsByPlainNamesAndUnreadColumnsNamed)
{
    // A plain English name is the input it names: the contributions come off (545.00, not 745.00).
    const TRun plain = Batch({"salary", "--encoding", "utf-8"}, "income,contributions\n10000,1000\n");
    EXPECT_EQ(plain.Exit, 0);
    EXPECT_EQ(plain.Out, "income,contributions,income2,golds2,start_point,taxable_income,rate,deduct,tax,"
                         "income_after_tax,error\r\n10000,1000,10000.00,1000.00,3500.00,5500.00,20%,555.00,545.00,"
                         "8455.00,\r\n");
    EXPECT_EQ(plain.Err, "");
    // A column no input has is carried through and named, with the inputs that took their default.
    const TRun unknown = Batch({"salary", "--encoding", "utf-8"}, "income,contribution,name\n10000,1000,甲\n");
    EXPECT_EQ(unknown.Exit, 0);
    // Only checks that the row appears somewhere in the output, whatever comes before it.
    EXPECT_NE(unknown.Out.find("10000,1000,甲,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,"),
              std::string::npos);
    EXPECT_EQ(unknown.Err, "note: columns \"contribution\" and \"name\" are not inputs of salary; golds = 0, "
                           "foreign = 国内人士\n");
}

// Traces the March row. Cumulative income 3 × 30000 = 90000, basic 3 × 5000 = 15000, golds 3 ×
// 4500 = 13500, special 3 × 2000 = 6000. That leaves 55500 taxable at 10 % − 2520 = 3030. After
// 1180 paid before, 1850 is due this month, and 30000 − 4500 − 1850 = 23650.
TEST(BatchFiles, CurrentLawCategories)
{
    // The figures of the pages' own cases: March of a 30000 wage with one child, withheld by the
    // cumulative method; author's remuneration with the 30 % reduction, and 800 below the fee.
    const TRun wages = Batch({"salary-2019", "--encoding", "utf-8"}, "month,income,golds,child_edu\n3,30000,4500,1\n");
    EXPECT_EQ(wages.Exit, 0);
    EXPECT_EQ(wages.Out, "month,income,golds,child_edu,special_monthly,cum_income,cum_basic,cum_golds,cum_special,"
                         "cum_other,cum_taxable_income,rate,deduct,cum_tax,paid_before,tax,income_after_tax,year_tax,"
                         "year_income_after_tax,error\r\n3,30000,4500,1,2000.00,90000.00,15000.00,13500.00,6000.00,"
                         "0.00,55500.00,10%,2520.00,3030.00,1180.00,1850.00,23650.00,27480.00,278520.00,\r\n");
    // For 10000 of 稿酬所得: a 20 % fee of 2000, then 30 % of the remaining 8000 (2400) comes off,
    // leaving 5600 × 20 % = 1120. Below 4000 the fee is a flat 800, so 800 leaves nothing taxable.
    // "稿酬" is not one of the listed items and is refused.
    const TRun author =
        Batch({"remuneration-2019", "--encoding", "utf-8"}, "每次收入,所得项目\n10000,稿酬所得\n800,\n10000,稿酬\n");
    EXPECT_EQ(author.Exit, 1);
    EXPECT_EQ(author.Out, "每次收入,所得项目,收入金额,减除费用,稿酬减除30%,应纳税所得额,税率(预扣率),速算扣除数,"
                          "应扣缴税额,税后收入,error\r\n10000,稿酬所得,10000.00,2000.00,2400.00,5600.00,20%,0.00,"
                          "1120.00,8880.00,\r\n800,,800.00,800.00,0.00,0.00,0%,0.00,0.00,800.00,\r\n"
                          "10000,稿酬,,,,,,,,,数据无效，请重新输入。\r\n");
    // The bonus with nothing to compare (the four comparison cells empty, their columns absent)
    // gives no comparison figures, as the page and the subcommand; a 0 is a year to compare with.
    const std::string advice =
        "\"年终奖处于盲区(36000,38566.67]：发放36000.00元时税后34920.00元，比现在多2309.10元。\"";
    // 36001 / 12 = 3000.08 takes 10 % with deduct 210: 36001 × 10 % − 210 = 3390.10. An empty
    // annual_income leaves the comparison columns empty and writes the hint instead. A 0 there is
    // compared: combined, the bonus bears no tax, so 3390.10 is saved.
    const TRun bonus = Batch({"year-award-2019", "--encoding", "utf-8"}, "year_award,annual_income\n36001,\n36001,0\n");
    EXPECT_EQ(bonus.Exit, 0) << bonus.Err;
    EXPECT_EQ(bonus.Err, "");
    EXPECT_EQ(bonus.Out,
              "year_award,annual_income,year_award2,average,rate,deduct,tax,income_after_tax,taxable_without,"
              "tax_without,taxable_with,tax_with,combined_bonus_tax,combined_after_tax,separate_total,"
              "combined_total,better,blind_zone,error\r\n"
              "36001,,36001.00,3000.08,10%,210.00,3390.10,32610.90,,,,,,,,,"
              "填写全年工资薪金等项目后，可比较两种计税方式。," +
                  advice +
                  ",\r\n"
                  "36001,0,36001.00,3000.08,10%,210.00,3390.10,32610.90,0.00,0.00,0.00,0.00,0.00,36001.00,"
                  "3390.10,0.00,并入综合所得更省税，全年少缴3390.10元。," +
                  advice + ",\r\n");
    // The reconciliation needs no wage column: any of its incomes will do.
    const TRun labourOnly = Batch({"settlement-2019", "--encoding", "utf-8"}, "labour,paid\n100000,0\n");
    EXPECT_EQ(labourOnly.Exit, 0) << labourOnly.Err;
    // Only checks that a row starting with these figures follows a line end, so the labour income
    // alone was enough to calculate.
    EXPECT_NE(labourOnly.Out.find("\r\n100000,0,100000.00,80000.00,60000.00,"), std::string::npos) << labourOnly.Out;
    // A header naming none of the reconciliation's incomes is refused with status 2.
    EXPECT_EQ(Batch({"settlement-2019"}, "name\nx\n").Exit, 2);
}

// Payments taxed alone and property income: the columns by key, a way to draw or a holding period by
// its word or the page's caption, a row that cannot be right refused in its place.
TEST(BatchFiles, SeparateTaxAndPropertyCategories)
{
    // "quarterly" and its caption 按季领取 are both accepted modes, and "weekly" is refused in its
    // place. The figures agree with a quarter taxed as three months. 9000 is 3000 a month at 3 %,
    // and 90 × 3 = 270. 9000.01 moves to 10 % with deduct 210, and (3000.0033 × 10 % − 210) × 3
    // also rounds to 270.00.
    const TRun annuity =
        Batch({"annuity-2019", "--encoding", "utf-8"}, "income,mode\n9000,quarterly\n9000.01,按季领取\n9000,weekly\n");
    EXPECT_EQ(annuity.Exit, 1);
    EXPECT_EQ(annuity.Out, "income,mode,taxable_income,rate,deduct,tax,income_after_tax,error\r\n"
                           "9000,quarterly,9000.00,3%,0.00,270.00,8730.00,\r\n"
                           "9000.01,按季领取,9000.01,10%,210.00,270.00,8730.01,\r\n"
                           "9000,weekly,,,,,,数据无效，请重新输入。\r\n");
    // For 100000: 10 % − 2520 = 7480. With 100000 earlier in the year, 200000 takes 20 % − 16920 =
    // 23080, less 7480 already paid = 15600. In the last row, 1080.01 paid before exceeds 36000 ×
    // 3 % = 1080, and the row is refused with its own message.
    const TRun equity = Batch({"equity-2019", "--encoding", "utf-8"},
                              "income,prior_income,prior_tax\n100000,,\n100000,100000,7480\n36000,,1080.01\n");
    EXPECT_EQ(equity.Exit, 1);
    EXPECT_EQ(equity.Out,
              "income,prior_income,prior_tax,total_income,rate,deduct,total_tax,tax,income_after_tax,error\r\n"
              "100000,,,100000.00,10%,2520.00,7480.00,7480.00,92520.00,\r\n"
              "100000,100000,7480,200000.00,20%,16920.00,23080.00,15600.00,84400.00,\r\n"
              "36000,,1080.01,,,,,,,此前已缴税额不能大于合计所得的应纳税额，请重新输入。\r\n");
    // The holding period decides the taxable share. Under a month or unlisted, all of it is
    // taxable. Up to a year, half. Over a year, none. The caption 持股1年以上 works as over1y does.
    const TRun dividend =
        Batch({"dividend-2019", "--encoding", "utf-8"},
              "income,holding\n10000,1m\n10000,1y\n10000,over1y\n10000,unlisted\n10000,持股1年以上\n");
    EXPECT_EQ(dividend.Exit, 0) << dividend.Err;
    EXPECT_EQ(dividend.Out, "income,holding,taxable_income,rate,tax,income_after_tax,error\r\n"
                            "10000,1m,10000.00,20%,2000.00,8000.00,\r\n"
                            "10000,1y,5000.00,20%,1000.00,9000.00,\r\n"
                            "10000,over1y,0.00,20%,0.00,10000.00,\r\n"
                            "10000,unlisted,10000.00,20%,2000.00,8000.00,\r\n"
                            "10000,持股1年以上,0.00,20%,0.00,10000.00,\r\n");
    // 3 × 120000 = 360000 is exempt, leaving 40000 at 10 % − 2520 = 1480.
    const TRun severance = Batch({"severance-2019", "--encoding", "utf-8"}, "income,average\n400000,120000\n");
    EXPECT_EQ(severance.Out, "income,average,exempt,taxable_income,rate,deduct,tax,income_after_tax,error\r\n"
                             "400000,120000,360000.00,40000.00,10%,2520.00,1480.00,398520.00,\r\n");
    // 4000 loses a flat 800: 3200 × 20 % = 640. Just above 4000 a fifth comes off instead:
    // 3200.008 shows as 3200.01. housing 1 gives 10 %, so 3200.008 × 10 % = 320.00.
    const TRun rent =
        Batch({"rent-2019", "--encoding", "utf-8"}, "income,taxes,repair,housing\n4000,,,0\n4000.01,,,1\n");
    EXPECT_EQ(rent.Out, "income,taxes,repair,housing,taxable_income,rate,tax,income_after_tax,error\r\n"
                        "4000,,,0,3200.00,20%,640.00,3360.00,\r\n"
                        "4000.01,,,1,3200.01,10%,320.00,3680.01,\r\n");
}

// Each case feeds a header with several starting columns and checks which one decided the row. In
// the third case the tax column wins over after_tax: a tax of 545 gives back 9000, because 9000 −
// 3500 = 5500, and 5500 × 20 % − 555 = 545. In the writing case, 448 gives back 4000: (4000 − 800)
// × 20 % × 70 % = 448.
TEST(BatchFiles, TheFirstStartingColumnChoosesTheCalculation)
{
    // A result file fed back in has several: the entry listed first whose starting amount is a
    // column wins (income before tax before after_tax), in every category with more than one.
    const struct
    {
        // The category given to the batch.
        const char* Category;
        // The whole input: a header with several starting columns and one row.
        const char* Input;
        const char* Start; // how the row's output begins
    } cases[] = {
        {"salary", "income,tax\n10000,0\n", "10000,0,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,"},
        {"salary", "income,tax,after_tax\n10000,0,1\n", "10000,0,1,10000.00,0.00,3500.00,6500.00,20%,"},
        {"salary", "after_tax,tax\n1,545\n", "1,545,9000.00,0.00,3500.00,5500.00,20%,555.00,545.00,8455.00,"},
        {"labour", "after_tax,income\n1,5000\n", "1,5000,5000.00,1000.00,4000.00,20%,"},
        {"writing", "tax,after_tax,income\n1,1,5000\n", "1,1,5000,5000.00,1000.00,4000.00,"},
        {"writing", "after_tax,tax\n1,448\n", "1,448,4000.00,800.00,3200.00,14%,448.00,3552.00,"},
        {"remuneration-2019", "after_tax,income\n1,10000\n", "1,10000,10000.00,2000.00,0.00,8000.00,20%,"},
        {"equity-2019", "kind,price,exercise_price,shares,income\n股票期权,10,5,1000,100000\n",
         "股票期权,10,5,1000,100000,100000.00,10%,2520.00,7480.00,7480.00,92520.00,"},
    };
    for (const auto& c : cases) {
        const TRun run = Batch({c.Category, "--encoding", "utf-8"}, c.Input);
        EXPECT_EQ(run.Exit, 0) << c.Category << ": " << c.Input;
        // The "\r\n" before the expected start ties it to the beginning of a data row, not to text
        // inside one.
        EXPECT_NE(run.Out.find(std::string("\r\n") + c.Start), std::string::npos) << c.Category << ": " << run.Out;
        EXPECT_EQ(run.Err, "") << c.Category;
    }
}

// Checks order and field text on an input large enough to be cut into several blocks. The quoted
// notes hold bare LFs, and output records end in CR LF, so splitting the output on CR LF below
// keeps every record whole.
TEST(BatchFiles, RowsKeepTheirOrderAcrossBlocksInParallel)
{
    // Many blocks of rows, with quoted fields holding line ends, separators and quotes, and quotes
    // inside plain fields, so that the cuts between blocks fall among them; every 1000th row refused.
    std::string input = "note,income\n";
    std::vector<std::string> starts; // how each output row must begin
    // i % 3 picks the note. The multi-line quoted one is written back unchanged. x"y has a quote
    // inside a plain field and comes back quoted as "x""y". The rest are plain pN.
    for (int i = 1; i <= 120000; ++i) {
        const std::string n = std::to_string(i);
        const std::string quoted = "\"two\nlines, \"\"q\"\"\"";
        const std::string noteIn = i % 3 == 0 ? quoted : i % 3 == 1 ? "x\"y" : "p" + n;
        const std::string noteOut = i % 3 == 0 ? quoted : i % 3 == 1 ? "\"x\"\"y\"" : "p" + n;
        // Every 1000th income is made unreadable. That test comes first, so a refused amount is
        // never also quoted as every fifth one is.
        const std::string incomeIn = i % 1000 == 0 ? "x" + n : i % 5 == 0 ? "\"" + n + "\"" : n;
        input += noteIn + "," + incomeIn + "\n";
        // A refused row carries its fields and then its results are empty. A calculated one shows
        // the amount and then n.00 as income2.
        starts.push_back(noteOut + "," + (i % 1000 == 0 ? "x" + n + "," : n + "," + n + ".00,"));
    }
    const TRun run = Batch({"salary", "--jobs", "2", "--encoding", "utf-8"}, input);
    EXPECT_EQ(run.Exit, 1);
    std::vector<std::string> lines;
    // When no CR LF remains, find gives npos and the rest of the text is the last piece. An output
    // ending in CR LF leaves no empty piece behind.
    for (std::size_t start = 0; start < run.Out.size();) {
        const std::size_t end = run.Out.find("\r\n", start);
        lines.push_back(run.Out.substr(start, end - start));
        start = end == std::string::npos ? run.Out.size() : end + 2;
    }
    // One line for the header and one for each input row, so no row was lost or split.
    ASSERT_EQ(lines.size(), starts.size() + 1);
    int wrong = 0;
    // Every mismatch is checked, but only the first three are reported, so a broken run does not
    // flood the log.
    for (std::size_t k = 0; k < starts.size(); ++k)
        if (!lines[k + 1].starts_with(starts[k]) && ++wrong <= 3)
            ADD_FAILURE() << "row " << k + 1 << ": " << lines[k + 1] << " does not begin with " << starts[k];
    // The two-job output must equal the one-job output byte for byte, which proves the blocks are
    // put back in their order.
    EXPECT_EQ(FirstDifference(run.Out, Batch({"salary", "--jobs", "1", "--encoding", "utf-8"}, input).Out), "")
        << "--jobs 2 against --jobs 1";
}

// The salary result columns written after a carried "note,income" header.
const std::string NoteIncomeResults =
    "income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n";
// Everything after the note for income 10000 with no golds: 10000 − 3500 = 6500 × 20 % − 555 =
// 745, and 10000 − 745 = 9255.
const std::string Figures10000 = ",10000,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,\r\n";

// One line-end kind for the input file, used between records and, when Quoted is set, inside every
// third note as well.
struct BlockCutCase
{
    const char* Name;
    const char* LineEnd;
    bool Quoted;
};

class BatchBlockCuts : public ::testing::TestWithParam<BlockCutCase>
{
};

// The expected output keeps each note exactly as written, with its quotes and its embedded line
// end of the file's kind, even a bare CR. Output records still end in CR LF. 40000 rows make
// several blocks, so cuts land inside the quoted notes.
TEST_P(BatchBlockCuts, FieldsKeepTheirTextWithOneJobAndTwo)
{
    // Several blocks of rows; with quotes, every third note holds a line end of the file's kind.
    const BlockCutCase& c = GetParam();
    std::string input = std::string("note,income") + c.LineEnd;
    std::string expected = "note,income," + NoteIncomeResults;
    // This note needs quoting on output too, because it holds a line end, a comma and quotes, so
    // input and output text are the same.
    const std::string quotedNote = "\"two" + std::string(c.LineEnd) + "lines, \"\"q\"\"\"";
    for (int i = 1; i <= 40000; ++i) {
        const std::string note = c.Quoted && i % 3 == 0 ? quotedNote : std::to_string(i) + "p";
        input += note + ",10000" + c.LineEnd;
        expected += note + Figures10000;
    }
    // Each file runs with one job and with two; both must give exactly the expected text.
    for (const char* jobs : {"1", "2"}) {
        const TRun run = Batch({"salary", "--jobs", jobs, "--encoding", "utf-8"}, input);
        EXPECT_EQ(run.Exit, 0) << "--jobs " << jobs;
        EXPECT_EQ(FirstDifference(run.Out, expected), "") << "--jobs " << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, BatchBlockCuts,
                         ::testing::Values(BlockCutCase{"LfPlain", "\n", false},
                                           BlockCutCase{"CrLfPlain", "\r\n", false},
                                           BlockCutCase{"CrPlain", "\r", false}, BlockCutCase{"LfQuoted", "\n", true},
                                           BlockCutCase{"CrLfQuoted", "\r\n", true},
                                           BlockCutCase{"CrQuoted", "\r", true}),
                         [](const auto& p) { return std::string(p.param.Name); });

// A case for the piece-boundary test: the bytes of 甲 in one encoding and the file's line end.
struct PieceBoundaryCase
{
    const char* Name;
    std::string Jia; // 甲 in the file's encoding
    const char* LineEnd;
};

class BatchPieceBoundary : public ::testing::TestWithParam<PieceBoundaryCase>
{
};

// No BOM and no encoding given, so the program must find the encoding from bytes. A character cut
// at the end of the first piece must be neither refused nor misread.
TEST_P(BatchPieceBoundary, CharacterAcrossPiecesIsDetectedAndRead)
{
    // No BOM; the header's padding puts a 甲 across the end of the first piece the batch reads.
    const PieceBoundaryCase& c = GetParam();
    const std::string row = c.Jia + ",10000" + c.LineEnd;
    // The header's padding moves every row by pad bytes. There are 2 × PieceBytes / 9 rows of at
    // least 9 bytes, so the rows reach about two pieces or more.
    const auto file = [&](std::size_t pad, const std::string& jia) {
        std::string text = "note" + std::string(pad, '_') + ",income" + c.LineEnd;
        for (std::size_t k = 0; k < 2 * TTextInput::PieceBytes / 9; ++k) text += jia + ",10000" + c.LineEnd;
        return text;
    };
    std::size_t pad = 0;
    // Tries each shift within one row's length. Every offset inside a row is reached this way, so
    // one of them must put a 甲 across the boundary; the ASSERT_LT below checks that one was found.
    for (; pad < row.size(); ++pad) {
        // rfind with PieceBytes − 1 finds the last 甲 that starts inside the first piece.
        const std::size_t at = file(pad, c.Jia).rfind(c.Jia, TTextInput::PieceBytes - 1);
        // If that 甲 ends past PieceBytes, its bytes lie on both sides of the boundary.
        if (at + c.Jia.size() > TTextInput::PieceBytes) break;
    }
    ASSERT_LT(pad, row.size());
    std::string expected = "note" + std::string(pad, '_') + ",income," + NoteIncomeResults;
    // The output is UTF-8 whatever the input's encoding, so GBK input must come out as the same 甲.
    for (std::size_t k = 0; k < 2 * TTextInput::PieceBytes / 9; ++k) expected += "甲" + Figures10000;
    for (const char* jobs : {"1", "2"}) {
        const TRun run = Batch({"salary", "--jobs", jobs, "--encoding", "utf-8"}, file(pad, c.Jia));
        EXPECT_EQ(run.Exit, 0) << "--jobs " << jobs;
        // The padded note column is carried through, and named as one no input has.
        EXPECT_EQ(run.Err, "note: column \"note" + std::string(pad, '_') +
                               "\" is not an input of salary; golds = 0, foreign = 国内人士\n")
            << "--jobs " << jobs;
        EXPECT_EQ(FirstDifference(run.Out, expected), "") << "--jobs " << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, BatchPieceBoundary,
                         ::testing::Values(PieceBoundaryCase{"Utf8Lf", "甲", "\n"},
                                           PieceBoundaryCase{"Utf8CrLf", "甲", "\r\n"},
                                           PieceBoundaryCase{"GbkLf", "\xBC\xD7", "\n"},
                                           PieceBoundaryCase{"GbkCrLf", "\xBC\xD7", "\r\n"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// The final byte is the first of a two-byte GBK character, the same lead byte as 甲's GBK form
// above. A cut character stops the run with status 2, and no row holding a partial 5000 appears.
TEST(BatchFiles, GbkCutShortIsRefused)
{
    // The last amount ends in the first byte of a character: it is not read as 5000.
    const TRun run = Batch({"year-award", "--encoding", "utf-8"},
                           "\xC4\xEA\xD6\xD5\xBD\xB1\xBD\xF0,\xB5\xB1\xD4\xC2\xB9\xA4\xD7\xCA\n24000,5000\xBC");
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, "qingsuan-cli: the input ends inside a GBK character, on line 2\n");
    EXPECT_EQ(run.Out.find("5000,"), std::string::npos);
}

// 12 months: 100000 − 12 × 3500 = 58000 × 20 % − 3750 = 7850. An empty months cell is one month:
// 42000 − 3500 = 38500 × 20 % − 3750 = 3950. 18500.01 leaves 15000.01, just into 10 % − 750, so
// the tax is 750.00. The header repeats 经营时间: the carried column and the result column.
TEST(BatchFiles, ContractMonthsListColumnByCaption)
{
    // Empty months is the list's first entry; 13 is not in the list.
    const TRun run =
        Batch({"contract", "--encoding", "utf-8"}, "收入总额,经营时间\n100000,12\n42000,\n100000,13\n18500.01,1\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out,
              "收入总额,经营时间,收入金额,经营时间,应纳税所得额,适用税率,速算扣除数,应纳税额,税后收入,error\r\n"
              "100000,12,100000.00,12个月,58000.00,20%,3750.00,7850.00,92150.00,\r\n"
              "42000,,42000.00,1个月,38500.00,20%,3750.00,3950.00,38050.00,\r\n"
              "100000,13,,,,,,,,数据无效，请重新输入。\r\n"
              "18500.01,1,18500.01,1个月,15000.01,10%,750.00,750.00,17750.01,\r\n");
}

// Only the tax and after-tax results are written for severance. An empty years cell is taken as 1,
// and 13 is refused in its place.
TEST(BatchFiles, SeveranceYearsColumn)
{
    // An empty years cell is the list's first item, 1; the list holds 1 to 12 only.
    const TRun run = Batch({"severance", "--encoding", "utf-8"},
                           "补偿金额,平均工资,月缴四金,工作年限\n200000,40000,1000,5\n200000,40000,1000,\n"
                           "150000,40000,500,12\n200000,40000,1000,13\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "补偿金额,平均工资,月缴四金,工作年限,应纳税额,税后收入,error\r\n"
                       "200000,40000,1000,5,9350.00,190650.00,\r\n"
                       "200000,40000,1000,,20920.00,179080.00,\r\n"
                       "150000,40000,500,12,0.00,150000.00,\r\n"
                       "200000,40000,1000,13,,,数据无效，请重新输入。\r\n");
}

// Per the first row, 2024-01-01 to 2024/3/1 is 31 + 29 = 60 days, and 1000 × 0.05 % × 60 = 30. A
// typed 10 days wins over the dates (5.00). 45 days alone: 2000 × 0.05 % × 45 = 45. A missing end
// date with no days is empty. 2023-02-29 does not exist. 1752-09-13 is before the first day
// allowed.
TEST(BatchFiles, LateFeeDatesAndDays)
{
    // Days from the two dates in either form, a typed count over the dates, and dates refused:
    // one missing with no count, one that does not exist, one before the pickers' first day.
    const TRun run = Batch({"late-fee", "--encoding", "utf-8"},
                           "tax,from,to,days\n1000,2024-01-01,2024/3/1,\n1000,2024-01-01,2024-03-01,10\n2000,,,45\n"
                           "1000,2024-01-01,,\n1000,2023-02-29,2024-01-01,\n1000,1752-09-13,2024-01-01,\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "tax,from,to,days,tax2,days2,rate,late_fee,total,error\r\n"
                       "1000,2024-01-01,2024/3/1,,1000.00,60天,0.05%,30.00,1030.00,\r\n"
                       "1000,2024-01-01,2024-03-01,10,1000.00,10天,0.05%,5.00,1005.00,\r\n"
                       "2000,,,45,2000.00,45天,0.05%,45.00,2045.00,\r\n"
                       "1000,2024-01-01,,,,,,,,数据为空，请重新输入。\r\n"
                       "1000,2023-02-29,2024-01-01,,,,,,,数据无效，请重新输入。\r\n"
                       "1000,1752-09-13,2024-01-01,,,,,,,数据无效，请重新输入。\r\n");
}

TEST(BatchFiles, ContributionsReadTheSettingsFolder)
{
    // A random suffix keeps test runs that happen at the same time from sharing the folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qs_batch_golds_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    // Housing fund base 1500 to 20000, social insurance base 1869 to 9339.
    std::ofstream(folder / "init.ini") << "[五险一金]\nPMin=1500\nPMax=20000\nSMin=1869\nSMax=9339\nPFund=12\n"
                                          "PMedical=2\nPPension=8\nPLostJob=0.5\nUFund=12\nUMedical=10\nUPension=20\n"
                                          "ULostJob=1.5\nInjury=0.5\nGiveBirth=0.8\n";
    // The settings are read from the folder given by --settings-dir. This first run has the full
    // init.ini.
    const TRun run =
        Batch({"contributions", "--settings-dir", QString::fromStdString(folder.string()), "--encoding", "utf-8"},
              "income\n5000\n1000\nabc\n");
    // The same rows with nothing set: each refused for the settings, none given zeros.
    std::filesystem::remove(folder / "init.ini");
    const TRun unset =
        Batch({"contributions", "--settings-dir", QString::fromStdString(folder.string()), "--encoding", "utf-8"},
              "income\n5000\n1000\nabc\n");
    // The folder is removed before any check, so it goes even when a check fails.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(unset.Exit, 1);
    EXPECT_EQ(unset.Out,
              "income,employee_pension,employee_medical,employee_unemployment,employee_fund,employer_pension,"
              "employer_medical,employer_unemployment,employer_injury,employer_maternity,employer_fund,"
              "insurance_base,fund_base,employee_total,employer_total,error\r\n"
              "5000,,,,,,,,,,,,,,,尚未设置当地缴费基数和比例，请点击“参数设置”。\r\n"
              "1000,,,,,,,,,,,,,,,尚未设置当地缴费基数和比例，请点击“参数设置”。\r\n"
              "abc,,,,,,,,,,,,,,,尚未设置当地缴费基数和比例，请点击“参数设置”。\r\n");
    // At 5000, both bases are the income itself. The employee pays 8 % + 2 % + 0.5 % + 12 % = 400
    // + 100 + 25 + 600 = 1125. The employer pays 20 % + 10 % + 1.5 % + 0.5 % + 0.8 % + 12 % =
    // 2240.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "income,employee_pension,employee_medical,employee_unemployment,employee_fund,employer_pension,"
                       "employer_medical,employer_unemployment,employer_injury,employer_maternity,employer_fund,"
                       "insurance_base,fund_base,employee_total,employer_total,error\r\n"
                       "5000,400.00,100.00,25.00,600.00,1000.00,500.00,75.00,25.00,40.00,600.00,5000.00,5000.00,"
                       "1125.00,2240.00,\r\n"
                       // Both lower limits; totals of the unrounded 9.345, 28.035 and 14.952.
                       "1000,149.52,37.38,9.35,180.00,373.80,186.90,28.04,9.35,14.95,180.00,1869.00,1500.00,"
                       "376.25,793.03,\r\n"
                       "abc,,,,,,,,,,,,,,,数据无效，请重新输入。\r\n");
}

// 20.30 is shown as 20.3, and 1.005e3 as 1005. 0 gives no capitals and no error. 1e13 is refused
// with the column's caption before the message, which makes the exit 1. The caption appears twice
// in the header: the carried column and the result column.
TEST(BatchFiles, CapitalsWithChineseHeader)
{
    const TRun run = Batch({"capitals", "--encoding", "utf-8"}, "人民币小写金额\n20.30\n1.005e3\n0\n1e13\n");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "人民币小写金额,人民币小写金额,人民币大写金额,error\r\n"
                       "20.30,20.3,贰拾元叁角,\r\n"
                       "1.005e3,1005,壹仟零伍元整,\r\n"
                       "0,0,,\r\n"
                       "1e13,,,人民币小写金额数据无效，请重新输入。\r\n");
}

// An amount as a spreadsheet exports it, grouped in threes; with a refusal, the row's message.
struct GroupedFieldCase
{
    // The row's name, written as its note, so a failing check names its case.
    const char* Name;
    const char* Income;
    const char* Golds;
    // Null for refused cases, which have no plain counterpart in the plain run.
    const char* PlainIncome; // the same amounts ungrouped: the row must calculate as these do
    const char* PlainGolds;
    // The row's expected error text. Null when the row must calculate.
    const char* Refusal;
};

// The order matters: output rows are matched with these entries by index, and calculated entries
// with the plain run's rows in turn. NegativeIsOutOfRange is compared with plain −1000, whatever
// that gives.
const GroupedFieldCase GroupedFields[] = {
    {"Thousands", "25,000.00", "", "25000.00", "", nullptr},
    {"Millions", "1,234,567.89", "", "1234567.89", "", nullptr},
    {"BothAmounts", "10,000", "1,000", "10000", "1000", nullptr},
    {"NegativeIsOutOfRange", "-1,000", "", "-1000", "", nullptr},
    {"BlanksAround", " 1,000 ", " 2,000.5", "1000", "2000.5", nullptr},
    {"TwoDigitGroup", "1,23", "", nullptr, nullptr, "数据无效，请重新输入。"},
    {"FourDigitGroup", "1,2345", "", nullptr, nullptr, "数据无效，请重新输入。"},
    {"LeadingComma", ",100", "", nullptr, nullptr, "数据无效，请重新输入。"},
    {"DoubleComma", "1,,000", "", nullptr, nullptr, "数据无效，请重新输入。"},
    {"FourDigitsFirst", "1000,000", "", nullptr, nullptr, "数据无效，请重新输入。"},
    {"GoldsBadGroup", "10000", "1,00", nullptr, nullptr, "数据无效，请重新输入。"},
};

// The records of a batch's output after its header.
std::vector<std::vector<std::string>> OutputRows(const std::string& out, char separator)
{
    // Copies each record after the header into strings. The string_views from the parser point
    // into out, and the test keeps the rows afterwards.
    std::vector<std::vector<std::string>> rows;
    TRecordParser parser(separator);
    std::vector<std::string_view> fields;
    // The first Parse is used only to step past the header row.
    for (std::size_t pos = parser.Parse(out, 0, fields); pos < out.size();) {
        pos = parser.Parse(out, pos, fields);
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

// A comma-separated file needs quotes around a grouped amount; a tab-separated one holds it bare.
TEST(BatchFiles, GroupedAmountsReadAsPlainOnesBadGroupingRefused)
{
    for (const char separator : {',', '\t'}) {
        SCOPED_TRACE(separator == ',' ? "comma-separated" : "tab-separated");
        // Quotes a field only when the separator is a comma and the text holds one. A
        // tab-separated file can hold "1,000" bare.
        const auto field = [&](const char* text) {
            return separator == ',' && std::string_view(text).find(',') != std::string_view::npos
                       ? "\"" + std::string(text) + "\""
                       : std::string(text);
        };
        const std::string header = std::string("note") + separator + "income" + separator + "golds\n";
        std::string grouped = header, plain = header;
        for (const GroupedFieldCase& c : GroupedFields) {
            // The parentheses make separator + field(...) a std::string first. Otherwise c.Name +
            // separator would add a char to a pointer.
            grouped += c.Name + (separator + field(c.Income)) + separator + field(c.Golds) + "\n";
            // Only calculated cases go into the plain file, in the same order, so plainRows lines
            // up with the non-refused entries.
            if (c.PlainIncome)
                plain += c.Name + (separator + std::string(c.PlainIncome)) + separator + c.PlainGolds + "\n";
        }
        const TRun run = Batch({"salary", "--encoding", "utf-8"}, grouped);
        EXPECT_EQ(run.Exit, 1);
        const auto rows = OutputRows(run.Out, separator);
        const auto plainRows = OutputRows(Batch({"salary", "--encoding", "utf-8"}, plain).Out, separator);
        // Refused rows are kept, so there is one output row for every case.
        ASSERT_EQ(rows.size(), std::size(GroupedFields));
        std::size_t plainRow = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const GroupedFieldCase& c = GroupedFields[k];
            const std::vector<std::string>& row = rows[k];
            // note, income and golds, then eight results and error: 12 fields.
            ASSERT_EQ(row.size(), 12u) << c.Name;
            // The input columns are carried through as written.
            EXPECT_EQ(row[1], c.Income) << c.Name;
            EXPECT_EQ(row[2], c.Golds) << c.Name;
            if (c.Refusal) {
                EXPECT_EQ(row.back(), c.Refusal) << c.Name;
                // A refused row's first result, income2, is empty.
                EXPECT_EQ(row[3], "") << c.Name;
            } else {
                ASSERT_LT(plainRow, plainRows.size());
                const std::vector<std::string>& expected = plainRows[plainRow++];
                // From income2 on, the grouped row must match the plain row exactly.
                EXPECT_EQ(std::vector(row.begin() + 3, row.end()), std::vector(expected.begin() + 3, expected.end()))
                    << c.Name;
            }
        }
    }
    // The results themselves, for the first row: 25000 calculated, not refused.
    const TRun run = Batch({"salary", "--encoding", "utf-8"}, "income\n\"25,000.00\"\n");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, "income,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n"
                       "\"25,000.00\",25000.00,0.00,3500.00,21500.00,25%,1005.00,4370.00,20630.00,\r\n");
}

TEST(BatchFiles, NeverWritesOverItsInputAndReportsAFullDisk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("pay.csv");
    const std::string rows = "income\n10000\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rows.data(), static_cast<qint64>(rows.size()));
    }
    // The same path as input and as -o is refused with status 2 before anything is written. The
    // file must still hold its rows afterwards.
    const TRun same = Batch({"salary", path, "-o", path}, "");
    EXPECT_EQ(same.Exit, 2);
    EXPECT_EQ(same.Err, "qingsuan-cli: the output is the input file " + path.toStdString() +
                            ": write the results to another file\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), rows);

    // /dev/full fails every write with ENOSPC. The run reports the system's text for it and exits
    // with status 2.
    const TRun full = Batch({"salary", "-o", "/dev/full"}, rows);
    EXPECT_EQ(full.Exit, 2);
    EXPECT_EQ(full.Err, "qingsuan-cli: cannot write /dev/full: No space left on device\n");
}

// The tax year of a current-law row: each row its own, a year outside the list or an item the
// year did not have an error of that row, and a missing column the year by the clock.
TEST(BatchFiles, TaxYearColumn)
{
    // Each row carries its own tax year. 2021 with infant_care 1 is refused because that item
    // starts in 2022. 2018 and "abc" are outside the list.
    const TRun run = Batch({"salary-2019", "--encoding", "utf-8"},
                           "纳税年度,income,month,infant_care\n2021,20000,12,0\n2022,20000,12,1\n2021,20000,12,1\n"
                           "2018,20000,12,0\nabc,20000,12,0\n");
    EXPECT_EQ(run.Exit, 1);
    std::vector<std::string> rows;
    // Splits on CR LF: the header and five rows.
    for (std::size_t at = 0, end; (end = run.Out.find("\r\n", at)) != std::string::npos; at = end + 2)
        rows.push_back(run.Out.substr(at, end - at));
    ASSERT_EQ(rows.size(), 6u) << run.Out;
    // special_monthly follows the inputs: 0 in 2021, one infant at 1000 in 2022.
    EXPECT_EQ(rows[1].substr(0, 30), "2021,20000,12,0,0.00,240000.00");
    EXPECT_EQ(rows[2].substr(0, 33), "2022,20000,12,1,1000.00,240000.00");
    // The fifteen results empty, then the error.
    const std::string none(16, ',');
    EXPECT_EQ(rows[3], "2021,20000,12,1" + none + "“婴幼儿照护”自2022年度起适用，2021年度不能选用。");
    EXPECT_EQ(rows[4], "2018,20000,12,0" + none + "纳税年度须在2019至2027之间。");
    EXPECT_EQ(rows[5], "abc,20000,12,0" + none + "纳税年度须在2019至2027之间。");

    // With no tax-year column, the year used is the year before the current one, held within 2019
    // to 2027. The note on standard error names it.
    const int yearBefore = std::clamp(QDate::currentDate().year() - 1, 2019, 2027);
    const TRun missing = Batch({"settlement-2019", "--encoding", "utf-8"}, "name,wages\nA,100000\n");
    EXPECT_EQ(missing.Exit, 0) << missing.Out;
    EXPECT_NE(missing.Err.find("year = " + std::to_string(yearBefore)), std::string::npos) << missing.Err;
}

// Files a payroll clerk's exports can be: each gives the rows it holds, or a clear error with
// status 2; never fewer rows with status 0.
struct HostileCase
{
    // The case's name, as shown in the test's name.
    const char* Name;
    std::string Input;
    int Exit;
    // Status, standard error and standard output are each compared whole, with one job and with
    // two.
    std::string Err; // all of standard error
    std::string Out; // all of standard output, written as UTF-8
};

// The same text as SalaryHeader, named for these cases, whose outputs are written as UTF-8 with no
// BOM.
const std::string SalaryHeaderUtf8 = SalaryHeader;
// 10000 with golds 1000: taxable 5500, tax 545, after tax 8455.
const std::string Row10000 = "10000,1000,0,10000.00,1000.00,3500.00,5500.00,20%,555.00,545.00,8455.00,\r\n";
// 20000 − 3500 = 16500 × 25 % − 1005 = 3120, and 20000 − 3120 = 16880.
const std::string Row20000 = "20000,0,0,20000.00,0.00,3500.00,16500.00,25%,1005.00,3120.00,16880.00,\r\n";
// No input takes its default when golds and foreign are both columns, so the note lists none.
const std::string NameNote = "note: column \"name\" is not an input of salary\n";
const std::string SalaryNameHeader =
    "income,golds,foreign,name,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,error\r\n";

class HostileFiles : public ::testing::TestWithParam<HostileCase>
{
};

// The same file must give the same bytes with one job and with two. A split into blocks may not
// change the result of any case.
TEST_P(HostileFiles, RowsKeptOrRefused)
{
    const HostileCase& c = GetParam();
    for (const char* jobs : {"1", "2"}) {
        const TRun run = Batch({"salary", "--jobs", jobs, "--encoding", "utf-8"}, c.Input);
        EXPECT_EQ(run.Exit, c.Exit) << "--jobs " << jobs;
        EXPECT_EQ(run.Err, c.Err) << "--jobs " << jobs;
        EXPECT_EQ(run.Out, c.Out) << "--jobs " << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFiles,
    ::testing::Values(
        // A quote left open would take the rest of the file into one field.
        HostileCase{"UnterminatedQuote", "income,golds,foreign\n10000,1000,0\n20000,0,\"0\n30000,0,0\n40000,0,0\n", 2,
                    "qingsuan-cli: unterminated quote in the record starting at line 3\n", SalaryHeaderUtf8},
        HostileCase{"UnterminatedQuoteAfterCrLfLines",
                    "income,golds,foreign\r\n10000,1000,0\r\n\r\n20000,0,\"0\r\n30000,0,0\r\n", 2,
                    "qingsuan-cli: unterminated quote in the record starting at line 4\n", SalaryHeaderUtf8},
        HostileCase{"UnterminatedQuoteInTheHeader", "income,\"golds\n10000,1000\n", 2,
                    "qingsuan-cli: unterminated quote in the record starting at line 1\n", ""},
        HostileCase{"QuoteInAPlainFieldIsText", "income,golds,foreign,name\n10000,1000,0,O\"Brien\n", 0, NameNote,
                    SalaryNameHeader + "10000,1000,0,\"O\"\"Brien\",10000.00,1000.00,3500.00,5500.00,20%,555.00,545.00,"
                                       "8455.00,\r\n"},
        // Spreadsheets' "CSV (Macintosh)": a CR alone ends each line.
        HostileCase{"CrLineEnds", "income,golds,foreign\r10000,1000,0\r20000,0,0\r", 0, "",
                    SalaryHeaderUtf8 + Row10000 + Row20000},
        HostileCase{"MixedLineEndsAndNoLastOne", "income,golds,foreign\r\n10000,1000,0\r20000,0,0", 0, "",
                    SalaryHeaderUtf8 + Row10000 + Row20000},
        HostileCase{"BlankLinesSkipped", "income,golds,foreign\n\n10000,1000,0\r\n\r\n\r20000,0,0\n\n", 0, "",
                    SalaryHeaderUtf8 + Row10000 + Row20000},
        // A line holding only "" is a record: its row is kept and refused.
        HostileCase{"QuotedEmptyFieldIsARow", "income,golds,foreign\n\"\"\n10000,1000,0\n", 1, "",
                    SalaryHeaderUtf8 + ",,,,,,,,,数据为空，请重新输入。\r\n" + Row10000},
        // Blanks and a stray byte order mark around header names.
        HostileCase{"HeaderNamesTrimmed", Bom + Bom + " income , golds\t,foreign\n10000,1000,0\n", 0, "",
                    SalaryHeaderUtf8 + Row10000},
        HostileCase{"MisspeltColumnNamed", "income,gold,foreign\n10000,1000,0\n", 0,
                    "note: column \"gold\" is not an input of salary; golds = 0\n",
                    "income,gold,foreign,income2,golds2,start_point,taxable_income,rate,deduct,tax,income_after_tax,"
                    "error\r\n10000,1000,0,10000.00,0.00,3500.00,6500.00,20%,555.00,745.00,9255.00,\r\n"},
        HostileCase{"SameColumnTwice", "income,golds,golds\n10000,1,2\n", 2,
                    "qingsuan-cli: batch salary: columns \"golds\" and \"golds\" are both golds; keep one of them\n",
                    ""},
        HostileCase{"OneInputByTwoNames", "income,golds,五险一金\n10000,1,2\n", 2,
                    "qingsuan-cli: batch salary: columns \"golds\" and \"五险一金\" are both golds; keep one of them\n",
                    ""},
        // 李四 in GBK after 张三 in UTF-8: neither is read as the other.
        HostileCase{"GbkLineAfterUtf8",
                    "income,golds,foreign,name\n10000,1000,0,张三\n20000,0,0,"
                    "\xC0\xEE\xCB\xC4\n",
                    2, "qingsuan-cli: line 3 is GBK, but the text before it is UTF-8\n", ""},
        HostileCase{"CutUtf8AtTheEnd", "income,golds,foreign,name\n10000,1000,0,甲\xE7", 2,
                    NameNote + "qingsuan-cli: the input ends inside a UTF-8 character, on line 2\n", SalaryNameHeader},
        HostileCase{"LoneLeadByteAtTheEnd", "income,golds,foreign\n10000,1000,0\n\xE7", 2,
                    "qingsuan-cli: the input ends inside a GBK character, on line 3\n", SalaryHeaderUtf8}),
    [](const auto& p) { return std::string(p.param.Name); });

// In each one-column category, a line holding only "" is a row and is refused, and the trailing
// blank line adds no row.
TEST(BatchFiles, QuotedEmptyFieldIsARowInEveryOneColumnCategory)
{
    const std::pair<const char*, const char*> categories[] = {
        {"royalty", "income"},    {"transfer", "income"},     {"business", "income"}, {"interest", "income"},
        {"incidental", "income"}, {"labour", "income"},       {"writing", "income"},  {"others", "income"},
        {"capitals", "amount"},   {"contributions", "income"}};
    for (const auto& [category, column] : categories) {
        const TRun run = Batch({category, "--encoding", "utf-8"}, std::string(column) + "\n\"\"\n\n");
        EXPECT_EQ(run.Exit, 1) << category;
        const auto rows = OutputRows(run.Out, ',');
        ASSERT_EQ(rows.size(), 1u) << category << ": " << run.Out;
        // The first field is the carried empty field; the last is the refusal message.
        EXPECT_EQ(rows[0].front(), "") << category;
        EXPECT_NE(rows[0].back(), "") << category << ": the row is refused with a message";
    }
}

TEST(BatchFiles, WritingReverseSwitchRows)
{
    // The after-tax amount at an income of 4000 is 3552: below it the fixed fee of 800 applies,
    // above it 20 %. Rows on both sides of the switch, and far enough from it that a bound with
    // two digits swapped (3525) gives other incomes.
    const std::pair<const char*, const char*> rows[] = {{"3525.00", "3968.60"}, {"3530.00", "3974.42"},
                                                        {"3551.99", "3999.99"}, {"3552.00", "4000.00"},
                                                        {"3552.01", "4000.01"}, {"3600.00", "4054.05"}};
    std::string input = "after_tax\n";
    // One row for each after-tax amount, in order.
    for (const auto& [afterTax, income] : rows) input += std::string(afterTax) + "\n";
    const TRun run = Batch({"writing", "--encoding", "utf-8"}, input);
    EXPECT_EQ(run.Exit, 0);
    const auto out = OutputRows(run.Out, ',');
    ASSERT_EQ(out.size(), std::size(rows));
    for (std::size_t k = 0; k < out.size(); ++k) {
        // Field 1 is the income found from the after-tax amount. Field 6 is that income's
        // after-tax amount, which must equal the input. For example, 4000 − 800 = 3200 × 20 % × 70
        // % = 448, and 4000 − 448 = 3552.
        EXPECT_EQ(out[k][1], rows[k].second) << "after tax " << rows[k].first;
        EXPECT_EQ(out[k][6], rows[k].first) << "after tax " << rows[k].first << " is found again";
    }
}

TEST(BatchFiles, EncodingCheckedPastTheFirstPiece)
{
    // GBK after more than a piece of ASCII rows is read as GBK: ASCII says nothing of the encoding.
    std::string ascii = "note,income\n";
    while (ascii.size() < 2 * TTextInput::PieceBytes) ascii += "x,10000\n";
    const TRun late = Batch({"salary", "--encoding", "utf-8"}, ascii + "\xC0\xEE\xCB\xC4,10000\n");
    EXPECT_EQ(late.Exit, 0);
    // With --encoding utf-8, the GBK row comes out as 李四.
    EXPECT_TRUE(late.Out.ends_with("\r\n李四" + Figures10000)) << late.Out.substr(late.Out.size() - 200);
    // GBK after more than a piece of UTF-8 rows is refused at its line.
    std::string utf8 = "note,income\n";
    std::size_t lines = 1;
    while (utf8.size() < 2 * TTextInput::PieceBytes) utf8 += "甲,10000\n", ++lines;
    const TRun mixed = Batch({"salary", "--encoding", "utf-8"}, utf8 + "\xC0\xEE\xCB\xC4,10000\n");
    EXPECT_EQ(mixed.Exit, 2);
    EXPECT_TRUE(mixed.Err.ends_with("qingsuan-cli: line " + std::to_string(lines + 1) +
                                    " is GBK, but the text before it is UTF-8\n"))
        << mixed.Err;
}

// Runs a shell script with the program's path as $0 and args as $1 onward. Its standard input is
// closed empty.
TRun Shell(const std::string& script, const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"), QString::fromStdString(script), QStringLiteral(CLI_PROGRAM)} +
                      args);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// The address sanitizer reserves more address space than any cap on it allows.
#if defined(__SANITIZE_ADDRESS__)
const std::string MemoryCap;
#else
// ulimit -v counts in kibibytes, so this caps the program at about 1 GB of address space.
const std::string MemoryCap = "ulimit -v 1000000; ";
#endif

// /dev/zero gives endless bytes with no line end. The record must be refused at 64 MB before
// memory runs out. exec makes the program's own status the shell's.
TEST(BatchFiles, ARecordLongerThan64MegabytesIsRefusedAtItsLine)
{
    // Memory is capped below what reading on would take: the run must stop at the limit.
    const TRun zeros = Shell(MemoryCap + "exec \"$0\" batch salary /dev/zero --jobs 1", {});
    EXPECT_EQ(zeros.Exit, 2);
    EXPECT_EQ(zeros.Err, "qingsuan-cli: the record starting at line 1 is longer than 64 MB\n");
    const TRun openQuote = Shell(MemoryCap + "{ printf 'income,name\\n1,a\\n2,\"'; cat /dev/zero; } | "
                                             "\"$0\" batch salary --jobs 1 --encoding utf-8",
                                 {});
    EXPECT_EQ(openQuote.Exit, 2);
    EXPECT_EQ(openQuote.Err, "note: column \"name\" is not an input of salary; golds = 0, foreign = 国内人士\n"
                             "qingsuan-cli: the record starting at line 3 is longer than 64 MB\n");
}

// ">&-" starts the program with standard output closed. The batch and a plain subcommand must both
// name it and exit with status 2.
TEST(BatchFiles, AClosedStandardOutputIsNamed)
{
    QTemporaryDir folder;
    const QString in = folder.filePath("pay.csv");
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("income\n10000\n");
    file.close();
    const TRun batch = Shell("exec \"$0\" batch salary \"$1\" >&-", {in});
    EXPECT_EQ(batch.Exit, 2);
    EXPECT_EQ(batch.Err, "qingsuan-cli: cannot write standard output: Bad file descriptor\n");
    const TRun command = Shell("exec \"$0\" salary --income 10000 >&-", {});
    EXPECT_EQ(command.Exit, 2);
    EXPECT_EQ(command.Err, "qingsuan-cli: cannot write standard output: Bad file descriptor\n");
}

// Gives "(no file)" when the file cannot be opened, so a failed comparison says so.
std::string FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(no file)");
}

// A failed ASSERT here ends only this function; the test that called it goes on.
void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// An output file is replaced only by a whole result: a run that fails, late or early, or is killed
// leaves it as it was, and leaves no temporary file beside it.
class OutputFile : public ::testing::Test
{
protected:
    // The old content and the owner-write, group-read permissions are set up so the tests can
    // check that a run keeps both.
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        WriteFile(Out, Old);
        QFile::setPermissions(Out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    // The folder holds the output as it was, and the given input files only.
    void ExpectOldOutputAlone(const QStringList& inputs)
    {
        EXPECT_EQ(FileText(Out), Old);
        QStringList expected = inputs + QStringList{QStringLiteral("out.csv")};
        expected.sort();
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString(),
                  expected.join(u' ').toStdString());
    }

    // Declared before Out, because Out's initializer uses Folder and members are built in the
    // order they are declared.
    QTemporaryDir Folder;
    const QString Out = Folder.filePath(QStringLiteral("out.csv"));
    const std::string Old = "the results of the run before\n";
};

// The replaced file keeps the permissions set in SetUp. Through a symbolic link, the file it names
// gets the new results, the link stays a link, and no other file is left.
TEST_F(OutputFile, ReplacedWholeKeepingItsPermissionsAndLink)
{
    const QString in = Folder.filePath(QStringLiteral("pay.csv"));
    WriteFile(in, "income,golds,foreign\n10000,1000,0\n");
    const TRun run = Batch({"salary", in, "-o", Out, "--encoding", "utf-8"}, "");
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(FileText(Out), SalaryHeader + Row10000);
    EXPECT_EQ(std::filesystem::status(Out.toStdString()).permissions(), std::filesystem::perms::owner_read |
                                                                            std::filesystem::perms::owner_write |
                                                                            std::filesystem::perms::group_read);
    // Through a link, the file it names is replaced and the link stays.
    const QString link = Folder.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(Out, link));
    WriteFile(in, "income,golds,foreign\n20000,0,0\n");
    EXPECT_EQ(Batch({"salary", in, "-o", link, "--encoding", "utf-8"}, "").Exit, 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileText(Out), SalaryHeader + Row20000);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString(),
              "link.csv out.csv pay.csv");
}

TEST_F(OutputFile, LeftAsItWasByAFaultLateInTheInput)
{
    // Many blocks of rows are written before the fault: a GBK row after 100 000 UTF-8 rows, or a
    // quote that is never closed.
    std::string rows = "note,income\n";
    for (int i = 0; i < 100000; ++i) rows += "甲,10000\n";
    const QString gbk = Folder.filePath(QStringLiteral("gbk.csv")),
                  quote = Folder.filePath(QStringLiteral("quote.csv"));
    WriteFile(gbk, rows + "\xC0\xEE\xCB\xC4,10000\n");
    WriteFile(quote, rows + "\"甲,10000\n乙,10000\n");
    for (const char* jobs : {"1", "2"}) {
        const TRun mixed = Batch({"salary", gbk, "-o", Out, "--jobs", jobs}, "");
        EXPECT_EQ(mixed.Exit, 2);
        EXPECT_TRUE(mixed.Err.ends_with("qingsuan-cli: line 100002 is GBK, but the text before it is UTF-8\n"))
            << mixed.Err;
        const TRun open = Batch({"salary", quote, "-o", Out, "--jobs", jobs}, "");
        EXPECT_EQ(open.Exit, 2);
        EXPECT_TRUE(open.Err.ends_with("qingsuan-cli: unterminated quote in the record starting at line 100002\n"))
            << open.Err;
        ExpectOldOutputAlone({QStringLiteral("gbk.csv"), QStringLiteral("quote.csv")});
    }
}

TEST_F(OutputFile, LeftAsItWasWithNothingReadableAndReplacedWhenEmpty)
{
    // A folder as input and a missing file both fail with status 2 and leave the old output.
    const TRun folder = Batch({"salary", Folder.path(), "-o", Out}, "");
    EXPECT_EQ(folder.Exit, 2);
    const TRun missing = Batch({"salary", Folder.filePath(QStringLiteral("none.csv")), "-o", Out}, "");
    EXPECT_EQ(missing.Exit, 2);
    ExpectOldOutputAlone({});
    // An empty input is a result: the header row alone, not the old file.
    const TRun empty = Batch({"salary", "-", "-o", Out}, "");
    EXPECT_EQ(empty.Exit, 0);
    EXPECT_EQ(FileText(Out), Bom + SalaryHeader);
}

// All rows are handed over, but standard input stays open, so the run is still waiting for more
// input. Both SIGTERM and SIGKILL must end it as a crash and leave the old output as it was.
TEST_F(OutputFile, LeftAsItWasByAKilledRun)
{
    std::string rows = "income,golds,foreign\n";
    for (int i = 0; i < 200000; ++i) rows += "10000,1000,0\n";
    for (const bool hard : {false, true}) {
        QProcess process;
        process.start(QStringLiteral(CLI_PROGRAM),
                      {QStringLiteral("batch"), QStringLiteral("salary"), QStringLiteral("-o"), Out});
        ASSERT_TRUE(process.waitForStarted());
        // Rows go in while the run reads them; its input stays open, so it is stopped mid-run.
        process.write(rows.data(), static_cast<qint64>(rows.size()));
        while (process.bytesToWrite() > 0) ASSERT_TRUE(process.waitForBytesWritten(60000));
        if (hard)
            process.kill();
        else
            process.terminate();
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << (hard ? "killed" : "terminated");
        ExpectOldOutputAlone({});
    }
}

// Each bad init.ini must stop the batch and the single calculation with the same message and
// status 2. The page must show its hint and no totals.
TEST(BatchFiles, SettingsThatCannotBeReadStopTheRun)
{
    const QTemporaryDir folder;
    const std::string ini = folder.filePath(QStringLiteral("init.ini")).toStdString();
    const std::string valid = "[五险一金]\nPMin=1500\nPMax=20000\nSMin=1869\nSMax=9339\nPFund=12\nPPension=8\n";
    const struct
    {
        const char* Name;
        std::string Content; // nothing: init.ini is a folder
        std::string Problem;
    } cases[] = {{"NotANumber", valid + "PMedical=2%\n", ini + ": PMedical = 2% is not a number"},
                 {"Negative", valid + "UFund=-12\n", ini + ": UFund = -12 is below 0"},
                 {"AFolder", "", "cannot read " + ini + ": it is a folder"}};
    for (const auto& c : cases) {
        // An empty Content selects the folder case: init.ini is made a folder.
        if (c.Content.empty())
            QDir(folder.path()).mkdir(QStringLiteral("init.ini"));
        else
            WriteFile(QString::fromStdString(ini), c.Content);
        const TRun batch = Batch({"contributions", "--settings-dir", folder.path()}, "income\n8000\n");
        EXPECT_EQ(batch.Exit, 2) << c.Name;
        EXPECT_EQ(batch.Err, "qingsuan-cli: " + c.Problem + "\n") << c.Name;
        EXPECT_EQ(batch.Out, "") << c.Name;
        const TRun command = Shell("exec \"$0\" contributions --income 8000 --settings-dir \"$1\"", {folder.path()});
        EXPECT_EQ(command.Exit, 2) << c.Name;
        EXPECT_EQ(command.Err, "qingsuan-cli: " + c.Problem + "\n") << c.Name;
        // The page says so in its hint and shows no amounts.
        QProcess page;
        page.start(QStringLiteral(CLI_PROGRAM),
                   {QStringLiteral("page"), QStringLiteral("TFrmFiveGolds"), QStringLiteral("--settings-dir"),
                    folder.path(), QStringLiteral("--set"), QStringLiteral("TxtIncome=8000"), QStringLiteral("--click"),
                    QStringLiteral("BtnCalc"), QStringLiteral("--json")});
        ASSERT_TRUE(page.waitForFinished(60000));
        // The page subcommand clicks the calculate button and prints JSON. Its "texts" object maps
        // control names to their shown text.
        const QJsonObject texts = QJsonDocument::fromJson(page.readAllStandardOutput()).object()[u"texts"].toObject();
        EXPECT_EQ(texts[u"LblSetupHint"].toString().toStdString(),
                  "缴费基数和比例的设置无法读取或有误，请点击“参数设置”重新保存。")
            << c.Name;
        EXPECT_EQ(texts[u"TxtPTotal"].toString().toStdString(), "") << c.Name;
        // Both removals run after each case; only the one that matches what was made has anything
        // to remove.
        QDir(folder.path()).rmdir(QStringLiteral("init.ini"));
        QFile::remove(QString::fromStdString(ini));
    }
}

} // namespace
