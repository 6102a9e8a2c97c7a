// UPayrollCommand: one employee's rows of a payroll file, calculated by the batch's payroll, laid
// out as the twelve months of the year.
#include "cli/UPayrollCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "batch/UPayrollBatch.h"
#include "calculators/UPayroll2019Calculator.h"
#include "cli/UCliText.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

namespace {

const char* const PayrollCommandUsage = QS_TR_NOOP(
    "UPayrollCommand", R"(用法：qingsuan-cli payroll 工资表.csv|- [--employee 工号] [--input-encoding 编码] [--json]

按 batch payroll-2019 的规则计算工资表中一名员工的各行，列出全年十二个月，便于核对一个人。
文件的列和两种累计带法见 qingsuan-cli batch payroll-2019 --help；该员工的数字与计算整个文件时相同。

选项：
  --employee 工号          要列出的员工（文件中只有一名员工时可不填）
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --json                   输出一个JSON对象：employee，months（1至12月，每月为该月的行：row为行号，
                           income为本期收入，其余键为结果列名，error为被拒绝的原因；没有该月的行时
                           只有month），other_rows（未列入月份的行：重复的行、月份有误的行）

示例：
  qingsuan-cli payroll 工资表.csv --employee A001

退出状态：0 该员工的行都已计算；1 有行被拒绝；2 用法错误或文件无法计算。
)");

// The row shown for each month: the first of the month in the file; the other rows apart.
void Place(const std::vector<TPayrollLine>& lines, std::vector<const TPayrollLine*>& months,
           std::vector<const TPayrollLine*>& others)
{
    // Slot 0 stays null so that a month number indexes the vector directly; slots 1 to 12 receive
    // the first row found for that month.
    months.assign(13, nullptr);
    for (const TPayrollLine& line : lines) {
        // A row whose month is outside 1 to 12, or whose month already has a row, goes to others:
        // with rows 5 and 9 both for March, row 5 is shown as March and row 9 is listed apart. The
        // stored pointers refer into lines, which must outlive months and others.
        if (line.Month >= 1 && line.Month <= 12 && !months[static_cast<std::size_t>(line.Month)])
            months[static_cast<std::size_t>(line.Month)] = &line;
        else
            others.push_back(&line);
    }
}

std::string Json(const std::string& employee, const std::vector<const TPayrollLine*>& months,
                 const std::vector<const TPayrollLine*>& others)
{
    // The keys come from the calculator's outputs, and each value is read from line->Values at the
    // same index k, so the two must be in the same order.
    const TCalculator& calculator = Payroll2019Calculator();
    std::string out = "{\"employee\":" + JsonString(employee) + ",\"months\":[";
    for (int month = 1; month <= 12; ++month) {
        if (month > 1) out += ',';
        // The month and the row number are written as JSON strings, not numbers, like every other
        // value here.
        out += "{\"month\":" + JsonString(std::to_string(month));
        if (const TPayrollLine* line = months[static_cast<std::size_t>(month)]) {
            out += ",\"row\":" + JsonString(std::to_string(line->Row)) + ",\"income\":" + JsonString(line->Income);
            for (std::size_t k = 0; k < calculator.Outputs.size(); ++k) {
                out += ',';
                out += JsonString(calculator.Outputs[k].Key);
                out += ':';
                // A row with fewer values than the calculator has outputs gets empty strings for
                // the missing keys, so every present month carries the same set of keys.
                out += JsonString(k < line->Values.size() ? line->Values[k] : std::string());
            }
            // The error key is written for every present month, even when the error text is empty.
            out += ",\"error\":" + JsonString(line->Error);
        }
        out += '}';
    }
    out += "],\"other_rows\":[";
    for (std::size_t k = 0; k < others.size(); ++k) {
        if (k) out += ',';
        // Rows outside the twelve months carry only their row number and error, with no amounts.
        out += "{\"row\":" + JsonString(std::to_string(others[k]->Row)) + ",\"error\":" + JsonString(others[k]->Error) +
               "}";
    }
    return out + "]}\n";
}

// The months as aligned lines: the month, the income, then every result under its caption.
std::string Lines(const std::string& employee, const std::vector<const TPayrollLine*>& months,
                  const std::vector<const TPayrollLine*>& others)
{
    const TCalculator& calculator = Payroll2019Calculator();
    std::vector<std::vector<std::string>> table;
    // The heading has the month, the income, then one translated caption per calculator output, so
    // it is the widest row and sets the number of column widths.
    std::vector<std::string> heading{QS_TR("UPayrollCommand", "月份"), QS_TR("UPayrollCommand", "本期收入")};
    for (const TCalcOutput& output : calculator.Outputs) heading.push_back(Tr(output.Caption));
    table.push_back(heading);
    // Notes are indexed like the table's rows: row 0 is the heading, so notes[r] for r from 1 to
    // 12 belongs to month r, which is how it is read back further down.
    std::vector<std::string> notes(13);
    for (int month = 1; month <= 12; ++month) {
        std::vector<std::string> cells{FillIn(Tr(MonthPattern), {std::to_string(month)})};
        const TPayrollLine* line = months[static_cast<std::size_t>(month)];
        // A missing month or a refused row keeps only its month cell, and the reason is shown as a
        // note after the row.
        if (!line)
            notes[static_cast<std::size_t>(month)] = QS_TR("UPayrollCommand", "（无本月的行）");
        else if (!line->Error.empty())
            notes[static_cast<std::size_t>(month)] = QS_TR("UPayrollCommand", "第") + std::to_string(line->Row) +
                                                     QS_TR("UPayrollCommand", "行：") + line->Error;
        else {
            // An accepted row gets the income, then the values in the calculator's output order,
            // lining up under the heading's captions.
            cells.push_back(line->Income);
            cells.insert(cells.end(), line->Values.begin(), line->Values.end());
        }
        table.push_back(cells);
    }
    std::vector<std::size_t> widths(heading.size(), 0);
    // DisplayWidth is used rather than the byte count so that Chinese text, which takes two
    // columns per character, still lines up.
    for (const auto& cells : table)
        for (std::size_t k = 0; k < cells.size(); ++k) widths[k] = std::max(widths[k], DisplayWidth(cells[k]));
    std::string out = QS_TR("UPayrollCommand", "员工：") + employee + "\n";
    for (std::size_t r = 0; r < table.size(); ++r) {
        std::string text;
        const std::vector<std::string>& cells = table[r];
        for (std::size_t k = 0; k < cells.size(); ++k) {
            // Amounts to the right, as a spreadsheet shows them; the month to the left.
            const std::size_t pad = widths[k] - DisplayWidth(cells[k]);
            if (k == 0)
                text += cells[k] + std::string(pad, ' ');
            else
                text += std::string(2 + pad, ' ') + cells[k];
        }
        // The note goes after whatever cells the row has, which for a missing or refused month is
        // just the month.
        if (r > 0 && !notes[r].empty()) text += "  " + notes[r];
        out += text + "\n";
    }
    // The rows outside the twelve months are listed after the table, one line each.
    for (const TPayrollLine* line : others)
        out += QS_TR("UPayrollCommand", "第") + std::to_string(line->Row) + QS_TR("UPayrollCommand", "行：") +
               line->Error + "\n";
    return out;
}

} // namespace

int RunPayrollCommand(const std::vector<std::string_view>& args)
{
    std::string path, employee, encoding;
    bool json = false, havePath = false;
    // Scanning starts at 1, skipping the "payroll" word itself.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // Help ends the run at once, ignoring the words after it; errors in the words before it
        // have already returned.
        if (word == "--help" || word == "-h") {
            std::fputs(Tr(PayrollCommandUsage), stdout);
            return 0;
        }
        if (word == "--json")
            json = true;
        else if (word == "--employee" || word == "--input-encoding") {
            if (i + 1 >= args.size()) return Usage(std::string(word) + " needs a value");
            (word == "--employee" ? employee : encoding) = args[++i];
            if (word == "--input-encoding" && encoding != "utf-8" && encoding != "gbk")
                return Usage("--input-encoding is utf-8 or gbk, not " + encoding);
        } else if ((word == "-" || !word.starts_with("-")) && !havePath) {
            path = word;
            havePath = true;
        } else
            return Usage("payroll: unknown option " + std::string(word) + " (see qingsuan-cli payroll --help)");
    }
    if (!havePath) return Usage("payroll needs a file (see qingsuan-cli payroll --help)");
    std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!in) return Usage("cannot read " + path + ": " + std::strerror(errno));
    // For standard input the holder stores null, so fclose is never called on stdin; a file that
    // was opened is closed on every return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(in == stdin ? nullptr : in, std::fclose);
    std::vector<TPayrollLine> lines;
    std::string message;
    const int status = PayrollOfEmployee(in, path == "-" ? "standard input" : path, encoding, employee, lines, message);
    // Only status 2 stops here; with 0 or 1 the rows are still printed, and that status becomes
    // the exit status.
    if (status == 2) return Usage("payroll: " + message);
    std::vector<const TPayrollLine*> months, others;
    Place(lines, months, others);
    const std::string out = json ? Json(employee, months, others) : Lines(employee, months, others);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status;
}
