// UBatch: reads CSV as a stream, calculates blocks of rows (in parallel with --jobs) and writes
// them back in input order.
#include "batch/UBatch.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "batch/UBatchFiles.h"
#include "batch/UOrderedWorkers.h"
#include "batch/UPayrollBatch.h"
#include "calculators/UCalculators.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"
#include "settings/UFileManager.h"

namespace {

const char* const BatchUsage =
    QS_TR_NOOP("UBatch", R"(用法：qingsuan-cli batch 类别 [输入.csv|-] [-o 输出.csv|-] [选项 ...]

按类别对应计算器的规则逐行计算CSV文件，按输入顺序每行输出一行：先是原样的输入列，再是结果列，
最后是error列（被拒绝的行在此给出第一个有误字段的提示信息）。

类别（括号内为输入列；“|”分隔的是可选的起算金额，文件中有哪一列就从哪一列算起，都有时取第一个）：
%s
输入：UTF-8（带或不带BOM）或GBK（自动识别）；逗号或制表符分隔；RFC 4180引号规则；行尾为LF、CR LF或单独的CR。
首行为表头，列名可用英文键名、页面上的中文名称或常用别名（如 contributions、社保及公积金 对应 golds），
列名两侧的空白不计；同一输入有两列的，按用法错误处理。不认识的列原样带出，并在标准错误上注明，
同时列出取默认值的输入。什么也没有的空行跳过；只有一对引号（""）的行是一行数据，其字段为空。
金额可带千位分隔符，如 25,000.00（逗号分隔的文件中须加引号："25,000.00"）；分组不对的逗号按无效数据处理。
文件中途换了编码、引号未闭合或一条记录超过64MB的，报告所在行并停止。空输入只输出表头行。

选项：
  -o 文件                  输出到文件（默认：标准输出）；先写入同一目录中的临时文件，全部写完才替换，
                           出错或中断时原文件不变
  --input-encoding 编码    utf-8 或 gbk：不自动识别
  --encoding 编码          utf-8、utf-8-bom（默认，便于Excel打开）或 gbk
  --jobs N                 用N个核计算（默认：全部）
  --settings-dir 目录      contributions：读取该目录中init.ini的费率

示例：
  qingsuan-cli batch salary payroll.csv -o result.csv
  其中 payroll.csv 为
    income,golds,foreign
    10000,1000,0

退出状态：0 每行都已计算；1 有行被拒绝；2 用法错误，输入或设置无法读取，或输出无法写入。
)");

constexpr std::size_t BlockBytes = 1 << 16;

struct TJob
{
    const TCalculator* Calculator;
    std::size_t Entry;
    std::vector<int> InputColumns; // per input of the calculator, its column or -1
    char Separator;
    bool Gbk;
};

struct TBlockResult
{
    std::string Text;
    std::size_t Rows = 0;
    std::size_t Failed = 0;
};

// Every record of a block of whole records, calculated and written in the output encoding.
TBlockResult CalcBlock(const TJob& job, const std::string& block)
{
    TBlockResult result;
    result.Text.resize(block.size() * 3);
    TCsvWriter out(result.Text, job.Separator);
    TRecordParser parser(job.Separator);
    std::vector<std::string_view> row, inputs(job.InputColumns.size());
    // Spreadsheets export amounts grouped ("25,000.00"); an amount's grouping commas are dropped
    // before the calculator reads it, and any other comma is left for it to refuse.
    std::vector<bool> isAmount(inputs.size());
    for (std::size_t k = 0; k < inputs.size(); ++k) isAmount[k] = job.Calculator->Inputs[k].Kind == TInputKind::Amount;
    std::vector<std::string> ungrouped(inputs.size());
    TCalcResult figures;
    figures.WithSteps = false;
    const char separator = job.Separator;
    const std::size_t results = job.Calculator->Outputs.size();
    for (std::size_t pos = 0; pos < block.size();) {
        pos = parser.Parse(block, pos, row);
        if (parser.Blank) continue; // a line with nothing on it; "" is a record with an empty field
        ++result.Rows;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            const int column = job.InputColumns[k];
            inputs[k] = column >= 0 && static_cast<std::size_t>(column) < row.size()
                            ? row[static_cast<std::size_t>(column)]
                            : std::string_view();
            if (isAmount[k] && inputs[k].find(',') != std::string_view::npos && RemoveGrouping(inputs[k], ungrouped[k]))
                inputs[k] = ungrouped[k];
        }
        job.Calculator->Run(job.Entry, inputs, figures);
        const bool refused = figures.Refused();
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) out.Put(separator);
            out.Field(row[k]);
        }
        for (std::size_t k = 0; k < results; ++k) {
            out.Put(separator);
            if (!refused) out.Field(figures.Values[k]);
        }
        out.Put(separator);
        if (refused) {
            out.Field(figures.Message);
            ++result.Failed;
        }
        out.Put('\r');
        out.Put('\n');
    }
    out.Finish();
    TTextEncoder(job.Gbk).Encode(result.Text);
    return result;
}

// An input column's names: the starting amounts of the entries as alternatives, then the other
// inputs: salary (income|tax|after_tax,golds,foreign).
std::string CategoryInputs(const TCalculator& calculator)
{
    std::string text;
    std::vector<bool> starting(calculator.Inputs.size(), false);
    for (const TCalcEntry& entry : calculator.Entries) {
        if (!text.empty()) text += '|';
        text += calculator.Inputs[entry.Reads.front()].Key;
        starting[entry.Reads.front()] = true;
    }
    for (std::size_t k = 0; k < calculator.Inputs.size(); ++k)
        if (!starting[k]) text += std::string(",") + calculator.Inputs[k].Key;
    return text;
}

std::string CategoryList()
{
    std::string text;
    for (const TLawGroup& group : CalculatorsByLaw()) {
        text += std::string(Tr(group.Law)) + QS_TR("UBatch", "：\n");
        for (const TCalculator* calculator : group.Members) {
            const std::size_t width = std::strlen(calculator->Name);
            text += "  " + std::string(calculator->Name) + std::string(width < 18 ? 18 - width : 1, ' ') +
                    Tr(calculator->Summary) + "\n" + std::string(20, ' ') + "(" + CategoryInputs(*calculator) + ")\n";
        }
        // Payroll is not a calculator of independent rows: it has a batch of its own.
        if (std::string_view(group.Law) == CurrentLaw) text += PayrollCategoryLines();
    }
    return text;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// What a user should know of a header: the columns carried through unread, and the inputs the
// rows then take at their defaults, since a misspelt column would otherwise go unnoticed.
std::string HeaderNote(const TCalculator& calculator, const TCalcEntry& entry, const std::vector<std::string>& header,
                       const std::vector<int>& inputColumns)
{
    std::vector<std::string> unknown;
    for (const std::string& name : header)
        if (std::none_of(calculator.Inputs.begin(), calculator.Inputs.end(),
                         [&](const TCalcInput& input) { return input.Names(name); }))
            unknown.push_back("\"" + name + "\"");
    if (unknown.empty()) return {};
    std::string note =
        unknown.size() == 1 ? "note: column " + unknown[0] + " is not an input of " : "note: columns " + unknown[0];
    for (std::size_t k = 1; k < unknown.size(); ++k) note += (k + 1 == unknown.size() ? " and " : ", ") + unknown[k];
    if (unknown.size() > 1) note += " are not inputs of ";
    note += calculator.Name;
    std::string defaults;
    for (const std::size_t input : entry.Reads) {
        if (inputColumns[input] >= 0) continue;
        const TCalcInput& column = calculator.Inputs[input];
        const char* value = column.Kind == TInputKind::Amount ? "0"
                            : column.Kind == TInputKind::Flag ? (column.Items.size() == 2 ? column.Items[0] : "0")
                            : column.Kind == TInputKind::Choice && !column.Items.empty()
                                ? column.Items[column.DefaultItem ? column.DefaultItem() : 0]
                                : "";
        defaults += (defaults.empty() ? "; " : ", ") + std::string(column.Key) + " = " + value;
    }
    return note + defaults + "\n";
}

// A header name as a user meant it: without the blanks around it, or a byte order mark that an
// editor left there (a file saved twice, or joined from two).
std::string HeaderName(std::string_view text)
{
    const std::string_view bom = "\xEF\xBB\xBF";
    for (;;) {
        const std::string_view trimmed = TrimView(text);
        if (trimmed.starts_with(bom))
            text = trimmed.substr(bom.size());
        else if (trimmed.ends_with(bom))
            text = trimmed.substr(0, trimmed.size() - bom.size());
        else
            return std::string(trimmed);
    }
}

// The header row of the results: the input columns by their names, the results, then the error column.
std::string HeaderRow(const TCalculator& calculator, const std::vector<std::string>& columns, char separator,
                      bool chinese)
{
    std::string text;
    TCsvWriter writer(text, separator);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k) writer.Put(separator);
        writer.Field(columns[k]);
    }
    for (const TCalcOutput& column : calculator.Outputs) {
        writer.Put(separator);
        writer.Field(chinese ? column.Caption : column.Key);
    }
    writer.Put(separator);
    writer.Field("error");
    writer.Put('\r');
    writer.Put('\n');
    writer.Finish();
    return text;
}

} // namespace

int RunBatch(const std::vector<std::string>& args)
{
    if (!args.empty() && args[0] == PayrollCategory) return RunPayrollBatch(args);
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::printf(Tr(BatchUsage), CategoryList().c_str());
            return 0;
        }
    if (args.empty()) return RefuseBatch("batch needs CATEGORY (see qingsuan-cli batch --help)");
    const TCalculator* calculator = FindCalculator(args[0]);
    if (!calculator) return RefuseBatch("batch: unknown category " + args[0] + " (see qingsuan-cli batch --help)");
    TBatchOptions options;
    if (std::string refusal = ReadBatchOptions(args, true, options); !refusal.empty()) return RefuseBatch(refusal);
    if (options.SettingsDir) TFileManager::SetFolder(*options.SettingsDir);
    std::string error;
    std::FILE* in = OpenBatchInput(options, error);
    if (!in) return RefuseBatch(error);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inCloser(in == stdin ? nullptr : in, std::fclose);
    TBatchInput input(in, options.InName(), options.InputEncoding, BlockBytes);
    if (!input.ReadHeader(error)) return RefuseBatch(error);
    const bool empty = input.Empty();
    const char separator = input.Separator();
    std::vector<std::string> header = input.Header();
    // With nothing to read the output is the header row alone, with the columns of the forward
    // calculation, so that an old output file is not taken for this run's result.
    if (empty)
        for (const std::size_t input : calculator->Entries.front().Reads)
            header.emplace_back(calculator->Inputs[input].Key);
    std::vector<std::string> names;
    for (const std::string& column : header) names.push_back(HeaderName(column));

    // Each input's column: by its key, its caption or another name a user would write; two columns
    // for one input would leave the rows' value to chance.
    bool chinese = false;
    std::vector<int> inputColumns(calculator->Inputs.size(), -1);
    for (std::size_t input = 0; input < calculator->Inputs.size(); ++input)
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (!calculator->Inputs[input].Names(names[k])) continue;
            if (inputColumns[input] >= 0)
                return RefuseBatch("batch " + std::string(calculator->Name) + ": columns \"" +
                                   names[static_cast<std::size_t>(inputColumns[input])] + "\" and \"" + names[k] +
                                   "\" are both " + calculator->Inputs[input].Key + "; keep one of them");
            inputColumns[input] = static_cast<int>(k);
            chinese = chinese || !IsAscii(names[k]);
        }
    // A reverse calculation is chosen by the amount it starts from: the first entry whose starting
    // amount is a column, so a file with both the income and the tax is calculated forwards.
    const TCalcEntry* entry = nullptr;
    for (const TCalcEntry& candidate : calculator->Entries)
        if (!entry &&
            (inputColumns[candidate.Reads.front()] >= 0 ||
             (candidate.AnyColumn && std::any_of(candidate.Reads.begin(), candidate.Reads.end(),
                                                 [&](std::size_t input) { return inputColumns[input] >= 0; }))))
            entry = &candidate;
    if (!entry) {
        std::string wanted;
        for (const TCalcEntry& candidate : calculator->Entries) {
            const TCalcInput& input = calculator->Inputs[candidate.Reads.front()];
            wanted += std::string(wanted.empty() ? "" : " or ") + input.Key + " (" + input.Caption + ")";
        }
        return RefuseBatch("batch " + std::string(calculator->Name) + ": missing column " + wanted);
    }
    // An input the entry does not read is not a column of it: a reverse file's income column is
    // carried through, not read.
    for (std::size_t input = 0; input < inputColumns.size(); ++input)
        if (std::find(entry->Reads.begin(), entry->Reads.end(), input) == entry->Reads.end()) inputColumns[input] = -1;
    const std::string note = HeaderNote(*calculator, *entry, names, inputColumns);
    if (!note.empty()) std::fputs(note.c_str(), stderr);
    // Settings that cannot be read would give every row zeros: no row is calculated.
    if (calculator->Start)
        if (const std::string problem = calculator->Start(); !problem.empty()) return RefuseBatch(problem);
    TJob job{calculator, static_cast<std::size_t>(entry - calculator->Entries.data()), inputColumns, separator,
             options.Encoding == "gbk"};

    // Writing over the file being read would lose the rows not yet read.
    if (const std::string same = OutputIsInput(in, options.InPath, options.OutPath); !same.empty())
        return RefuseBatch(same);
    TBatchOutput out;
    if (!out.Open(options.OutPath, error)) return RefuseBatch(error);
    TTextEncoder headerEncoder(job.Gbk);
    if (!headerEncoder.Ok()) return RefuseBatch("this system cannot convert GBK");
    std::string headerText = HeaderRow(*calculator, names, separator, chinese);
    headerEncoder.Encode(headerText);
    if (options.Encoding == "utf-8-bom") headerText.insert(0, "\xEF\xBB\xBF");
    out.Write(headerText);
    if (empty) std::fputs("note: the input is empty; the output holds the header row alone\n", stderr);

    // The main thread reads and cuts the text into blocks of whole records and writes the results
    // back in order; the blocks are calculated on the workers (or here, with one job).
    const bool progress = isatty(STDERR_FILENO);
    std::size_t rows = 0, failed = 0;
    RunBlocks<std::string, TBlockResult>(
        options.Jobs, [&](std::string& block) { return out.Ok() && input.Next(block); },
        [&](std::string& block) { return CalcBlock(job, block); },
        [&](TBlockResult& result) {
            rows += result.Rows;
            failed += result.Failed;
            out.Write(result.Text);
            if (progress) std::fprintf(stderr, "\r%zu rows", rows);
        });
    const std::string& stop = input.Failure();
    if (progress) std::fprintf(stderr, "\r%zu rows, %zu refused\n", rows, failed);
    // The rows before a fault are not a result: the output file is left as it was.
    if (!stop.empty()) return RefuseBatch(stop);
    if (!out.Finish(error)) return RefuseBatch(error);
    return failed ? 1 : 0;
}
