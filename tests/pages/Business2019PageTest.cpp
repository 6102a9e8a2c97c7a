// The business income page (2019 on) as the user drives it.
#include <QWidget>

#include "PageFixture.h"

namespace {

const char* const HalvingStatus = " 软件不断更新升级中 请及时到官网下载最新版本 当前版本1.9.2  在线客服QQ:800012345"
                                  "  本页个体工商户减半征收政策执行至2027年12月31日";

// Fixture that opens the 2019 business income page for each test and adds helpers built on the
// PageTest driver calls.
class Business2019Page : public PageTest
{
protected:
    // Opening in SetUp gives every test the page as it first appears, so any test that needs
    // results must calculate them itself.
    void SetUp() override { Open("TFrmBusiness2019"); }

    // Looks the control up by object name under the page root. A missing control fails the test,
    // with its name printed, and then counts as disabled rather than being dereferenced.
    bool Enabled(const char* name) const
    {
        const auto* widget = Driver.Root()->findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget && widget->isEnabled();
    }

    // Unticks the named box through the driver's generic action; no text goes with it, hence the
    // empty third element.
    void Uncheck(const char* name) { Driver.Apply({"uncheck", name, {}}); }

    // The first example of the tax bureau's announcement: a halving of 2250.
    void CalcOfficialExample()
    {
        // 80000 is taxed at 10% less 1500, giving 6500. After the 2000 relief the 4500 left is
        // halved, so 2250 is the halving and 2250 the tax.
        Set("TxtIncome", "80000");
        Set("TxtRelief", "2000");
        Click("BtnCalc");
    }

    // Shared by the refused-field cases and the Enter test, where a refused field or the Enter key
    // must leave exactly these results in place.
    void ExpectOfficialExampleResults()
    {
        EXPECT_EQ(Text("TxtTaxBefore"), "6500.00");
        EXPECT_EQ(Text("TxtHalf"), "2250.00");
        EXPECT_EQ(Text("TxtTax"), "2250.00");
        // 77750 is 80000 less the 2250 tax that remains after the relief and the halving.
        EXPECT_EQ(Text("TxtIncomeAfterTax"), "77750.00");
    }
};

TEST_F(Business2019Page, ShowsItselfWithTheHalvingNote)
{
    // On opening, the income edit has focus, the individual business radio is chosen and the
    // deductions edit is disabled and shows 0.00.
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Text("Panel1"), "   经营所得(2019起)");
    EXPECT_EQ(Text("StatusBarMain"), HalvingStatus);
    EXPECT_TRUE(Checked("RBtnIndividual"));
    EXPECT_FALSE(Checked("chbDeductBasic"));
    EXPECT_FALSE(Enabled("TxtDeductions"));
    EXPECT_EQ(Text("TxtDeductions"), "0.00");
    // The icon and the help button are recorded by the driver instead of being opened; the last
    // recorded target is compared.
    Click("ImgQQ");
    EXPECT_EQ(Driver.Recorded().Opened.last().toStdString(), ChatAddress);
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "018.htm");
}

// One calculation row. Other picks RBtnOtherBusiness, and DeductHere ticks chbDeductBasic and
// fills Deductions. The expected result texts follow in the order ShowsEveryResult reads them.
struct BusinessFlow
{
    const char* Name;
    const char* Income;
    bool Other, DeductHere;
    const char *Deductions, *Relief;
    // Expected texts of TxtBasic, TxtDeductions2, TxtTaxableIncome, TxtRate, TxtDeduct,
    // TxtTaxBefore, TxtRelief2, TxtHalf, TxtTax and TxtIncomeAfterTax, in that order.
    const char *Basic, *Deductions2, *Taxable, *Rate, *Deduct, *TaxBefore, *Relief2, *Half, *Tax, *AfterTax;
};

class Business2019PageCalc : public Business2019Page, public ::testing::WithParamInterface<BusinessFlow>
{
};

TEST_P(Business2019PageCalc, ShowsEveryResult)
{
    const BusinessFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    if (c.Other) Check("RBtnOtherBusiness");
    // Deductions are typed only when the box is ticked, because the edit stays disabled otherwise.
    if (c.DeductHere) {
        Check("chbDeductBasic");
        Set("TxtDeductions", c.Deductions);
    }
    // An empty relief text is accepted and counts as nothing, as the first flow's 0.00 in
    // TxtRelief2 shows.
    Set("TxtRelief", c.Relief);
    Click("BtnCalc");
    // TxtIncome2 must repeat whatever the income edit shows after calculating.
    EXPECT_EQ(Text("TxtIncome2"), Text("TxtIncome"));
    EXPECT_EQ(Text("TxtBasic"), c.Basic);
    EXPECT_EQ(Text("TxtDeductions2"), c.Deductions2);
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTaxBefore"), c.TaxBefore);
    EXPECT_EQ(Text("TxtRelief2"), c.Relief2);
    EXPECT_EQ(Text("TxtHalf"), c.Half);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    // A good calculation sends focus back to the income edit with its whole text selected, ready
    // for the next amount.
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), Text("TxtIncome"));
}

// In OtherKindNotHalved, 110000 × 20% − 10500 = 11500 is paid in full. In OfficialExample2,
// 2400000 × 35% − 65500 = 774500. The halving covers only the first 2000000: (634500 − 6000 ×
// 2000000/2400000) / 2 = 314750, which leaves 453750. In DeductedHere, 100000 − 60000 − 20000 =
// 20000 at 5% = 1000, halved to 500. DeductedToNothing floors the taxable amount at 0.00.
// ReliefCappedAtTax uses only 1000 of the 5000 relief, so nothing is left to halve.
INSTANTIATE_TEST_SUITE_P(
    Flows, Business2019PageCalc,
    ::testing::Values(BusinessFlow{"OtherKindNotHalved", "110000", true, false, "", "", "0.00", "0.00", "110000.00",
                                   "20%", "10500.00", "11500.00", "0.00", "0.00", "11500.00", "98500.00"},
                      BusinessFlow{"OfficialExample2", "2400000", false, false, "", "6000", "0.00", "0.00",
                                   "2400000.00", "35%", "65500.00", "774500.00", "6000.00", "314750.00", "453750.00",
                                   "1946250.00"},
                      BusinessFlow{"DeductedHere", "100000", false, true, "20000", "0", "60000.00", "20000.00",
                                   "20000.00", "5%", "0.00", "1000.00", "0.00", "500.00", "500.00", "99500.00"},
                      BusinessFlow{"DeductedToNothing", "50000", false, true, "", "", "60000.00", "0.00", "0.00", "0%",
                                   "0.00", "0.00", "0.00", "0.00", "0.00", "50000.00"},
                      BusinessFlow{"ReliefCappedAtTax", "20000", false, false, "", "5000", "0.00", "0.00", "20000.00",
                                   "5%", "0.00", "1000.00", "1000.00", "0.00", "0.00", "20000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// A negative deduction is refused with focus on its edit. After unticking, the next calculation
// has no basic deduction: 100000 × 20% − 10500 = 9500, halved to 4750.
TEST_F(Business2019Page, CheckBoxEnablesTheDeductions)
{
    Check("chbDeductBasic");
    EXPECT_TRUE(Enabled("TxtDeductions"));
    Set("TxtIncome", "100000");
    Set("TxtDeductions", "-1");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgDeductions"), "数据不能小于0，请重新输入。");
    EXPECT_EQ(Focus(), "TxtDeductions");
    // Unticking disables the edit, puts back 0.00 and blanks its message; the results wait for
    // the next calculation.
    Uncheck("chbDeductBasic");
    EXPECT_FALSE(Enabled("TxtDeductions"));
    EXPECT_EQ(Text("TxtDeductions"), "0.00");
    EXPECT_EQ(Text("TxtMsgDeductions"), "");
    // The result is still 0.00, because the refused calculation produced no results.
    EXPECT_EQ(Text("TxtTaxableIncome"), "0.00");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtBasic"), "0.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), "100000.00");
    EXPECT_EQ(Text("TxtTax"), "4750.00");
}

// One refused entry: the field typed into, its bad text, the label that must carry the message,
// and the message itself.
struct StopCase
{
    const char *Name, *Field, *Text, *MessageLabel, *Message;
};

class Business2019PageStop : public Business2019Page, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(Business2019PageStop, FieldFault)
{
    const StopCase& c = GetParam();
    // Good results come first so the test can show that a refused field leaves them untouched. The
    // box is ticked so the deductions edit can take text.
    CalcOfficialExample();
    Check("chbDeductBasic");
    Set(c.Field, c.Text);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.MessageLabel), c.Message);
    EXPECT_EQ(Focus(), c.Field);
    // The bad text stays as typed and fully selected, so the user can type straight over it.
    EXPECT_EQ(Selection(), c.Text);
    ExpectOfficialExampleResults();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Business2019PageStop,
    ::testing::Values(StopCase{"IncomeEmpty", "TxtIncome", " ", "TxtMsgIncome", "数据为空，请重新输入。"},
                      StopCase{"IncomeLetters", "TxtIncome", "abc", "TxtMsgIncome", "数据无效，请重新输入。"},
                      StopCase{"IncomeLoneDot", "TxtIncome", ".", "TxtMsgIncome", "数据应大于0，请重新输入。"},
                      StopCase{"IncomeRoundsToZero", "TxtIncome", "0.004", "TxtMsgIncome", "数据应大于0，请重新输入。"},
                      StopCase{"DeductionsLetters", "TxtDeductions", "1e", "TxtMsgDeductions",
                               "数据无效，请重新输入。"},
                      StopCase{"ReliefNegative", "TxtRelief", "-0.01", "TxtMsgRelief", "数据不能小于0，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Calculates with a refused relief, then a good one, then a refused one again before resetting, so
// reset must clear both results and a standing message.
TEST_F(Business2019Page, ResetRestoresTheStart)
{
    Set("TxtIncome", "100000");
    Check("RBtnOtherBusiness");
    Check("chbDeductBasic");
    Set("TxtDeductions", "20000");
    Set("TxtRelief", "x");
    Click("BtnCalc");
    Set("TxtRelief", "100");
    Click("BtnCalc");
    Set("TxtRelief", "x");
    Click("BtnCalc");
    Click("BtnReset");
    // Reset empties the texts that are blank on opening, while the other result edits go back to
    // 0.00 and the rate to 0%.
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgRelief"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Text("TxtDeductions"), "0.00");
    EXPECT_EQ(Text("TxtRelief"), "0.00");
    EXPECT_FALSE(Checked("chbDeductBasic"));
    EXPECT_FALSE(Enabled("TxtDeductions"));
    EXPECT_TRUE(Checked("RBtnIndividual"));
    for (const char* name : {"TxtIncome2", "TxtBasic", "TxtDeductions2", "TxtTaxableIncome", "TxtDeduct",
                             "TxtTaxBefore", "TxtRelief2", "TxtHalf"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Focus(), "TxtIncome");
    // Nothing is selected after reset, unlike after a good calculation.
    EXPECT_EQ(Selection(), "");
}

TEST_F(Business2019Page, EnterCopyAndKeys)
{
    Set("TxtIncome", "80000");
    // The four backspaces remove the 0.00 the relief starts with, and Enter in the relief edit
    // then calculates as BtnCalc does.
    Type("TxtRelief", "\b\b\b\b2000\n");
    ExpectOfficialExampleResults();
    EXPECT_EQ(Focus(), "TxtIncome");
    Click("BtnCopyTax");
    // The clipboard the driver records is empty until something is copied, hence the assert before
    // it is dereferenced.
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "2250.00");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "77750.00");
    // The result edits filter keys but have no Enter action.
    Set("TxtTax", "");
    // The second dot and the letter are dropped as typed, giving 1.23. Enter does not recalculate,
    // so TxtHalf keeps 2250.00.
    Type("TxtTax", "1.2.3a\n");
    EXPECT_EQ(Text("TxtTax"), "1.23");
    EXPECT_EQ(Text("TxtHalf"), "2250.00");
    // The income edit keeps at most 12 characters, so the 13th digit is lost.
    Set("TxtIncome", "1234567890123");
    EXPECT_EQ(Text("TxtIncome"), "123456789012");
}

// The deductions edit has its place in the order and is skipped while disabled.
TEST_F(Business2019Page, KeyboardOrder)
{
    // Walks the circular focus chain from the income edit until it comes round again, keeping only
    // widgets whose policy takes Tab focus. That policy stays set while a widget is disabled, so
    // TxtDeductions is listed.
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtIncome");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtIncome");
    EXPECT_EQ(order, (QStringList{"TxtIncome", "RBtnIndividual", "RBtnOtherBusiness", "chbDeductBasic", "TxtDeductions",
                                  "TxtRelief", "BtnCalc", "BtnReset", "TxtTax", "BtnCopyTax", "TxtIncomeAfterTax",
                                  "BtnCopyIncome", "BtnHelp", "chbShowSteps", "TxtSteps", "CmbTaxYear"}));
}

} // namespace
