// The contributions calculator with nothing set: a refusal of no input, so the page, the subcommand
// and the batch all say the settings are missing rather than show zeros.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculators/UContributionsCalculator.h"
#include "core/UMessages.h"
#include "settings/UFileManager.h"

namespace {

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

class ContributionsSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Folder =
            std::filesystem::temp_directory_path() / ("qs_contributions_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(Folder);
        TFileManager::SetFolder(Folder.string());
    }

    void TearDown() override
    {
        TFileManager::SetFolder("");
        std::filesystem::remove_all(Folder);
    }

    static TCalcResult Run(std::string_view income)
    {
        ContributionsCalculator().Start();
        const std::vector<std::string_view> texts{income};
        TCalcResult result;
        ContributionsCalculator().Run(0, texts, result);
        return result;
    }

    std::filesystem::path Folder;
};

// The settings come first: no income, good or bad, can be calculated without them.
TEST_F(ContributionsSettings, NothingSetRefusesAtNoInput)
{
    for (const char* income : {"5000", "abc", ""}) {
        const TCalcResult result = Run(income);
        EXPECT_EQ(result.Message, MsgSetupMissing) << income;
        EXPECT_EQ(result.MessageAt, -1) << income;
        EXPECT_TRUE(result.Values.empty()) << income;
    }
    TFileManager().WriteGoldsSetup(TGoldsSetupInfo{});
    EXPECT_EQ(Run("5000").Message, MsgSetupMissing) << "a saved file of zeros sets nothing either";
}

// Any one of the fourteen is a setting: the income is read and the amounts calculated.
TEST_F(ContributionsSettings, AnyOneSettingIsEnough)
{
    for (const auto& [name, field] : Fields) {
        TGoldsSetupInfo info;
        info.*field = 1;
        TFileManager().WriteGoldsSetup(info);
        const TCalcResult result = Run("5000");
        EXPECT_FALSE(result.Refused()) << name << ": " << result.Message;
        EXPECT_EQ(Run("abc").Message, MsgInvalid) << name;
        EXPECT_EQ(Run("abc").MessageAt, Contributions::Income) << name;
    }
}

} // namespace
