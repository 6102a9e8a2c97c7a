// The current-law labour, author's and royalty page as the user drives it.
#include <QWidget>

#include "PageFixture.h"

namespace {

class Remuneration2019Page : public PageTest
{
protected:
    void SetUp() override { Open("TFrmRemuneration2019"); }

    // The income is checked both in its edit and in TxtIncome2, which must match it.
    void ExpectResults(const char* income, const char* fee, const char* cut, const char* taxable, const char* rate,
                       const char* deduct, const char* tax, const char* afterTax)
    {
        EXPECT_EQ(Text("TxtIncome"), income);
        EXPECT_EQ(Text("TxtIncome2"), income);
        EXPECT_EQ(Text("TxtFee"), fee);
        EXPECT_EQ(Text("TxtAuthorCut"), cut);
        EXPECT_EQ(Text("TxtTaxableIncome"), taxable);
        EXPECT_EQ(Text("TxtRate"), rate);
        EXPECT_EQ(Text("TxtDeduct"), deduct);
        EXPECT_EQ(Text("TxtTax"), tax);
        EXPECT_EQ(Text("TxtIncomeAfterTax"), afterTax);
    }
};

TEST_F(Remuneration2019Page, ShowsItselfWithLabourAndResidentChosen)
{
    EXPECT_TRUE(Checked("RBtnLabour"));
    EXPECT_TRUE(Checked("RBtnResident"));
    // Neither group starts with a second choice checked.
    EXPECT_FALSE(Checked("RBtnAuthor") || Checked("RBtnRoyalty") || Checked("RBtnNonResident"));
    EXPECT_EQ(Text("TxtMsgIncome"), "   ");
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtTax"), "");
    ExpectSkeleton("   劳务报酬、稿酬、特许权使用费(2019起)", "TxtIncome");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "016.htm");
}

// The two groups are independent, and a change of choice takes effect at the next calculation.
TEST_F(Remuneration2019Page, ChoicesSwitchTheTableWithoutNewInput)
{
    // The padded income is trimmed, and the value is written back formatted and selected.
    Set("TxtIncome", " 10000 ");
    Click("BtnCalc");
    // Labour for a resident: the fee is a fifth, 2000, and 8000 × 20% = 1600.00.
    ExpectResults("10000.00", "2000.00", "0.00", "8000.00", "20%", "0.00", "1600.00", "8400.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "10000.00");

    Check("RBtnAuthor");
    // Choosing author changes nothing until the next calculation.
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    Click("BtnCalc");
    // The author cut is 30% of 8000, 2400, so 5600 × 20% = 1120.00.
    ExpectResults("10000.00", "2000.00", "2400.00", "5600.00", "20%", "0.00", "1120.00", "8880.00");

    Check("RBtnNonResident");
    // The taxpayer choice leaves the kind of income as it was.
    EXPECT_TRUE(Checked("RBtnAuthor"));
    Click("BtnCalc");
    // For a non-resident: 5600 × 10% − 210 = 350.00.
    ExpectResults("10000.00", "2000.00", "2400.00", "5600.00", "10%", "210.00", "350.00", "9650.00");

    Check("RBtnRoyalty");
    Click("BtnCalc");
    // Royalty has no cut: 8000 × 10% − 210 = 590.00.
    ExpectResults("10000.00", "2000.00", "0.00", "8000.00", "10%", "210.00", "590.00", "9410.00");

    // A non-resident pays on a small payment, a resident does not.
    Set("TxtIncome", "800");
    Check("RBtnLabour");
    Click("BtnCalc");
    // For a non-resident the fee on 800 is a fifth, 160, and 640 × 3% = 19.20.
    ExpectResults("800.00", "160.00", "0.00", "640.00", "3%", "0.00", "19.20", "780.80");
    Check("RBtnResident");
    Click("BtnCalc");
    // A resident's fee takes the whole 800, so nothing is taxed.
    ExpectResults("800.00", "800.00", "0.00", "0.00", "0%", "0.00", "0.00", "800.00");
}

TEST_F(Remuneration2019Page, LabourLevelsByEnter)
{
    Type("TxtIncome", "25000.01\n");
    // 20000.01 × 30% − 2000 gives 4000.00 after rounding to cents.
    ExpectResults("25000.01", "5000.00", "0.00", "20000.01", "30%", "2000.00", "4000.00", "21000.01");
    Set("TxtIncome", "70000");
    Enter("TxtIncome");
    // 56000 × 40% − 7000 = 15400.00.
    ExpectResults("70000.00", "14000.00", "0.00", "56000.00", "40%", "7000.00", "15400.00", "54600.00");
}

struct StopCase
{
    const char *Name, *Text, *Message;
};

// "Empty" is two blanks, and "." counts as zero.
const StopCase IncomeStops[] = {{"Empty", "  ", "数据为空，请重新输入。"},
                                {"PastedLetters", "abc", "数据无效，请重新输入。"},
                                {"LoneDotIsZero", ".", "数据应大于0，请重新输入。"},
                                {"RoundsToZero", "0.004", "数据应大于0，请重新输入。"}};

class Remuneration2019PageStop : public Remuneration2019Page, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(Remuneration2019PageStop, IncomeFault)
{
    const StopCase& c = GetParam();
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncomeAfterTax", "x");
    // A failing reverse run sets the after-tax message, so the test can see the income fault blank
    // it.
    Click("BtnAntiIncomeAfterTax");
    Set("TxtIncome", c.Text);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), c.Message);
    EXPECT_EQ(Text("TxtMsgIncomeAfterTax"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    // The faulty text stays selected as typed, blanks included.
    EXPECT_EQ(Selection(), c.Text);
    EXPECT_EQ(Text("TxtIncome2"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), "1600.00");
}

INSTANTIATE_TEST_SUITE_P(Faults, Remuneration2019PageStop, ::testing::ValuesIn(IncomeStops),
                         [](const auto& p) { return std::string(p.param.Name); });

// Set puts "1.7e308" in directly; typing it would lose the "e" to the key filter.
const StopCase AfterTaxStops[] = {{"Empty", " ", "税后收入不可以为空，请重新输入。"},
                                  {"PastedLetters", "1..2", "税后收入数据无效，请重新输入。"},
                                  {"Zero", "0.001", "税后收入应大于0，请重新输入。"},
                                  // No payment leaves this much: the payment found would overflow.
                                  {"NoFinitePayment", "1.7e308", "税后收入数据无效，请重新输入。"}};

class Remuneration2019PageReverseStop : public Remuneration2019Page, public ::testing::WithParamInterface<StopCase>
{
};

// A fault in the after-tax field leaves the payment and every result as they were.
TEST_P(Remuneration2019PageReverseStop, AfterTaxFault)
{
    const StopCase& c = GetParam();
    Check("RBtnNonResident");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    // The failed run sets the income message, which the reverse fault must blank.
    Set("TxtIncome", "");
    Click("BtnCalc");
    Set("TxtIncome", "10000.00");
    Set("TxtIncomeAfterTax", c.Text);
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtMsgIncomeAfterTax"), c.Message);
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Selection(), c.Text);
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), "590.00");
    // The faulty after-tax text stays in its field.
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Faults, Remuneration2019PageReverseStop, ::testing::ValuesIn(AfterTaxStops),
                         [](const auto& p) { return std::string(p.param.Name); });

struct ReverseFlow
{
    const char *Name, *Kind, *Taxpayer, *AfterTax, *Income, *Tax, *Shown;
};

class Remuneration2019PageReverse : public Remuneration2019Page, public ::testing::WithParamInterface<ReverseFlow>
{
};

// The payment found goes into the payment field, and the forward calculation shows every result.
TEST_P(Remuneration2019PageReverse, PaymentFoundAndForwardAgain)
{
    const ReverseFlow& c = GetParam();
    // Kind and Taxpayer are the object names of the radio buttons to check.
    Check(c.Kind);
    Check(c.Taxpayer);
    Set("TxtIncomeAfterTax", c.AfterTax);
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("TxtIncome2"), c.Income);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    // Shown is the after-tax amount worked out again from the payment found.
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.Shown);
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Selection(), c.Shown);
}

// Example: 925 − the fixed 800 = 125, and 125 × 20% = 25.00, which leaves 900. For the one-cent
// case, 825.63 − 19.81 = 805.82.
INSTANTIATE_TEST_SUITE_P(
    Segments, Remuneration2019PageReverse,
    ::testing::Values(
        // Up to the fixed fee the amount is copied unchanged.
        ReverseFlow{"ResidentUntaxed", "RBtnLabour", "RBtnResident", "500", "500.00", "0.00", "500.00"},
        ReverseFlow{"ResidentFixedFee", "RBtnLabour", "RBtnResident", "900", "925.00", "25.00", "900.00"},
        ReverseFlow{"ResidentCentIntoLevel1", "RBtnLabour", "RBtnResident", "21000.01", "25000.01", "4000.00",
                    "21000.01"},
        ReverseFlow{"AuthorThreshold", "RBtnAuthor", "RBtnResident", "3552", "4000.00", "448.00", "3552.00"},
        ReverseFlow{"RoyaltyRatioFee", "RBtnRoyalty", "RBtnResident", "8400", "10000.00", "1600.00", "8400.00"},
        ReverseFlow{"NonResidentSmall", "RBtnLabour", "RBtnNonResident", "100", "102.46", "2.46", "100.00"},
        // The one amount that comes back a cent higher.
        ReverseFlow{"NonResidentOneCentOff", "RBtnLabour", "RBtnNonResident", "805.81", "825.63", "19.81", "805.82"},
        ReverseFlow{"NonResidentAuthor", "RBtnAuthor", "RBtnNonResident", "19090", "20000.00", "910.00", "19090.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(Remuneration2019Page, EnterInAfterTaxRunsTheReverse)
{
    Type("TxtIncomeAfterTax", "8400\n");
    // With labour and resident chosen by default, 8400 after tax gives a payment of 10000.00 and a
    // tax of 1600.00.
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    // The tax field has no Enter action.
    Set("TxtTax", "28");
    Enter("TxtTax");
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    // The tax field keeps "28" and the payment is unchanged.
    EXPECT_EQ(Text("TxtTax"), "28");
}

TEST_F(Remuneration2019Page, KeyFilterAndLimits)
{
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax"}) {
        // All three edits filter keys the same way.
        Type(name, "12.3.4ab-c");
        EXPECT_EQ(Text(name), "12.34") << name;
    }
    Set("TxtIncome", "123456789012");
    // The income is capped at 10 characters, while the after-tax field keeps all 12.
    EXPECT_EQ(Text("TxtIncome"), "1234567890");
    Set("TxtIncomeAfterTax", "123456789012");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "123456789012");
    // A payment found beyond the limit is still written in full.
    Set("TxtIncomeAfterTax", "9999999999");
    Click("BtnAntiIncomeAfterTax");
    // The payment found is longer than the income's 10 characters but appears in full, and the
    // after-tax amount is shown formatted.
    EXPECT_EQ(Text("TxtIncome"), "14705872057.35");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "9999999999.00");
}

TEST_F(Remuneration2019Page, CopyTaxTakesTheFieldAsItIs)
{
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Set("TxtIncome", "3000");
    Click("BtnCalc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "440.00");
}

TEST_F(Remuneration2019Page, ResetRestoresLabourAndResident)
{
    Check("RBtnAuthor");
    Check("RBtnNonResident");
    Set("TxtIncome", "20000");
    Click("BtnCalc");
    Set("TxtIncomeAfterTax", "");
    // The empty reverse run sets the after-tax message, so reset must blank it.
    Click("BtnAntiIncomeAfterTax");
    Click("BtnReset");
    for (const char* name : {"TxtIncome2", "TxtFee", "TxtAuthorCut", "TxtTaxableIncome", "TxtDeduct"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncomeAfterTax"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_TRUE(Checked("RBtnLabour"));
    EXPECT_TRUE(Checked("RBtnResident"));
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "");
}

TEST_F(Remuneration2019Page, KeyboardOrder)
{
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("RBtnLabour");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "RBtnLabour");
    EXPECT_EQ(order, (QStringList{"RBtnLabour", "RBtnAuthor", "RBtnRoyalty", "RBtnResident", "RBtnNonResident",
                                  "TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "BtnCopyTax", "TxtIncomeAfterTax",
                                  "BtnAntiIncomeAfterTax", "BtnHelp", "chbShowSteps", "TxtSteps", "CmbTaxYear"}));
}

} // namespace
