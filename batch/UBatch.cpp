// UBatch: reads CSV as a stream, calculates blocks of rows (in parallel with --jobs) and writes
// them back in input order.
#include "batch/UBatch.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"
#include "settings/UFileManager.h"

namespace {

const char* const BatchUsage = R"(usage: qingsuan-cli batch CATEGORY [IN.csv|-] [-o OUT.csv|-] [OPTION ...]

Calculates every row of a CSV file as the category's page would and writes one row per input
row, in the same order: the input columns as given, then the page's result columns and an
error column with the page's message for the first faulty field of a refused row.

Categories:
%s
Input: UTF-8 with or without BOM, or GBK (detected); comma or tab separated; RFC 4180 quoting;
a header row naming the inputs in English or by the page's captions.

Options:
  -o FILE                  where to write (default: standard output)
  --input-encoding ENC     utf-8 or gbk: do not detect
  --encoding ENC           utf-8, utf-8-bom (the default, for Excel) or gbk
  --jobs N                 rows are calculated on N cores (default: every core)
  --settings-dir DIR       contributions: the folder whose init.ini holds the rates

Example:
  qingsuan-cli batch salary payroll.csv -o result.csv
  with payroll.csv holding
    income,golds,foreign
    10000,1000,0

Exit status: 0 every row calculated; 1 some row refused; 2 a usage error or unreadable input.
)";

constexpr std::size_t BlockBytes = 1 << 16;

int Refuse(const std::string& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.c_str());
    return 2;
}

struct TJob
{
    const TBatchCategory* Category;
    std::vector<int> InputColumns;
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
    std::vector<std::string> figures;
    const char separator = job.Separator;
    const std::size_t results = job.Category->Results.size();
    for (std::size_t pos = 0; pos < block.size();) {
        pos = parser.Parse(block, pos, row);
        if (row.size() == 1 && row[0].empty()) continue; // a blank line
        ++result.Rows;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            const int column = job.InputColumns[k];
            inputs[k] = column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)]
                                                                                     : std::string_view();
        }
        const char* message = job.Category->Calc(inputs, figures);
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) out.Put(separator);
            out.Field(row[k]);
        }
        for (std::size_t k = 0; k < results; ++k) {
            out.Put(separator);
            if (!message) out.Field(figures[k]);
        }
        out.Put(separator);
        if (message) {
            out.Field(message);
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

std::string CategoryList()
{
    // Reverse entries show as alternatives of the first column: salary (income|tax|after_tax,golds,foreign).
    std::string text;
    const std::vector<TBatchCategory>& all = BatchCategories();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TBatchCategory& category = all[i];
        if (i > 0 && all[i - 1].Name == std::string_view(category.Name)) continue;
        std::string inputs;
        for (std::size_t k = i; k < all.size() && all[k].Name == std::string_view(category.Name); ++k)
            inputs += std::string(k > i ? "|" : "") + all[k].Inputs[0].Name;
        for (std::size_t c = 1; c < category.Inputs.size(); ++c) inputs += std::string(",") + category.Inputs[c].Name;
        const std::size_t width = std::strlen(category.Name);
        text += "  " + std::string(category.Name) + std::string(width < 15 ? 15 - width : 1, ' ') + category.Summary +
                " (" + inputs + ")\n";
    }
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
    const TBatchCategory* category = FindBatchCategory(args[0]);
    if (!category) return Refuse("batch: unknown category " + args[0] + " (see qingsuan-cli batch --help)");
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
    std::FILE* in = inPath == "-" ? stdin : std::fopen(inPath.c_str(), "rb");
    if (!in) return Refuse("cannot read " + inPath + ": " + std::strerror(errno));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inCloser(in == stdin ? nullptr : in, std::fclose);
    TTextInput input(in);
    std::string text, error;
    if (!input.Start(inputEncoding, text, error)) return Refuse(error);
    // The separator is the one the first line holds more of; the header is the first whole record
    // (the input may end without a line end).
    while (text.find('\n') == std::string::npos && input.Next(text, error)) {
    }
    if (!error.empty()) return Refuse(error);
    if (text.empty()) return 0; // an empty input gives an empty output
    const char separator = GuessSeparator(std::string_view(text.data(), std::min(text.find('\n'), text.size())));
    while (LastRecordEnd(text, separator) == std::string::npos && input.Next(text, error)) {
    }
    if (!error.empty()) return Refuse(error);
    std::vector<std::string_view> headerViews;
    TRecordParser headerParser(separator);
    const std::size_t bodyStart = headerParser.Parse(text, 0, headerViews);
    const std::vector<std::string> header(headerViews.begin(), headerViews.end());
    text.erase(0, bodyStart);

    // A reverse calculation is chosen by the amount it starts from.
    const TBatchCategory* chosen = nullptr;
    for (const TBatchCategory& entry : BatchCategories())
        if (!chosen && entry.Name == std::string_view(category->Name) &&
            std::any_of(header.begin(), header.end(), [&](const std::string& name) { return entry.Inputs[0].Names(name); }))
            chosen = &entry;
    if (!chosen) {
        std::string wanted;
        for (const TBatchCategory& entry : BatchCategories())
            if (entry.Name == std::string_view(category->Name))
                wanted += std::string(wanted.empty() ? "" : " or ") + entry.Inputs[0].Name + " (" + entry.Inputs[0].Caption + ")";
        return Refuse("batch " + std::string(category->Name) + ": missing column " + wanted);
    }
    category = chosen;
    if (category->Start) category->Start();
    bool chinese = false;
    TJob job{category, {}, separator, encoding == "gbk"};
    for (const TBatchColumn& column : category->Inputs) {
        int found = -1;
        for (std::size_t k = 0; k < header.size(); ++k) {
            if (column.Names(header[k])) {
                found = static_cast<int>(k);
                chinese = chinese || header[k] == column.Caption;
            }
        }
        job.InputColumns.push_back(found);
    }

    // Writing over the file being read would lose the rows not yet read.
    struct stat inStat {}, outStat {};
    const bool outKnown = outPath == "-" ? fstat(STDOUT_FILENO, &outStat) == 0 : stat(outPath.c_str(), &outStat) == 0;
    if (outKnown && fstat(fileno(in), &inStat) == 0 && S_ISREG(inStat.st_mode) && inStat.st_dev == outStat.st_dev &&
        inStat.st_ino == outStat.st_ino)
        return Refuse("the output is the input file " + inPath + ": write the results to another file");
    std::FILE* out = outPath == "-" ? stdout : std::fopen(outPath.c_str(), "wb");
    if (!out) return Refuse("cannot write " + outPath + ": " + std::strerror(errno));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> outCloser(out == stdout ? nullptr : out, std::fclose);
    TTextEncoder headerEncoder(job.Gbk);
    if (!headerEncoder.Ok()) return Refuse("this system cannot convert GBK");
    std::string headerText;
    TCsvWriter headerWriter(headerText, separator);
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (k) headerWriter.Put(separator);
        headerWriter.Field(header[k]);
    }
    for (const TBatchColumn& column : category->Results) {
        headerWriter.Put(separator);
        headerWriter.Field(chinese ? column.Caption : column.Name);
    }
    headerWriter.Put(separator);
    headerWriter.Field("error");
    headerWriter.Put('\r');
    headerWriter.Put('\n');
    headerWriter.Finish();
    headerEncoder.Encode(headerText);
    if (encoding == "utf-8-bom") headerText.insert(0, "\xEF\xBB\xBF");
    std::fwrite(headerText.data(), 1, headerText.size(), out);

    // The main thread reads and cuts the text into blocks of whole records and writes the results
    // back in order; the blocks are calculated on the workers (or here, with one job).
    const bool progress = isatty(STDERR_FILENO);
    std::size_t rows = 0, failed = 0;
    std::optional<TWorkers> workers;
    if (jobs > 1) workers.emplace(jobs, job);
    const auto write = [&](const TBlockResult& result) {
        rows += result.Rows;
        failed += result.Failed;
        std::fwrite(result.Text.data(), 1, result.Text.size(), out);
        if (progress) std::fprintf(stderr, "\r%zu rows", rows);
    };
    const auto submit = [&](std::string block) {
        if (!workers) return write(CalcBlock(job, block));
        workers->Submit(std::move(block));
        // Memory stays flat: at most two blocks a core in flight.
        while (workers->InFlight() >= 2 * jobs) write(workers->Take());
    };
    bool more = true;
    for (;;) {
        while (more && text.size() < BlockBytes) more = input.Next(text, error);
        std::size_t end = more ? LastRecordEnd(text, separator) : text.size();
        // A record longer than a block: read on until it ends.
        while (more && end == std::string::npos) {
            more = input.Next(text, error);
            end = more ? LastRecordEnd(text, separator) : text.size();
        }
        if (!error.empty() || end == 0) break;
        std::string rest = text.substr(end);
        text.resize(end);
        submit(std::move(text));
        text = std::move(rest);
    }
    while (workers && workers->InFlight() > 0) write(workers->Take());
    if (progress) std::fprintf(stderr, "\r%zu rows, %zu refused\n", rows, failed);
    if (!error.empty()) return Refuse(error);
    // A full disk shows only here: the results are then not all written.
    if (std::fflush(out) != 0 || std::ferror(out) || (out != stdout && std::fclose(outCloser.release()) != 0))
        return Refuse("cannot write " + outPath + ": " + std::strerror(errno));
    return failed ? 1 : 0;
}
