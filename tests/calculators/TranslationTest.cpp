// The language of plain C++ texts: which one a front end starts in, and the English read from the
// build's .qm, messages joined from pieces included; without it every text stays Chinese.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calculators/USalaryCalculator.h"
#include "calculators/UYearAwardCalculator.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

namespace {

// One setup of the environment and what ChosenLanguage must return; nullptr means the variable is
// unset.
struct LanguageCase
{
    const char* Name;
    const char* Option; // --lang's value, "" when not given
    const char* Language;
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    const char* Chosen;
};

// gtest prints a case by its name instead of the struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.Name; }

class ChosenLanguageTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    // As the cases show, this is the precedence order: LANGUAGE over LC_ALL over LC_MESSAGES over
    // LANG.
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override
    {
        // Saves each variable set before the test; unset ones stay nullopt.
        for (std::size_t i = 0; i < std::size(Names); ++i)
            if (const char* value = std::getenv(Names[i])) Saved[i] = value;
    }
    void TearDown() override
    {
        // Restores saved values and unsets the rest, so one case's environment never reaches the
        // next.
        for (std::size_t i = 0; i < std::size(Names); ++i)
            Saved[i] ? setenv(Names[i], Saved[i]->c_str(), 1) : unsetenv(Names[i]);
    }
    // nullptr unsets and any other text sets, even "", which EmptyIsUnset needs.
    static void Put(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }
    std::optional<std::string> Saved[4];
};

TEST_P(ChosenLanguageTest, FromOptionThenEnvironment)
{
    const LanguageCase& c = GetParam();
    Put("LANGUAGE", c.Language);
    Put("LC_ALL", c.LcAll);
    Put("LC_MESSAGES", c.LcMessages);
    Put("LANG", c.Lang);
    EXPECT_EQ(ChosenLanguage(c.Option), c.Chosen);
}

// Traced: "C" and "POSIX" count as Chinese even over an English LANG; an empty LANGUAGE falls
// through to LANG; a non-empty option wins over the environment.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLanguageTest,
    ::testing::Values(LanguageCase{"NothingSet", "", nullptr, nullptr, nullptr, nullptr, "zh"},
                      LanguageCase{"EnglishLang", "", nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
                      LanguageCase{"ChineseLang", "", nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh"},
                      LanguageCase{"CLocaleIsChinese", "", nullptr, "C", nullptr, "en_GB.UTF-8", "zh"},
                      LanguageCase{"PosixIsChinese", "", nullptr, nullptr, "POSIX", nullptr, "zh"},
                      LanguageCase{"MessagesOverLang", "", nullptr, nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "en"},
                      LanguageCase{"LanguageFirst", "", "en_US:zh_CN", "zh_CN.UTF-8", nullptr, nullptr, "en"},
                      LanguageCase{"EmptyIsUnset", "", "", nullptr, nullptr, "en_US.UTF-8", "en"},
                      LanguageCase{"OptionOverEnvironment", "zh", nullptr, nullptr, nullptr, "en_US.UTF-8", "zh"},
                      LanguageCase{"OptionEnglish", "en", nullptr, "C", nullptr, nullptr, "en"}),
    [](const auto& p) { return std::string(p.param.Name); });

class EnglishTexts : public ::testing::Test
{
protected:
    // The test fails here if the .qm named by QS_QM_FILE cannot be loaded.
    void SetUp() override { ASSERT_TRUE(LoadTranslation(QS_QM_FILE)); }
    // Unloading after each test leaves later tests in Chinese.
    void TearDown() override { UnloadTranslation(); }

    static std::string Message(const TCalculator& calculator, std::size_t entry,
                               std::initializer_list<std::string_view> texts)
    {
        // Given texts fill the first inputs in order; resize pads the rest with empty views.
        std::vector<std::string_view> all(texts);
        all.resize(calculator.Inputs.size());
        TCalcResult result;
        calculator.Run(entry, all, result);
        return result.Message;
    }
};

TEST_F(EnglishTexts, MessagesAndFiguresKeepTheirForm)
{
    EXPECT_STREQ(Tr(MsgInvalid), "The amount is not valid. Please enter it again.");
    // Figures and texts of no message are no source: they come back as they are.
    EXPECT_EQ(Tr(std::string_view("30000.00")), "30000.00");
    EXPECT_EQ(Tr(std::string_view("20%")), "20%");
    // "abc" as the salary is refused with MsgInvalid, which comes back in English.
    EXPECT_EQ(Message(SalaryCalculator(), 0, {"abc"}), "The amount is not valid. Please enter it again.");
    // Joined from two pieces around an amount, which keeps its number form.
    EXPECT_EQ(Message(AnnualSalaryCalculator(), 0, {"12000", "2000"}),
              "The monthly amount can be at most 1000.00. Please enter it again.");
}

TEST_F(EnglishTexts, UnloadedOrUnreadableIsChinese)
{
    UnloadTranslation();
    EXPECT_STREQ(Tr(MsgInvalid), MsgInvalid);
    EXPECT_EQ(Message(SalaryCalculator(), 0, {"abc"}), MsgInvalid);
    // A missing file and a non-.qm file (this source) both fail, and afterwards nothing is loaded.
    EXPECT_FALSE(LoadTranslation("/nonexistent/qingsuan_en.qm"));
    EXPECT_FALSE(LoadTranslation(__FILE__)); // not a .qm
    EXPECT_FALSE(TranslationLoaded());
}

} // namespace
