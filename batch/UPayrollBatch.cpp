// UPayrollBatch: payroll files calculated a row per employee and month, written back in input
// order. A file of one month carries each employee's year to date on the row, so its rows are
// calculated as they stream by; a file of several months is read twice: first every employee's
// months are gathered and stepped in month order, then each row is written with its month.
#include "batch/UPayrollBatch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "batch/UBatchFiles.h"
#include "batch/UOrderedWorkers.h"
#include "calculators/UPayroll2019Calculator.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"
#include "rules/UWithholding2019Manager.h"

namespace {

using namespace Payroll2019;

const char* const PayrollUsage =
    QS_TR_NOOP("UPayrollBatch", R"(用法：qingsuan-cli batch payroll-2019 [输入.csv|-] [-o 输出.csv|-] [选项 ...]

工资表：按累计预扣法（国家税务总局公告2018年第61号）计算每名员工每月的预扣税额。每行是一名员工
一个月的工资；输出按输入顺序每行一行：先是输入列，再是结果列，最后是error列。输入中已有与结果
同名的列（如上月输出中的累计列）时，新结果写在该列原处，不再追加。

本年累计的两种带法：
  1. 一个文件含全年或几个月：不带ytd_列。同一员工的各行无论在文件中何处，都按月份顺序累计，
     每行给出该月的累计数和本月预扣税额。
  2. 一个月一个文件：每行带上月为止的累计数 ytd_income、ytd_exempt、ytd_deduction、ytd_golds、
     ytd_additional、ytd_other、ytd_tax（ytd_relief 可不带）。输出中这些列换成含本月的新累计数，
     把本月的输出改为下月的月份和金额，即是下月的输入。本年第一个月这些列留空。
     有ytd_列而未填join_month时，按ytd_deduction推算入职月份（视为累计到上月）；中间有无工资
     的月份时，请填写join_month。

输入列（英文名或扣缴客户端导入文件的中文列名；括号内为可用的其他列名）：
%s
纳税年度（year）：空为本年度（按系统日期）；一个文件只含同一纳税年度的各月。该年度尚未施行的
扣除方式或扣除项目（如2021年度的累计3岁以下婴幼儿照护）所在行被拒绝。
减除费用：每月5000元，按任职受雇月份数计算，即从入职月份（join_month；不填时为该员工在文件中
最早的月份）到本行月份的月数，中间没有工资的月份也计算在内（5000×任职受雇月份数）；first-job
从1月算起（国家税务总局公告2020年第13号，2020年7月起）；60000 自第一个月起一次扣除60000元
（国家税务总局公告2020年第19号，2021年度起）。
累计子女教育等六列和累计个人养老金是含本月的本年累计数；其余金额都是本月数。累计数可以比上月
少（更正以前月份的扣除）。
本期应预扣预缴税额 = 累计应纳税额 − 累计减免税额 − 已预扣预缴税额，为负时为0（暂不退税）。
实发工资 = 本期收入 − 专项扣除（基本养老保险费、基本医疗保险费、失业保险费、住房公积金） −
企业(职业)年金 − 本期应预扣预缴税额：这几项由单位从工资中代扣；专项附加扣除、商业健康保险、
税延养老保险、个人养老金和其他扣除由个人自行负担，不从工资中扣。

结果列：
%s
什么也没有的空行跳过；只有一对引号（""）的行是一行数据，其字段为空。
被拒绝的行在error列给出原因，结果列留空：月份不在1至12、同一员工同一月份有两行（后一行被拒绝）、
月份早于入职月份、ytd_列只填了一部分、金额为负、免税收入大于收入、本列与分项列都填了、行的列比
表头多；一个月一个文件时，输入中上月的error列不为空的行也被拒绝。同一员工某月被拒绝后，
以后各月无法累计，也被拒绝。

选项：
  -o 文件                  输出到文件（默认：标准输出）
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --encoding 编码          utf-8、utf-8-bom（默认，便于Excel打开）或 gbk
  --jobs N                 用N个核计算（默认：全部）；结果与 --jobs 1 逐字节相同

示例：
  qingsuan-cli batch payroll-2019 工资表.csv -o 结果.csv
  其中 工资表.csv 为
    employee,month,income,golds,additional
    A001,1,30000,4500,2000
    A001,2,30000,4500,2000
  核对一名员工的全年各月：qingsuan-cli payroll 工资表.csv --employee A001

一行以LF、CR LF或单独的CR结束。引号未闭合、一行超过64 MB或编码有误时停止（退出状态2），指明
所在的行；-o 的文件只在每行都写完后才替换原文件。

退出状态：0 每行都已计算；1 有行被拒绝；2 用法错误，输入无法读取，或输出无法写入。
)");

constexpr const char* MsgDuplicateBefore = QS_TR_NOOP("UPayrollBatch", "与第");
constexpr const char* MsgDuplicateAfter = QS_TR_NOOP("UPayrollBatch", "行的员工和月份相同，本行未计算。");
constexpr const char* MsgChainBefore = QS_TR_NOOP("UPayrollBatch", "本员工第");
constexpr const char* MsgChainAfter = QS_TR_NOOP("UPayrollBatch", "月未能计算，以后各月无法累计。");
constexpr const char* MsgBadMonthBefore = QS_TR_NOOP("UPayrollBatch", "本员工第");
constexpr const char* MsgBadMonthAfter = QS_TR_NOOP("UPayrollBatch", "行的月份有误，各月无法累计。");
constexpr const char* MsgJoinDiffers = QS_TR_NOOP("UPayrollBatch", "入职月份与本员工第");
constexpr const char* MsgModeDiffers = QS_TR_NOOP("UPayrollBatch", "减除费用方式与本员工第");
constexpr const char* MsgDiffersAfter = QS_TR_NOOP("UPayrollBatch", "行不同，请核对。");
constexpr const char* MsgBeforeJoining = QS_TR_NOOP("UPayrollBatch", "月份早于本员工的入职月份（");
constexpr const char* MsgBeforeJoiningAfter = QS_TR_NOOP("UPayrollBatch", "月），请核对。");
constexpr const char* MsgExtraFields =
    QS_TR_NOOP("UPayrollBatch", "本行的列比表头多，请核对（逗号分隔的文件中，带千位分隔符的金额须加引号）。");
constexpr const char* MsgPreviousError = QS_TR_NOOP("UPayrollBatch", "上月的计算有误（error列不为空），请先更正上月。");
constexpr const char* ErrorColumn = "error";

constexpr std::size_t BlockBytes = 1 << 16;

// Asks for a cache line ahead of its use. A loop that only prefetches has no effect the language
// sees, and the compiler drops it; the empty statement of assembly keeps it.
inline void PrefetchLine(const void* line)
{
    __builtin_prefetch(line);
    asm volatile("");
}

// Every cache line of an object.
template <typename T> void Prefetch(const T& object)
{
    const char* const begin = reinterpret_cast<const char*>(&object);
    for (const char* p = begin; p < begin + sizeof(T); p += 64) PrefetchLine(p);
    PrefetchLine(begin + sizeof(T) - 1);
}

// ---------------------------------------------------------------------------------------------
// Columns

// A piece of an output row: a run of the input's columns, written as they are, or a result.
struct TPiece
{
    std::size_t First = 0, Last = 0; // the run's columns
    int Output = -1;                 // the result written there (Outputs: the error), -1: the run
};

struct TColumns
{
    std::vector<std::string> Header;
    std::vector<int> InputAt;          // per input, its column or -1
    std::vector<int> WrittenOver;      // per header column: the output written there, Outputs for error, -1
    std::vector<std::size_t> Appended; // outputs added after the input's columns (Outputs: error)
    std::vector<TPiece> Pieces;        // an output row, from WrittenOver and Appended
    bool ToDate = false;               // a file of one month: the year to date on each row
    int ErrorAt = -1;                  // the input's error column, read in a file of one month
    char Separator = ',';
};

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How well a name names an input: its key, then its caption, then its other names in order; -1 not.
int NameRank(const TCalcInput& input, std::string_view name)
{
    if (name == input.Key) return 0;
    if (name == input.Caption) return 1;
    for (std::size_t k = 0; k < input.Aliases.size(); ++k)
        if (name == input.Aliases[k]) return static_cast<int>(k) + 2;
    return -1;
}

// Each input's column: the best name, the first column of it.
std::vector<int> MatchInputs(const std::vector<std::string>& header)
{
    const TCalculator& calculator = Payroll2019Calculator();
    std::vector<int> at(calculator.Inputs.size(), -1), rank(calculator.Inputs.size(), 1 << 20);
    for (std::size_t input = 0; input < calculator.Inputs.size(); ++input)
        for (std::size_t k = 0; k < header.size(); ++k) {
            const int r = NameRank(calculator.Inputs[input], header[k]);
            if (r >= 0 && r < rank[input]) rank[input] = r, at[input] = static_cast<int>(k);
        }
    return at;
}

int OutputNamed(std::string_view name)
{
    const std::vector<TCalcOutput>& outputs = Payroll2019Calculator().Outputs;
    for (std::size_t k = 0; k < outputs.size(); ++k)
        if (name == outputs[k].Key || name == outputs[k].Caption) return static_cast<int>(k);
    return name == ErrorColumn ? static_cast<int>(outputs.size()) : -1;
}

// The columns of a header, or the reason it cannot be calculated; notes for standard error.
std::optional<TColumns> ReadColumns(const std::vector<std::string>& header, char separator, std::string& refusal,
                                    std::string& note)
{
    const TCalculator& calculator = Payroll2019Calculator();
    TColumns columns;
    columns.Header = header;
    columns.Separator = separator;
    columns.InputAt = MatchInputs(header);
    for (const std::size_t input : {Employee, Month, Income})
        if (columns.InputAt[input] < 0) {
            refusal = std::string("batch ") + PayrollCategory + ": missing column " + calculator.Inputs[input].Key +
                      " (" + calculator.Inputs[input].Caption + ")";
            return std::nullopt;
        }
    std::string missing;
    for (std::size_t input = BeforeIncome; input <= BeforeRelief; ++input) {
        if (columns.InputAt[input] >= 0)
            columns.ToDate = true;
        else if (input != BeforeRelief)
            missing += (missing.empty() ? "" : ", ") + std::string(calculator.Inputs[input].Key);
    }

    // A result already in the input (last month's output read back) is written over in its place.
    const std::size_t outputs = calculator.Outputs.size();
    std::vector<bool> placed(outputs + 1, false);
    columns.WrittenOver.assign(header.size(), -1);
    std::vector<std::string> unknown;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const int output = OutputNamed(header[k]);
        if (output >= 0) {
            columns.WrittenOver[k] = output;
            placed[static_cast<std::size_t>(output)] = true;
        } else if (std::find(columns.InputAt.begin(), columns.InputAt.end(), static_cast<int>(k)) ==
                       columns.InputAt.end() &&
                   std::none_of(calculator.Inputs.begin(), calculator.Inputs.end(),
                                [&](const TCalcInput& input) { return input.Names(header[k]); }))
            unknown.push_back("\"" + header[k] + "\"");
        if (output == static_cast<int>(outputs) && columns.ErrorAt < 0) columns.ErrorAt = static_cast<int>(k);
    }
    for (std::size_t output = 0; output <= outputs; ++output)
        if (!placed[output]) columns.Appended.push_back(output);
    for (std::size_t k = 0; k < std::max(header.size(), std::size_t{1}); ++k) {
        const int over = k < header.size() ? columns.WrittenOver[k] : -1;
        if (over >= 0)
            columns.Pieces.push_back({.Output = over});
        else if (!columns.Pieces.empty() && columns.Pieces.back().Output < 0 && columns.Pieces.back().Last + 1 == k)
            columns.Pieces.back().Last = k;
        else
            columns.Pieces.push_back({.First = k, .Last = k});
    }
    for (const std::size_t output : columns.Appended) columns.Pieces.push_back({.Output = static_cast<int>(output)});

    if (!unknown.empty()) {
        note +=
            unknown.size() == 1 ? "note: column " + unknown[0] + " is not an input of " : "note: columns " + unknown[0];
        for (std::size_t k = 1; k < unknown.size(); ++k)
            note += (k + 1 == unknown.size() ? " and " : ", ") + unknown[k];
        if (unknown.size() > 1) note += " are not inputs of ";
        note += std::string(PayrollCategory) + "\n";
    }
    if (columns.ToDate && !missing.empty())
        note += "note: year-to-date columns missing: " + missing + "; rows with a year-to-date figure are refused\n";
    return columns;
}

// The names of the columns added after the input's: Chinese when the input's are.
std::string HeaderText(const TColumns& columns)
{
    const TCalculator& calculator = Payroll2019Calculator();
    bool chinese = false;
    for (const int at : columns.InputAt)
        if (at >= 0) chinese = chinese || !IsAscii(columns.Header[static_cast<std::size_t>(at)]);
    std::string text;
    TCsvWriter writer(text, columns.Separator);
    for (std::size_t k = 0; k < columns.Header.size(); ++k) {
        if (k) writer.Put(columns.Separator);
        writer.Field(columns.Header[k]);
    }
    for (const std::size_t output : columns.Appended) {
        if (!columns.Header.empty()) writer.Put(columns.Separator);
        writer.Field(output == calculator.Outputs.size()
                         ? ErrorColumn
                         : (chinese ? calculator.Outputs[output].Caption : calculator.Outputs[output].Key));
    }
    writer.Put('\r');
    writer.Put('\n');
    writer.Finish();
    return text;
}

// ---------------------------------------------------------------------------------------------
// Rows

// A row's fields as the calculator reads them: by column, amounts without their grouping commas.
class TRowTexts
{
public:
    explicit TRowTexts(const TColumns& columns) : Columns(columns), Texts(InputCount), Ungrouped(InputCount)
    {
        for (std::size_t k = 0; k < InputCount; ++k)
            if (columns.InputAt[k] >= 0)
                Present.push_back({k, static_cast<std::size_t>(columns.InputAt[k]),
                                   Payroll2019Calculator().Inputs[k].Kind == TInputKind::Amount});
    }

    // False when the row has more fields than the header: a field is then in another column than
    // its name says, as an amount with a grouping comma that is not quoted puts it. commas: whether
    // a field may hold one (not in a plain block of a file separated by commas).
    bool Take(const std::vector<std::string_view>& row, bool commas = true)
    {
        // The inputs that are not columns stay empty.
        for (const TPresent& input : Present) {
            std::string_view& text = Texts[input.Input];
            text = input.Column < row.size() ? row[input.Column] : std::string_view();
            if (commas && input.IsAmount && text.find(',') != std::string_view::npos &&
                RemoveGrouping(text, Ungrouped[input.Input]))
                text = Ungrouped[input.Input];
        }
        return row.size() <= Columns.Header.size();
    }
    TInputTexts View() const { return Texts; }
    std::string_view Text(std::size_t input) const { return Texts[input]; }

private:
    struct TPresent
    {
        std::size_t Input, Column;
        bool IsAmount;
    };
    const TColumns& Columns;
    std::vector<TPresent> Present;
    std::vector<std::string_view> Texts;
    std::vector<std::string> Ungrouped;
};

// A refusal as the error column says it: the column at fault, as the file names it, first.
std::string ErrorText(const TColumns& columns, const TCalcResult& result)
{
    if (result.MessageAt < 0) return result.Message;
    const int column = columns.InputAt[static_cast<std::size_t>(result.MessageAt)];
    const std::string name = column >= 0
                                 ? columns.Header[static_cast<std::size_t>(column)]
                                 : Payroll2019Calculator().Inputs[static_cast<std::size_t>(result.MessageAt)].Key;
    return name + QS_TR("UPayrollBatch", "：") + result.Message;
}

// One output row: the input's fields (results in place of the columns they write over), then the
// results added after them. A refused row has empty results and its message. plain: the row's
// fields are views of one text, none quoted nor holding a quote, so that a run of them is written
// as that text.
void WriteRow(TCsvWriter& out, const TColumns& columns, const std::vector<std::string_view>& row,
              const std::vector<std::string>* values, std::string_view message, bool plain)
{
    const std::size_t outputs = Payroll2019Calculator().Outputs.size();
    const char separator = columns.Separator;
    bool first = true;
    for (const TPiece& piece : columns.Pieces) {
        if (!first) out.Put(separator);
        first = false;
        if (piece.Output >= 0) {
            const auto output = static_cast<std::size_t>(piece.Output);
            if (output == outputs)
                out.Field(message);
            else if (values)
                out.Field((*values)[output]);
        } else if (plain && piece.Last < row.size()) {
            const char* const start = row[piece.First].data();
            out.Plain(std::string_view(start, static_cast<std::size_t>(row[piece.Last].data() - start) +
                                                  row[piece.Last].size()));
        } else
            for (std::size_t k = piece.First; k <= piece.Last; ++k) {
                if (k > piece.First) out.Put(separator);
                if (k < row.size()) out.Field(row[k]);
            }
    }
    // Fields beyond the header (a refused row) follow, so that nothing of the input is lost.
    for (std::size_t k = std::max(columns.Header.size(), std::size_t{1}); k < row.size(); ++k) {
        out.Put(separator);
        out.Field(row[k]);
    }
    out.Put('\r');
    out.Put('\n');
}

// Whether a block's records are plain (see WriteRow): without a quote, no field is quoted.
bool IsPlain(std::string_view block) { return std::memchr(block.data(), '"', block.size()) == nullptr; }

// ---------------------------------------------------------------------------------------------
// Blocks on workers, taken back in order

struct TBlock
{
    std::string Text;
};

// What a worker gives back for a block: its rows written, and where each row stands, so that the
// one thread that sees every row in order can refuse a duplicate in its place.
struct TRowMark
{
    uint64_t Key = 0;    // a file of one month: the employee and month's print; several: the slot + 1
    uint32_t Record = 0; // its record in the block, blank ones counted
    uint32_t InAt = 0;   // where the record starts in the block
    bool Refused = false;
};

struct TWritten
{
    std::string In;           // the block itself, to write a duplicate's line from
    std::string Out;          // the rows written, then room kept for the blocks to come
    std::size_t OutBytes = 0; // the rows' bytes
    std::vector<TRowMark> Marks;
    uint32_t Records = 0;
    std::size_t Failed = 0;
};

// Output buffers of blocks written, taken again by the blocks to come: a new one is filled with
// zeros before the rows are written into it, and a block's rows are hundreds of kilobytes.
class TBufferPool
{
public:
    std::string Take()
    {
        const std::lock_guard lock(Mutex);
        if (Free.empty()) return {};
        std::string buffer = std::move(Free.back());
        Free.pop_back();
        return buffer;
    }
    void Give(std::string buffer)
    {
        const std::lock_guard lock(Mutex);
        Free.push_back(std::move(buffer));
    }

private:
    std::mutex Mutex;
    std::vector<std::string> Free; // at most as many as blocks are in flight
};

// Room for a block's rows in a buffer of the pool: three times the block's text, as the results
// come to about as much again as the input's columns.
TCsvWriter RowsWriter(TBufferPool& buffers, const TColumns& columns, const TBlock& block, TWritten& written)
{
    written.Out = buffers.Take();
    if (written.Out.size() < block.Text.size() * 3) written.Out.resize(block.Text.size() * 3);
    return TCsvWriter(written.Out, columns.Separator);
}

// 64 bits of the employee and the month, never 0.
uint64_t Print(std::string_view employee, int month)
{
    uint64_t h = std::hash<std::string_view>()(employee) ^ (static_cast<uint64_t>(month) * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return h | 1;
}

// The prints of the rows seen, each with the first row it stood on: an open-addressed table. A
// file of one month is otherwise read in blocks that come and go; this is what it keeps of every
// row, twelve bytes in a table at most three quarters full.
class TPrintTable
{
public:
    // Room for `prints` without growing: each growth moves every print to a new place at random.
    void Reserve(std::size_t prints)
    {
        std::size_t size = std::max<std::size_t>(1024, Entries.size());
        while ((prints + 1) * 4 > size * 3) size *= 2;
        if (size > Entries.size()) Grow(size);
    }
    // Asks for the print's place ahead of FirstOrAdd: the table is larger than the caches.
    void Prefetch(uint64_t print) const
    {
        if (!Entries.empty()) PrefetchLine(&Entries[print & (Entries.size() - 1)]);
    }
    // The row a print was first seen on, or 0 after recording it with `row` (at most UINT32_MAX).
    uint32_t FirstOrAdd(uint64_t print, uint32_t row)
    {
        if ((Used + 1) * 4 > Entries.size() * 3) Grow(std::max<std::size_t>(1024, Entries.size() * 2));
        std::size_t k = print & (Entries.size() - 1);
        while (Entries[k].Print() != 0) {
            if (Entries[k].Print() == print) return Entries[k].Row;
            k = (k + 1) & (Entries.size() - 1);
        }
        Entries[k] = TEntry(print, row);
        ++Used;
        return 0;
    }

private:
    // A print and its row side by side, so that a lookup meets one cache line (rarely two): twelve
    // bytes, the print in two halves.
    struct TEntry
    {
        TEntry() = default;
        TEntry(uint64_t print, uint32_t row)
            : Low(static_cast<uint32_t>(print)), High(static_cast<uint32_t>(print >> 32)), Row(row)
        {
        }
        uint64_t Print() const { return uint64_t{High} << 32 | Low; }
        uint32_t Low = 0, High = 0, Row = 0;
    };

    void Grow(std::size_t size)
    {
        std::vector<TEntry> entries(size);
        for (const TEntry& entry : Entries)
            if (entry.Print()) {
                std::size_t k = entry.Print() & (size - 1);
                while (entries[k].Print()) k = (k + 1) & (size - 1);
                entries[k] = entry;
            }
        Entries.swap(entries);
    }
    std::vector<TEntry> Entries;
    std::size_t Used = 0;
};

// The rows of a block again, with a duplicate's line written in place of what the worker wrote:
// the worker's rows, or `out` when a row is a duplicate. `duplicateOf(mark, row)` gives the first
// row of a duplicate, or 0.
template <typename TDuplicateOf>
std::string_view WriteBlock(const TColumns& columns, TWritten& written, uint64_t firstRow,
                            const TDuplicateOf& duplicateOf, std::string& out, std::size_t& failed)
{
    bool any = false;
    std::vector<uint64_t> firsts(written.Marks.size(), 0);
    for (std::size_t k = 0; k < written.Marks.size(); ++k) {
        firsts[k] = duplicateOf(written.Marks[k], firstRow + written.Marks[k].Record);
        any = any || firsts[k] != 0;
    }
    failed += written.Failed;
    const std::string_view rows(written.Out.data(), written.OutBytes);
    if (!any) return rows;
    // Each row wrote one record, so the worker's records stand in the order of the marks.
    out.clear();
    TCsvWriter writer(out, columns.Separator);
    TRecordParser inParser(columns.Separator), outParser(columns.Separator);
    std::vector<std::string_view> row;
    std::size_t outAt = 0;
    for (std::size_t k = 0; k < written.Marks.size(); ++k) {
        const TRowMark& mark = written.Marks[k];
        const std::size_t end = outParser.Parse(rows, outAt, row);
        if (!firsts[k]) {
            writer.Plain(rows.substr(outAt, end - outAt));
        } else {
            if (!mark.Refused) ++failed;
            inParser.Parse(written.In, mark.InAt, row);
            WriteRow(writer, columns, row, nullptr,
                     Tr(MsgDuplicateBefore) + std::to_string(firsts[k]) + Tr(MsgDuplicateAfter), false);
        }
        outAt = end;
    }
    writer.Finish();
    return out;
}

// ---------------------------------------------------------------------------------------------
// A file of one month: each row from its own year to date

TWritten OneMonthBlock(const TColumns& columns, TBlock& block, TBufferPool& buffers)
{
    TWritten written;
    TCsvWriter out = RowsWriter(buffers, columns, block, written);
    const bool plain = IsPlain(block.Text), commas = !plain || columns.Separator != ',';
    TRecordParser parser(columns.Separator);
    TRowTexts texts(columns);
    std::vector<std::string_view> row;
    TCalcResult result;
    const TCalculator& calculator = Payroll2019Calculator();
    for (std::size_t pos = 0; pos < block.Text.size(); ++written.Records) {
        const std::size_t start = pos;
        pos = parser.Parse(block.Text, pos, row);
        if (parser.Blank) continue;
        TRowMark mark{.Record = written.Records, .InAt = static_cast<uint32_t>(start)};
        std::string message;
        if (!texts.Take(row, commas))
            message = Tr(MsgExtraFields);
        else if (columns.ErrorAt >= 0 && static_cast<std::size_t>(columns.ErrorAt) < row.size() &&
                 !TrimView(row[static_cast<std::size_t>(columns.ErrorAt)]).empty())
            message = Tr(MsgPreviousError);
        else {
            calculator.Run(0, texts.View(), result);
            if (result.Refused()) message = ErrorText(columns, result);
        }
        const std::optional<int> month = ReadMonthText(texts.Text(Month));
        const std::string_view employee = TrimView(texts.Text(Employee));
        if (month && !employee.empty()) mark.Key = Print(employee, *month);
        WriteRow(out, columns, row, message.empty() ? &result.Values : nullptr, message, plain);
        mark.Refused = !message.empty();
        written.Failed += mark.Refused;
        written.Marks.push_back(mark);
    }
    written.OutBytes = out.Size();
    written.In = std::move(block.Text);
    return written;
}

// ---------------------------------------------------------------------------------------------
// A file of several months: every employee's months gathered, then stepped in month order

// Why a gathered month is not calculated.
enum class TSlotStatus : uint8_t {
    Ready,         // calculated from the year to date before it
    Fault,         // the row refuses itself
    JoinDiffers,   // its month of joining is not the employee's
    ModeDiffers,   // its deduction mode is not the employee's
    BeforeJoining, // the month is before the employee's month of joining
    ChainBroken,   // an earlier month of the employee is refused
    EmployeeBad,   // a row of the employee has a month that cannot be read
};

// Where a gathered month's eight amounts stand: first the month's own figures as the file gives
// them, then, once the months are stepped, the year to date before the month.
enum TSlotAmount : std::size_t {
    SlotIncome,
    SlotExempt,
    SlotGolds,
    SlotAdditional, // the month's, or to date with it
    SlotOther,
    SlotRelief,
    SlotWithheld,       // the year to date before: withheld so far; the figures: the pension to date
    SlotPrivatePension, // the year to date before: the pension counted so far
};
constexpr uint8_t FlagAdditionalToDate = 1, FlagPensionToDate = 2;

// One month of one employee. A year of a hundred thousand employees keeps 1.2 million of them, so
// they are small.
struct TSlot
{
    std::array<double, 8> Amounts{};
    uint32_t FirstRow = 0; // the row the month was first given on
    TSlotStatus Status = TSlotStatus::Ready;
    uint8_t Flags = 0;
};

struct TEmployee
{
    uint64_t Hash = 0;
    uint64_t KeyAt = 0;
    uint32_t KeyLength = 0;
    uint32_t JoinRow = 0, ModeRow = 0, BadRow = 0;
    std::array<uint32_t, 12> Months{}; // each month's slot + 1; 0: no row of the month
    int8_t Join = 0;                   // given, then as used
    int8_t Mode = -1;                  // given, then as used
    int8_t BrokenMonth = 0;            // the first month refused
};

// The slots in pieces, so that a growing year is never copied whole.
class TSlots
{
public:
    TSlot& operator[](std::size_t k) { return Pieces[k >> PieceBits][k & PieceMask]; }
    const TSlot& operator[](std::size_t k) const { return Pieces[k >> PieceBits][k & PieceMask]; }
    std::size_t Size() const { return Count; }
    TSlot& Add()
    {
        if ((Count & PieceMask) == 0) Pieces.push_back(std::make_unique<TSlot[]>(PieceMask + 1));
        return (*this)[Count++];
    }

private:
    static constexpr std::size_t PieceBits = 16, PieceMask = (std::size_t{1} << PieceBits) - 1;
    std::vector<std::unique_ptr<TSlot[]>> Pieces;
    std::size_t Count = 0;
};

// The employees by key: an open-addressed table over their list, and their months. In a shuffled
// file every row finds its employee and month at random places, far more than the caches hold:
// the lookups of a block are made in steps, each asking ahead for what the next step reads.
class TEmployees
{
public:
    std::vector<TEmployee> List;
    TSlots Slots;

    std::string_view Key(const TEmployee& employee) const
    {
        return std::string_view(Keys).substr(employee.KeyAt, employee.KeyLength);
    }
    // Where a hash's search starts.
    void PrefetchBucket(uint64_t hash) const
    {
        if (!Table.empty()) PrefetchLine(&Table[hash & (Table.size() - 1)]);
    }
    // The employee the search meets first whose hash is the key's (the key itself still to be
    // compared), or -1; asks for its record and key.
    int64_t Candidate(uint64_t hash) const
    {
        if (Table.empty()) return -1;
        const auto tag = static_cast<uint32_t>(hash >> 32);
        for (std::size_t k = hash & (Table.size() - 1); Table[k].Index; k = (k + 1) & (Table.size() - 1))
            if (Table[k].Tag == tag) {
                const TEmployee& employee = List[Table[k].Index - 1];
                Prefetch(employee);
                PrefetchLine(Keys.data() + employee.KeyAt);
                return Table[k].Index - 1;
            }
        return -1;
    }
    int64_t Find(std::string_view key, uint64_t hash) const
    {
        if (Table.empty()) return -1;
        const auto tag = static_cast<uint32_t>(hash >> 32);
        for (std::size_t k = hash & (Table.size() - 1); Table[k].Index; k = (k + 1) & (Table.size() - 1)) {
            if (Table[k].Tag != tag) continue;
            const TEmployee& employee = List[Table[k].Index - 1];
            if (employee.Hash == hash && Key(employee) == key) return Table[k].Index - 1;
        }
        return -1;
    }
    uint32_t FindOrAdd(std::string_view key, uint64_t hash)
    {
        const int64_t found = Find(key, hash);
        if (found >= 0) return static_cast<uint32_t>(found);
        if ((List.size() + 1) * 2 > Table.size()) Grow();
        TEmployee employee;
        employee.Hash = hash;
        employee.KeyAt = Keys.size();
        employee.KeyLength = static_cast<uint32_t>(key.size());
        Keys.append(key);
        List.push_back(employee);
        Put(hash, static_cast<uint32_t>(List.size()));
        return static_cast<uint32_t>(List.size() - 1);
    }

private:
    struct TEntry
    {
        uint32_t Tag = 0;   // the hash's high half
        uint32_t Index = 0; // the employee + 1; 0: free
    };
    void Put(uint64_t hash, uint32_t index)
    {
        std::size_t k = hash & (Table.size() - 1);
        while (Table[k].Index) k = (k + 1) & (Table.size() - 1);
        Table[k] = {static_cast<uint32_t>(hash >> 32), index};
    }
    void Grow()
    {
        Table.assign(std::max<std::size_t>(1024, Table.size() * 2), {});
        for (std::size_t i = 0; i < List.size(); ++i) Put(List[i].Hash, static_cast<uint32_t>(i + 1));
    }
    std::string Keys;
    std::vector<TEntry> Table;
};

uint64_t KeyHash(std::string_view key) { return std::hash<std::string_view>()(key); }

// What the first reading takes from a row.
struct TGatheredRow
{
    uint32_t Record = 0;
    uint32_t KeyAt = 0, KeyLength = 0;
    uint64_t Hash = 0;
    int8_t Month = 0; // 0: the month cannot be read
    int8_t Join = 0;
    int8_t Mode = -1;
    bool Fault = false;
    uint8_t Flags = 0;
    std::array<double, 8> Amounts{};
};

struct TGathered
{
    std::string Keys;
    std::vector<TGatheredRow> Rows;
    uint32_t Records = 0;
};

TGathered GatherBlock(const TColumns& columns, TBlock& block)
{
    TGathered gathered;
    TRecordParser parser(columns.Separator);
    TRowTexts texts(columns);
    std::vector<std::string_view> row;
    TCalcResult result;
    TPayrollRow payroll;
    const TCalculator& calculator = Payroll2019Calculator();
    for (std::size_t pos = 0; pos < block.Text.size(); ++gathered.Records) {
        pos = parser.Parse(block.Text, pos, row);
        if (parser.Blank) continue;
        const bool whole = texts.Take(row);
        const std::string_view employee = TrimView(texts.Text(Employee));
        // A row without an employee belongs to no one's year; it refuses itself when written.
        if (employee.empty()) continue;
        TGatheredRow& gatheredRow = gathered.Rows.emplace_back();
        gatheredRow.Record = gathered.Records;
        gatheredRow.KeyAt = static_cast<uint32_t>(gathered.Keys.size());
        gatheredRow.KeyLength = static_cast<uint32_t>(employee.size());
        gatheredRow.Hash = KeyHash(employee);
        gathered.Keys.append(employee);
        const std::optional<int> month = ReadMonthText(texts.Text(Month));
        gatheredRow.Month = static_cast<int8_t>(month.value_or(0));
        if (!month) continue;
        TCalcReader read(calculator, texts.View(), result);
        gatheredRow.Fault = !whole || !ReadRow(read, payroll);
        if (gatheredRow.Fault) continue;
        gatheredRow.Join = static_cast<int8_t>(payroll.JoinMonth);
        gatheredRow.Mode = static_cast<int8_t>(payroll.DeductMode ? static_cast<int>(*payroll.DeductMode) : -1);
        const TWithholdingAmounts& amounts = payroll.Amounts;
        gatheredRow.Amounts = {amounts.Income,
                               amounts.Exempt,
                               amounts.Golds,
                               payroll.AdditionalToDate.value_or(amounts.Additional),
                               amounts.Other,
                               amounts.Relief,
                               payroll.PensionToDate.value_or(0),
                               0};
        gatheredRow.Flags = static_cast<uint8_t>((payroll.AdditionalToDate ? FlagAdditionalToDate : 0) |
                                                 (payroll.PensionToDate ? FlagPensionToDate : 0));
    }
    return gathered;
}

// The first reading's rows, in order: each employee's months and what the rows say of the
// employee. False when the rows are too many to be numbered.
bool Gather(TEmployees& employees, const TGathered& gathered, uint64_t firstRow)
{
    for (const TGatheredRow& row : gathered.Rows) employees.PrefetchBucket(row.Hash);
    for (const TGatheredRow& row : gathered.Rows) employees.Candidate(row.Hash);
    for (const TGatheredRow& row : gathered.Rows) {
        const uint64_t rowNumber = firstRow + row.Record;
        if (rowNumber > UINT32_MAX) return false;
        const auto number = static_cast<uint32_t>(rowNumber);
        const uint32_t e =
            employees.FindOrAdd(std::string_view(gathered.Keys).substr(row.KeyAt, row.KeyLength), row.Hash);
        TEmployee& employee = employees.List[e];
        if (row.Month == 0) {
            if (!employee.BadRow) employee.BadRow = number;
            continue;
        }
        uint32_t& month = employee.Months[static_cast<std::size_t>(row.Month - 1)];
        // A second row of the month is refused when written; the first stands.
        if (month) continue;
        TSlot& slot = employees.Slots.Add();
        month = static_cast<uint32_t>(employees.Slots.Size());
        slot.FirstRow = number;
        if (row.Fault) {
            slot.Status = TSlotStatus::Fault;
            continue;
        }
        slot.Amounts = row.Amounts;
        slot.Flags = row.Flags;
        // The first row that gives the month of joining or the deduction mode sets it for the
        // employee; a row that says otherwise is refused.
        if (row.Join) {
            if (!employee.Join)
                employee.Join = row.Join, employee.JoinRow = number;
            else if (employee.Join != row.Join)
                slot.Status = TSlotStatus::JoinDiffers;
        }
        if (row.Mode >= 0 && slot.Status == TSlotStatus::Ready) {
            if (employee.Mode < 0)
                employee.Mode = row.Mode, employee.ModeRow = number;
            else if (employee.Mode != row.Mode)
                slot.Status = TSlotStatus::ModeDiffers;
        }
    }
    return true;
}

TPayrollChain BeforeOf(const TSlot& slot)
{
    const std::array<double, 8>& a = slot.Amounts;
    TPayrollChain chain;
    chain.State = {.Income = a[SlotIncome],
                   .Exempt = a[SlotExempt],
                   .Golds = a[SlotGolds],
                   .Additional = a[SlotAdditional],
                   .Other = a[SlotOther],
                   .Relief = a[SlotRelief],
                   .Withheld = a[SlotWithheld]};
    chain.PrivatePension = a[SlotPrivatePension];
    return chain;
}

// One employee's months in month order, from nothing: the year to date before each month, or why
// it cannot be had. The month of joining defaults to the employee's first month in the file.
void StepYear(TEmployees& employees, TEmployee& employee)
{
    int first = 0;
    for (int month = 12; month >= 1; --month)
        if (employee.Months[static_cast<std::size_t>(month - 1)]) first = month;
    if (!first) return;
    if (!employee.Join) employee.Join = static_cast<int8_t>(first);
    if (employee.Mode < 0) employee.Mode = static_cast<int8_t>(TBasicDeductionMode::Monthly);
    const auto mode = static_cast<TBasicDeductionMode>(employee.Mode);
    TPayrollChain chain;
    for (int month = first; month <= 12; ++month) {
        const uint32_t s = employee.Months[static_cast<std::size_t>(month - 1)];
        if (!s) continue;
        TSlot& slot = employees.Slots[s - 1];
        if (employee.BadRow) {
            if (slot.Status != TSlotStatus::Fault) slot.Status = TSlotStatus::EmployeeBad;
            continue;
        }
        if (employee.BrokenMonth) {
            if (slot.Status != TSlotStatus::Fault) slot.Status = TSlotStatus::ChainBroken;
            continue;
        }
        if (slot.Status == TSlotStatus::Ready && month < employee.Join) slot.Status = TSlotStatus::BeforeJoining;
        if (slot.Status != TSlotStatus::Ready) {
            employee.BrokenMonth = static_cast<int8_t>(month);
            continue;
        }
        const std::array<double, 8>& a = slot.Amounts;
        TPayrollRow row;
        row.Month = month;
        row.Amounts = {.Income = a[SlotIncome],
                       .Exempt = a[SlotExempt],
                       .Golds = a[SlotGolds],
                       .Additional = a[SlotAdditional],
                       .Other = a[SlotOther],
                       .Relief = a[SlotRelief]};
        if (slot.Flags & FlagAdditionalToDate) row.AdditionalToDate = a[SlotAdditional];
        if (slot.Flags & FlagPensionToDate) row.PensionToDate = a[SlotWithheld];
        TPayrollChain after;
        StepMonth(row, employee.Join, mode, chain, after);
        const TWithholdingState& before = chain.State;
        slot.Amounts = {before.Income, before.Exempt, before.Golds,    before.Additional,
                        before.Other,  before.Relief, before.Withheld, chain.PrivatePension};
        chain = after;
    }
}

void StepYears(TEmployees& employees)
{
    // An employee's months lie wherever their rows stood: those of the employees a few ahead are
    // asked for while one is stepped.
    constexpr std::size_t Ahead = 4;
    const auto ask = [&](std::size_t e) {
        if (e < employees.List.size())
            for (const uint32_t s : employees.List[e].Months)
                if (s) Prefetch(employees.Slots[s - 1]);
    };
    for (std::size_t e = 0; e < Ahead; ++e) ask(e);
    for (std::size_t e = 0; e < employees.List.size(); ++e) {
        ask(e + Ahead);
        StepYear(employees, employees.List[e]);
    }
}

// Why a gathered month is not calculated, as the error column says it.
std::string SlotMessage(const TSlot& slot, const TEmployee& employee)
{
    switch (slot.Status) {
    case TSlotStatus::Ready:
    case TSlotStatus::Fault:
        break;
    case TSlotStatus::JoinDiffers:
        return Tr(MsgJoinDiffers) + std::to_string(employee.JoinRow) + Tr(MsgDiffersAfter);
    case TSlotStatus::ModeDiffers:
        return Tr(MsgModeDiffers) + std::to_string(employee.ModeRow) + Tr(MsgDiffersAfter);
    case TSlotStatus::BeforeJoining:
        return Tr(MsgBeforeJoining) + std::to_string(employee.Join) + Tr(MsgBeforeJoiningAfter);
    case TSlotStatus::ChainBroken:
        return Tr(MsgChainBefore) + std::to_string(employee.BrokenMonth) + Tr(MsgChainAfter);
    case TSlotStatus::EmployeeBad:
        return Tr(MsgBadMonthBefore) + std::to_string(employee.BadRow) + Tr(MsgBadMonthAfter);
    }
    return {};
}

const char* const MsgInputChanged = "the input changed while it was read: run again";

// The employee and slot of each row of a block, found in steps (see TEmployees).
struct TFound
{
    std::string_view Key;
    uint64_t Hash = 0;
    int Month = 0;
    int64_t Employee = -1;
    int64_t Slot = -1;
};

void FindRows(const TColumns& columns, const TEmployees& employees, const std::string& text, std::vector<TFound>& found)
{
    found.clear();
    TRecordParser parser(columns.Separator);
    std::vector<std::string_view> row;
    const auto employeeAt = static_cast<std::size_t>(columns.InputAt[Employee]);
    const auto monthAt = static_cast<std::size_t>(columns.InputAt[Month]);
    for (std::size_t pos = 0; pos < text.size();) {
        pos = parser.Parse(text, pos, row);
        if (parser.Blank) continue;
        TFound& f = found.emplace_back();
        // A quoted field is the parser's own copy, gone at the next record: those rows are found
        // when they are written.
        const auto inText = [&](std::string_view field) {
            return field.data() >= text.data() && field.data() + field.size() <= text.data() + text.size();
        };
        if (employeeAt >= row.size() || monthAt >= row.size() || !inText(row[employeeAt])) continue;
        f.Key = TrimView(row[employeeAt]);
        f.Month = ReadMonthText(row[monthAt]).value_or(0);
        if (f.Key.empty() || !f.Month) continue;
        f.Hash = KeyHash(f.Key);
        employees.PrefetchBucket(f.Hash);
    }
    for (TFound& f : found)
        if (f.Month) f.Employee = employees.Candidate(f.Hash);
    for (TFound& f : found) {
        if (f.Employee < 0) continue;
        const TEmployee& employee = employees.List[static_cast<std::size_t>(f.Employee)];
        if (employees.Key(employee) != f.Key) f.Employee = employees.Find(f.Key, f.Hash);
        if (f.Employee < 0) continue;
        const uint32_t s =
            employees.List[static_cast<std::size_t>(f.Employee)].Months[static_cast<std::size_t>(f.Month - 1)];
        f.Slot = static_cast<int64_t>(s) - 1;
        if (s) Prefetch(employees.Slots[s - 1]);
    }
}

TWritten SeveralMonthsBlock(const TColumns& columns, const TEmployees& employees, TBlock& block, TBufferPool& buffers)
{
    TWritten written;
    std::vector<TFound> found;
    FindRows(columns, employees, block.Text, found);
    TCsvWriter out = RowsWriter(buffers, columns, block, written);
    const bool plain = IsPlain(block.Text), commas = !plain || columns.Separator != ',';
    TRecordParser parser(columns.Separator);
    TRowTexts texts(columns);
    std::vector<std::string_view> row;
    TCalcResult result;
    TPayrollRow payroll;
    const TCalculator& calculator = Payroll2019Calculator();
    std::size_t next = 0;
    for (std::size_t pos = 0; pos < block.Text.size(); ++written.Records) {
        const std::size_t start = pos;
        pos = parser.Parse(block.Text, pos, row);
        if (parser.Blank) continue;
        TFound f = found[next++];
        TRowMark mark{.Record = written.Records, .InAt = static_cast<uint32_t>(start)};
        const bool whole = texts.Take(row, commas);
        if (f.Key.empty()) {
            // Found here: a quoted employee or month.
            f.Key = TrimView(texts.Text(Employee));
            f.Month = ReadMonthText(texts.Text(Month)).value_or(0);
            f.Employee = f.Key.empty() || !f.Month ? -1 : employees.Find(f.Key, KeyHash(f.Key));
            f.Slot = f.Employee < 0 ? -1
                                    : static_cast<int64_t>(employees.List[static_cast<std::size_t>(f.Employee)]
                                                               .Months[static_cast<std::size_t>(f.Month - 1)]) -
                                          1;
        }
        const TEmployee* employee = f.Slot >= 0 ? &employees.List[static_cast<std::size_t>(f.Employee)] : nullptr;
        const TSlot* slot = f.Slot >= 0 ? &employees.Slots[static_cast<std::size_t>(f.Slot)] : nullptr;
        if (slot) mark.Key = static_cast<uint64_t>(f.Slot) + 1;
        std::string message;
        TCalcReader read(calculator, texts.View(), result);
        if (!whole)
            message = Tr(MsgExtraFields);
        else if (!ReadRow(read, payroll))
            message = ErrorText(columns, result);
        else if (!slot)
            message = MsgInputChanged;
        else if (slot->Status != TSlotStatus::Ready)
            message = SlotMessage(*slot, *employee);
        else {
            TPayrollChain after;
            const TWithholdingStepInfo step = StepMonth(
                payroll, employee->Join, static_cast<TBasicDeductionMode>(employee->Mode), BeforeOf(*slot), after);
            if (!ShowMonth(read, payroll, step)) message = ErrorText(columns, result);
        }
        WriteRow(out, columns, row, message.empty() ? &result.Values : nullptr, message, plain);
        mark.Refused = !message.empty();
        written.Failed += mark.Refused;
        written.Marks.push_back(mark);
    }
    written.OutBytes = out.Size();
    written.In = std::move(block.Text);
    return written;
}

// Where the output goes: each block's rows, duplicates refused, in the output encoding.
class TRowsOut
{
public:
    TRowsOut(const TPayrollWrite& write, const TColumns& columns, bool gbk)
        : WriteText(write), Columns(columns), Encoder(gbk), Gbk(gbk), Progress(isatty(STDERR_FILENO))
    {
    }
    template <typename TDuplicateOf> void Write(TWritten& written, const TDuplicateOf& duplicateOf)
    {
        std::string_view text = WriteBlock(Columns, written, NextRow, duplicateOf, Text, Failed);
        NextRow += written.Records;
        Rows += written.Marks.size();
        if (Gbk) {
            if (text.data() != Text.data()) Text.assign(text);
            Encoder.Encode(Text);
            text = Text;
        }
        Ok = WriteText(text) && Ok;
        Buffers.Give(std::move(written.Out));
        if (Progress) std::fprintf(stderr, "\r%zu rows", Rows);
    }
    void Done() const
    {
        if (Progress) std::fprintf(stderr, "\r%zu rows, %zu refused\n", Rows, Failed);
    }
    uint64_t NextRow = 2; // the header is row 1
    std::size_t Rows = 0, Failed = 0;
    bool Ok = true;      // false once a write failed: reading on is of no use
    TBufferPool Buffers; // the workers' output buffers

private:
    const TPayrollWrite& WriteText;
    const TColumns& Columns;
    TTextEncoder Encoder;
    bool Gbk;
    bool Progress;
    std::string Text;
};

bool IsRegularFile(std::FILE* file)
{
    struct stat status
    {
    };
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && std::fseek(file, 0, SEEK_CUR) == 0;
}

int SeveralMonths(std::FILE* in, const TPayrollRun& run, const TColumns& columns, TBatchInput& reader, TRowsOut& output,
                  std::string& message)
{
    // The second reading: the file again, or what the first reading kept of a pipe.
    const bool again = IsRegularFile(in);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool(again ? nullptr : std::tmpfile(), std::fclose);
    if (!again && !spool)
        return message = std::string("cannot keep the input for a second reading: ") + std::strerror(errno), 2;

    TEmployees employees;
    uint64_t records = 0;
    {
        uint64_t firstRow = 2;
        bool spoolFailed = false, numbered = true;
        RunBlocks<TBlock, TGathered>(
            run.Jobs,
            [&](TBlock& block) {
                if (!reader.Next(block.Text)) return false;
                if (spool && std::fwrite(block.Text.data(), 1, block.Text.size(), spool.get()) != block.Text.size())
                    spoolFailed = true;
                return true;
            },
            [&](TBlock& block) { return GatherBlock(columns, block); },
            [&](TGathered& gathered) {
                numbered = numbered && Gather(employees, gathered, firstRow);
                firstRow += gathered.Records;
                records += gathered.Records;
            });
        if (!reader.Failure().empty()) return message = reader.Failure(), 2;
        if (!numbered) return message = "too many rows for a file of several months: give one month at a time", 2;
        if (spoolFailed || (spool && std::fflush(spool.get()) != 0))
            return message = std::string("cannot keep the input for a second reading: ") + std::strerror(errno), 2;
    }
    StepYears(employees);

    std::FILE* source = again ? in : spool.get();
    std::rewind(source);
    // The kept text is UTF-8 already; the file again is read as it was the first time.
    TBatchInput second(source, run.InputName, again ? run.InputEncoding : "utf-8", BlockBytes);
    std::string error;
    if (!again)
        second.StartBody(columns.Separator);
    else if (!second.ReadHeader(error))
        return message = error, 2;
    uint64_t written = 0;
    RunBlocks<TBlock, TWritten>(
        run.Jobs, [&](TBlock& next) { return output.Ok && second.Next(next.Text); },
        [&](TBlock& next) { return SeveralMonthsBlock(columns, employees, next, output.Buffers); },
        [&](TWritten& block) {
            written += block.Records;
            output.Write(block, [&](const TRowMark& mark, uint64_t row) -> uint64_t {
                if (!mark.Key) return 0;
                const uint64_t first = employees.Slots[mark.Key - 1].FirstRow;
                return first != row ? first : 0;
            });
        });
    if (!second.Failure().empty()) return message = second.Failure(), 2;
    if (output.Ok && written != records) return message = MsgInputChanged, 2;
    return 0;
}

int OneMonth(std::FILE* in, const TPayrollRun& run, const TColumns& columns, TBatchInput& reader, TRowsOut& output,
             std::string& message)
{
    TPrintTable prints;
    // The rows a file holds, from its size and the first block's rows, so that the table is made
    // its size once.
    struct stat status
    {
    };
    const double bytes = IsRegularFile(in) && fstat(fileno(in), &status) == 0 ? static_cast<double>(status.st_size) : 0;
    bool first = true, numbered = true;
    RunBlocks<TBlock, TWritten>(
        run.Jobs, [&](TBlock& block) { return numbered && output.Ok && reader.Next(block.Text); },
        [&](TBlock& block) { return OneMonthBlock(columns, block, output.Buffers); },
        [&](TWritten& written) {
            if (first && !written.In.empty())
                prints.Reserve(static_cast<std::size_t>(std::min(
                    bytes * static_cast<double>(written.Marks.size()) / static_cast<double>(written.In.size()), 1e9)));
            first = false;
            for (const TRowMark& mark : written.Marks) prints.Prefetch(mark.Key);
            output.Write(written, [&](const TRowMark& mark, uint64_t row) -> uint64_t {
                numbered = numbered && row <= UINT32_MAX;
                return mark.Key && numbered ? prints.FirstOrAdd(mark.Key, static_cast<uint32_t>(row)) : 0;
            });
        });
    if (!reader.Failure().empty()) return message = reader.Failure(), 2;
    if (!numbered) return message = "too many rows: give the file in parts", 2;
    return 0;
}

std::string InputList()
{
    const TCalculator& calculator = Payroll2019Calculator();
    std::string text;
    for (const TCalcInput& input : calculator.Inputs) {
        std::string names = std::string(input.Key) + QS_TR("UPayrollBatch", "（") + input.Caption;
        for (const char* alias : input.Aliases) names += std::string(QS_TR("UPayrollBatch", "，")) + alias;
        names += QS_TR("UPayrollBatch", "）");
        text += "  " + names + "\n      " + input.Help + "\n";
    }
    return text;
}

std::string OutputList()
{
    std::string text;
    for (const TCalcOutput& output : Payroll2019Calculator().Outputs) {
        const std::size_t width = std::strlen(output.Key);
        text += "  " + std::string(output.Key) + std::string(width < 18 ? 18 - width : 1, ' ') + output.Caption + "\n";
    }
    return text;
}

} // namespace

std::string PayrollCategoryLines()
{
    const TCalculator& calculator = Payroll2019Calculator();
    return "  " + std::string(PayrollCategory) + std::string(18 - std::strlen(PayrollCategory), ' ') +
           calculator.Summary + "\n" + std::string(20, ' ') +
           QS_TR(
               "UPayrollBatch",
               "(employee,month,income,exempt,golds,additional,other,relief,join_month,deduct_mode,ytd_…；见 batch ") +
           PayrollCategory + " --help)\n";
}

int RunPayroll(std::FILE* in, const TPayrollWrite& write, const TPayrollRun& run, std::string& message)
{
    TBatchInput input(in, run.InputName, run.InputEncoding, BlockBytes);
    if (!input.ReadHeader(message)) return 2;
    // With nothing to read the output is the header row alone, so that an old output file is not
    // taken for this run's result.
    const std::vector<std::string> header =
        input.Empty() ? std::vector<std::string>{"employee", "month", "income"} : input.Header();
    std::string note;
    const std::optional<TColumns> columns = ReadColumns(header, input.Separator(), message, note);
    if (!columns) return 2;
    if (run.Notes && !note.empty()) std::fputs(note.c_str(), stderr);
    TTextEncoder headerEncoder(run.Gbk);
    if (!headerEncoder.Ok()) return message = "this system cannot convert GBK", 2;
    std::string headerText = HeaderText(*columns);
    headerEncoder.Encode(headerText);
    if (!run.Gbk && run.Bom) headerText.insert(0, "\xEF\xBB\xBF");
    if (!write(headerText)) return 2;

    if (input.Empty()) {
        if (run.Notes) std::fputs("note: the input is empty; the output holds the header row alone\n", stderr);
        return 0;
    }
    TRowsOut output(write, *columns, run.Gbk);
    const int status = columns->ToDate ? OneMonth(in, run, *columns, input, output, message)
                                       : SeveralMonths(in, run, *columns, input, output, message);
    output.Done();
    if (status) return status;
    if (!output.Ok) return 2;
    return output.Failed ? 1 : 0;
}

int RunPayrollBatch(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::printf(Tr(PayrollUsage), InputList().c_str(), OutputList().c_str());
            return 0;
        }
    TBatchOptions options;
    if (std::string refusal = ReadBatchOptions(args, false, options); !refusal.empty()) return RefuseBatch(refusal);
    TPayrollRun run;
    run.InputEncoding = options.InputEncoding;
    run.Gbk = options.Encoding == "gbk";
    run.Bom = options.Encoding == "utf-8-bom";
    run.Jobs = options.Jobs;
    std::string message;
    std::FILE* in = OpenBatchInput(options, message);
    if (!in) return RefuseBatch(message);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inCloser(in == stdin ? nullptr : in, std::fclose);
    run.InputName = options.InName();
    if (const std::string same = OutputIsInput(in, options.InPath, options.OutPath); !same.empty())
        return RefuseBatch(same);
    TBatchOutput out;
    if (!out.Open(options.OutPath, message)) return RefuseBatch(message);
    const int status = RunPayroll(
        in, [&](std::string_view text) { return out.Write(text); }, run, message);
    // The rows before a fault are not a result: the output file is left as it was.
    if (status == 2 && out.Ok()) return RefuseBatch(message);
    if (!out.Finish(message)) return RefuseBatch(message);
    return status;
}

int PayrollOfEmployee(std::FILE* in, const std::string& name, const std::string& inputEncoding, std::string& employee,
                      std::vector<TPayrollLine>& lines, std::string& message)
{
    TBatchInput input(in, name, inputEncoding, BlockBytes);
    if (!input.ReadHeader(message)) return 2;
    if (input.Empty()) return message = "the file is empty", 2;
    const std::vector<std::string>& header = input.Header();
    const char separator = input.Separator();
    const std::vector<int> inputAt = MatchInputs(header);
    if (inputAt[Employee] < 0)
        return message =
                   std::string("missing column employee (") + Payroll2019Calculator().Inputs[Employee].Caption + ")",
               2;
    const auto employeeAt = static_cast<std::size_t>(inputAt[Employee]);

    // The employee's rows in their places; every other row becomes a blank line, so that the rows
    // keep their numbers.
    std::string kept, other;
    {
        TCsvWriter writer(kept, separator);
        for (std::size_t k = 0; k < header.size(); ++k) {
            if (k) writer.Put(separator);
            writer.Field(header[k]);
        }
        writer.Put('\n');
        TRecordParser parser(separator);
        std::vector<std::string_view> row;
        TBlock block;
        uint64_t rowNumber = 1;
        bool chosen = false;
        while (input.Next(block.Text))
            for (std::size_t pos = 0; pos < block.Text.size();) {
                pos = parser.Parse(block.Text, pos, row);
                ++rowNumber;
                const std::string_view key = employeeAt < row.size() ? TrimView(row[employeeAt]) : std::string_view();
                if (!key.empty() && employee.empty()) {
                    employee = key;
                    chosen = true;
                }
                if (key.empty() || key != employee) {
                    if (!key.empty() && chosen && other.empty()) other = key;
                    writer.Put('\n');
                    continue;
                }
                TPayrollLine& line = lines.emplace_back();
                line.Row = rowNumber;
                line.Month = ReadMonthText(static_cast<std::size_t>(inputAt[Month]) < row.size() && inputAt[Month] >= 0
                                               ? row[static_cast<std::size_t>(inputAt[Month])]
                                               : std::string_view())
                                 .value_or(0);
                if (inputAt[Income] >= 0 && static_cast<std::size_t>(inputAt[Income]) < row.size()) {
                    // As the batch reads it: "30000" shows as 30000.00.
                    const std::string_view income = row[static_cast<std::size_t>(inputAt[Income])];
                    std::string plain;
                    const std::optional<double> value = ParseMoney(RemoveGrouping(income, plain) ? plain : income);
                    line.Income = value ? FormatMoney(*value) : std::string(TrimView(income));
                }
                for (std::size_t k = 0; k < row.size(); ++k) {
                    if (k) writer.Put(separator);
                    writer.Field(row[k]);
                }
                writer.Put('\n');
            }
        if (!input.Failure().empty()) return message = input.Failure(), 2;
        writer.Finish();
    }
    if (!other.empty())
        return message = "the file holds more than one employee (" + employee + ", " + other + ", …): choose one", 2;
    if (lines.empty())
        return message = employee.empty() ? "the file holds no rows" : "no rows of employee " + employee, 2;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> keptFile(fmemopen(kept.data(), kept.size(), "rb"), std::fclose);
    if (!keptFile) return message = std::strerror(errno), 2;
    TPayrollRun run;
    run.InputName = name;
    run.InputEncoding = "utf-8";
    run.Bom = false;
    run.Notes = false;
    std::string out;
    const int status = RunPayroll(
        keptFile.get(),
        [&](std::string_view text) {
            out += text;
            return true;
        },
        run, message);
    if (status == 2) return 2;

    // The results from the lines the batch wrote, one for each row kept, in order.
    TRecordParser parser(separator);
    std::vector<std::string_view> fields;
    std::size_t pos = parser.Parse(out, 0, fields);
    const std::vector<std::string> outHeader(fields.begin(), fields.end());
    std::vector<int> outputAt(Payroll2019Calculator().Outputs.size() + 1, -1);
    for (std::size_t k = outHeader.size(); k-- > 0;) {
        const int output = OutputNamed(outHeader[k]);
        if (output >= 0) outputAt[static_cast<std::size_t>(output)] = static_cast<int>(k);
    }
    for (TPayrollLine& line : lines) {
        pos = parser.Parse(out, pos, fields);
        const auto field = [&](std::size_t output) {
            const int at = outputAt[output];
            return at >= 0 && static_cast<std::size_t>(at) < fields.size()
                       ? std::string(fields[static_cast<std::size_t>(at)])
                       : std::string();
        };
        line.Error = field(outputAt.size() - 1);
        if (line.Error.empty())
            for (std::size_t output = 0; output + 1 < outputAt.size(); ++output) line.Values.push_back(field(output));
    }
    return status;
}
