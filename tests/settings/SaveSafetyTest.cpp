// Saving init.ini when other saves, readers, links and full disks are about: a reader always finds
// one whole version, and a save goes where the user's link points and nowhere else.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "settings/UFileManager.h"

namespace {

namespace fs = std::filesystem;

// Version writes the keys in this order, the same order the dangling-link case expects a save to
// produce in a new file.
const char* const Keys[] = {"PMin",  "PMax",     "SMin",     "SMax",     "PFund",  "PMedical", "PPension",
                            "PLostJob", "UFund", "UMedical", "UPension", "ULostJob", "Injury", "GiveBirth"};

// A kept file whose fourteen values all read the given text, with lines of its own around them.
std::string Version(const std::string& value)
{
    // The lines outside the section and the second section with its own PMin must come back byte
    // for byte, since the tests compare whole files against Version of the new value.
    std::string text = "; kept by hand\r\n[Window]\r\nLeft=10\r\n\r\n[\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0]\r\n";
    for (const char* key : Keys) text += std::string(key) + "=" + value + "\r\n";
    // Note=keep sits inside the section after the fourteen keys, so a save must also keep keys it
    // does not know.
    return text + "Note=keep\r\n\r\n[Other]\r\nPMin=999\r\n";
}

TGoldsSetupInfo AllFields(double value)
{
    // Every field gets the same value, so PMin and GiveBirth, the first and last key, agree only
    // when a reader sees the values of a single save.
    return {value, value, value, value, value, value, value, value, value, value, value, value, value, value};
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps the CRLF endings for the comparison. A file that cannot be opened reads as
    // an empty string, which matches no whole version.
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    // Every entry is listed, links and hidden names included, so a leftover file of any name fails
    // the checks.
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A child process that saves the record the given number of times; exit status 0 when all succeeded.
pid_t SaveInChild(const TGoldsSetupInfo& info, int times)
{
    const pid_t pid = fork();
    // Only the child, where fork returned 0, goes on to save. The parent returns the child's pid
    // at once.
    if (pid != 0) return pid;
    try {
        for (int i = 0; i < times; ++i) TFileManager().WriteGoldsSetup(info);
    } catch (...) {
        // _exit ends the child without running exit handlers or flushing the stdio buffers copied
        // from the parent, so test output is not printed twice.
        _exit(1);
    }
    _exit(0);
}

int ExitStatus(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal maps to 128 plus its number, for example 137 for SIGKILL, so a
    // crash never reads as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class SaveSafety : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pid and a random number keep parallel runs from sharing a folder.
        Root = fs::temp_directory_path() / ("qs_save_" + std::to_string(getpid()) + "_" +
                                            std::to_string(std::random_device()()));
        Folder = Root / "program";
        fs::create_directories(Folder);
        TFileManager::SetFolder(Folder.string());
    }

    void TearDown() override
    {
        TFileManager::SetFolder("");
        // Also removes the shared folder and victim.txt, which lie outside Folder.
        fs::remove_all(Root);
    }

    fs::path Ini() const { return Folder / "init.ini"; }

    fs::path Root;
    fs::path Folder;
};

TEST_F(SaveSafety, TwoProcessesSavingWhileAThirdReadsLeaveOneWholeVersion)
{
    WriteAll(Ini(), Version("0"));
    // Any other read, such as an empty or half-written file, fails the test.
    const std::set<std::string> whole = {Version("0"), Version("1"), Version("2")};
    const pid_t first = SaveInChild(AllFields(1), 300);
    const pid_t second = SaveInChild(AllFields(2), 300);

    int reads = 0;
    // Reads go on while the first child runs and until at least 100 reads are done. The second
    // child is only waited for afterwards.
    while (waitpid(first, nullptr, WNOHANG) == 0 || reads < 100) {
        const std::string bytes = ReadAll(Ini());
        ASSERT_TRUE(whole.count(bytes)) << "read " << reads << " saw a mixed or partial file:\n" << bytes;
        // Reads through the file manager as well, which must return the values of one save.
        const TGoldsSetupInfo info = TFileManager().ReadGoldsSetup();
        ASSERT_TRUE(info.PMin == 0 || info.PMin == 1 || info.PMin == 2) << info.PMin;
        ASSERT_EQ(info.GiveBirth, info.PMin);
        ++reads;
    }
    EXPECT_EQ(ExitStatus(first), 0);
    EXPECT_EQ(ExitStatus(second), 0);
    const std::string last = ReadAll(Ini());
    // Either child may finish last.
    EXPECT_TRUE(last == Version("1") || last == Version("2")) << last;
    EXPECT_EQ(Names(Folder), std::set<std::string>{"init.ini"}) << "temporary files left behind";
}

// An earlier version wrote through init.ini.tmp: a link planted there must not redirect a save.
TEST_F(SaveSafety, LinkAtTemporaryNameIsNotWrittenThrough)
{
    const fs::path victim = Root / "victim.txt";
    WriteAll(victim, "precious");
    // The link points outside the program folder, so a save that opened this name would overwrite
    // victim.txt.
    fs::create_symlink(victim, Folder / "init.ini.tmp");
    WriteAll(Ini(), Version("0"));

    TFileManager().WriteGoldsSetup(AllFields(1));
    EXPECT_EQ(ReadAll(Ini()), Version("1"));
    EXPECT_EQ(ReadAll(victim), "precious");
    // The save must neither write through the planted link nor remove it.
    EXPECT_TRUE(fs::is_symlink(Folder / "init.ini.tmp"));
}

struct LinkCase
{
    const char* Name;
    bool TargetExists;
    bool Relative;
};

// Failure messages print the case by its name instead of its raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.Name; }

class LinkedSettings : public SaveSafety, public ::testing::WithParamInterface<LinkCase>
{
};

// The user keeps init.ini elsewhere and links to it: the save updates that file and the link stays.
TEST_P(LinkedSettings, SaveGoesToTheLinkedFileAndKeepsTheLink)
{
    const LinkCase& c = GetParam();
    const fs::path shared = Root / "shared";
    fs::create_directories(shared);
    const fs::path target = shared / "settings.ini";
    if (c.TargetExists) WriteAll(target, Version("0"));
    // A relative target is resolved from the link's own folder, program, so ../shared/settings.ini
    // reaches the same file as the absolute path. In the Dangling case the file does not exist
    // yet.
    fs::create_symlink(c.Relative ? fs::path("../shared/settings.ini") : target, Ini());

    TFileManager().WriteGoldsSetup(AllFields(2));
    EXPECT_TRUE(fs::is_symlink(Ini()));
    // With no target file, the save creates one holding only the section and its fourteen keys,
    // without the Window or Other lines.
    const std::string expected = c.TargetExists
                                     ? Version("2")
                                     : "[\xCE\xE5\xCF\xD5\xD2\xBB\xBD\xF0]\r\nPMin=2\r\nPMax=2\r\nSMin=2\r\nSMax=2\r\n"
                                       "PFund=2\r\nPMedical=2\r\nPPension=2\r\nPLostJob=2\r\nUFund=2\r\n"
                                       "UMedical=2\r\nUPension=2\r\nULostJob=2\r\nInjury=2\r\nGiveBirth=2\r\n";
    EXPECT_EQ(ReadAll(target), expected);
    EXPECT_EQ(TFileManager().ReadGoldsSetup().Injury, 2);
    // No temporary file may be left beside the target or beside the link.
    EXPECT_EQ(Names(shared), std::set<std::string>{"settings.ini"});
    EXPECT_EQ(Names(Folder), std::set<std::string>{"init.ini"});
}

// Each instance is named after LinkCase::Name, for example
// Links/LinkedSettings.SaveGoesToTheLinkedFileAndKeepsTheLink/Dangling.
INSTANTIATE_TEST_SUITE_P(Links, LinkedSettings,
                         ::testing::Values(LinkCase{"Absolute", true, false}, LinkCase{"Relative", true, true},
                                           LinkCase{"Dangling", false, true}),
                         [](const auto& p) { return std::string(p.param.Name); });

// A disk that fills up during the write: the save fails, the old file stays whole and the
// temporary file is removed.
TEST_F(SaveSafety, FailedWriteRemovesTheTemporaryFile)
{
    WriteAll(Ini(), Version("0"));
    const pid_t pid = fork();
    if (pid == 0) {
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing
        // the child, so the save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // A 64-byte cap lets the write begin but stops it long before a whole version, whose
        // fourteen keys alone run past it.
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            TFileManager().WriteGoldsSetup(AllFields(1));
        } catch (const EWriteError&) {
            _exit(0);
        }
        // Returning normally gives 1, and any other exception ends the child abnormally, so only
        // an EWriteError passes.
        _exit(1);
    }
    EXPECT_EQ(ExitStatus(pid), 0) << "the save did not report the failure";
    // This check runs in the parent, which has no size limit.
    EXPECT_EQ(ReadAll(Ini()), Version("0"));
    EXPECT_EQ(Names(Folder), std::set<std::string>{"init.ini"});
}

} // namespace
