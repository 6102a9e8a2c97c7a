// Contribution settings file: what init.ini reads as, and what a write leaves in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "settings/UFileManager.h"

namespace {

namespace fs = std::filesystem;

// The section header as raw bytes, in the form the tests call GBK. It is compared byte for byte,
// and substr(1, 8) is the eight bytes between its brackets.
const std::string GbkHeader = "[\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0]";
// The section header the UTF-8 files carry; a write into a file already holding UTF-8 text is
// expected to use it.
const std::string Utf8Header = "[五险一金]";
// The UTF-8 byte order mark; files that open with it keep it across a write.
const std::string Bom = "\xEF\xBB\xBF";

// Each key of the section paired with its member, in the struct's declaration order, as the
// designated initializers below require. This is also the order in which missing keys are expected
// to be appended.
const std::array<std::pair<const char*, double TGoldsSetupInfo::*>, 14> Fields = {{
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

// Failure messages name the table row instead of dumping its bytes.
template <typename TCase>
requires requires(const TCase& c) { c.Name; }
// GoogleTest finds this by argument-dependent lookup for any parameter type with a Name member.
// That covers the rows holding whole file contents and settings records.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

// Values read from text compare exactly: the same decimal text gives the same double.
void ExpectSettings(const TGoldsSetupInfo& actual, const TGoldsSetupInfo& expected)
{
    // The streamed name says which of the fourteen keys failed.
    for (const auto& [name, field] : Fields) EXPECT_EQ(actual.*field, expected.*field) << name;
}

// Appends lineEnd after every line, the last included, so a built text always ends with a line
// end. An empty entry makes a blank line, which is why NoFinalLineEnd is built by hand.
std::string Lines(const std::string& lineEnd, std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

// A full record and the fourteen lines it is written as.
const TGoldsSetupInfo Sample{1500, 28000, 2000.5, 20000, 12, 2, 8, 0.5, 12, 10, 20, 1.5, 0.25, 0.8};

// Sample's values in Fields order, each spelled in the short form a write is expected to use.
std::string SampleLines(const std::string& lineEnd)
{
    return Lines(lineEnd, {"PMin=1500", "PMax=28000", "SMin=2000.5", "SMax=20000", "PFund=12", "PMedical=2",
                           "PPension=8", "PLostJob=0.5", "UFund=12", "UMedical=10", "UPension=20", "ULostJob=1.5",
                           "Injury=0.25", "GiveBirth=0.8"});
}

// Gives each test an empty folder and points TFileManager at it. That folder is a static setting
// of TFileManager, so SetUp must come before any read or write and TearDown must clear it.
class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterized suites and tests carry '/' in their names, so it is replaced to keep the
        // folder one level deep.
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The random suffix keeps repeated or parallel runs of the same test out of each other's
        // folders.
        Folder = fs::temp_directory_path() / ("qs_settings_" + name + "_" + std::to_string(std::random_device()()));
        fs::create_directories(Folder);
        TFileManager::SetFolder(Folder.string());
    }

    void TearDown() override
    {
        // Cleared before the folder goes, so no later test reaches a deleted folder through the
        // static setting.
        TFileManager::SetFolder("");
        fs::remove_all(Folder);
    }

    fs::path Ini() const { return Folder / "init.ini"; }
    // A name the tests occupy with a file or a directory, to show that a save neither needs it nor
    // touches it.
    fs::path Temp() const { return Folder / "init.ini.tmp"; }

    // Binary mode writes "\r\n" and raw bytes exactly as given. The temporary stream closes at the
    // end of the statement, so the file is complete before the manager opens it.
    void Store(const std::string& bytes) const { std::ofstream(Ini(), std::ios::binary) << bytes; }

    std::string Stored() const
    {
        std::ifstream file(Ini(), std::ios::binary);
        // Reads the whole file back as bytes, so expectations cover line ends, blanks and encoding
        // as well as values.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Made in SetUp and removed with all it holds in TearDown.
    fs::path Folder;
};

// A file kept by hand in GBK: other sections, comments, an unknown key, blanks around "=".
std::string HandKeptFile(const std::string& pMax, const std::string& sMax, const std::string& pFund)
{
    // The comment with non-ASCII bytes, [Window] before and [Other] after with its own PMin, the
    // blanks around SMax's value and the unknown Note key must all survive a write byte for byte.
    // Only the three parameters vary.
    return Lines("\r\n", {"; \xC7\xE0\xCB\xE3 \xC9\xE8\xD6\xC3",
                          "[Window]",
                          "Left=10",
                          "",
                          GbkHeader,
                          "PMin=1500",
                          "PMax=" + pMax,
                          "; rates in percent",
                          "SMin=2000.5",
                          "SMax = " + sMax + " ",
                          "PFund=" + pFund,
                          "PMedical=2",
                          "PPension=8",
                          "PLostJob=0.5",
                          "UFund=8",
                          "UMedical=10",
                          "UPension=20",
                          "ULostJob=1.5",
                          "Injury=0.4",
                          "GiveBirth=0.8",
                          "Note=keep",
                          "",
                          "[Other]",
                          "PMin=999",
                          ""});
}

// SMax reads as 18000 despite its blanks, and [Other]'s PMin=999 is ignored. All fourteen keys
// already exist, so after the write the bytes must equal the same file with just three values
// replaced and nothing appended.
TEST_F(SettingsFile, HandKeptGbkFileReadsAndOnlyValuesChange)
{
    Store(HandKeptFile("15000", "18000", "8"));
    TGoldsSetupInfo info = TFileManager().ReadGoldsSetup();
    ExpectSettings(info, {1500, 15000, 2000.5, 18000, 8, 2, 8, 0.5, 8, 10, 20, 1.5, 0.4, 0.8});

    info.PMax = 20000;
    info.SMax = 18500;
    info.PFund = 12.5;
    TFileManager().WriteGoldsSetup(info);
    EXPECT_EQ(Stored(), HandKeptFile("20000", "18500", "12.5"));
    EXPECT_FALSE(fs::exists(Temp()));
}

struct Utf8Case
{
    const char* Name;
    bool HasBom;
};

class Utf8File : public SettingsFile, public ::testing::WithParamInterface<Utf8Case>
{
};

TEST_P(Utf8File, ReadsAndKeepsItsEncoding)
{
    const std::string bom = GetParam().HasBom ? Bom : "";
    // A section before the target holding UTF-8 text, which the write must keep as it is.
    const std::string other = Lines("\r\n", {"[Window]", "Title=青算", ""});
    Store(bom + other + Lines("\r\n", {Utf8Header, "PFund=7", "UFund=12"}));
    // Keys absent from the section read as zero.
    ExpectSettings(TFileManager().ReadGoldsSetup(), {.PFund = 7, .UFund = 12});

    // The header stays UTF-8, the mark stays when it was there, and the appended lines take the
    // file's CRLF ends.
    TFileManager().WriteGoldsSetup(Sample);
    // PFund and UFund in place, the other twelve appended after them in key order.
    EXPECT_EQ(Stored(), bom + other + Utf8Header + "\r\nPFund=12\r\nUFund=12\r\n" +
                            Lines("\r\n", {"PMin=1500", "PMax=28000", "SMin=2000.5", "SMax=20000", "PMedical=2",
                                           "PPension=8", "PLostJob=0.5", "UMedical=10", "UPension=20", "ULostJob=1.5",
                                           "Injury=0.25", "GiveBirth=0.8"}));
}

INSTANTIATE_TEST_SUITE_P(Encodings, Utf8File,
                         ::testing::Values(Utf8Case{"WithBom", true}, Utf8Case{"WithoutBom", false}),
                         [](const auto& p) { return std::string(p.param.Name); });

struct ReadCase
{
    const char* Name;
    std::string Content;
    // Members a row's designated initializer leaves out are zero.
    TGoldsSetupInfo Expected;
};

class ReadFile : public SettingsFile, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ReadFile, Values)
{
    Store(GetParam().Content);
    ExpectSettings(TFileManager().ReadGoldsSetup(), GetParam().Expected);
}

// The rows show the reading rules. A value that does not parse whole reads as 0 without upsetting
// its neighbours: "1,5" and "8%" give 0, not 1 or 8. Negatives, exponents and four decimals are
// kept as they stand. Section and key names match in any case with blanks trimmed, and keys
// outside the section are ignored. A header that only begins with the section's name does not
// match, and the first of a repeated key wins.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFile,
    ::testing::Values(
        ReadCase{"HeaderAndOneKey", Lines("\r\n", {GbkHeader, "PFund=7"}), {.PFund = 7}},
        ReadCase{"NoFinalLineEnd", GbkHeader + "\r\nPFund=7", {.PFund = 7}},
        ReadCase{"BadValueReadsZeroAlone",
                 Lines("\r\n", {GbkHeader, "PMin=1500", "PMax=abc", "SMin=", "SMax=1,5", "PFund=8%", "UFund=12"}),
                 {.PMin = 1500, .UFund = 12}},
        ReadCase{"NeitherCheckedNorRounded",
                 Lines("\r\n", {GbkHeader, "PMin=-5", "PMax=1500.004", "SMin=1e1", "PFund=\t 7.5  "}),
                 {.PMin = -5, .PMax = 1500.004, .SMin = 10, .PFund = 7.5}},
        ReadCase{"NamesInAnyCaseAndBlanks",
                 Lines("\r\n", {std::string("  [ ") + GbkHeader.substr(1, 8) + " ]  ", "pfund=3", "PMIN = 100",
                                "giveBIRTH=0.5"}),
                 {.PMin = 100, .PFund = 3, .GiveBirth = 0.5}},
        ReadCase{"LineFeedsOnly", Lines("\n", {"[Other]", "PFund=99", GbkHeader, "PFund=7"}), {.PFund = 7}},
        ReadCase{"KeysOfOtherSectionsIgnored",
                 Lines("\r\n", {"PMin=1", "[Other]", "PFund=99", GbkHeader, "PMax=2", "[Later]", "SMin=3"}),
                 {.PMax = 2}},
        ReadCase{"SimilarSectionNameIgnored",
                 Lines("\r\n", {std::string("[") + GbkHeader.substr(1, 8) + "\xB1\xB8\xB7\xDD]", "PFund=99", GbkHeader,
                                "PFund=1"}),
                 {.PFund = 1}},
        ReadCase{"FirstOfRepeatedKey", Lines("\r\n", {GbkHeader, "PFund=1", "PFund=2"}), {.PFund = 1}},
        ReadCase{"NoSection", Lines("\r\n", {"[Other]", "PFund=7"}), {}}),
    [](const auto& p) { return std::string(p.param.Name); });

// The folder stays empty, so reading never leaves a file behind.
TEST_F(SettingsFile, MissingFileReadsZerosAndCreatesNothing)
{
    ExpectSettings(TFileManager().ReadGoldsSetup(), {});
    EXPECT_TRUE(fs::is_empty(Folder));
}

TEST_F(SettingsFile, UnreadableFileReadsZeros)
{
    // A directory at init.ini makes the file unreadable. The read still returns zeros rather than
    // throwing, since an exception would fail the test.
    fs::create_directory(Ini());
    ExpectSettings(TFileManager().ReadGoldsSetup(), {});
}

TEST_F(SettingsFile, NewFileIsGbkHeaderAndFourteenCrLfLines)
{
    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_EQ(Stored(), GbkHeader + "\r\n" + SampleLines("\r\n"));
    // A single entry shows that the save left no temporary file beside init.ini.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

struct LineEndCase
{
    const char* Name;
    const char* LineEnd;
};

class MissingKeys : public SettingsFile, public ::testing::WithParamInterface<LineEndCase>
{
};

// The missing keys follow the section's last entry: the comment inside the section stays above
// them, the blank line and the comment that lead into the next section stay below.
TEST_P(MissingKeys, AppendedAtEndOfSectionWithFileLineEnds)
{
    // The same layout is stored once with CRLF and once with LF, and the appended lines must take
    // the file's own line end.
    const std::string eol = GetParam().LineEnd;
    const std::string before = Lines(eol, {"[Other]", "A=1", "", GbkHeader});
    const std::string after = Lines(eol, {"", "; window", "[Window]", "Left=10"});
    Store(before + Lines(eol, {"PMax=1", "; employee", "PFund=2"}) + after);

    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_EQ(Stored(), before +
                            Lines(eol, {"PMax=28000", "; employee", "PFund=12", "PMin=1500", "SMin=2000.5",
                                        "SMax=20000", "PMedical=2", "PPension=8", "PLostJob=0.5", "UFund=12",
                                        "UMedical=10", "UPension=20", "ULostJob=1.5", "Injury=0.25", "GiveBirth=0.8"}) +
                            after);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, MissingKeys,
                         ::testing::Values(LineEndCase{"CrLf", "\r\n"}, LineEndCase{"LfOnly", "\n"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Kept differs from Existing only when the last line lacks a line end, which the write supplies
// before adding the section.
struct MissingSectionCase
{
    const char* Name;
    std::string Existing;
    std::string Kept; // the existing bytes as they stand in front of the new section
    std::string Header;
    // The line end the new section is written with, following the file's own.
    const char* LineEnd;
};

class MissingSection : public SettingsFile, public ::testing::WithParamInterface<MissingSectionCase>
{
};

TEST_P(MissingSection, AppendedAtEndInFileEncoding)
{
    const MissingSectionCase& c = GetParam();
    Store(c.Existing);
    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_EQ(Stored(), c.Kept + c.Header + c.LineEnd + SampleLines(c.LineEnd));
    // Reading back shows that the appended header, in either encoding, is found as the section.
    ExpectSettings(TFileManager().ReadGoldsSetup(), Sample);
}

// An empty or ASCII-only file gets the GBK header, while UTF-8 text or a byte order mark brings
// the UTF-8 one. A last line with no line end gets the file's LF before the new section.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingSection,
    ::testing::Values(MissingSectionCase{"EmptyFile", "", "", GbkHeader, "\r\n"},
                      MissingSectionCase{"AsciiFileGetsGbk", "[Other]\r\nA=1\r\n", "[Other]\r\nA=1\r\n", GbkHeader,
                                         "\r\n"},
                      MissingSectionCase{"GbkFileGetsGbk", "[Other]\r\nName=\xC7\xE0\xCB\xE3\r\n",
                                         "[Other]\r\nName=\xC7\xE0\xCB\xE3\r\n", GbkHeader, "\r\n"},
                      MissingSectionCase{"Utf8FileGetsUtf8", "[Other]\r\nName=青算\r\n", "[Other]\r\nName=青算\r\n",
                                         Utf8Header, "\r\n"},
                      MissingSectionCase{"BomFileGetsUtf8", Bom + "[Other]\r\nA=1\r\n", Bom + "[Other]\r\nA=1\r\n",
                                         Utf8Header, "\r\n"},
                      MissingSectionCase{"LastLineGetsItsLineEnd", "[Other]\nA=1", "[Other]\nA=1\n", GbkHeader, "\n"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SettingsFile, ValuesWrittenInShortFormAndReadBackEqual)
{
    // Zero, a large integer, a decimal with no exact binary value, a number large enough for
    // exponent form, and fractional rates.
    const TGoldsSetupInfo info{0, 100000000, 7.26, 1e15, 8, 0, 0, 0, 0, 12.5, 0, 0, 0.25, 0};
    TFileManager().WriteGoldsSetup(info);
    const std::string text = Stored();
    // Each line is searched with line ends on both sides, so a match is a whole line. 1e15 is
    // expected as 1E15, while 100000000 stays in plain digits.
    for (const char* line : {"\r\nPMin=0\r\n", "\r\nPMax=100000000\r\n", "\r\nSMin=7.26\r\n", "\r\nSMax=1E15\r\n",
                             "\r\nPFund=8\r\n", "\r\nUMedical=12.5\r\n", "\r\nInjury=0.25\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The values must read back as the exact doubles, so the short form loses nothing.
    ExpectSettings(TFileManager().ReadGoldsSetup(), info);
}

TEST_F(SettingsFile, KeyKeepsItsSpellingAndLineLayout)
{
    // A lower-case key with blanks, a key with an empty value and a key whose value does not
    // parse.
    Store(Lines("\r\n", {GbkHeader, "  pfund =  7 ", "PMAX=", "SMin = abc"}));
    TFileManager().WriteGoldsSetup(Sample);
    // Only the value text is replaced; leading blanks, the spellings pfund and PMAX, and the
    // blanks around '=' and after the value all stay. The eleven missing keys follow in Fields
    // order as plain Key=value lines.
    EXPECT_EQ(Stored(), Lines("\r\n", {GbkHeader, "  pfund =  12 ", "PMAX=28000", "SMin = 2000.5", "PMin=1500",
                                       "SMax=20000", "PMedical=2", "PPension=8", "PLostJob=0.5", "UFund=12",
                                       "UMedical=10", "UPension=20", "ULostJob=1.5", "Injury=0.25", "GiveBirth=0.8"}));
}

// Each save makes a temporary file of its own: a file left at the name earlier versions used is
// neither in the way nor touched.
TEST_F(SettingsFile, FileAtOldTemporaryNameIsLeftAlone)
{
    std::ofstream(Temp(), std::ios::binary) << "left over";
    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_EQ(Stored(), GbkHeader + "\r\n" + SampleLines("\r\n"));
    std::ifstream left(Temp(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "left over");
    // Two entries remain: init.ini and the planted file.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
}

TEST_F(SettingsFile, ReplacedFileKeepsPermissions)
{
    Store(Lines("\r\n", {GbkHeader, "PFund=7"}));
    // Owner read-write plus group read, a mode the replaced file must carry over.
    fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_EQ(fs::status(Ini()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Tests run as root, whom permissions do not stop, so each row blocks the write another way.
struct FailureCase
{
    const char* Name;
    const char* SubFolder; // the settings folder inside the test folder; "" for the test folder itself
    // Runs after the old file is stored. Capture-less lambdas convert to this pointer type.
    void (*Block)(const fs::path& folder);
};

class WriteFailure : public SettingsFile, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(WriteFailure, ThrowsAndLeavesFileAsItWas)
{
    const FailureCase& c = GetParam();
    const fs::path folder = Folder / c.SubFolder;
    // Points the manager at the row's folder, which does not exist for FolderMissing.
    TFileManager::SetFolder(folder.string());
    const std::string old = Lines("\r\n", {"[Other]", "A=1", GbkHeader, "PFund=7"});
    // Store writes the test folder's init.ini, which is the settings file only when SubFolder is
    // empty.
    if (fs::exists(folder)) Store(old);
    c.Block(folder);

    try {
        TFileManager().WriteGoldsSetup(Sample);
        ADD_FAILURE() << "no EWriteError";
    } catch (const EWriteError& e) {
        // The message names the full path of the file the write was for.
        EXPECT_STREQ(e.what(), ("Unable to write to " + (folder / "init.ini").string()).c_str());
    }
    if (fs::is_regular_file(Ini())) {
        EXPECT_EQ(Stored(), old);
    }
    if (!fs::exists(folder)) {
        EXPECT_TRUE(fs::is_empty(Folder)) << "nothing is created when the folder is missing";
    }
}

INSTANTIATE_TEST_SUITE_P(Blocked, WriteFailure,
                         ::testing::Values(FailureCase{"FolderMissing", "absent", [](const fs::path&) {}},
                                           FailureCase{"DirectoryWhereFileIs", "",
                                                       [](const fs::path& folder) {
                                                           // The stored file is removed so that a directory
                                                           // stands at init.ini when the write runs.
                                                           fs::remove(folder / "init.ini");
                                                           fs::create_directory(folder / "init.ini");
                                                       }}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SettingsFile, DirectoryAtOldTemporaryNameIsNotInTheWay)
{
    // A directory at that name cannot be opened as a file, yet the save succeeds and leaves it a
    // directory.
    fs::create_directory(Temp());
    TFileManager().WriteGoldsSetup(Sample);
    EXPECT_TRUE(fs::is_directory(Temp()));
    EXPECT_EQ(Stored(), GbkHeader + "\r\n" + SampleLines("\r\n"));
}

// Points $XDG_CONFIG_HOME at a fresh folder for the test's length.
class UserConfig : public SettingsFile
{
protected:
    // The base SetUp runs first, making Folder and pointing the manager at it. That setting is
    // then cleared, so the manager finds its folder from the environment and the executable's
    // place.
    void SetUp() override
    {
        SettingsFile::SetUp();
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Kept so TearDown can restore the variable, or unset it if it was absent.
        OldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        // Points at a folder not yet created; tests make the user copy under it when they need
        // one.
        setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);
        TFileManager::SetFolder("");
    }

    void TearDown() override
    {
        // Restored before the base TearDown deletes the folder the variable points into.
        if (OldConfig)
            setenv("XDG_CONFIG_HOME", OldConfig->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        SettingsFile::TearDown();
    }

    // Where the user's settings folder is expected under the overridden configuration home.
    fs::path User() const { return Folder / "config" / "qingsuan"; }

    std::optional<std::string> OldConfig;
};

// An absolute XDG_CONFIG_HOME is used as is. A relative one is passed over like an unset one, and
// both fall back to $HOME/.config. That fallback is checked only when HOME is set and absolute.
TEST_F(UserConfig, UserFolderFollowsXdgConfigHomeElseHome)
{
    EXPECT_EQ(TFileManager::UserFolder(), User().string());
    const char* home = std::getenv("HOME");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    if (home && home[0] == '/') {
        EXPECT_EQ(TFileManager::UserFolder(), (fs::path(home) / ".config/qingsuan").string());
    }
    unsetenv("XDG_CONFIG_HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(TFileManager::UserFolder(), (fs::path(home) / ".config/qingsuan").string());
    }
}

// program: the program's folder holds init.ini; user: the user's folder does; writable: the program's folder is.
struct PlacementCase
{
    const char* Name;
    bool Program, User, Writable;
    const char* Read;  // "program" or "user"
    const char* Write; // "program" or "user"
};

class Placement : public SettingsFile, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(Placement, ReadsAndWritesTheChosenFolder)
{
    const PlacementCase& c = GetParam();
    // The program folder always exists; the user folder is made only for rows that put a file in
    // it.
    const fs::path program = Folder / "program", user = Folder / "user";
    fs::create_directories(program);
    if (c.Program) std::ofstream(program / "init.ini") << "x";
    if (c.User) {
        fs::create_directories(user);
        std::ofstream(user / "init.ini") << "x";
    }
    // Maps the returned path back to a label, so anything else shows as "?" in the failure.
    const auto name = [&](const std::string& folder) {
        return folder == program ? "program" : folder == user ? "user" : "?";
    };
    // Both folders come in as arguments, so placement is tested without the real environment.
    EXPECT_STREQ(name(TFileManager::ReadFolder(program, user)), c.Read);
    EXPECT_STREQ(name(TFileManager::WriteFolder(program, c.Writable, user)), c.Write);
}

// In these rows the user copy, once it exists, is read and written. Otherwise reads go to the
// program folder even when it has no file, and writes go there only when it is writable.
INSTANTIATE_TEST_SUITE_P(
    Folders, Placement,
    ::testing::Values(PlacementCase{"DevelopmentBuild", true, false, true, "program", "program"},
                      PlacementCase{"InstalledFirstRun", true, false, false, "program", "user"},
                      PlacementCase{"InstalledAfterSaving", true, true, false, "user", "user"},
                      PlacementCase{"UserCopyBesideWritableProgram", true, true, true, "user", "user"},
                      PlacementCase{"NoFileAnywhereInstalled", false, false, false, "program", "user"},
                      PlacementCase{"NoFileAnywhereWritable", false, false, true, "program", "program"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(UserConfig, WithoutUserCopyReadsAndWritesBesideWritableProgram)
{
    // Tests run from the build folder, which is writable.
    const fs::path besideProgram = fs::read_symlink("/proc/self/exe").parent_path() / "init.ini";
    // With no user copy and the build folder writable, both paths lie beside the running
    // executable, found through /proc/self/exe.
    EXPECT_EQ(fs::path(TFileManager::ReadPath()), besideProgram);
    EXPECT_EQ(fs::path(TFileManager::SettingsPath()), besideProgram);
    EXPECT_FALSE(fs::exists(User())) << "the user's folder is made only when it is written";
}

TEST_F(UserConfig, UserCopyIsReadAndWrittenAndOverridesTheDefaults)
{
    fs::create_directories(User());
    std::ofstream(User() / "init.ini", std::ios::binary) << Utf8Header << "\nPFund=7\n";
    // The user copy wins over the file beside the executable.
    EXPECT_EQ(TFileManager().ReadGoldsSetup().PFund, 7);
    EXPECT_EQ(fs::path(TFileManager::SettingsPath()), User() / "init.ini");

    TFileManager().WriteGoldsSetup(Sample);
    ExpectSettings(TFileManager().ReadGoldsSetup(), Sample);
    std::ifstream file(User() / "init.ini", std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(file), {});
    // The user copy keeps its UTF-8 header and LF ends. PFund is updated in place, and the missing
    // keys start right after it with PMin.
    EXPECT_TRUE(written.starts_with(Utf8Header + "\nPFund=12\nPMin=1500\n")) << written;
}

TEST_F(UserConfig, SetFolderOverridesTheUserCopy)
{
    fs::create_directories(User());
    std::ofstream(User() / "init.ini") << Utf8Header << "\nPFund=7\n";
    // Set after the user copy exists, the folder still takes precedence over it.
    TFileManager::SetFolder(Folder.string());
    Store(GbkHeader + "\r\nPFund=9\r\n");
    EXPECT_EQ(TFileManager().ReadGoldsSetup().PFund, 9);
    EXPECT_EQ(fs::path(TFileManager::SettingsPath()), Ini());
}

TEST(SettingsPath, BesideExecutableUnlessSetAndAlwaysFull)
{
    TFileManager::SetFolder("");
    // Aims the configuration home at a folder the tests never create, so no user copy is found.
    setenv("XDG_CONFIG_HOME", (fs::temp_directory_path() / "qs_settings_no_user_copy").c_str(), 1);
    EXPECT_EQ(fs::path(TFileManager::SettingsPath()), fs::read_symlink("/proc/self/exe").parent_path() / "init.ini");
    TFileManager::SetFolder("relative/dir");
    // A relative folder is made absolute against the current directory.
    EXPECT_EQ(fs::path(TFileManager::SettingsPath()), fs::current_path() / "relative/dir/init.ini");
    // Both global settings are cleared so later tests start from the defaults.
    TFileManager::SetFolder("");
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
