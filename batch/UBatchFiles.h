// UBatchFiles: what every batch category does with its files. The input is read as text in its
// encoding, its header first and then blocks of whole records; the output file is written beside
// its target and named only once it is whole.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/UCsv.h"
#include "csv/UTextEncoding.h"

// A record longer than this is refused rather than read on: an open quote would otherwise take the
// rest of the input into one field, and an input without line ends (a device) would never end.
inline constexpr std::size_t MaxRecordBytes = std::size_t{64} << 20;

class TBatchInput
{
public:
    // name: the file's path, or "standard input", for messages. forced: "utf-8" or "gbk"; "" to detect.
    TBatchInput(std::FILE* file, std::string name, const std::string& forced, std::size_t blockBytes);

    // Reads the first record, the header: the separator is the one its first line holds more of.
    // False with the reason when the input cannot be read; an empty input has no header.
    bool ReadHeader(std::string& error);
    // For text that has no header (read before, under the separator given).
    void StartBody(char separator);
    char Separator() const { return Sep; }
    const std::vector<std::string>& Header() const { return Names; }
    bool Empty() const { return IsEmpty; }

    // The next block of whole records, at least blockBytes long unless the input ends there. False
    // at the end, or when the rest cannot be read: then Failure() says why (an encoding fault, an
    // unterminated quote, a record over MaxRecordBytes), naming the line.
    bool Next(std::string& block);
    const std::string& Failure() const { return Error; }

private:
    TTextInput Input;
    TRecordScanner Scanner{','};
    std::size_t BlockBytes;
    std::string Text, Error;
    std::vector<std::string> Names;
    char Sep = ',';
    bool More = true;
    bool IsEmpty = false;
};

// Where the results go: standard output, or a file. A regular file is written under no name in
// its folder (or under a temporary name where the file system cannot do that) and takes the
// target's name only when every row is written, so that a run that fails or is killed leaves the
// file before it as it was, and no part of a result.
class TBatchOutput
{
public:
    TBatchOutput() = default;
    TBatchOutput(const TBatchOutput&) = delete;
    TBatchOutput& operator=(const TBatchOutput&) = delete;
    ~TBatchOutput() { Discard(); }

    // path: "-" for standard output.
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
    bool Fail(std::string& error, int number);

    std::FILE* File = stdout;
    std::string Label = "standard output";
    std::string Target;   // the file to replace; empty when written where it is
    std::string Folder;   // the target's folder
    std::string Temp;     // the temporary name, when the file has one while it is written
    bool Unnamed = false; // made without a name (O_TMPFILE)
    int Failed = 0;       // the error of the first write that failed
};

// Writing over the file being read would lose the rows not yet read: the reason to refuse, or "".
std::string OutputIsInput(std::FILE* in, const std::string& inPath, const std::string& outPath);

// The options every category takes after its name, as `batch --help` lists them.
struct TBatchOptions
{
    std::string InPath = "-", OutPath = "-";
    std::string InputEncoding;              // "" to detect, "utf-8" or "gbk"
    std::string Encoding = "utf-8-bom";     // of the output: "utf-8", "utf-8-bom" or "gbk"
    unsigned Jobs = 1;                      // the machine's cores unless --jobs says
    std::optional<std::string> SettingsDir; // --settings-dir, where the category reads settings

    std::string InName() const { return InPath == "-" ? "standard input" : InPath; }
};

// Reads args[1…] (args[0] is the category). `settings`: the category reads the contribution
// settings and takes --settings-dir. The message to refuse with, or "".
std::string ReadBatchOptions(const std::vector<std::string>& args, bool settings, TBatchOptions& options);

// Opens the input the options name; nullptr with the message to refuse with. The blocks' buffers
// are made to stay on the heap, reused from block to block rather than mapped and faulted in anew.
std::FILE* OpenBatchInput(const TBatchOptions& options, std::string& error);

// A run refused as a whole: "qingsuan-cli: TEXT" on standard error, exit status 2.
int RefuseBatch(const std::string& text);
