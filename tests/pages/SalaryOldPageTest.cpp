// The old-law monthly salary page as the user drives it.
#include <QLineEdit>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Each test gets a fresh TFrmSalaryOld page from SetUp, so no typed text, ticked choice or message
// carries over from another test.
class SalaryOldPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmSalaryOld"); }
};

struct SalaryOldFlow
{
    const char* Name;
    const char *Income, *Golds;
    bool IsForeign;
    // The expected outputs are the exact texts the result fields must show: money with two
    // decimals and the rate as a percent. Income and contributions are typed as they stand, and an
    // empty contributions text is allowed.
    const char *Taxable, *Rate, *Deduct, *Tax, *AfterTax, *StartPoint;
};

class SalaryOldPageCalc : public SalaryOldPage, public ::testing::WithParamInterface<SalaryOldFlow>
{
};

TEST_P(SalaryOldPageCalc, ShowsEveryResult)
{
    const SalaryOldFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    // Only the foreign rows tick RBtnForeign. The others keep the page's default choice, which the
    // reset test shows to be RBtnChina.
    if (c.IsForeign) Check("RBtnForeign");
    Click("BtnCalc");
    // TxtInfome2 and TxtGolds2 repeat the inputs as rewritten after reading. They are therefore
    // compared with the edits, not with the typed strings such as "" or "2500.01".
    EXPECT_EQ(Text("TxtInfome2"), Text("TxtIncome"));
    EXPECT_EQ(Text("TxtGolds2"), Text("TxtGolds"));
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtSP"), c.StartPoint);
    // After a good run, the focus goes back to the income with its whole text selected, ready for
    // the next amount.
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), Text("TxtIncome"));
}

// Where tax is due, the rows follow taxable = income − contributions − start point, tax = taxable
// × rate − deduction, and after-tax = income − contributions − tax. Bracket2: 5000 − 500 − 2000 =
// 2500, 2500 × 15% − 125 = 250, 5000 − 500 − 250 = 4250. CentIntoBracket1: 500.01 × 10% − 25 =
// 25.001, shown as 25.00. Foreign uses the start point 4800: 5200 × 20% − 375 = 665.
INSTANTIATE_TEST_SUITE_P(
    Flows, SalaryOldPageCalc,
    ::testing::Values(
        SalaryOldFlow{"Bracket2", "5000", "500", false, "2500.00", "15%", "125.00", "250.00", "4250.00", "2000.00"},
        SalaryOldFlow{"AtStartPoint", "2000", "0", false, "0.00", "0%", "0.00", "0.00", "2000.00", "2000.00"},
        SalaryOldFlow{"TopOfBracket0", "2500", "", false, "500.00", "5%", "0.00", "25.00", "2475.00", "2000.00"},
        SalaryOldFlow{"CentIntoBracket1", "2500.01", "0", false, "500.01", "10%", "25.00", "25.00", "2475.01",
                      "2000.00"},
        SalaryOldFlow{"Foreign", "10000", "0", true, "5200.00", "20%", "375.00", "665.00", "9335.00", "4800.00"},
        SalaryOldFlow{"TopBracket", "150000", "0", false, "148000.00", "45%", "15375.00", "51225.00", "98775.00",
                      "2000.00"},
        // No tax: the gross income is shown as after-tax income, contributions not taken off.
        SalaryOldFlow{"NoTaxKeepsContributions", "2300", "500", false, "0.00", "0%", "0.00", "0.00", "2300.00",
                      "2000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SalaryOldPage, FieldStoppedAfterTheIncomeLeavesItRewritten)
{
    // The income is read and rewritten before the contributions are refused, so its rounding to
    // 3000.13 shows although the run stops.
    Set("TxtIncome", "3000.126");
    Set("TxtGolds", "-1");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "3000.13");
    EXPECT_EQ(Text("TxtMsgGolds"), "数据不能小于0，请重新输入。");
}

TEST_F(SalaryOldPage, InputsAreWrittenBackRounded)
{
    // The contributions edit starts empty on this page.
    EXPECT_EQ(Text("TxtGolds"), "");
    // Surrounding spaces are trimmed and the typed half cent rounds up, 3000.005 to 3000.01. An
    // untouched empty contributions field is written back as "0.00".
    Set("TxtIncome", " 3000.005 ");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "3000.01");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
}

struct StopCase
{
    const char* Name;
    const char *Income, *Golds;
    const char *Field, *Label, *Message;
};

class SalaryOldPageStop : public SalaryOldPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(SalaryOldPageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    // A good run comes first. 5000 with 500 gives a tax of 250.00, the Bracket2 row, and each
    // fault afterwards must leave that tax on show.
    Set("TxtIncome", "5000");
    Set("TxtGolds", "500");
    Click("BtnCalc");
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.Label), c.Message);
    EXPECT_EQ(Focus(), c.Field);
    // The whole text of the refused field is selected, so typing replaces it.
    EXPECT_EQ(Selection(), Text(c.Field));
    EXPECT_EQ(Text("TxtTax"), "250.00");
}

// Set puts letters and commas past the key filter, so the checks see them. A lone dot reads as
// zero, which gives the above-zero message rather than the invalid one.
INSTANTIATE_TEST_SUITE_P(
    Faults, SalaryOldPageStop,
    ::testing::Values(StopCase{"EmptyIncome", "", "0", "TxtIncome", "TxtMsgIncome", "数据为空，请重新输入。"},
                      StopCase{"PastedLetters", "abc", "0", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"},
                      StopCase{"LoneDotIsZero", ".", "0", "TxtIncome", "TxtMsgIncome", "数据应大于0，请重新输入。"},
                      StopCase{"GoldsInvalid", "5000", "1,5", "TxtGolds", "TxtMsgGolds", "数据无效，请重新输入。"},
                      StopCase{"GoldsNegative", "5000", "-1", "TxtGolds", "TxtMsgGolds", "数据不能小于0，请重新输入。"},
                      // Read top to bottom: the income speaks first.
                      StopCase{"BothBad", "abc", "-1", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Enter calculates from the two inputs, and unlike the other pages it also reaches the edit.
TEST_F(SalaryOldPage, EnterCalculatesAndReachesTheEdit)
{
    int returns = 0;
    // Every line edit on the page counts its returnPressed signals. This shows whether the Enter
    // key still reaches the edit after the page has handled it.
    for (auto* edit : Driver.Root()->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    Type("TxtIncome", "5000");
    // The newline typed into the contributions runs the calculation. 5000 with 500 gives 250.00,
    // the focus returns to the income, and exactly one edit sees Enter.
    Type("TxtGolds", "500\n");
    EXPECT_EQ(Text("TxtTax"), "250.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(returns, 1);

    Set("TxtIncome", "10000");
    // Enter in the tax field does not calculate: the tax stays 250.00 though the income is now
    // 10000. The edit still gets the key, making a second returnPressed.
    Type("TxtTax", "\n");
    EXPECT_EQ(Text("TxtTax"), "250.00");
    EXPECT_EQ(returns, 2);
}

TEST_F(SalaryOldPage, KeyFilterTakesDigitsAndOneDot)
{
    // Typing keeps digits and only the first dot. Letters and the minus sign are dropped, so
    // "12.3.4ab-c" becomes "12.34".
    Type("TxtIncome", "12.3.4ab-c");
    EXPECT_EQ(Text("TxtIncome"), "12.34");
    Type("TxtIncomeAfterTax", "x5.5.");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "5.5");
    // Set bypasses the character filter, yet the ten-character limit still cuts the text to its
    // first ten digits.
    Set("TxtGolds", "123456789012");
    EXPECT_EQ(Text("TxtGolds"), "1234567890");
}

TEST_F(SalaryOldPage, CopyTakesTheEditAsItStands)
{
    // Copying before any run records an empty text. The clipboard record exists even then.
    Click("BtnCopyIncome");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Set("TxtIncome", "5000");
    Click("BtnCalc");
    // Contributions left empty: 5000 − 2000 = 3000, and 3000 × 15% − 125 = 325.
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "325.00");
    // BtnCopyIncome copies the after-tax income, 5000 − 325 = 4675, not the income typed.
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "4675.00");
}

// Reset writes "0元", not the first "0.00", and leaves the messages as they are.
TEST_F(SalaryOldPage, ResetShowsYuanAndKeepsTheMessage)
{
    // Before any run the start point reads "0.00", unlike the "0元" the reset writes.
    EXPECT_EQ(Text("TxtSP"), "0.00");
    Check("RBtnForeign");
    Set("TxtIncome", "10000");
    Set("TxtGolds", "100");
    Click("BtnCalc");
    // A second, refused run leaves the contributions message on screen before the reset.
    Set("TxtGolds", "-1");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtInfome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtDeduct"})
        EXPECT_EQ(Text(name), "0元") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : {"TxtIncome", "TxtGolds", "TxtTax", "TxtIncomeAfterTax"}) EXPECT_EQ(Text(name), "") << name;
    // The reset does not clear this message.
    EXPECT_EQ(Text("TxtMsgGolds"), "数据不能小于0，请重新输入。");
    EXPECT_TRUE(Checked("RBtnChina"));
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(SalaryOldPage, ShowingAndSupportLinks)
{
    EXPECT_EQ(Text("StaticText14"), "纳税类型： ");
    ExpectSkeleton("   工资、薪金所得(月薪旧版)", "TxtIncome", Law2008Note);
}

} // namespace
