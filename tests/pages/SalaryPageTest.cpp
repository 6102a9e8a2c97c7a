// The monthly salary page as the user drives it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Each test gets a fresh TFrmSalary page from SetUp.
class SalaryPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmSalary"); }
};

struct SalaryFlow
{
    const char* Name;
    const char *Income, *Golds;
    bool IsForeign;
    const char *Taxable, *Rate, *Deduct, *Tax, *AfterTax, *StartPoint;
};

class SalaryPageCalc : public SalaryPage, public ::testing::WithParamInterface<SalaryFlow>
{
};

TEST_P(SalaryPageCalc, ShowsEveryResult)
{
    const SalaryFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    // Only the foreign row ticks RBtnForeign, which moves the start point from 3500 to 4800.
    if (c.IsForeign) Check("RBtnForeign");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtSP"), c.StartPoint);
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), Text("TxtIncome"));
}

// Taxed rows follow income − contributions − 3500 × rate − deduction. Level2: 10000 − 1000 − 3500
// = 5500, 5500 × 20% − 555 = 545, after-tax 10000 − 1000 − 545 = 8455. CentIntoLevel1: 1500.01 ×
// 10% − 105 = 45.001, shown as 45.00, the same tax as TopOfLevel0's 1500 × 3% = 45.
// TypedHalfCentRoundsUp rounds 1.005 to 1.01, and with nothing taxable the after-tax equals that
// income.
INSTANTIATE_TEST_SUITE_P(
    Flows, SalaryPageCalc,
    ::testing::Values(
        SalaryFlow{"Level2", "10000", "1000", false, "5500.00", "20%", "555.00", "545.00", "8455.00", "3500.00"},
        SalaryFlow{"TopOfLevel0", "5000", "0", false, "1500.00", "3%", "0.00", "45.00", "4955.00", "3500.00"},
        SalaryFlow{"CentIntoLevel1", "5000.01", "", false, "1500.01", "10%", "105.00", "45.00", "4955.01", "3500.00"},
        SalaryFlow{"ForeignNothingTaxable", "4800", "0", true, "0.00", "0%", "0.00", "0.00", "4800.00", "4800.00"},
        // No tax: the gross income is shown as after-tax income, contributions not taken off.
        SalaryFlow{"NoTaxKeepsContributions", "4000", "1000", false, "0.00", "0%", "0.00", "0.00", "4000.00",
                   "3500.00"},
        SalaryFlow{"TypedHalfCentRoundsUp", "1.005", "0", false, "0.00", "0%", "0.00", "0.00", "1.01", "3500.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SalaryPage, InputsAreWrittenBackRounded)
{
    // The spaces are trimmed, and the cleared contributions are written back as "0.00".
    Set("TxtIncome", " 1500 ");
    Set("TxtGolds", "");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "1500.00");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    EXPECT_EQ(Text("TxtInfome2"), "1500.00");
}

struct StopCase
{
    const char* Name;
    const char *Income, *Golds;
    const char *Field, *Label, *Message;
};

class SalaryPageStop : public SalaryPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(SalaryPageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    // A good run comes first. 10000 with the contributions at "0.00" gives 6500 × 20% − 555 = 745,
    // which each fault must leave shown.
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.Label), c.Message);
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), Text(c.Field));
    EXPECT_EQ(Text("TxtTax"), "745.00");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SalaryPageStop,
    ::testing::Values(StopCase{"EmptyIncome", "", "0", "TxtIncome", "TxtMsgIncome", "数据为空，请重新输入。"},
                      StopCase{"PastedLetters", "abc", "0", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"},
                      StopCase{"LoneDotIsZero", ".", "0", "TxtIncome", "TxtMsgIncome", "数据应大于0，请重新输入。"},
                      StopCase{"RoundsToZero", "0.004", "0", "TxtIncome", "TxtMsgIncome", "数据应大于0，请重新输入。"},
                      StopCase{"InfIsNoNumber", "inf", "0", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"},
                      StopCase{"GoldsInvalid", "5000", "1,5", "TxtGolds", "TxtMsgGolds", "数据无效，请重新输入。"},
                      StopCase{"GoldsNegative", "5000", "-1", "TxtGolds", "TxtMsgGolds", "数据不能小于0，请重新输入。"},
                      // Read top to bottom: the income speaks first.
                      StopCase{"BothBad", "abc", "-1", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SalaryPage, FieldStoppedAfterTheIncomeLeavesItRewritten)
{
    Set("TxtIncome", "5000.126");
    Set("TxtGolds", "abc");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "5000.13");
    // After a run the income message becomes empty, not the three spaces the page starts with.
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Text("TxtMsgGolds"), "数据无效，请重新输入。");
}

TEST_F(SalaryPage, ReverseFromTax)
{
    Set("TxtGolds", "1000");
    Set("TxtTax", "545");
    // Reversing from the tax: with contributions 1000, a tax of 545 gives back the Level2 income
    // of 10000 and after-tax income of 8455. The tax is rewritten as "545.00", and it keeps the
    // focus and selection.
    Click("BtnAntiTax");
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "8455.00");
    EXPECT_EQ(Focus(), "TxtTax");
    EXPECT_EQ(Selection(), "545.00");

    Set("TxtGolds", "0");
    Set("TxtTax", "45.01");
    // Enter in the tax edit also runs the reverse. 45.01 is above 45, the tax at the top of level
    // 0, so it lands in level 1: (45.01 + 105) / 10% = 1500.10.
    Enter("TxtTax");
    EXPECT_EQ(Text("TxtTaxableIncome"), "1500.10");
    EXPECT_EQ(Text("TxtRate"), "10%");
}

TEST_F(SalaryPage, ReverseWritesLongerThanTheInputLimit)
{
    // The tax is reversed in the top level: 24000000 − 3500 = 23996500, and 23996500 × 45% − 13505
    // = 10784920.
    Set("TxtTax", "10784920");
    Click("BtnAntiTax");
    // The program writes texts longer than the ten-character input limit, which only cuts typing
    // and pasting.
    EXPECT_EQ(Text("TxtIncome"), "24000000.00");
    EXPECT_EQ(Text("TxtTax"), "10784920.00");
}

TEST_F(SalaryPage, ReverseFromTaxFaults)
{
    const std::pair<const char*, const char*> cases[] = {{"", "应纳税额不可以为空，请重新输入。"},
                                                         {"x1", "应纳税额数据无效，请重新输入。"},
                                                         {"-0.01", "应纳税额应大于等于0，请重新输入。"},
                                                         // No income has this tax: the reverse would overflow.
                                                         {"1e308", "应纳税额数据无效，请重新输入。"}};
    // A refused tax leaves its edit focused with nothing selected and leaves the income empty.
    for (const auto& [tax, message] : cases) {
        Set("TxtTax", tax);
        Click("BtnAntiTax");
        EXPECT_EQ(Text("TxtMsgAntiTax"), message) << tax;
        EXPECT_EQ(Focus(), "TxtTax") << tax;
        EXPECT_EQ(Selection(), "") << tax;
        EXPECT_EQ(Text("TxtIncome"), "") << tax;
    }
    // The reverse calculations' contribution messages have no final full stop; the tax is not
    // written back.
    const std::pair<const char*, const char*> golds[] = {{"-1", "数据不能小于0，请重新输入"},
                                                         {"abc", "数据无效，请重新输入"}};
    // Here the tax is not rewritten: "545.129" stays as typed, while the contributions field takes
    // the focus with its text selected.
    for (const auto& [typed, message] : golds) {
        Set("TxtTax", "545.129");
        Set("TxtGolds", typed);
        Click("BtnAntiTax");
        EXPECT_EQ(Text("TxtMsgGolds"), message) << typed;
        EXPECT_EQ(Text("TxtMsgAntiTax"), "") << typed;
        EXPECT_EQ(Focus(), "TxtGolds") << typed;
        EXPECT_EQ(Selection(), typed);
        EXPECT_EQ(Text("TxtTax"), "545.129") << typed;
        EXPECT_EQ(Text("TxtIncome"), "") << typed;
    }
}

// Reversing from the after-tax income with contributions 1000: 8455 gives back the Level2 income
// and tax. The after-tax field keeps the focus, rewritten as "8455.00" and selected.
TEST_F(SalaryPage, ReverseFromAfterTax)
{
    Set("TxtGolds", "1000");
    Set("TxtIncomeAfterTax", "8455");
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), "545.00");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Selection(), "8455.00");

    // Level 4: (30800 - 3500 - 2755) / 0.7 + 3500, worked out by hand.
    Set("TxtGolds", "0");
    Set("TxtIncomeAfterTax", "30800");
    Click("BtnAntiIncomeAfterTax");
    // 24545 / 0.7 = 35064.2857, and adding 3500 gives 38564.29.
    EXPECT_EQ(Text("TxtIncome"), "38564.29");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "30800.00");
}

TEST_F(SalaryPage, ReverseFromAfterTaxAtTheStartPoint)
{
    // With nothing taxable the income equals the after-tax amount. Here the focus moves to the
    // income, unlike the taxed cases where it stays on the after-tax field.
    Set("TxtIncomeAfterTax", "3500");
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "3500.00");
    EXPECT_EQ(Text("TxtTax"), "0.00");
    EXPECT_EQ(Focus(), "TxtIncome");

    Set("TxtGolds", "100");
    Set("TxtIncomeAfterTax", "3500.01");
    // One cent above the start point leaves 0.01 taxable, so the contributions are added back:
    // 3500.01 + 100 = 3600.01. The tax on 0.01 rounds to 0.00.
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "3600.01");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");

    Check("RBtnForeign");
    Set("TxtIncomeAfterTax", "4800");
    // The contributions are still 100, and the foreign start point is 4800. After-tax 4800 leaves
    // nothing taxable, so the income equals it and the contributions are not added.
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "4800.00");
}

TEST_F(SalaryPage, ReverseFromAfterTaxFaults)
{
    const std::pair<const char*, const char*> cases[] = {{"", "税后收入不可以为空，请重新输入。"},
                                                         {"1..2", "税后收入数据无效，请重新输入。"},
                                                         {"0", "税后收入应大于0，请重新输入。"},
                                                         {"1e308", "税后收入数据无效，请重新输入。"}};
    // A refused after-tax amount keeps the focus on its edit with nothing selected.
    for (const auto& [afterTax, message] : cases) {
        Set("TxtIncomeAfterTax", afterTax);
        Click("BtnAntiIncomeAfterTax");
        EXPECT_EQ(Text("TxtMsgAntiIncomeAfterTax"), message) << afterTax;
        EXPECT_EQ(Focus(), "TxtIncomeAfterTax") << afterTax;
        EXPECT_EQ(Selection(), "") << afterTax;
    }
    // Stopped by the contributions, the after-tax amount read before them is already rewritten.
    const std::pair<const char*, const char*> golds[] = {{"-1", "数据不能小于0，请重新输入"},
                                                         {"abc", "数据无效，请重新输入"}};
    for (const auto& [typed, message] : golds) {
        // Unlike the reverse from the tax, the after-tax text is rounded and rewritten before the
        // contributions are refused.
        Set("TxtIncomeAfterTax", "9000.129");
        Set("TxtGolds", typed);
        Click("BtnAntiIncomeAfterTax");
        EXPECT_EQ(Text("TxtMsgGolds"), message) << typed;
        EXPECT_EQ(Text("TxtMsgAntiIncomeAfterTax"), "") << typed;
        EXPECT_EQ(Focus(), "TxtGolds") << typed;
        EXPECT_EQ(Text("TxtIncomeAfterTax"), "9000.13") << typed;
        EXPECT_EQ(Text("TxtIncome"), "") << typed;
    }
}

TEST_F(SalaryPage, EnterCalculates)
{
    Type("TxtIncome", "10000");
    // Four backspaces erase the starting "0.00". Then 1000 and Enter run the Level2 case and give
    // 545.00.
    Type("TxtGolds", "\b\b\b\b1000\n");
    EXPECT_EQ(Text("TxtTax"), "545.00");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(SalaryPage, KeyFilterTakesDigitsAndOneDot)
{
    Type("TxtIncome", "12.3.4ab-c");
    EXPECT_EQ(Text("TxtIncome"), "12.34");
    // The input limit cuts what is typed and pasted.
    Type("TxtIncome", "567890123");
    // "12.34" plus the typed digits is cut at ten characters, giving "12.3456789".
    EXPECT_EQ(Text("TxtIncome"), "12.3456789");
    Set("TxtIncome", "123456789012");
    EXPECT_EQ(Text("TxtIncome"), "1234567890");
}

TEST_F(SalaryPage, ShortcutsStillWork)
{
    Set("TxtIncome", "1500");
    auto* edit = Driver.Root()->findChild<QLineEdit*>("TxtIncome");
    edit->setFocus();
    // The events carry the control characters a keyboard sends with Ctrl+A and Delete. The key
    // filter, which drops letters, must still let select-all and delete act on the edit.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(edit, &selectAll);
    EXPECT_EQ(Selection(), "1500");
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(edit, &erase);
    EXPECT_EQ(Text("TxtIncome"), "");
}

// Text an input method composes would pass around the key filter.
TEST_F(SalaryPage, NumericEditsTakeNoInputMethod)
{
    // Each of the four numeric edits must have input-method support turned off.
    for (const char* name : {"TxtIncome", "TxtGolds", "TxtTax", "TxtIncomeAfterTax"})
        EXPECT_FALSE(Driver.Root()->findChild<QLineEdit*>(name)->testAttribute(Qt::WA_InputMethodEnabled)) << name;
}

TEST_F(SalaryPage, ResetRestoresTheFirstTexts)
{
    Check("RBtnForeign");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    // A refused reverse leaves a message in TxtMsgAntiTax. Unlike the old page, this reset clears
    // it.
    Set("TxtTax", "abc");
    Click("BtnAntiTax");
    Click("BtnReset");
    for (const char* name : {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtDeduct", "TxtGolds"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtIncome"), "");
    EXPECT_EQ(Text("TxtTax"), "");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "");
    EXPECT_EQ(Text("TxtMsgAntiTax"), "");
    EXPECT_TRUE(Checked("RBtnChina"));
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "");
}

TEST_F(SalaryPage, ShowingHelpAndSupportLinks)
{
    // Before any run the income message holds three spaces.
    EXPECT_EQ(Text("TxtMsgIncome"), "   ");
    ExpectSkeleton("   工资、薪金所得(月薪)", "TxtIncome", Law2011Note);
    Click("BtnHelp");
    // The help button's page is read from the record of opened documents.
    EXPECT_EQ(Driver.Recorded().Opened.last(), "003.htm");
}

} // namespace
