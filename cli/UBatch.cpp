// UBatch: reads CSV as a stream, calculates blocks of rows (in parallel with --jobs) and writes
// them back in input order.
#include "cli/UBatch.h"

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <thread>

#include "settings/UFileManager.h"

namespace {

// This is a printf format: its one %s is filled with CategoryList() when --help is given, so any
// literal percent sign here would have to be doubled.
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

// Each block of rows is one unit of work for a thread; RunBatch keeps at most 2 * jobs blocks in
// flight.
constexpr std::size_t BlockRows = 8192;

int Refuse(const std::string& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.c_str());
    return 2;
}

// Converts between encodings in pieces; a sequence cut at the end of a piece waits for the next.
class TConverter
{
public:
    // iconv_open returns (iconv_t)-1 when the pair of encodings cannot be converted; Ok and the
    // destructor test for that value.
    TConverter(const char* to, const char* from) : Handle(iconv_open(to, from)) {}
    ~TConverter()
    {
        if (Handle != reinterpret_cast<iconv_t>(-1)) iconv_close(Handle);
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;
    bool Ok() const { return Handle != reinterpret_cast<iconv_t>(-1); }

    // Appends the converted text to out; false on bytes that are not of the encoding.
    bool Convert(std::string_view in, std::string& out)
    {
        // Pending still holds a sequence cut at the end of the last piece, so it is joined with
        // the new bytes before converting.
        Pending.append(in);
        char* source = Pending.data();
        std::size_t left = Pending.size();
        while (left > 0) {
            char buffer[16384];
            char* target = buffer;
            std::size_t room = sizeof buffer;
            // iconv moves source and target forward and counts left and room down as it converts.
            const std::size_t done = iconv(Handle, &source, &left, &target, &room);
            out.append(buffer, static_cast<std::size_t>(target - buffer));
            if (done != static_cast<std::size_t>(-1)) continue;
            // E2BIG only means the buffer is full: what it holds has been appended, so the loop
            // goes on with an empty buffer.
            if (errno == E2BIG) continue;
            if (errno == EINVAL) break; // cut sequence: keep it for the next piece
            // Any other error, such as an invalid sequence, returns false after the bytes
            // converted before it have been appended.
            return false;
        }
        // Only the unconverted tail of left bytes is kept in Pending.
        Pending.erase(0, Pending.size() - left);
        return true;
    }
    bool Finished() const { return Pending.empty(); }

private:
    iconv_t Handle;
    std::string Pending;
};

// The check looks at the lead byte and continuation-byte patterns only: 0xxxxxxx is one byte,
// 110xxxxx two, 1110xxxx three and 11110xxx four, and anything else, such as a stray 10xxxxxx,
// fails. For example, 0xE4 >> 4 is 14, so three bytes follow the pattern.
bool IsUtf8(std::string_view text, bool complete)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0) return false;
        // A piece of at most 64 KiB may end in the middle of a character, so a cut sequence at the
        // end is accepted unless the text is the whole input.
        if (i + length > text.size()) return !complete;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

// UTF-8 text from the input, read in pieces, GBK converted.
class TInput
{
public:
    explicit TInput(std::FILE* file) : File(file) {}

    // Detects the encoding from the first piece unless forced ("" to detect).
    bool Start(const std::string& forced, std::string& error)
    {
        Raw.resize(1 << 16);
        Raw.resize(std::fread(Raw.data(), 1, Raw.size(), File));
        std::string_view first = Raw;
        // The BOM is skipped and is never part of the text the reader sees.
        if (first.starts_with("\xEF\xBB\xBF")) first.remove_prefix(3);
        // Unless an encoding is forced, the input counts as GBK whenever its first piece is not
        // UTF-8; feof tells whether that piece is the whole file. Forcing "utf-8" turns conversion
        // off.
        const bool gbk = forced.empty() ? !IsUtf8(first, std::feof(File)) : forced == "gbk";
        if (gbk) {
            // GB18030 is used as the source encoding; it includes GBK.
            Gbk = std::make_unique<TConverter>("UTF-8", "GB18030");
            if (!Gbk->Ok()) return error = "this system cannot convert GBK", false;
        }
        return Take(first, error);
    }
    // The next piece of text; empty at the end.
    bool Next(std::string& error)
    {
        Text.clear();
        Offset = 0;
        if (std::feof(File)) return false;
        Raw.resize(1 << 16);
        Raw.resize(std::fread(Raw.data(), 1, Raw.size(), File));
        if (Raw.empty()) return false;
        return Take(Raw, error);
    }

    // Text is the current piece in UTF-8, and Offset is the next unread byte in it; TCsvReader
    // reads and advances both directly.
    std::string Text;
    std::size_t Offset = 0;
    // TCsvReader sets Error when reading a piece fails; RunBatch checks it once the header has
    // been read and again after the last row.
    std::string Error;

private:
    bool Take(std::string_view piece, std::string& error)
    {
        Text.clear();
        Offset = 0;
        // Without a converter the piece is used unchanged.
        if (!Gbk) return Text.assign(piece), true;
        if (!Gbk->Convert(piece, Text)) return error = "the input is neither UTF-8 nor GBK", false;
        return true;
    }

    std::FILE* File;
    std::string Raw;
    std::unique_ptr<TConverter> Gbk;
};

// RFC 4180 records from the input text: quoted fields may hold separators, quotes ("") and
// line ends; CR LF and LF both end a record.
class TCsvReader
{
public:
    explicit TCsvReader(TInput& input) : Input(input) {}
    char Separator = ',';

    // Returns the next byte as a value from 0 to 255 without consuming it, or -1 at the end. When
    // the current piece is used up it fetches the next one, so a record or a quoted field may span
    // pieces.
    int Peek()
    {
        if (Input.Offset >= Input.Text.size()) {
            std::string error;
            // A failed read or an empty piece counts as the end of the input; only a read that
            // carries a message records it.
            if (!Input.Next(error) || Input.Text.empty()) {
                if (!error.empty()) Input.Error = error;
                return -1;
            }
        }
        return static_cast<unsigned char>(Input.Text[Input.Offset]);
    }

    // False at the end of the input.
    bool Read(std::vector<std::string>& fields)
    {
        fields.clear();
        int c = Peek();
        if (c < 0) return false;
        fields.emplace_back();
        bool quoted = false;
        // Each byte is consumed before it is handled, so a Peek inside the loop looks at the byte
        // after c.
        for (; c >= 0; c = Peek()) {
            ++Input.Offset;
            std::string& field = fields.back();
            // Inside quotes, "" gives one quote and a lone quote ends quoting; any bytes after it
            // join the same field. For example, "a,""b""",c gives the two fields a,"b" and c.
            if (quoted) {
                if (c != '"')
                    field += static_cast<char>(c);
                else if (Peek() == '"')
                    field += '"', ++Input.Offset;
                else
                    quoted = false;
            } else if (c == '"' && field.empty())
                quoted = true;
            else if (c == Separator)
                fields.emplace_back();
            else if (c == '\n')
                break;
            else if (c == '\r' && Peek() == '\n')
                continue;
            else
                field += static_cast<char>(c);
        }
        // A last record without a line end is returned as well; the next call then sees -1 and
        // returns false.
        return true;
    }

private:
    TInput& Input;
};

// Writes UTF-8 text unchanged, or converts it to GB18030 for "gbk"; the BOM for "utf-8-bom" goes
// out in the constructor, before the header.
class TOutput
{
public:
    TOutput(std::FILE* file, const std::string& encoding) : File(file)
    {
        if (encoding == "gbk") Gbk = std::make_unique<TConverter>("GB18030", "UTF-8");
        if (encoding == "utf-8-bom") std::fputs("\xEF\xBB\xBF", File);
    }
    bool Ok() const { return !Gbk || Gbk->Ok(); }
    // Text no GBK can hold is written as "?".
    void Write(const std::string& text)
    {
        if (!Gbk) {
            std::fwrite(text.data(), 1, text.size(), File);
            return;
        }
        std::string converted;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string_view line(text.data() + start, end - start);
            std::string piece;
            // Lines are converted one at a time, so a line that fails affects only itself.
            if (Gbk->Convert(line, piece))
                converted += piece;
            else {
                // A failed Convert returns before erasing Pending, so a fresh converter keeps the
                // bad bytes out of the lines that follow.
                Gbk = std::make_unique<TConverter>("GB18030", "UTF-8");
                for (const char c : line) converted += static_cast<unsigned char>(c) < 0x80 ? c : '?';
            }
            start = end;
        }
        std::fwrite(converted.data(), 1, converted.size(), File);
    }

private:
    std::FILE* File;
    std::unique_ptr<TConverter> Gbk;
};

// The field is quoted only if it holds the separator, a quote, a CR or an LF, and quotes inside it
// are doubled: a"b becomes "a""b".
void AppendField(std::string& out, std::string_view field, char separator)
{
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// Each worker task holds its block through a shared_ptr, so the rows outlive the reading loop's
// iteration.
struct TBlock
{
    std::vector<std::vector<std::string>> Rows;
};

// Text holds finished CSV lines ending in CR LF; Failed counts the rows that were refused.
struct TBlockResult
{
    std::string Text;
    std::size_t Failed = 0;
};

// Runs on worker threads and only reads the shared category and inputColumns. An input whose
// column is -1, or lies beyond a short row, is passed as an empty view.
TBlockResult CalcBlock(const TBatchCategory& category, const std::vector<int>& inputColumns, char separator,
                       const TBlock& block)
{
    TBlockResult result;
    std::vector<std::string_view> inputs(inputColumns.size());
    std::vector<std::string> figures;
    for (const std::vector<std::string>& row : block.Rows) {
        for (std::size_t k = 0; k < inputColumns.size(); ++k)
            inputs[k] = inputColumns[k] >= 0 && static_cast<std::size_t>(inputColumns[k]) < row.size()
                            ? std::string_view(row[static_cast<std::size_t>(inputColumns[k])])
                            : std::string_view();
        figures.clear();
        // A null message means the row was calculated and figures holds one value for each result
        // column; otherwise the message is the refusal.
        const char* message = category.Calc(inputs, figures);
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k) result.Text += separator;
            AppendField(result.Text, row[k], separator);
        }
        // A refused row gets empty result fields, so every row has the same number of columns as
        // the header.
        for (std::size_t k = 0; k < category.Results.size(); ++k) {
            result.Text += separator;
            if (!message) AppendField(result.Text, figures[k], separator);
        }
        // The error column is always written and stays empty on success.
        result.Text += separator;
        if (message) {
            AppendField(result.Text, message, separator);
            ++result.Failed;
        }
        result.Text += "\r\n";
    }
    return result;
}

std::string CategoryList()
{
    // Reverse entries show as alternatives of the first column: salary (income|tax|after_tax,golds,foreign).
    std::string text;
    const std::vector<TBatchCategory>& all = BatchCategories();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const TBatchCategory& category = all[i];
        // Only the previous entry is compared, so entries that share a name must be next to each
        // other to show on one line.
        if (i > 0 && all[i - 1].Name == std::string_view(category.Name)) continue;
        std::string inputs;
        for (std::size_t k = i; k < all.size() && all[k].Name == std::string_view(category.Name); ++k)
            inputs += std::string(k > i ? "|" : "") + all[k].Inputs[0].Name;
        for (std::size_t c = 1; c < category.Inputs.size(); ++c) inputs += std::string(",") + category.Inputs[c].Name;
        // Names are padded to 14 characters; a longer name gets one space.
        const std::size_t width = std::strlen(category.Name);
        text += "  " + std::string(category.Name) + std::string(width < 14 ? 14 - width : 1, ' ') + category.Summary +
                " (" + inputs + ")\n";
    }
    return text;
}

} // namespace

int RunBatch(const std::vector<std::string>& args)
{
    // --help anywhere among the arguments prints the usage, even before the category is checked.
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            std::printf(BatchUsage, CategoryList().c_str());
            return 0;
        }
    if (args.empty()) return Refuse("batch needs CATEGORY (see qingsuan-cli batch --help)");
    const TBatchCategory* category = FindBatchCategory(args[0]);
    if (!category) return Refuse("batch: unknown category " + args[0] + " (see qingsuan-cli batch --help)");
    std::string inPath = "-", outPath = "-", inputEncoding, encoding = "utf-8-bom";
    // hardware_concurrency may return 0; the max makes it at least one job.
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

    std::FILE* in = inPath == "-" ? stdin : std::fopen(inPath.c_str(), "rb");
    if (!in) return Refuse("cannot read " + inPath + ": " + std::strerror(errno));
    // The deleter gets null for stdin, so only a file opened here is closed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inCloser(in == stdin ? nullptr : in, std::fclose);
    TInput input(in);
    std::string error;
    if (!input.Start(inputEncoding, error)) return Refuse(error);
    TCsvReader reader(input);

    // The header: its separator, and where each input is.
    const std::size_t lineEnd = input.Text.find('\n');
    // The separator is chosen from the first line of the first piece: a tab if there are more tabs
    // than commas, otherwise a comma. For example, "income\tgolds,x" has one of each and gives a
    // comma.
    const std::string_view firstLine(input.Text.data(), lineEnd == std::string::npos ? input.Text.size() : lineEnd);
    const auto count = [&](char c) { return std::count(firstLine.begin(), firstLine.end(), c); };
    reader.Separator = count('\t') > count(',') ? '\t' : ',';
    std::vector<std::string> header;
    // A named output file is opened only after the header has been checked, so a refused header
    // leaves no file behind.
    std::FILE* out = outPath == "-" ? stdout : nullptr;
    if (!reader.Read(header)) { // an empty input gives an empty output
        if (!input.Error.empty()) return Refuse(input.Error);
        return 0;
    }
    // A reverse calculation is chosen by the amount it starts from.
    const TBatchCategory* chosen = nullptr;
    // Among the entries with the category's name, the first in list order for which some header
    // name finds that very entry is chosen.
    for (const TBatchCategory& entry : BatchCategories()) {
        if (chosen || entry.Name != std::string_view(category->Name)) continue;
        for (const std::string& name : header)
            if (FindBatchCategory(entry.Name, name) == &entry) chosen = &entry;
    }
    if (!chosen) {
        std::string wanted;
        for (const TBatchCategory& entry : BatchCategories())
            if (entry.Name == std::string_view(category->Name))
                wanted += std::string(wanted.empty() ? "" : " or ") + entry.Inputs[0].Name + " (" + entry.Inputs[0].Caption + ")";
        return Refuse("batch " + std::string(category->Name) + ": missing column " + wanted);
    }
    category = chosen;
    bool chinese = false;
    std::vector<int> inputColumns;
    // If two header cells match one input, the later one is used.
    for (const TBatchColumn& column : category->Inputs) {
        int found = -1;
        for (std::size_t k = 0; k < header.size(); ++k) {
            const std::string name = header[k];
            if (name == column.Name || name == column.Caption) {
                found = static_cast<int>(k);
                // If any input was matched by its caption, the result columns are headed by
                // captions too.
                chinese = chinese || name == column.Caption;
            }
        }
        // Only the first input, the amount the calculation starts from, must be present; a missing
        // later column maps to -1 and reads as empty.
        if (found < 0 && inputColumns.empty())
            return Refuse("batch " + std::string(category->Name) + ": missing column " + column.Name + " (" +
                          column.Caption + ")");
        inputColumns.push_back(found);
    }
    if (!out) out = std::fopen(outPath.c_str(), "wb");
    if (!out) return Refuse("cannot write " + outPath + ": " + std::strerror(errno));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> outCloser(out == stdout ? nullptr : out, std::fclose);
    TOutput output(out, encoding);
    if (!output.Ok()) return Refuse("this system cannot convert GBK");
    std::string headerText;
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (k) headerText += reader.Separator;
        AppendField(headerText, header[k], reader.Separator);
    }
    for (const TBatchColumn& column : category->Results) {
        headerText += reader.Separator;
        AppendField(headerText, chinese ? column.Caption : column.Name, reader.Separator);
    }
    headerText += reader.Separator;
    // Rows end in CR LF, like the ones CalcBlock writes.
    headerText += "error\r\n";
    output.Write(headerText);

    // Progress is printed only when standard error is a terminal.
    const bool progress = isatty(STDERR_FILENO);
    std::size_t rows = 0, failed = 0;
    std::deque<std::future<TBlockResult>> pending;
    // Always waits on the oldest block, so the output keeps the input's order whichever block
    // finishes first.
    const auto writeOne = [&]() {
        TBlockResult result = pending.front().get();
        pending.pop_front();
        failed += result.Failed;
        output.Write(result.Text);
    };
    for (;;) {
        auto block = std::make_shared<TBlock>();
        std::vector<std::string> fields;
        while (block->Rows.size() < BlockRows && reader.Read(fields))
            if (!(fields.size() == 1 && fields[0].empty())) block->Rows.push_back(std::move(fields));
        if (block->Rows.empty()) break;
        rows += block->Rows.size();
        const char separator = reader.Separator;
        // With a single job the block is calculated on this thread and wrapped in a ready future,
        // so writing goes through the same queue.
        if (jobs == 1) {
            std::promise<TBlockResult> done;
            done.set_value(CalcBlock(*category, inputColumns, separator, *block));
            pending.push_back(done.get_future());
        } else
            pending.push_back(std::async(std::launch::async, [category, &inputColumns, separator, block] {
                return CalcBlock(*category, inputColumns, separator, *block);
            }));
        // Memory stays flat: at most two blocks a core in flight.
        while (pending.size() >= 2 * jobs) writeOne();
        if (progress) std::fprintf(stderr, "\r%zu rows", rows);
    }
    while (!pending.empty()) writeOne();
    if (progress) std::fprintf(stderr, "\r%zu rows, %zu refused\n", rows, failed);
    // An input error is reported after the rows read so far have been written, and the exit status
    // is still 2.
    if (!input.Error.empty()) return Refuse(input.Error);
    // Flushing matters for standard output, which outCloser never closes.
    std::fflush(out);
    // Exit status 1 means at least one row was refused.
    return failed ? 1 : 0;
}
