// UBatchFiles: the batch's input read as header and blocks of whole records, and its output file
// named only once whole.
#include "batch/UBatchFiles.h"

#include <fcntl.h>
#include <limits.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

TBatchInput::TBatchInput(std::FILE* file, std::string name, const std::string& forced, std::size_t blockBytes)
    : Input(file, std::move(name), forced), BlockBytes(blockBytes)
{
}

bool TBatchInput::ReadHeader(std::string& error)
{
    const auto tooLong = [&] { return error = "the record starting at line 1 is longer than 64 MB", false; };
    // The separator comes from the first line; the header is the first whole record (the input may
    // end without a line end).
    for (std::size_t searched = 0; More && Text.find_first_of("\r\n", searched) == std::string::npos;) {
        if (Text.size() > MaxRecordBytes) return tooLong();
        searched = Text.size();
        More = Input.Next(Text, error);
    }
    if (!error.empty()) return false;
    IsEmpty = Text.empty();
    Sep = GuessSeparator(std::string_view(Text).substr(0, Text.find_first_of("\r\n")));
    Scanner = TRecordScanner(Sep);
    std::size_t end = Scanner.Scan(Text, !More);
    while (More && end == std::string::npos) {
        if (Scanner.RecordBytes() > MaxRecordBytes) return tooLong();
        More = Input.Next(Text, error);
        end = Scanner.Scan(Text, !More);
    }
    if (!error.empty()) return false;
    if (end == std::string::npos && Scanner.InQuotes())
        return error = "unterminated quote in the record starting at line 1", false;
    if (IsEmpty) return true;
    // The scanner found a record's end, so the first record, the header, is whole.
    std::vector<std::string_view> views;
    const std::size_t headerEnd = TRecordParser(Sep).Parse(Text, 0, views);
    Names.assign(views.begin(), views.end());
    Text.erase(0, headerEnd);
    Scanner.Drop(headerEnd);
    return true;
}

void TBatchInput::StartBody(char separator)
{
    Sep = separator;
    Scanner = TRecordScanner(Sep);
}

bool TBatchInput::Next(std::string& block)
{
    if (!Error.empty()) return false;
    // The scanner keeps what it knows of the record being read, so a record that runs on over many
    // pieces is looked at once, not again from its start after every piece.
    while (More && Text.size() < BlockBytes) More = Input.Next(Text, Error);
    std::size_t end = Scanner.Scan(Text, !More);
    while (More && end == std::string::npos && Scanner.RecordBytes() <= MaxRecordBytes) {
        More = Input.Next(Text, Error);
        end = Scanner.Scan(Text, !More);
    }
    if (!Error.empty()) return false;
    if (More && end == std::string::npos) {
        Error = "the record starting at line " + std::to_string(Scanner.RecordLine()) + " is longer than 64 MB";
        return false;
    }
    if (!More && Scanner.InQuotes()) {
        Error = "unterminated quote in the record starting at line " + std::to_string(Scanner.RecordLine());
        return false;
    }
    if (end == std::string::npos) return false;
    block.assign(Text, end);
    block.swap(Text);
    block.resize(end);
    Scanner.Drop(end);
    return true;
}

std::string OutputIsInput(std::FILE* in, const std::string& inPath, const std::string& outPath)
{
    struct stat inStat
    {
    }, outStat{};
    const bool outKnown = outPath == "-" ? fstat(STDOUT_FILENO, &outStat) == 0 : stat(outPath.c_str(), &outStat) == 0;
    if (outKnown && fstat(fileno(in), &inStat) == 0 && S_ISREG(inStat.st_mode) && inStat.st_dev == outStat.st_dev &&
        inStat.st_ino == outStat.st_ino)
        return "the output is the input file " + inPath + ": write the results to another file";
    return "";
}

namespace {

// Removes a temporary output file when the run is stopped by a signal; used only where the file
// cannot be made without a name.
char PendingTemp[4096];

void RemovePendingTemp(int signal)
{
    if (PendingTemp[0]) unlink(PendingTemp);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool TBatchOutput::Fail(std::string& error, int number)
{
    error = "cannot write " + Label + ": " + std::strerror(number);
    return false;
}

bool TBatchOutput::Open(const std::string& path, std::string& error)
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

bool TBatchOutput::Finish(std::string& error)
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

void TBatchOutput::Discard()
{
    if (File && File != stdout) std::fclose(File);
    File = nullptr;
    if (!Temp.empty()) unlink(Temp.c_str());
    Temp.clear();
    PendingTemp[0] = 0;
}

std::string ReadBatchOptions(const std::vector<std::string>& args, bool settings, TBatchOptions& options)
{
    options.Jobs = std::max(1u, std::thread::hardware_concurrency());
    bool haveIn = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = word == "-o" || word == "--input-encoding" || word == "--encoding" || word == "--jobs" ||
                              (settings && word == "--settings-dir");
        if (hasValue && i + 1 >= args.size()) return word + " needs a value";
        if (word == "-o") {
            options.OutPath = args[++i];
        } else if (word == "--input-encoding") {
            options.InputEncoding = args[++i];
            if (options.InputEncoding != "utf-8" && options.InputEncoding != "gbk")
                return "--input-encoding is utf-8 or gbk, not " + options.InputEncoding;
        } else if (word == "--encoding") {
            options.Encoding = args[++i];
            if (options.Encoding != "utf-8" && options.Encoding != "utf-8-bom" && options.Encoding != "gbk")
                return "--encoding is utf-8, utf-8-bom or gbk, not " + options.Encoding;
        } else if (word == "--jobs") {
            const std::string& value = args[++i];
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || n < 1 || n > 256) return "--jobs needs a count from 1 to 256";
            options.Jobs = static_cast<unsigned>(n);
        } else if (settings && word == "--settings-dir") {
            options.SettingsDir = args[++i];
        } else if ((word == "-" || !word.starts_with("-")) && !haveIn) {
            options.InPath = word;
            haveIn = true;
        } else {
            return "batch: unknown option " + word;
        }
    }
    return {};
}

std::FILE* OpenBatchInput(const TBatchOptions& options, std::string& error)
{
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    std::FILE* in = options.InPath == "-" ? stdin : std::fopen(options.InPath.c_str(), "rb");
    if (!in) error = "cannot read " + options.InName() + ": " + std::strerror(errno);
    return in;
}

int RefuseBatch(const std::string& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.c_str());
    return 2;
}
