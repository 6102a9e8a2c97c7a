// Fuzz target: the init.ini reader and writer. Random bytes as the file, then a save, then a read:
// the saved values come back, every byte outside the contribution section is unchanged, and a second
// save of the same values changes nothing.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/UNumberText.h"
#include "settings/UFileManager.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view SectionGbk = "\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0";
constexpr std::string_view SectionUtf8 = "\xE4\xBA\x94\xE9\x99\xA9\xE4\xB8\x80\xE9\x87\x91";

[[noreturn]] void Fail(const char* what, const std::string& before, const std::string& after)
{
    std::fprintf(stderr, "property broken: %s\n--- file before (%zu bytes)\n%s\n--- file after (%zu bytes)\n%s\n", what,
                 before.size(), before.c_str(), after.size(), after.c_str());
    std::abort();
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// A header line: "[" first and a "]" after it, blanks around allowed.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Byte offsets of the first contribution section: where its header line starts and where the line
// after the section starts (the next header or the end). Nothing when there is no such section.
struct TSpan
{
    std::size_t HeaderStart = 0;
    std::size_t End = 0;
};

std::optional<TSpan> GoldsSection(std::string_view file)
{
    std::size_t start = file.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::optional<TSpan> span;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        end = end == std::string_view::npos ? file.size() : end + 1;
        const auto name = HeaderName(file.substr(start, end - start));
        if (span && name) {
            span->End = start;
            return span;
        }
        if (!span && name && (*name == SectionGbk || *name == SectionUtf8)) span = TSpan{start, file.size()};
        start = end;
    }
    return span;
}

std::string_view LineText(std::string_view file, std::size_t start)
{
    const std::size_t newline = file.find('\n', start);
    std::string_view line = file.substr(start, newline - start);
    if (newline != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

const fs::path& Folder()
{
    static const fs::path folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path made = base / ("qs_fuzz_settings_" + std::to_string(getpid()));
        fs::create_directories(made);
        TFileManager::SetFolder(made.string());
        return made;
    }();
    return folder;
}

double Value(FuzzedDataProvider& input)
{
    static constexpr double Interesting[] = {0,      8,     7.26,    12.5,     0.25,   100,   1e15,
                                             1.5e-6, -3.25, DBL_MAX, -DBL_MAX, 5e-324, 1e308, 9999999999.99};
    if (input.ConsumeBool()) return input.PickValueInArray(Interesting);
    const double value = input.ConsumeFloatingPoint<double>();
    return std::isfinite(value) ? value : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The whole input is the file as found; the values to save are drawn from its last bytes.
    const std::string before(reinterpret_cast<const char*>(data), size);
    FuzzedDataProvider input(data, size);
    TGoldsSetupInfo info;
    double TGoldsSetupInfo::*const fields[] = {
        &TGoldsSetupInfo::PMin,   &TGoldsSetupInfo::PMax,     &TGoldsSetupInfo::SMin,     &TGoldsSetupInfo::SMax,
        &TGoldsSetupInfo::PFund,  &TGoldsSetupInfo::PMedical, &TGoldsSetupInfo::PPension, &TGoldsSetupInfo::PLostJob,
        &TGoldsSetupInfo::UFund,  &TGoldsSetupInfo::UMedical, &TGoldsSetupInfo::UPension, &TGoldsSetupInfo::ULostJob,
        &TGoldsSetupInfo::Injury, &TGoldsSetupInfo::GiveBirth};
    for (const auto field : fields) info.*field = Value(input);

    const fs::path ini = Folder() / "init.ini";
    {
        std::ofstream file(ini, std::ios::binary | std::ios::trunc);
        file.write(before.data(), static_cast<std::streamsize>(before.size()));
    }
    // Reading any bytes never fails and gives finite values.
    const TGoldsSetupInfo found = TFileManager().ReadGoldsSetup();
    for (const auto field : fields)
        if (!std::isfinite(found.*field)) Fail("a value read is not finite", before, before);

    TFileManager().WriteGoldsSetup(info);
    const std::string after = ReadFile(ini);

    const TGoldsSetupInfo back = TFileManager().ReadGoldsSetup();
    for (const auto field : fields)
        if (FormatGeneral(back.*field) != FormatGeneral(info.*field))
            Fail("a saved value does not read back", before, after);

    if (const auto span = GoldsSection(before)) {
        if (after.compare(0, span->HeaderStart, before, 0, span->HeaderStart) != 0)
            Fail("bytes before the section changed", before, after);
        const std::size_t tail = before.size() - span->End;
        if (after.size() < tail || after.compare(after.size() - tail, tail, before, span->End, tail) != 0)
            Fail("bytes after the section changed", before, after);
        const auto afterSpan = GoldsSection(after);
        if (!afterSpan || afterSpan->HeaderStart != span->HeaderStart) Fail("the section moved", before, after);
        // The header line keeps its text; a missing line end may be added to it.
        if (LineText(after, span->HeaderStart) != LineText(before, span->HeaderStart))
            Fail("the section header changed", before, after);
    } else {
        // A file without the section keeps all its bytes; only a missing last line end may be added.
        std::string kept = before;
        const bool onlyBom = before == "\xEF\xBB\xBF";
        if (!kept.empty() && !onlyBom && kept.back() != '\n')
            kept += after.substr(before.size(), 1) == "\r" ? "\r\n" : "\n";
        if (after.compare(0, kept.size(), kept) != 0) Fail("the file before the new section changed", before, after);
        if (!GoldsSection(after)) Fail("no section after saving", before, after);
    }

    // Saving the same values again changes nothing.
    TFileManager().WriteGoldsSetup(info);
    if (ReadFile(ini) != after) Fail("a second save of the same values changed the file", before, after);
    return 0;
}
