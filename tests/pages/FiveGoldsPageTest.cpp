// The contribution calculator page as the user drives it, with the settings it reads from init.ini.
#include <QApplication>
#include <QJsonObject>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "GoldsFixture.h"
#include "core/UMessages.h"

namespace {

// Failure messages name the table row instead of dumping its bytes.
template <typename TCase>
requires requires(const TCase& c) { c.Name; }
// gtest finds this overload through argument-dependent lookup when it prints a parameter; the
// requires clause keeps it to the case structs here, each of which has a Name.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

// Fields in declaration order: PMin, PMax, SMin, SMax, PFund, PMedical, PPension, PLostJob,
// UFund, UMedical, UPension, ULostJob, Injury, GiveBirth.
// Housing fund base 1500 to 20000, social insurance base 1869 to 9339, pension 8 %.
const TGoldsSetupInfo Example{1500, 20000, 1869, 9339, 12, 2, 8, 0.5, 12, 10, 20, 1.5, 0.5, 0.8};

// The ten amount labels, employee rows first and then employer rows; the loops below check them
// all at once, so a label left out of this list goes unchecked.
const char* const AmountLabels[] = {"LblPPension", "LblPMedical", "LblPLostJob", "LblPFund",     "LblUPension",
                                    "LblUMedical", "LblULostJob", "LblInjury",   "LblGiveBirth", "LblUFund"};
const char* const RateEdits[] = {"TxtPPension", "TxtPMedical", "TxtPLostJob",  "TxtPFund",  "TxtUPension",
                                 "TxtUMedical", "TxtULostJob", "TxtGiveBirth", "TxtInjury", "TxtUFund"};

// Each test gets its own folder from GoldsTest, so init.ini is absent unless the test saves one.
class FiveGoldsPage : public GoldsTest
{
protected:
    // Saves before opening because the page reads init.ini when it is shown. Settings saved after
    // Open take effect only once the page is hidden and shown again, as later tests do.
    void OpenWith(const TGoldsSetupInfo& settings)
    {
        Save(settings);
        Open("TFrmFiveGolds");
    }

    // Sets the whole income text and then clicks calculate. The fault rows rely on this to put
    // texts such as "12a" in the edit, which typing key by key would filter.
    void Calc(const char* income)
    {
        Set("TxtIncome", income);
        Click("BtnCalc");
    }
};

TEST_F(FiveGoldsPage, OpensWithSettingsAndInitialTexts)
{
    // Limits show two decimals (9339.5 as 9339.50), while rates keep their general form (7.5,
    // 0.25, 0). The labels open as "%  =  0.00" with doubled spaces, unlike the " % = " form that
    // a calculation or a reset writes, and the insurance base opens as "0", not "0.00".
    OpenWith({1500, 20000, 1869, 9339.5, 12, 2, 7.5, 0.25, 12, 10, 20, 1.5, 0, 0.8});
    EXPECT_EQ(Text("TxtPmin"), "1500.00");
    EXPECT_EQ(Text("TxtPMax"), "20000.00");
    EXPECT_EQ(Text("TxtSMin"), "1869.00");
    EXPECT_EQ(Text("TxtSMax"), "9339.50");
    EXPECT_EQ(Text("TxtPPension"), "7.5");
    EXPECT_EQ(Text("TxtPLostJob"), "0.25");
    EXPECT_EQ(Text("TxtPFund"), "12");
    EXPECT_EQ(Text("TxtInjury"), "0");
    EXPECT_EQ(Text("TxtGiveBirth"), "0.8");
    for (const char* label : AmountLabels) EXPECT_EQ(Text(label), "%  =  0.00") << label;
    EXPECT_EQ(Text("TxtSBasic"), "0");
    EXPECT_EQ(Text("TxtPBasic"), "0");
    EXPECT_EQ(Text("TxtPTotal"), "");
    EXPECT_EQ(Text("TxtUTotal"), "");
    EXPECT_EQ(Text("LblSetupHint"), "");
    ExpectSkeleton("   五险一金计算器", "TxtIncome");
}

// Zeros would pass for the amounts of someone who pays nothing: no amount is shown, the hint says why.
TEST_F(FiveGoldsPage, WithoutSettingsFileTheHintStandsForTheResults)
{
    // Nothing is saved, so init.ini does not exist: limits read as 0.00, rates as 0, and the hint
    // is shown.
    Open("TFrmFiveGolds");
    EXPECT_EQ(Text("TxtSMax"), "0.00");
    EXPECT_EQ(Text("TxtPPension"), "0");
    EXPECT_EQ(Text("LblSetupHint"), MsgSetupMissing);
    // 5000 is a valid income, so the empty results and the empty income message come from the
    // missing settings alone.
    Calc("5000");
    EXPECT_EQ(Text("TxtSBasic"), "");
    EXPECT_EQ(Text("TxtPBasic"), "");
    for (const char* label : AmountLabels) EXPECT_EQ(Text(label), "") << label;
    EXPECT_EQ(Text("TxtPTotal"), "");
    EXPECT_EQ(Text("TxtUTotal"), "");
    EXPECT_EQ(Text("TxtMsgIncome"), "") << "the income is not at fault";
    EXPECT_EQ(Text("LblSetupHint"), MsgSetupMissing);
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_FALSE(std::filesystem::exists(Ini())) << "reading creates no file";
}

// The hint goes as soon as settings are saved in the dialog, and any one of the fourteen is enough.
TEST_F(FiveGoldsPage, HintGoesOnceSettingsAreSaved)
{
    Open("TFrmFiveGolds");
    Calc("5000");
    // The dialog starts from zeros. SMin 0 and SMax 9339 differ, and fund limits of 0 / 0 pass
    // because both fund rates stay 0, so OK saves.
    Driver.RunAll(
        {{"click", "BtnSetUp", {}}, {"set", "TxtSMax", "9339"}, {"set", "TxtPPension", "8"}, {"click", "BtnOK", {}}});
    EXPECT_EQ(Text("LblSetupHint"), "");
    EXPECT_EQ(Text("TxtPPension"), "8");
    Click("BtnCalc");
    // 8 % of the insurance base 5000, which lies inside 0 to 9339, gives 400. Every other rate is
    // 0, so the employee total is 400 as well.
    EXPECT_EQ(Text("LblPPension"), " % = 400.00");
    EXPECT_EQ(Text("TxtSBasic"), "5000.00");
    EXPECT_EQ(Text("TxtPBasic"), "0.00") << "no housing fund: both fund limits 0";
    EXPECT_EQ(Text("LblPFund"), " % = 0.00");
    EXPECT_EQ(Text("TxtPTotal"), "400.00");
}

// Read when the page is shown again: settings that appear remove the hint, settings that vanish
// bring it back and take the amounts made with them off the page at the next calculation.
TEST_F(FiveGoldsPage, HintFollowsTheSettingsOnDisk)
{
    Open("TFrmFiveGolds");
    TGoldsSetupInfo onlyInjury;
    onlyInjury.Injury = 0.5;
    // Saved while the page is shown, with only Injury given a value; the hide and show below are
    // what make the page read it.
    Save(onlyInjury);
    Driver.Root()->hide();
    Driver.Root()->show();
    EXPECT_EQ(Text("LblSetupHint"), "");
    Save(Example);
    Driver.Root()->hide();
    Driver.Root()->show();
    Calc("5000");
    // With Example and an income of 5000, both bases are 5000. The employee amounts are pension
    // 400, medical 100, unemployment 25 and fund 600, which add up to 1125.
    EXPECT_EQ(Text("TxtPTotal"), "1125.00");

    // TGoldsSetupInfo{} written over the Example file brings the hint back when the page is shown.
    // The next calculation then blanks the amounts instead of keeping the earlier 1125.
    Save(TGoldsSetupInfo{});
    Driver.Root()->hide();
    Driver.Root()->show();
    EXPECT_EQ(Text("LblSetupHint"), MsgSetupMissing);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtPTotal"), "");
    EXPECT_EQ(Text("TxtSBasic"), "");
    EXPECT_EQ(Text("LblPPension"), "");
}

// One row: the insurance limits to save, the income to enter, and the expected base and 8 %
// pension as displayed texts.
struct BaseCase
{
    const char* Name;
    double SMin, SMax;
    const char *Income, *InsuranceBase, *Pension;
};

class FiveGoldsBase : public FiveGoldsPage, public ::testing::WithParamInterface<BaseCase>
{
};

// The income limited to the social insurance limits, lower limit first; the pension is 8 % of it.
TEST_P(FiveGoldsBase, IncomeLimitedToTheBase)
{
    // Only the insurance limits vary; Example supplies the 8 % pension rate that every expected
    // amount assumes.
    const BaseCase& c = GetParam();
    TGoldsSetupInfo settings = Example;
    settings.SMin = c.SMin;
    settings.SMax = c.SMax;
    OpenWith(settings);
    Calc(c.Income);
    EXPECT_EQ(Text("TxtSBasic"), c.InsuranceBase);
    EXPECT_EQ(Text("LblPPension"), std::string(" % = ") + c.Pension);
}

// 1869 × 8 % gives 149.52. 1869.01 gives 149.5208, shown as 149.52. 9338.99 gives 747.1192, shown
// as 747.12. The crossed limits 9000 and 5000 give 720 and 400.
INSTANTIATE_TEST_SUITE_P(Limits, FiveGoldsBase,
                         ::testing::Values(BaseCase{"WellBelowLower", 1869, 9339, "1000", "1869.00", "149.52"},
                                           BaseCase{"CentBelowLower", 1869, 9339, "1868.99", "1869.00", "149.52"},
                                           BaseCase{"AtLower", 1869, 9339, "1869", "1869.00", "149.52"},
                                           BaseCase{"CentAboveLower", 1869, 9339, "1869.01", "1869.01", "149.52"},
                                           BaseCase{"Between", 1869, 9339, "5000", "5000.00", "400.00"},
                                           BaseCase{"CentBelowUpper", 1869, 9339, "9338.99", "9338.99", "747.12"},
                                           BaseCase{"AtUpper", 1869, 9339, "9339", "9339.00", "747.12"},
                                           BaseCase{"CentAboveUpper", 1869, 9339, "9339.01", "9339.00", "747.12"},
                                           BaseCase{"WellAboveUpper", 1869, 9339, "20000", "9339.00", "747.12"},
                                           // A lower limit above the upper one: not above the lower gives the lower,
                                           // any other income the upper.
                                           BaseCase{"CrossedBelowLower", 9000, 5000, "3000", "9000.00", "720.00"},
                                           BaseCase{"CrossedAtLower", 9000, 5000, "9000", "9000.00", "720.00"},
                                           BaseCase{"CrossedAboveLower", 9000, 5000, "9000.01", "5000.00", "400.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Each amount with its own rate and the right base: the housing fund rows use the fund base.
TEST_F(FiveGoldsPage, EveryAmountAndBothTotals)
{
    // Insurance limits of 1000 to 5000 cap the insurance base at 5000. Fund limits of 2000 to
    // 30000 leave the fund base at 10000, so the two fund rows (12 % and 7 %) use 10000 and all
    // the others use 5000.
    OpenWith({2000, 30000, 1000, 5000, 12, 2, 8, 0.5, 7, 10, 20, 1.5, 0.4, 0.8});
    Calc("10000");
    EXPECT_EQ(Text("TxtSBasic"), "5000.00");
    EXPECT_EQ(Text("TxtPBasic"), "10000.00");
    const std::pair<const char*, const char*> amounts[] = {
        {"LblPPension", "400.00"},  {"LblPMedical", "100.00"}, {"LblPLostJob", "25.00"}, {"LblPFund", "1200.00"},
        {"LblUPension", "1000.00"}, {"LblUMedical", "500.00"}, {"LblULostJob", "75.00"}, {"LblInjury", "20.00"},
        {"LblGiveBirth", "40.00"},  {"LblUFund", "700.00"}};
    for (const auto& [label, amount] : amounts) EXPECT_EQ(Text(label), std::string(" % = ") + amount) << label;
    // Employee total: 400 + 100 + 25 + 1200 = 1725. Employer total: 1000 + 500 + 75 + 20 + 40 +
    // 700 = 2335.
    EXPECT_EQ(Text("TxtPTotal"), "1725.00");
    EXPECT_EQ(Text("TxtUTotal"), "2335.00");
    // A calculation writes the income back with two decimals and leaves it selected in the focused
    // edit.
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "10000.00");
}

// 0.5 % of 1001 is 5.005, shown 5.00; four of them total 20.02, not the 20.00 the labels add up to.
TEST_F(FiveGoldsPage, TotalsAddTheUnroundedAmounts)
{
    // Limits of 0 to 100000 keep both bases equal to the income. The four employee rates are 0.5
    // %, three employer rates are 0.3 %, and the other three are 0.
    OpenWith({0, 100000, 0, 100000, 0.5, 0.5, 0.5, 0.5, 0.3, 0.3, 0.3, 0, 0, 0});
    Calc("1001");
    for (const char* label : {"LblPPension", "LblPMedical", "LblPLostJob", "LblPFund"})
        EXPECT_EQ(Text(label), " % = 5.00") << label;
    EXPECT_EQ(Text("TxtPTotal"), "20.02");
    for (const char* label : {"LblUPension", "LblUMedical", "LblUFund"}) EXPECT_EQ(Text(label), " % = 3.00") << label;
    // 0.3 % of 1001 is 3.003, shown as 3.00; three of them total 9.009, shown as 9.01.
    EXPECT_EQ(Text("TxtUTotal"), "9.01");
}

TEST_F(FiveGoldsPage, IncomeIsUsedRoundedToCents)
{
    // Only PPension is set, at 50 %, so the pension is half the base.
    OpenWith({0, 100000, 0, 100000, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0});
    Calc("800.456");
    EXPECT_EQ(Text("TxtIncome"), "800.46");
    EXPECT_EQ(Text("TxtSBasic"), "800.46");
    // Half of the rounded income 800.46 is 400.23.
    EXPECT_EQ(Text("LblPPension"), " % = 400.23");
}

struct IncomeFault
{
    const char* Name;
    const char* Income;
    const char* Message;
};

class FiveGoldsFault : public FiveGoldsPage, public ::testing::WithParamInterface<IncomeFault>
{
};

// The message beside the income, its text selected, and the earlier results left standing.
TEST_P(FiveGoldsFault, MessageAndEarlierResultsStay)
{
    // A good calculation at 5000 comes first, so the check can see that a refusal leaves those
    // results in place.
    const IncomeFault& c = GetParam();
    OpenWith(Example);
    Calc("5000");
    Calc(c.Income);
    EXPECT_EQ(Text("TxtMsgIncome"), c.Message);
    EXPECT_EQ(Focus(), "TxtIncome");
    // The refused text stays as typed, not rewritten, and is selected so the next key replaces it.
    EXPECT_EQ(Selection(), c.Income);
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("LblPPension"), " % = 400.00");
    EXPECT_EQ(Text("TxtSBasic"), "5000.00");
    EXPECT_EQ(Text("TxtPTotal"), "1125.00");
}

// "0.001" rounds to 0.00 and "." reads as 0, so both get the above-zero message rather than the
// invalid one.
INSTANTIATE_TEST_SUITE_P(Faults, FiveGoldsFault,
                         ::testing::Values(IncomeFault{"Empty", "", MsgEmpty}, IncomeFault{"Blanks", "   ", MsgEmpty},
                                           IncomeFault{"PastedLetters", "12a", MsgInvalid},
                                           IncomeFault{"Zero", "0", MsgAboveZero},
                                           IncomeFault{"RoundsToZero", "0.001", MsgAboveZero},
                                           IncomeFault{"LoneDotIsZero", ".", MsgAboveZero}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(FiveGoldsPage, ResetRestoresTextsButKeepsSettings)
{
    OpenWith(Example);
    Calc("5000");
    // This leaves a message beside the income, which the reset must clear along with the results.
    Calc("0");
    Click("BtnReset");
    // Reset writes the " % = 0.00" form and "0.00" bases, not the "%  =  0.00" and "0" the page
    // opens with.
    for (const char* label : AmountLabels) EXPECT_EQ(Text(label), " % = 0.00") << label;
    EXPECT_EQ(Text("TxtSBasic"), "0.00");
    EXPECT_EQ(Text("TxtPBasic"), "0.00");
    EXPECT_EQ(Text("TxtPTotal"), "");
    EXPECT_EQ(Text("TxtUTotal"), "");
    EXPECT_EQ(Text("TxtIncome"), "");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    // Limits and rates come from the settings and survive the reset.
    EXPECT_EQ(Text("TxtSMin"), "1869.00");
    EXPECT_EQ(Text("TxtPPension"), "8");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(FiveGoldsPage, TypingAndEnterCalculate)
{
    OpenWith(Example);
    // The letter, the minus and the second dot are dropped, leaving 5000.12.
    Type("TxtIncome", "50a0-0.1.2");
    EXPECT_EQ(Text("TxtIncome"), "5000.12");
    Type("TxtIncome", "\\n");
    EXPECT_EQ(Text("TxtIncome"), "5000.12");
    // No button was clicked, so a base of 5000.12 shows that the key itself calculated.
    EXPECT_EQ(Text("TxtSBasic"), "5000.12");
    EXPECT_EQ(Selection(), "5000.12");

    Set("TxtIncome", "1000");
    Enter("TxtIncome");
    // 1000 is below the lower limit, so the base becomes 1869 and the pension 149.52.
    EXPECT_EQ(Text("LblPPension"), " % = 149.52");
}

TEST_F(FiveGoldsPage, IncomeTakesTenCharacters)
{
    OpenWith(Example);
    // Only the first ten characters are taken; the last two keys are dropped.
    Type("TxtIncome", "123456789012");
    EXPECT_EQ(Text("TxtIncome"), "1234567890");
}

TEST_F(FiveGoldsPage, CopyGivesTotalsAsTheyStand)
{
    OpenWith(Example);
    // Before any calculation the totals are empty, and copying still records an empty string on
    // the clipboard.
    Click("BtnCopyPTotal");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Calc("5000");
    Click("BtnCopyPTotal");
    // Employer total for Example at 5000: 600 + 500 + 1000 + 75 + 25 + 40 = 2240.
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "1125.00");
    Click("BtnCopyUTotal");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "2240.00");
    // Copying takes the edit's current text, so even a hand-edited total is copied as it stands.
    Set("TxtUTotal", "edited");
    Click("BtnCopyUTotal");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "edited");
}

TEST_F(FiveGoldsPage, SettingsChangedOnDiskAreReadWhenShownAgain)
{
    OpenWith(Example);
    Calc("5000");
    TGoldsSetupInfo changed = Example;
    // 10 % of the new base 4000 is 400, the same as 8 % of 5000, so the base text is what shows
    // the recalculation.
    changed.PPension = 10;
    changed.SMax = 4000;
    Save(changed);
    EXPECT_EQ(Text("TxtPPension"), "8") << "nothing is read while the page stays shown";
    Driver.Root()->hide();
    Driver.Root()->show();
    EXPECT_EQ(Text("TxtPPension"), "10");
    EXPECT_EQ(Text("TxtSMax"), "4000.00");
    EXPECT_EQ(Text("LblPPension"), " % = 400.00") << "amounts stay until the next calculation";
    Click("BtnCalc");
    EXPECT_EQ(Text("LblPPension"), " % = 400.00");
    EXPECT_EQ(Text("TxtSBasic"), "4000.00");
}

struct SetupFlow
{
    const char* Name;
    std::vector<TDriverAction> InDialog; // after the settings dialog opens
    const char *Pension, *SMax;          // shown on the page afterwards
    // Whether init.ini changes, and so whether the dialog's values reach the page.
    bool Saved;
};

class FiveGoldsSetup : public FiveGoldsPage, public ::testing::WithParamInterface<SetupFlow>
{
};

// Only a dialog closed with OK changes the limits and rates shown; the amounts shown stay.
TEST_P(FiveGoldsSetup, PageShowsWhatWasSaved)
{
    const SetupFlow& c = GetParam();
    OpenWith(Example);
    // 9000 is under the upper limit 9339, which gives base 9000 and pension 720; these amounts
    // must survive every way of closing.
    Calc("9000");
    // Changed behind the page's back: the dialog shows it, but the page reads it only after OK.
    TGoldsSetupInfo onDisk = Example;
    onDisk.UFund = 9;
    Save(onDisk);
    // A snapshot of the file's bytes, so each row can tell whether closing wrote to it.
    const std::string before = Stored();
    std::vector<TDriverAction> actions = {{"click", "BtnSetUp", {}}};
    actions.insert(actions.end(), c.InDialog.begin(), c.InDialog.end());
    // The returned object is read for the current page, its texts and its focus.
    const QJsonObject shown = Driver.RunAll(actions);
    const QJsonObject texts = shown["texts"].toObject();
    EXPECT_EQ(shown["page"].toString().toStdString(), "TFrmFiveGolds");
    EXPECT_EQ(texts["TxtPPension"].toString().toStdString(), c.Pension);
    EXPECT_EQ(texts["TxtSMax"].toString().toStdString(), c.SMax);
    // Only the file held 9, so saved rows show that the dialog loaded its values from disk, not
    // from the page.
    EXPECT_EQ(texts["TxtUFund"].toString().toStdString(), c.Saved ? "9" : "12");
    EXPECT_EQ(texts["LblPPension"].toString().toStdString(), " % = 720.00");
    EXPECT_EQ(texts["TxtSBasic"].toString().toStdString(), "9000.00");
    EXPECT_EQ(Stored() != before, c.Saved);
    EXPECT_EQ(Text("TxtPPension"), c.Pension) << "the page, once the dialog is gone";
    EXPECT_EQ(shown["focus"].toString().toStdString(), "TxtIncome");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "9000.00");
}

// 7.256 is saved and shown rounded as 7.26. In the third row, PPension and PFund at 90 each push
// the employee rates past 100 %, so OK is refused and the page keeps its values.
INSTANTIATE_TEST_SUITE_P(
    Closing, FiveGoldsSetup,
    ::testing::Values(SetupFlow{"Ok",
                                {{"set", "TxtPPension", "7.256"}, {"set", "TxtSMax", "8000"}, {"click", "BtnOK", {}}},
                                "7.26",
                                "8000.00",
                                true},
                      SetupFlow{"Cancel",
                                {{"set", "TxtPPension", "10"}, {"set", "TxtSMax", "8000"}, {"click", "BtnCancel", {}}},
                                "8",
                                "9339.00",
                                false},
                      SetupFlow{"RefusedThenLeftOpen",
                                {{"set", "TxtPPension", "90"}, {"set", "TxtPFund", "90"}, {"click", "BtnOK", {}}},
                                "8",
                                "9339.00",
                                false}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(FiveGoldsPage, NewSettingsApplyToTheNextCalculation)
{
    OpenWith(Example);
    Calc("9000");
    // The rate saved by OK is used without hiding and showing the page: 10 % of 9000 gives 900.
    Driver.RunAll({{"click", "BtnSetUp", {}}, {"set", "TxtPPension", "10"}, {"click", "BtnOK", {}}});
    Click("BtnCalc");
    EXPECT_EQ(Text("LblPPension"), " % = 900.00");
}

} // namespace
