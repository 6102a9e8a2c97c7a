// UBatch: reads CSV as a stream, calculates blocks of rows (in parallel with --jobs) and writes
// them back in input order.
#include "batch/UBatch.h"

#include <fcntl.h>
#include <limits.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "calculators/UCalculators.h"
#include "core/UNumberText.h"
#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"
#include "settings/UFileManager.h"

namespace {

const char* const BatchUsage = R"(用法：qingsuan-cli batch 类别 [输入.csv|-] [-o 输出.csv|-] [选项 ...]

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
)";

constexpr std::size_t BlockBytes = 1 << 16;
// A record longer than this is refused rather than read on: an open quote would otherwise take the
// rest of the input into one field, and an input without line ends (a device) would never end.
constexpr std::size_t MaxRecordBytes = std::size_t{64} << 20;

int Refuse(const std::string& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.c_str());
    return 2;
}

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

// Worker threads that calculate blocks in the order they are given; results are taken back in
// the same order. Threads live for the whole run: blocks are small, so that they stay in cache.
class TWorkers
{
public:
    TWorkers(unsigned count, const TJob& job) : Job(job)
    {
        for (unsigned k = 0; k < count; ++k) Threads.emplace_back([this] { Work(); });
    }
    ~TWorkers()
    {
        {
            const std::lock_guard lock(Mutex);
            Stopping = true;
        }
        WorkReady.notify_all();
        for (std::thread& thread : Threads) thread.join();
    }
    TWorkers(const TWorkers&) = delete;
    TWorkers& operator=(const TWorkers&) = delete;

    std::size_t InFlight() const { return Slots.size(); }
    void Submit(std::string block)
    {
        auto slot = std::make_shared<TSlot>();
        slot->Block = std::move(block);
        {
            const std::lock_guard lock(Mutex);
            Slots.push_back(slot);
            Waiting.push_back(slot);
        }
        WorkReady.notify_one();
    }
    // The oldest block's result, once it is calculated.
    TBlockResult Take()
    {
        std::unique_lock lock(Mutex);
        const std::shared_ptr<TSlot> slot = Slots.front();
        Slots.pop_front();
        SlotDone.wait(lock, [&] { return slot->Done; });
        return std::move(slot->Result);
    }

private:
    struct TSlot
    {
        std::string Block;
        TBlockResult Result;
        bool Done = false;
    };

    void Work()
    {
        for (;;) {
            std::shared_ptr<TSlot> slot;
            {
                std::unique_lock lock(Mutex);
                WorkReady.wait(lock, [&] { return Stopping || !Waiting.empty(); });
                if (Waiting.empty()) return;
                slot = Waiting.front();
                Waiting.pop_front();
            }
            TBlockResult result = CalcBlock(Job, slot->Block);
            {
                const std::lock_guard lock(Mutex);
                slot->Result = std::move(result);
                slot->Done = true;
            }
            SlotDone.notify_all();
        }
    }

    const TJob& Job;
    std::mutex Mutex;
    std::condition_variable WorkReady, SlotDone;
    std::deque<std::shared_ptr<TSlot>> Slots;   // every block not yet taken, in order
    std::deque<std::shared_ptr<TSlot>> Waiting; // blocks no worker has started
    bool Stopping = false;
    std::vector<std::thread> Threads;
};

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
        text += std::string(group.Law) + "：\n";
        for (const TCalculator* calculator : group.Members) {
            const std::size_t width = std::strlen(calculator->Name);
            text += "  " + std::string(calculator->Name) + std::string(width < 18 ? 18 - width : 1, ' ') +
                    calculator->Summary + "\n" + std::string(20, ' ') + "(" + CategoryInputs(*calculator) + ")\n";
        }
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

// Removes a temporary output file when the run is stopped by a signal; used only where the file
// cannot be made without a name.
char PendingTemp[4096];

void RemovePendingTemp(int signal)
{
    if (PendingTemp[0]) unlink(PendingTemp);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Where the results go: standard output, or a file. A regular file is written under no name in
// its folder (or under a temporary name where the file system cannot do that) and takes the
// target's name only when every row is written, so that a run that fails or is killed leaves the
// file before it as it was, and no part of a result.
class TOutput
{
public:
    TOutput() = default;
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;
    ~TOutput() { Discard(); }

    bool Open(const std::string& path, std::string& error);
    // False once a write has failed: what follows would be lost too.
    bool Write(std::string_view text)
    {
        if (!Failed && std::fwrite(text.data(), 1, text.size(), File) != text.size()) Failed = errno ? errno : EIO;
        return !Failed;
    }
    bool Ok() const { return !Failed; }
    // Flushes what is written and gives the file its name.
    bool Finish(std::string& error);

private:
    void Discard();
    bool Fail(std::string& error, int number)
    {
        error = "cannot write " + Label + ": " + std::strerror(number);
        return false;
    }

    std::FILE* File = stdout;
    std::string Label = "standard output";
    std::string Target;   // the file to replace; empty when written where it is
    std::string Folder;   // the target's folder
    std::string Temp;     // the temporary name, when the file has one while it is written
    bool Unnamed = false; // made without a name (O_TMPFILE)
    int Failed = 0;       // the error of the first write that failed
};

bool TOutput::Open(const std::string& path, std::string& error)
{
    if (path == "-") return true;
    Label = path;
    struct stat status
    {
    };
    const bool exists = stat(path.c_str(), &status) == 0;
    // A device or a pipe (/dev/null, a FIFO) is written where it is: it cannot be replaced.
    if (exists && !S_ISREG(status.st_mode)) {
        File = std::fopen(path.c_str(), "wb");
        return File ? true : Fail(error, errno);
    }
    // The file a link names is the one replaced, so that the link stays.
    Target = path;
    if (exists) {
        char real[PATH_MAX];
        if (realpath(path.c_str(), real)) Target = real;
    }
    const std::size_t slash = Target.rfind('/');
    Folder = slash == std::string::npos ? "." : slash == 0 ? "/" : Target.substr(0, slash);
    int fd = access("/proc/self/fd", X_OK) == 0 ? open(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    Unnamed = fd >= 0;
    if (!Unnamed) {
        Temp = Folder + "/." + Target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
        fd = mkstemp(Temp.data());
        if (fd < 0) {
            const int number = errno;
            Temp.clear();
            return Fail(error, number);
        }
        std::snprintf(PendingTemp, sizeof PendingTemp, "%s", Temp.c_str());
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signal, RemovePendingTemp);
        // mkstemp makes the file for its owner alone; a new output file gets the usual permissions.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    // A file replaced keeps its permissions.
    if (exists) fchmod(fd, status.st_mode & 07777);
    File = fdopen(fd, "wb");
    if (!File) {
        const int number = errno;
        close(fd);
        Discard();
        return Fail(error, number);
    }
    return true;
}

bool TOutput::Finish(std::string& error)
{
    // A full disk shows here at the latest: the results are then not all written.
    if (std::fflush(File) != 0 && !Failed) Failed = errno;
    if (Failed) return Fail(error, Failed);
    if (Target.empty()) {
        if (File == stdout) return true;
        const bool closed = std::fclose(File) == 0;
        File = nullptr;
        return closed ? true : Fail(error, errno);
    }
    if (Unnamed) {
        // An unnamed file gets a temporary name first, as a link cannot take the place of a file.
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fileno(File));
        for (unsigned attempt = 0; Temp.empty() && attempt < 100; ++attempt) {
            std::string name = Folder + "/." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
            if (linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                Temp = std::move(name);
            else if (errno != EEXIST)
                return Fail(error, errno);
        }
        if (Temp.empty()) return Fail(error, EEXIST);
    }
    // Closed before it is named: a file whose last bytes could not be written replaces nothing.
    const bool closed = std::fclose(File) == 0;
    File = nullptr;
    if (!closed || std::rename(Temp.c_str(), Target.c_str()) != 0) return Fail(error, errno);
    Temp.clear();
    PendingTemp[0] = 0;
    Target.clear();
    return true;
}

void TOutput::Discard()
{
    if (File && File != stdout) std::fclose(File);
    File = nullptr;
    if (!Temp.empty()) unlink(Temp.c_str());
    Temp.clear();
    PendingTemp[0] = 0;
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
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::printf(BatchUsage, CategoryList().c_str());
            return 0;
        }
    if (args.empty()) return Refuse("batch needs CATEGORY (see qingsuan-cli batch --help)");
    const TCalculator* calculator = FindCalculator(args[0]);
    if (!calculator) return Refuse("batch: unknown category " + args[0] + " (see qingsuan-cli batch --help)");
    std::string inPath = "-", outPath = "-", inputEncoding, encoding = "utf-8-bom";
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool haveIn = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = word == "-o" || word == "--input-encoding" || word == "--encoding" || word == "--jobs" ||
                              word == "--settings-dir";
        if (hasValue && i + 1 >= args.size()) return Refuse(word + " needs a value");
        if (word == "-o")
            outPath = args[++i];
        else if (word == "--input-encoding") {
            inputEncoding = args[++i];
            if (inputEncoding != "utf-8" && inputEncoding != "gbk")
                return Refuse("--input-encoding is utf-8 or gbk, not " + inputEncoding);
        } else if (word == "--encoding") {
            encoding = args[++i];
            if (encoding != "utf-8" && encoding != "utf-8-bom" && encoding != "gbk")
                return Refuse("--encoding is utf-8, utf-8-bom or gbk, not " + encoding);
        } else if (word == "--jobs") {
            const std::string& value = args[++i];
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || n < 1 || n > 256) return Refuse("--jobs needs a count from 1 to 256");
            jobs = static_cast<unsigned>(n);
        } else if (word == "--settings-dir") {
            TFileManager::SetFolder(args[++i]);
        } else if ((word == "-" || !word.starts_with("-")) && !haveIn) {
            inPath = word;
            haveIn = true;
        } else
            return Refuse("batch: unknown option " + word);
    }

    // Each block's buffers are freed and made again; kept on the heap, they are reused instead of
    // being mapped and faulted in anew.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    const std::string inName = inPath == "-" ? "standard input" : inPath;
    std::FILE* in = inPath == "-" ? stdin : std::fopen(inPath.c_str(), "rb");
    if (!in) return Refuse("cannot read " + inName + ": " + std::strerror(errno));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inCloser(in == stdin ? nullptr : in, std::fclose);
    TTextInput input(in, inName, inputEncoding);
    std::string text, error;
    bool more = true;
    const auto tooLong = [](std::size_t line) {
        return Refuse("the record starting at line " + std::to_string(line) + " is longer than 64 MB");
    };
    // The separator is the one the first line holds more of; the header is the first whole record
    // (the input may end without a line end).
    for (std::size_t searched = 0; more && text.find_first_of("\r\n", searched) == std::string::npos;) {
        if (text.size() > MaxRecordBytes) return tooLong(1);
        searched = text.size();
        more = input.Next(text, error);
    }
    if (!error.empty()) return Refuse(error);
    const bool empty = text.empty();
    const char separator = GuessSeparator(std::string_view(text).substr(0, text.find_first_of("\r\n")));
    TRecordScanner scanner(separator);
    std::size_t end = scanner.Scan(text, !more);
    while (more && end == std::string::npos) {
        if (scanner.RecordBytes() > MaxRecordBytes) return tooLong(1);
        more = input.Next(text, error);
        end = scanner.Scan(text, !more);
    }
    if (!error.empty()) return Refuse(error);
    if (end == std::string::npos && scanner.InQuotes())
        return Refuse("unterminated quote in the record starting at line 1");
    std::vector<std::string> header;
    if (!empty) {
        // The scanner found a record's end, so the first record, the header, is whole.
        std::vector<std::string_view> views;
        const std::size_t headerEnd = TRecordParser(separator).Parse(text, 0, views);
        header.assign(views.begin(), views.end());
        text.erase(0, headerEnd);
        scanner.Drop(headerEnd);
    }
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
                return Refuse("batch " + std::string(calculator->Name) + ": columns \"" +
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
        return Refuse("batch " + std::string(calculator->Name) + ": missing column " + wanted);
    }
    // An input the entry does not read is not a column of it: a reverse file's income column is
    // carried through, not read.
    for (std::size_t input = 0; input < inputColumns.size(); ++input)
        if (std::find(entry->Reads.begin(), entry->Reads.end(), input) == entry->Reads.end()) inputColumns[input] = -1;
    const std::string note = HeaderNote(*calculator, *entry, names, inputColumns);
    if (!note.empty()) std::fputs(note.c_str(), stderr);
    // Settings that cannot be read would give every row zeros: no row is calculated.
    if (calculator->Start)
        if (const std::string problem = calculator->Start(); !problem.empty()) return Refuse(problem);
    TJob job{calculator, static_cast<std::size_t>(entry - calculator->Entries.data()), inputColumns, separator,
             encoding == "gbk"};

    // Writing over the file being read would lose the rows not yet read.
    struct stat inStat
    {
    }, outStat{};
    const bool outKnown = outPath == "-" ? fstat(STDOUT_FILENO, &outStat) == 0 : stat(outPath.c_str(), &outStat) == 0;
    if (outKnown && fstat(fileno(in), &inStat) == 0 && S_ISREG(inStat.st_mode) && inStat.st_dev == outStat.st_dev &&
        inStat.st_ino == outStat.st_ino)
        return Refuse("the output is the input file " + inPath + ": write the results to another file");
    TOutput out;
    if (!out.Open(outPath, error)) return Refuse(error);
    TTextEncoder headerEncoder(job.Gbk);
    if (!headerEncoder.Ok()) return Refuse("this system cannot convert GBK");
    std::string headerText = HeaderRow(*calculator, names, separator, chinese);
    headerEncoder.Encode(headerText);
    if (encoding == "utf-8-bom") headerText.insert(0, "\xEF\xBB\xBF");
    out.Write(headerText);
    if (empty) std::fputs("note: the input is empty; the output holds the header row alone\n", stderr);

    // The main thread reads and cuts the text into blocks of whole records and writes the results
    // back in order; the blocks are calculated on the workers (or here, with one job).
    const bool progress = isatty(STDERR_FILENO);
    std::size_t rows = 0, failed = 0;
    std::optional<TWorkers> workers;
    if (jobs > 1) workers.emplace(jobs, job);
    const auto write = [&](const TBlockResult& result) {
        rows += result.Rows;
        failed += result.Failed;
        out.Write(result.Text);
        if (progress) std::fprintf(stderr, "\r%zu rows", rows);
    };
    const auto submit = [&](std::string block) {
        if (!workers) return write(CalcBlock(job, block));
        workers->Submit(std::move(block));
        // Memory stays flat: at most two blocks a core in flight.
        while (workers->InFlight() >= 2 * jobs) write(workers->Take());
    };
    // The scanner keeps what it knows of the record being read, so a record that runs on over many
    // pieces is looked at once, not again from its start after every piece.
    std::string stop;
    while (stop.empty() && out.Ok()) {
        while (more && text.size() < BlockBytes) more = input.Next(text, error);
        end = scanner.Scan(text, !more);
        while (more && end == std::string::npos && scanner.RecordBytes() <= MaxRecordBytes) {
            more = input.Next(text, error);
            end = scanner.Scan(text, !more);
        }
        if (!error.empty())
            stop = error;
        else if (more && end == std::string::npos)
            stop = "the record starting at line " + std::to_string(scanner.RecordLine()) + " is longer than 64 MB";
        else if (!more && scanner.InQuotes())
            stop = "unterminated quote in the record starting at line " + std::to_string(scanner.RecordLine());
        if (!stop.empty() || end == std::string::npos) break;
        std::string rest = text.substr(end);
        text.resize(end);
        submit(std::move(text));
        text = std::move(rest);
        scanner.Drop(end);
    }
    while (workers && workers->InFlight() > 0) write(workers->Take());
    if (progress) std::fprintf(stderr, "\r%zu rows, %zu refused\n", rows, failed);
    // The rows before a fault are not a result: the output file is left as it was.
    if (!stop.empty()) return Refuse(stop);
    if (!out.Finish(error)) return Refuse(error);
    return failed ? 1 : 0;
}
