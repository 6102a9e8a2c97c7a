// The batch workbook: LibreOffice recomputes every formula, and each example row must show what
// the program shows for the same inputs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/UNumberText.h"
#include "rules/USalary2019Manager.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UYearAward2019Manager.h"
#include "rules/UYearAwardManager.h"

namespace {

namespace fs = std::filesystem;
using TRow = std::vector<std::string>;
using TSheet = std::vector<TRow>;

constexpr std::size_t ReadyRows = 500;

// One line of the spreadsheet's CSV: fields separated by commas, quoted when they hold one.
TRow SplitCsvLine(const std::string& line)
{
    TRow fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += '"', ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

class Workbook : public ::testing::Test
{
protected:
    // Every sheet of the workbook as the spreadsheet shows it, by sheet name.
    static inline std::map<std::string, TSheet> Sheets;
    static inline fs::path Folder;
    // The workbook printed to PDF, as it comes out of the spreadsheet.
    static inline std::string Pdf;

    // A profile of its own, so that a spreadsheet already open elsewhere does not take the job.
    static std::string Soffice(const std::string& filter, const std::string& outdir)
    {
        return "soffice -env:UserInstallation=file://" + (Folder / "profile").string() + " --headless --convert-to '" +
               filter + "' --outdir " + (Folder / outdir).string() + " " + (Folder / "workbook.xls").string() + " >>" +
               (Folder / "soffice.log").string() + " 2>&1";
    }

    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "qs-workbook-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
        // A copy with a plain name: the exported files are named after it and the sheets.
        fs::copy_file(QS_WORKBOOK, Folder / "workbook.xls");
        // The filter options: UTF-8, cells as shown ("0.00", "20%"), every sheet to its own file.
        const std::string command =
            Soffice("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1", "csv");
        ASSERT_EQ(std::system(command.c_str()), 0) << "soffice failed, see " << Folder / "soffice.log";
        ASSERT_EQ(std::system(Soffice("pdf", "pdf").c_str()), 0) << "soffice failed, see " << Folder / "soffice.log";
        std::ifstream pdf(Folder / "pdf" / "workbook.pdf", std::ios::binary);
        Pdf.assign(std::istreambuf_iterator<char>(pdf), {});
        for (const auto& entry : fs::directory_iterator(Folder / "csv")) {
            const std::string stem = entry.path().stem().string();
            std::ifstream file(entry.path());
            TSheet& sheet = Sheets[stem.substr(std::string("workbook-").size())];
            for (std::string line; std::getline(file, line);) sheet.push_back(SplitCsvLine(line));
        }
    }

    static void TearDownTestSuite() { fs::remove_all(Folder); }

    static const TSheet& Sheet(const std::string& name)
    {
        static const TSheet none;
        const auto found = Sheets.find(name);
        return found == Sheets.end() ? none : found->second;
    }

    // The example rows: from under the heading down to the first row without the first input.
    static std::vector<TRow> Examples(const TSheet& sheet)
    {
        std::vector<TRow> rows;
        for (std::size_t r = 1; r < sheet.size() && sheet[r].size() > 1 && !sheet[r][1].empty(); ++r)
            rows.push_back(sheet[r]);
        return rows;
    }

    static double Amount(const std::string& text)
    {
        if (TrimText(text).empty()) return 0; // an optional amount left empty
        const auto value = ParseMoney(text);
        EXPECT_TRUE(value.has_value()) << text;
        return value.value_or(0);
    }
};

TEST_F(Workbook, HasTheSixSheets)
{
    for (const char* name :
         {"工资薪金(累计预扣)", "全年一次性奖金(2019起)", "月薪(国内人士)", "月薪(外籍人士)", "年终奖金", "劳务报酬"})
        EXPECT_FALSE(Sheet(name).empty()) << name;
}

// Below the examples, at least 500 rows of formulas that show nothing until an amount is typed.
TEST_F(Workbook, ReadyRowsShowNothing)
{
    for (const auto& [name, sheet] : Sheets) {
        const std::size_t width = std::find(sheet[0].begin(), sheet[0].end(), "") - sheet[0].begin();
        const std::size_t first = 1 + Examples(sheet).size();
        ASSERT_GE(sheet.size(), first + ReadyRows) << name;
        for (std::size_t r = first; r < first + ReadyRows; ++r)
            for (std::size_t c = 0; c < width && c < sheet[r].size(); ++c)
                ASSERT_EQ(sheet[r][c], "") << name << " row " << r + 1 << " column " << c + 1;
    }
}

TEST_F(Workbook, SalarySheetsShowWhatTheSalaryPageShows)
{
    for (const auto& [name, isForeign] : {std::pair{"月薪(国内人士)", false}, std::pair{"月薪(外籍人士)", true}}) {
        const std::vector<TRow> rows = Examples(Sheet(name));
        EXPECT_GE(rows.size(), 5u) << name;
        for (const TRow& row : rows) {
            SCOPED_TRACE(std::string(name) + " " + row[1] + " / " + row[2]);
            ASSERT_GE(row.size(), 10u);
            const double income = Amount(row[1]);
            const TTaxInfo info = TSalaryTaxManager().Calc(isForeign, income, Amount(row[2]));
            const bool taxed = info.TaxableIncome > 0;
            EXPECT_EQ(row[3], isForeign ? "4800.00" : "3500.00");
            EXPECT_EQ(row[4], taxed ? FormatMoney(info.TaxableIncome) : "0.00");
            EXPECT_EQ(row[5], taxed ? FormatRate(info.Rate) : "0%");
            EXPECT_EQ(row[6], FormatMoney(info.Deduct));
            EXPECT_EQ(row[7], FormatMoney(info.Tax));
            // Nothing taxable: the page shows the income itself as after tax.
            EXPECT_EQ(row[8], FormatMoney(taxed ? info.IncomeAfterTax : income));
            EXPECT_EQ(row[9], "");
        }
    }
    // The first example is the one users know from the salary page.
    EXPECT_EQ(Sheet("月薪(国内人士)")[1][1], "10000");
    EXPECT_EQ(Sheet("月薪(国内人士)")[1][2], "1000");
}

TEST_F(Workbook, BonusSheetShowsWhatTheBonusPageShows)
{
    const std::vector<TRow> rows = Examples(Sheet("年终奖金"));
    EXPECT_GE(rows.size(), 5u);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row[1] + " / " + row[2] + " / " + row[3] + " " + row[4]);
        ASSERT_GE(row.size(), 14u);
        const bool isForeign = row[4] == "外籍人士";
        const double award = Amount(row[1]), income = Amount(row[2]), golds = Amount(row[3]);
        const TYearAwardInfo info = TYearAwardManager().Calc(isForeign, award, income, golds);
        EXPECT_EQ(row[5], isForeign ? "4800.00" : "3500.00");
        EXPECT_EQ(row[6], FormatMoney(info.TaxableIncome));
        EXPECT_EQ(row[7], FormatMoney(info.Average));
        EXPECT_EQ(row[8], FormatRate(info.Rate));
        EXPECT_EQ(row[9], FormatMoney(info.Deduct));
        EXPECT_EQ(row[10], FormatMoney(info.Tax));
        EXPECT_EQ(row[11], FormatMoney(info.IncomeAfterTax));
        EXPECT_EQ(row[12], TYearAwardManager().GetBlindZone(isForeign, award, income, golds));
        EXPECT_EQ(row[13], "");
    }
}

// Each row continues the row above: the test takes every example as the month it names of a year
// with the same figures each month, which is what the wage page computes.
TEST_F(Workbook, CumulativeSalarySheetShowsWhatTheWagePageShows)
{
    const std::vector<TRow> rows = Examples(Sheet("工资薪金(累计预扣)"));
    std::map<std::string, int> months;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row[0] + " " + row[1] + ": " + row[2] + " / " + row[3] + " / " + row[4] + " / " + row[5]);
        ASSERT_GE(row.size(), 17u);
        const int month = std::stoi(row[1]);
        EXPECT_EQ(month, ++months[row[0]]) << "the months of one employee follow each other from 1";
        const double income = Amount(row[2]), golds = Amount(row[3]);
        const TSalary2019Info info =
            TSalary2019Manager().Calc(month, income, golds, Amount(row[4]), 0, 1, Amount(row[5]), false);
        const bool taxed = info.CumTaxable > 0;
        EXPECT_EQ(row[6], FormatMoney(info.CumIncome));
        EXPECT_EQ(row[7], FormatMoney(info.CumBasic));
        EXPECT_EQ(row[8], FormatMoney(RoundMoney(static_cast<long double>(info.CumDeductions) - info.CumBasic)));
        EXPECT_EQ(row[9], FormatMoney(info.CumTaxable));
        EXPECT_EQ(row[10], taxed ? FormatRate(info.Rate) : "0%");
        EXPECT_EQ(row[11], FormatMoney(info.Deduct));
        EXPECT_EQ(row[12], FormatMoney(info.CumTax));
        EXPECT_EQ(row[13], FormatMoney(info.PaidBefore));
        EXPECT_EQ(row[14], FormatMoney(info.Tax));
        EXPECT_EQ(row[15], FormatMoney(info.IncomeAfterTax));
        EXPECT_EQ(row[16], "");
    }
    // Whole years, among them 30000 a month with 4500 of insurance and 2000 of additional deductions,
    // which crosses two bounds; and one employee with nothing taxable.
    EXPECT_GE(months.size(), 3u);
    ASSERT_GE(rows.size(), 12u);
    EXPECT_EQ(TRow(rows[0].begin() + 1, rows[0].begin() + 5), (TRow{"1", "30000", "4500", "2000"}));
    EXPECT_EQ(rows[11][1], "12");
    EXPECT_EQ(rows[11][14], "3700.00");
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const TRow& row) { return row[12] == "0.00"; }));
}

TEST_F(Workbook, Bonus2019SheetShowsWhatTheBonusPageShows)
{
    const std::vector<TRow> rows = Examples(Sheet("全年一次性奖金(2019起)"));
    EXPECT_GE(rows.size(), 5u);
    bool blindZone = false;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row[1]);
        ASSERT_GE(row.size(), 9u);
        const TYearAward2019Manager manager;
        const TYearAward2019Info info = manager.Calc(Amount(row[1]), 0, 0, 0, 0);
        EXPECT_EQ(row[2], FormatMoney(info.Average));
        EXPECT_EQ(row[3], FormatRate(info.Rate));
        EXPECT_EQ(row[4], FormatMoney(info.Deduct));
        EXPECT_EQ(row[5], FormatMoney(info.Tax));
        EXPECT_EQ(row[6], FormatMoney(info.IncomeAfterTax));
        EXPECT_EQ(row[7], manager.BlindZoneText(info.BlindZone));
        EXPECT_EQ(row[8], "");
        blindZone = blindZone || info.BlindZone >= 0;
    }
    EXPECT_TRUE(blindZone) << "an example in a blind zone";
}

// Printed, each sheet is its filled rows on one A4 landscape page: none of its columns on a page of
// their own, none of the ready rows as blank pages.
TEST_F(Workbook, EachSheetPrintsOnOneLandscapePage)
{
    ASSERT_FALSE(Pdf.empty());
    const std::regex page(R"(/Type\s*/Page[^s])");
    const auto pages = std::distance(std::sregex_iterator(Pdf.begin(), Pdf.end(), page), std::sregex_iterator());
    EXPECT_EQ(pages, static_cast<std::ptrdiff_t>(Sheets.size()));
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    int boxes = 0;
    for (auto it = std::sregex_iterator(Pdf.begin(), Pdf.end(), box); it != std::sregex_iterator(); ++it, ++boxes) {
        // A4 is 595 by 842 points.
        EXPECT_NEAR(std::stod((*it)[1]), 842, 1);
        EXPECT_NEAR(std::stod((*it)[2]), 595, 1);
    }
    EXPECT_GE(boxes, 1);
}

// The labour rules are worked out by hand here: fee, taxable, rate, quick deduction, tax, after tax.
TEST_F(Workbook, LabourSheetShowsTheLabourFigures)
{
    const std::map<std::string, TRow> expected = {
        {"800", {"0.00", "0.00", "0.00%", "0.00", "0.00", "800.00"}},
        {"800.01", {"800.00", "0.01", "20%", "0.00", "0.00", "800.01"}},
        {"3000", {"800.00", "2200.00", "20%", "0.00", "440.00", "2560.00"}},
        {"4000", {"800.00", "3200.00", "20%", "0.00", "640.00", "3360.00"}},
        {"25000", {"5000.00", "20000.00", "20%", "0.00", "4000.00", "21000.00"}},
        {"25000.01", {"5000.00", "20000.01", "30%", "2000.00", "4000.00", "21000.01"}},
        {"62500", {"12500.00", "50000.00", "30%", "2000.00", "13000.00", "49500.00"}},
        {"100000", {"20000.00", "80000.00", "40%", "7000.00", "25000.00", "75000.00"}},
        // Read as 30000.01: fee 6000.002, taxable 24000.008, tax 5200.0024.
        {"30000.005", {"6000.00", "24000.01", "30%", "2000.00", "5200.00", "24800.01"}},
    };
    const std::vector<TRow> rows = Examples(Sheet("劳务报酬"));
    EXPECT_EQ(rows.size(), expected.size());
    for (const TRow& row : rows) {
        SCOPED_TRACE(row[1]);
        ASSERT_GE(row.size(), 9u);
        const auto found = expected.find(row[1]);
        ASSERT_NE(found, expected.end());
        EXPECT_EQ(TRow(row.begin() + 2, row.begin() + 8), found->second);
        EXPECT_EQ(row[8], "");
    }
}

} // namespace
