// Page tests that read and write init.ini, each in a folder of its own.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "PageFixture.h"
#include "settings/UFileManager.h"

// Each test gets a fresh folder for init.ini, and the file manager is pointed at it, so tests do
// not share settings.
class GoldsTest : public PageTest
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        // Parameterised test names contain '/', which would otherwise make a subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        Folder = std::filesystem::temp_directory_path() /
                 ("qs_golds_" + name + "_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(Folder);
        TFileManager::SetFolder(Folder.string());
    }

    void TearDown() override
    {
        // The folder setting is cleared before the folder itself is deleted.
        TFileManager::SetFolder("");
        std::filesystem::remove_all(Folder);
    }

    std::filesystem::path Ini() const { return Folder / "init.ini"; }

    void Save(const TGoldsSetupInfo& info) const { TFileManager().WriteGoldsSetup(info); }
    TGoldsSetupInfo Saved() const { return TFileManager().ReadGoldsSetup(); }

    std::string Stored() const
    {
        std::ifstream file(Ini(), std::ios::binary);
        // A binary read keeps line endings exactly as written; a missing file gives an empty
        // string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path Folder;
};
