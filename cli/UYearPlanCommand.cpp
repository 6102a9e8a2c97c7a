// UYearPlanCommand: the months of `year-plan` from --month options or a CSV file, as the
// calculator's own options.
#include "cli/UYearPlanCommand.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "calculators/UYearPlan2019Calculator.h"
#include "cli/UCliText.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"

namespace {

using namespace YearPlan2019;

using TMonthTexts = std::array<std::string, CellColumns>;
using TYearTexts = std::array<std::optional<TMonthTexts>, Months>;

// The calculator's inputs are searched in order for the one whose option name matches the word
// exactly; null when none matches.
const TCalcInput* FindOption(std::string_view word)
{
    for (const TCalcInput& input : YearPlan2019Calculator().Inputs)
        if (OptionName(input) == word) return &input;
    return nullptr;
}

// Only ASCII letters change; the bytes of UTF-8 Chinese text are all 0x80 or above, so they pass
// through untouched.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "3", "03", "3月" or "Mar" (the English page's month column): the month, else nothing.
std::optional<int> ReadMonth(std::string_view text)
{
    text = TrimView(text);
    static constexpr std::array<std::string_view, Months> english{"jan", "feb", "mar", "apr", "may", "jun",
                                                                  "jul", "aug", "sep", "oct", "nov", "dec"};
    // Only a three-byte text is tried as an English month name, case-insensitively: "MAR" gives 3.
    // "100" is also tried, matches no name, and then fails the range check below.
    if (text.size() == 3) {
        const std::string lower = Lower(text);
        for (std::size_t m = 0; m < english.size(); ++m)
            if (lower == english[m]) return static_cast<int>(m) + 1;
    }
    constexpr std::string_view suffix = "月";
    // "03月" loses its suffix and parses as 3; a text without the suffix is parsed as is.
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    const std::optional<int32_t> month = ParseWholeNumber(text);
    // Anything that does not parse as a whole number, or falls outside 1 to 12, gives no month,
    // and the callers turn that into their own error.
    if (!month || *month < 1 || *month > static_cast<int>(Months)) return std::nullopt;
    return *month;
}

bool ReadMonthOption(std::string_view value, TYearTexts& months, std::string& error)
{
    const std::size_t colon = value.find(':');
    // The month is the text before the first colon: "3:8000,0,1200" gives March. A value with no
    // colon is an error.
    const std::optional<int> month = colon == std::string_view::npos ? std::nullopt : ReadMonth(value.substr(0, colon));
    if (!month) {
        error = "--month takes N:income,exempt,golds,additional,other with N from 1 to 12, not " + std::string(value);
        return false;
    }
    // A month given twice by --month is refused rather than overwritten.
    if (months[*month - 1]) {
        error = "--month " + std::to_string(*month) + " given twice";
        return false;
    }
    TMonthTexts texts;
    std::string_view rest = value.substr(colon + 1);
    // Fields are split at each comma. "3:8000,0,1200" fills income 8000, exempt 0 and golds 1200,
    // leaving the last two empty. "3:8000,,1200" leaves exempt empty. Because a grouped amount
    // such as "8,000" would be split too, the check for a sixth field comes before storing it.
    for (std::size_t column = 0;; ++column) {
        const std::size_t comma = rest.find(',');
        if (column == CellColumns) {
            error = "--month " + std::to_string(*month) + " has more than five amounts (no grouping commas)";
            return false;
        }
        texts[column] = std::string(TrimView(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Only a value that passed every check reaches months, so an error leaves that month empty.
    months[*month - 1] = texts;
    return true;
}

// The header words a column of the file may have: the month, then the five amounts; in lower
// case, with the English page's headers, so that its export reads back too.
const std::vector<std::vector<std::string_view>>& ColumnNames()
{
    // Entry k serves header matching: 0 is the month, and 1 to 5 are the amounts stored at
    // texts[k-1]. The list is built once and shared by every call.
    static const std::vector<std::vector<std::string_view>> names{
        {"month", QS_TR_NOOP("UYearPlanCommand", "月份")},
        {"income", QS_TR_NOOP("UYearPlanCommand", "工资薪金收入"), QS_TR_NOOP("UYearPlanCommand", "工资"),
         QS_TR_NOOP("UYearPlanCommand", "收入"), "wages and salaries"},
        {"exempt", QS_TR_NOOP("UYearPlanCommand", "免税收入"), "tax-exempt income"},
        {"golds", "special", QS_TR_NOOP("UYearPlanCommand", "专项扣除(三险一金)"),
         QS_TR_NOOP("UYearPlanCommand", "专项扣除"), QS_TR_NOOP("UYearPlanCommand", "三险一金"),
         "special deductions (social insurance and housing fund)", "special deductions"},
        {"additional", QS_TR_NOOP("UYearPlanCommand", "专项附加扣除"), "special additional deductions"},
        {"other", QS_TR_NOOP("UYearPlanCommand", "其他扣除"), "other deductions"},
    };
    return names;
}

// Grouping commas are removed first when present and removable, so a header test sees "12,000" as
// a number; otherwise the text is parsed as it stands.
bool IsNumberText(std::string_view text)
{
    std::string plain;
    if (text.find(',') != std::string_view::npos && RemoveGrouping(text, plain)) text = plain;
    return ParseNumber(text).has_value();
}

// An amount is passed on without grouping commas when they can be removed; otherwise it is only
// trimmed.
std::string Amount(std::string_view field)
{
    std::string plain;
    if (field.find(',') != std::string_view::npos && RemoveGrouping(field, plain)) return plain;
    return std::string(TrimView(field));
}

bool ReadFileText(const std::string& path, std::string& text, std::string& error)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        path == "-" ? stdin : std::fopen(path.c_str(), "rb"), path == "-" ? [](std::FILE*) { return 0; } : std::fclose);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    TTextInput input(file.get(), path == "-" ? "standard input" : path);
    // Next is called until it returns false; a non-empty error afterwards means reading or
    // decoding failed, and it is reported with the path in front.
    while (input.Next(text, error)) {
    }
    if (!error.empty()) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Twelve rows in month order (income, exempt, golds, additional, other), or rows under a header
// that names its columns, with a month column in any order; other columns are passed over, so
// the page's exported grid reads back.
bool ReadMonthsFile(const std::string& path, TYearTexts& months, std::string& error)
{
    std::string text;
    if (!ReadFileText(path, text, error)) return false;
    const std::size_t lineEnd = text.find('\n');
    // The separator is guessed from the first line only; with no newline, npos makes that the
    // whole text.
    TRecordParser parser(GuessSeparator(std::string_view(text).substr(0, lineEnd)));
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string_view> fields;
    for (std::size_t pos = 0; pos < text.size();) {
        // Each parse returns the position after its record. Records whose fields are all blank
        // after trimming are dropped, so blank lines never count toward the twelve rows.
        pos = parser.Parse(text, pos, fields);
        bool blank = true;
        for (const std::string_view field : fields) blank = blank && TrimView(field).empty();
        if (!blank) rows.emplace_back(fields.begin(), fields.end());
    }

    // Column c of the file holds ColumnNames()[at[c]]; -1 for none.
    std::vector<int> at;
    // The first row is a header when any non-blank field is not a number: "month,income" is a
    // header, while "8000,0,1200" is data.
    bool header = false;
    if (!rows.empty())
        for (const std::string& field : rows.front())
            header = header || (!TrimView(field).empty() && !IsNumberText(field));
    if (header) {
        bool anyAmount = false;
        for (const std::string& field : rows.front()) {
            const std::string name = Lower(TrimView(field));
            int column = -1;
            // A header field takes the first entry of ColumnNames whose words contain its
            // lowercased text; unknown names stay -1 and their column is skipped.
            for (std::size_t k = 0; k < ColumnNames().size() && column < 0; ++k)
                for (const std::string_view word : ColumnNames()[k])
                    if (name == word) column = static_cast<int>(k);
            // A name already taken by an earlier column is dropped to -1, so of two income columns
            // only the first is read.
            for (const int taken : at)
                if (column >= 0 && taken == column) column = -1;
            // Index 0 is the month, so a header naming only a month and unknown columns is
            // refused.
            anyAmount = anyAmount || column > 0;
            at.push_back(column);
        }
        if (!anyAmount) {
            error = path + ": no column of income, exempt, golds, additional or other";
            return false;
        }
        rows.erase(rows.begin());
    } else {
        // Without a header the columns are the five amounts in fixed order, so a row with more
        // than five fields fails the field-count check below.
        for (int k = 1; k <= static_cast<int>(CellColumns); ++k) at.push_back(k);
    }
    bool byMonth = false;
    for (const int column : at) byMonth = byMonth || column == 0;
    // Without a month column the row position is the month, so exactly twelve rows are needed.
    if (!byMonth && rows.size() != Months) {
        error =
            path + ": a file without a month column has twelve rows, January first, not " + std::to_string(rows.size());
        return false;
    }

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.size() > at.size()) {
            error = path + ": row " + std::to_string(r + 1) + " has more fields than columns";
            return false;
        }
        // The row's position is the month unless a month column gives one.
        int month = static_cast<int>(r) + 1;
        TMonthTexts texts;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (at[c] == 0) {
                const std::optional<int> read = ReadMonth(row[c]);
                if (!read) {
                    error = path + ": row " + std::to_string(r + 1) + ": " + row[c] + " is not a month from 1 to 12";
                    return false;
                }
                month = *read;
            } else if (at[c] > 0) {
                // The amount is stored by its column's name, not its position; fields missing from
                // a short row stay empty.
                texts[static_cast<std::size_t>(at[c] - 1)] = Amount(row[c]);
            }
        }
        // A month filled twice, by two rows naming it or by a month column repeating one, is
        // refused.
        if (months[month - 1]) {
            error = path + ": month " + std::to_string(month) + " given twice";
            return false;
        }
        months[month - 1] = texts;
    }
    return true;
}

} // namespace

bool ExpandYearPlanOptions(const std::vector<std::string_view>& args, std::vector<std::string>& expanded,
                           std::string& error)
{
    // Every month starts unset; --month options or a file fill it, never both.
    TYearTexts months;
    bool byOption = false;
    std::string file;
    bool joinGiven = false;
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word == "--month") {
            if (i + 1 >= args.size()) {
                error = "--month needs a value";
                return false;
            }
            // A bad --month stops the whole expansion with ReadMonthOption's error.
            if (!ReadMonthOption(args[++i], months, error)) return false;
            byOption = true;
        } else if (word == "--json" || word == "--explain") {
            // The output's own options, wherever they stand among the months.
            rest.emplace_back(word);
        } else if (word.starts_with("--")) {
            // A known calculator option is passed on; unless it is a flag, the next word goes with
            // it as its value, whatever that word is.
            rest.emplace_back(word);
            const TCalcInput* option = FindOption(word);
            if (!option) {
                // The calculator's own reading names what is wrong; the words after it are not ours.
                for (++i; i < args.size(); ++i) rest.emplace_back(args[i]);
                break;
            }
            joinGiven = joinGiven || option->Key == std::string_view("join_month");
            if (option->Kind != TInputKind::Flag && i + 1 < args.size()) rest.emplace_back(args[++i]);
        } else if (!file.empty()) {
            error = "one file of months only: " + file + " and " + std::string(word);
            return false;
        } else {
            file = word;
        }
    }
    if (byOption && !file.empty()) {
        error = "the months come from --month or from a file, not both";
        return false;
    }
    if (!file.empty() && !ReadMonthsFile(file, months, error)) return false;

    // args[0], the subcommand name, comes first; at() throws if args is empty.
    expanded.assign(1, std::string(args.at(0)));
    // The first month with any amount is the month of joining, unless told otherwise; each month
    // given counts on to the next one given.
    int first = 0;
    // The first month holding any non-empty amount becomes first; when no month has an amount, no
    // month options and no --join-month are added.
    for (int m = 1; m <= static_cast<int>(Months) && !first; ++m)
        if (months[m - 1])
            for (const std::string& text : *months[m - 1])
                if (!text.empty()) first = m;
    if (first) {
        TMonthTexts carried = *months[first - 1];
        for (int m = first; m <= static_cast<int>(Months); ++m) {
            // A file gives each month its own row: one it leaves out has nothing.
            if (months[m - 1] || !byOption) carried = months[m - 1].value_or(TMonthTexts{});
            for (std::size_t column = 0; column < CellColumns; ++column) {
                // Empty amounts produce no option at all, so only the amounts actually given reach
                // the calculator.
                if (carried[column].empty()) continue;
                // Cell(m, column) picks the calculator input for that month and amount, and its
                // option name becomes the flag.
                expanded.push_back(OptionName(YearPlan2019Calculator().Inputs[Cell(m, column)]));
                expanded.push_back(carried[column]);
            }
        }
        // In the example above this appends --join-month 3; a --join-month among the passed-on
        // options takes its place instead.
        if (!joinGiven) {
            expanded.emplace_back("--join-month");
            expanded.push_back(std::to_string(first));
        }
    }
    // The passed-on words follow the expanded months, in the order they were given.
    expanded.insert(expanded.end(), rest.begin(), rest.end());
    return true;
}

std::string YearPlanOptionsHelp()
{
    // The text is translated on each call, so it follows the language loaded by --lang.
    return QS_TR(
        "UYearPlanCommand",
        "  --month N:工资,免税收入,专项扣除,专项附加扣除,其他扣除\n"
        "                          第N月(1–12)起各月的金额，直到下一个给出的月份；可省略后面的金额，\n"
        "                          金额中不用千位分隔符；第一个给出金额的月份即入职月份（另有--join-month时除外）\n"
        "  文件.csv|-              各月金额的CSV文件：12行（1月起，各行为工资、免税收入、专项扣除、\n"
        "                          专项附加扣除、其他扣除），或带表头的任意行（列名income、exempt、golds、\n"
        "                          additional、other、month或页面导出的中文列名）；与--month二选一\n");
}
