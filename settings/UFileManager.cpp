// UFileManager: init.ini handled as lines of bytes, so that everything outside the fourteen values
// (other sections and keys, comments, blank lines, encoding, line ends) is written back unchanged.
#include "settings/UFileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/UNumberText.h"

namespace fs = std::filesystem;

namespace {

// The keys in the order in which they are read and written, each with its field.
constexpr std::array<std::pair<std::string_view, double TGoldsSetupInfo::*>, 14> GoldsKeys = {{
    {"PMin", &TGoldsSetupInfo::PMin},
    {"PMax", &TGoldsSetupInfo::PMax},
    {"SMin", &TGoldsSetupInfo::SMin},
    {"SMax", &TGoldsSetupInfo::SMax},
    {"PFund", &TGoldsSetupInfo::PFund},
    {"PMedical", &TGoldsSetupInfo::PMedical},
    {"PPension", &TGoldsSetupInfo::PPension},
    {"PLostJob", &TGoldsSetupInfo::PLostJob},
    {"UFund", &TGoldsSetupInfo::UFund},
    {"UMedical", &TGoldsSetupInfo::UMedical},
    {"UPension", &TGoldsSetupInfo::UPension},
    {"ULostJob", &TGoldsSetupInfo::ULostJob},
    {"Injury", &TGoldsSetupInfo::Injury},
    {"GiveBirth", &TGoldsSetupInfo::GiveBirth},
}};

// 五险一金 in GBK, as the program writes it, and in UTF-8, as editors on other systems save it.
constexpr std::string_view SectionGbk = "\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0";
constexpr std::string_view SectionUtf8 = "\xE4\xBA\x94\xE9\x99\xA9\xE4\xB8\x80\xE9\x87\x91";
constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view FileName = "init.ini";
constexpr std::string_view TempSuffix = ".tmp";

std::string& FolderSetting()
{
    static std::string folder;
    return folder;
}

struct TIniLine
{
    std::string Text; // without its line end
    std::string End;  // "\r\n", "\n", or empty for a last line that has none
};

struct TIniText
{
    bool HasBom = false;
    std::vector<TIniLine> Lines;
};

// Lines [Header + 1, End) belong to the section.
struct TSection
{
    std::size_t Header = 0;
    std::size_t End = 0;
};

// The value occupies [ValueStart, ValueEnd) of the line; an empty value sits right after "=".
struct TEntry
{
    std::string_view Key;
    std::size_t ValueStart = 0;
    std::size_t ValueEnd = 0;
};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Names compare with ASCII letters folded; other bytes, GBK or UTF-8, must be equal.
bool SameName(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::optional<std::string_view> SectionName(std::string_view text)
{
    const std::string_view line = Trim(text);
    if (!line.starts_with('[')) return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view text)
{
    const std::string_view line = Trim(text);
    return line.starts_with(';') || line.starts_with('#');
}

std::optional<TEntry> Entry(std::string_view text)
{
    if (IsComment(text) || SectionName(text)) return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    TEntry entry;
    entry.Key = Trim(text.substr(0, equals));
    std::size_t start = equals + 1;
    std::size_t end = text.size();
    while (start < end && IsBlank(text[start])) ++start;
    while (end > start && IsBlank(text[end - 1])) --end;
    if (start == end) start = end = equals + 1;
    entry.ValueStart = start;
    entry.ValueEnd = end;
    return entry;
}

TIniText SplitLines(std::string_view content)
{
    TIniText ini;
    if (content.starts_with(Bom)) {
        ini.HasBom = true;
        content.remove_prefix(Bom.size());
    }
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        std::string_view text = content.substr(0, newline);
        TIniLine line;
        if (newline == std::string_view::npos) {
            content = {};
        } else {
            line.End = text.ends_with('\r') ? "\r\n" : "\n";
            if (text.ends_with('\r')) text.remove_suffix(1);
            content.remove_prefix(newline + 1);
        }
        line.Text = text;
        ini.Lines.push_back(std::move(line));
    }
    return ini;
}

std::string JoinLines(const TIniText& ini)
{
    std::string content(ini.HasBom ? Bom : std::string_view());
    for (const TIniLine& line : ini.Lines) content.append(line.Text).append(line.End);
    return content;
}

// The first section named 五险一金, in either encoding; a later one of the same name is not ours.
std::optional<TSection> FindGoldsSection(const std::vector<TIniLine>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].Text);
        if (!name || !(SameName(*name, SectionGbk) || SameName(*name, SectionUtf8))) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end].Text)) ++end;
        return TSection{i, end};
    }
    return std::nullopt;
}

// The first line of the section holding the key; reading and writing both use this one.
std::optional<std::size_t> FindKey(const std::vector<TIniLine>& lines, const TSection& section, std::string_view key)
{
    for (std::size_t i = section.Header + 1; i < section.End; ++i) {
        const auto entry = Entry(lines[i].Text);
        if (entry && SameName(entry->Key, key)) return i;
    }
    return std::nullopt;
}

// New keys go after the section's last entry, so blank lines and comments that lead into the
// next section stay where they are.
std::size_t LastEntryLine(const std::vector<TIniLine>& lines, const TSection& section)
{
    for (std::size_t i = section.End; i > section.Header + 1; --i)
        if (!Trim(lines[i - 1].Text).empty() && !IsComment(lines[i - 1].Text)) return i - 1;
    return section.Header;
}

std::string FileLineEnd(const std::vector<TIniLine>& lines)
{
    for (const TIniLine& line : lines)
        if (!line.End.empty()) return line.End;
    return "\r\n";
}

// True when the text holds non-ASCII bytes and all of it is well-formed UTF-8; GBK text with
// Chinese in it practically never is.
bool LooksUtf8(std::string_view text)
{
    bool nonAscii = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the allowed range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        else
            return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return nonAscii;
}

struct TCloseFile
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The bytes of the file; nothing when there is no file. Throws when a file is there but cannot
// be read, a directory in its place included.
std::optional<std::string> ReadBytes(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec) throw std::runtime_error(ec.message());
    if (!fs::is_regular_file(status))
        throw std::runtime_error(fs::is_directory(status) ? "it is a folder" : "it is not a file");
    const std::unique_ptr<std::FILE, TCloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw std::runtime_error(std::strerror(errno));
    std::string content;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, count);
    if (std::ferror(file.get())) throw std::runtime_error(std::strerror(errno));
    return content;
}

std::string NewFileContent(const TGoldsSetupInfo& info)
{
    std::string content = "[";
    content.append(SectionGbk).append("]\r\n");
    for (const auto& [key, field] : GoldsKeys)
        content.append(key).append("=").append(FormatGeneral(info.*field)) += "\r\n";
    return content;
}

std::string MergedContent(std::string_view existing, const TGoldsSetupInfo& info)
{
    TIniText ini = SplitLines(existing);
    const std::string lineEnd = FileLineEnd(ini.Lines);
    std::optional<TSection> section = FindGoldsSection(ini.Lines);
    if (!section) {
        const bool utf8 = ini.HasBom || LooksUtf8(existing);
        if (!ini.Lines.empty() && ini.Lines.back().End.empty()) ini.Lines.back().End = lineEnd;
        std::string header = "[";
        header.append(utf8 ? SectionUtf8 : SectionGbk).append("]");
        ini.Lines.push_back({std::move(header), lineEnd});
        section = TSection{ini.Lines.size() - 1, ini.Lines.size()};
    }
    std::vector<TIniLine> missing;
    for (const auto& [key, field] : GoldsKeys) {
        const std::string value = FormatGeneral(info.*field);
        if (const auto index = FindKey(ini.Lines, *section, key)) {
            std::string& text = ini.Lines[*index].Text;
            const TEntry entry = *Entry(text);
            text.replace(entry.ValueStart, entry.ValueEnd - entry.ValueStart, value);
        } else {
            missing.push_back({std::string(key) + "=" + value, lineEnd});
        }
    }
    if (!missing.empty()) {
        const std::size_t after = LastEntryLine(ini.Lines, *section);
        if (ini.Lines[after].End.empty()) ini.Lines[after].End = lineEnd;
        ini.Lines.insert(ini.Lines.begin() + static_cast<std::ptrdiff_t>(after + 1), missing.begin(), missing.end());
    }
    return JoinLines(ini);
}

// The file a save must replace: when init.ini is a link (or a chain of them), the file it points
// to, so that the user's link keeps working. A dangling link gives the file it names.
fs::path SaveTarget(const fs::path& path)
{
    fs::path target = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) throw std::runtime_error("unreadable link");
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw std::runtime_error("too many links");
}

// A temporary file of its own in the folder: created exclusively, never through a link at that
// name, so that two saves at once cannot mix their bytes and a planted link cannot redirect a save.
int CreateTempFile(const fs::path& folder, std::string& tempPath)
{
    static std::mt19937_64 random{
        std::random_device()() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = std::string(FileName) + ".";
        for (int i = 0; i < 8; ++i) name += Letters[random() % Letters.size()];
        name += TempSuffix;
        tempPath = (folder / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the content to a new temporary file beside the target, flushes it to the disk and renames
// it over the target, so a reader sees the old file or the new one, whole. False when any step
// fails; the temporary file is then removed.
bool ReplaceFile(const fs::path& target, const std::string& content, std::optional<fs::perms> perms)
{
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string tempPath;
    const int fd = CreateTempFile(folder, tempPath);
    if (fd < 0) return false;
    bool done = WriteAll(fd, content);
    // The replacement keeps the old file's permissions rather than taking the default ones.
    if (done && perms) done = ::fchmod(fd, static_cast<mode_t>(*perms)) == 0;
    done = done && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    done = done && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!done) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // The rename itself is made lasting too; a folder that cannot be synced loses nothing written.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

std::string ExecutableFolder()
{
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return executable.parent_path().string();
}

std::string InFolder(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + std::string(FileName);
}

bool HasSettingsFile(const std::string& folder)
{
    std::error_code ec;
    return !folder.empty() && fs::exists(InFolder(folder), ec);
}

} // namespace

TGoldsSetupInfo TFileManager::ReadGoldsSetup() const
{
    // A value that cannot be used reads 0, as a file that cannot be read reads zeros.
    std::string problem;
    return CheckGoldsSetup(problem);
}

TGoldsSetupInfo TFileManager::CheckGoldsSetup(std::string& problem) const
{
    problem.clear();
    const std::string path = ReadPath();
    std::optional<std::string> content;
    try {
        content = ReadBytes(path);
    } catch (const std::exception& fault) {
        problem = "cannot read " + path + ": " + fault.what();
        return {};
    }
    if (!content) return {};
    const TIniText ini = SplitLines(*content);
    const auto section = FindGoldsSection(ini.Lines);
    if (!section) return {};
    TGoldsSetupInfo info;
    for (const auto& [key, field] : GoldsKeys) {
        const auto index = FindKey(ini.Lines, *section, key);
        if (!index) continue;
        const std::string_view text = ini.Lines[*index].Text;
        const TEntry entry = *Entry(text);
        const std::string_view value = text.substr(entry.ValueStart, entry.ValueEnd - entry.ValueStart);
        if (value.empty()) continue;
        const auto number = ParseNumber(value);
        if (problem.empty() && !number)
            problem = path + ": " + std::string(key) + " = " + std::string(value) + " is not a number";
        if (problem.empty() && number && *number < 0)
            problem = path + ": " + std::string(key) + " = " + std::string(value) + " is below 0";
        if (number) info.*field = static_cast<double>(*number);
    }
    return info;
}

void TFileManager::WriteGoldsSetup(const TGoldsSetupInfo& info) const
{
    const std::string path = SettingsPath();
    bool done = false;
    try {
        const fs::path target = SaveTarget(path);
        const auto existing = ReadBytes(target.string());
        std::optional<fs::perms> perms;
        if (existing) {
            // Renaming over the file would succeed even where the file itself may not be written.
            const std::unique_ptr<std::FILE, TCloseFile> check(std::fopen(target.c_str(), "r+b"));
            if (!check) throw EWriteError(path);
            perms = fs::status(target).permissions();
        }
        const std::string content = existing ? MergedContent(*existing, info) : NewFileContent(info);
        done = ReplaceFile(target, content, perms);
    } catch (...) {
        // An existing file that cannot be read would be lost by the rename, so it fails the write too.
        done = false;
    }
    if (!done) throw EWriteError(path);
}

void TFileManager::SetFolder(std::string folder)
{
    std::error_code ec;
    if (!folder.empty()) {
        const fs::path absolute = fs::absolute(folder, ec);
        if (!ec) folder = absolute.lexically_normal().string();
    }
    FolderSetting() = std::move(folder);
}

std::string TFileManager::SettingsPath()
{
    if (!FolderSetting().empty()) return InFolder(FolderSetting());
    const std::string program = ExecutableFolder();
    const std::string user = UserFolder();
    const std::string folder = WriteFolder(program, !program.empty() && access(program.c_str(), W_OK) == 0, user);
    if (folder == user) {
        std::error_code ec;
        fs::create_directories(folder, ec); // a failure shows as the write's own error
    }
    return InFolder(folder);
}

std::string TFileManager::ReadPath()
{
    return InFolder(FolderSetting().empty() ? ReadFolder(ExecutableFolder(), UserFolder()) : FolderSetting());
}

std::string TFileManager::ReadFolder(const std::string& programFolder, const std::string& userFolder)
{
    return HasSettingsFile(userFolder) ? userFolder : programFolder;
}

std::string TFileManager::WriteFolder(const std::string& programFolder, bool programWritable,
                                      const std::string& userFolder)
{
    if (userFolder.empty()) return programFolder;
    return HasSettingsFile(userFolder) || !programWritable ? userFolder : programFolder;
}

std::string TFileManager::UserFolder()
{
    // Relative values are to be ignored, as for every XDG variable.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return (fs::path(config) / "qingsuan").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (fs::path(home) / ".config" / "qingsuan").string();
    return {};
}
