// The severance compensation page as the user drives it.
#include <QComboBox>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Each test starts on a freshly opened page. Fill sets the three edits with Set rather than Type,
// so text the key filter would drop, such as spaces, still reaches the calculation.
class MakeUpPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmMakeUp"); }

    void Fill(const char* income, const char* average, const char* golds)
    {
        Set("TxtIncome", income);
        Set("TxtAverage", average);
        Set("TxtGolds", golds);
    }
};

// One calculation. Years is the count picked in the list, 1 to 12. Tax and AfterTax are the texts
// expected in the two result edits.
struct MakeUpFlow
{
    const char* Name;
    const char *Income, *Average, *Golds;
    int Years;
    const char *Tax, *AfterTax;
};

class MakeUpPageCalc : public MakeUpPage, public ::testing::WithParamInterface<MakeUpFlow>
{
};

// FiveYears traced: 200000 less three averages of 40000 leaves 80000. 80000 / 5 = 16000, less 500
// and 3500, is 12000, taxed at 25% less 1005 = 1995, times 5 = 9975.00.
// MonthlyCentIntoSecondBracket gives 45.001 a year and 540.01 in all, so the per-year tax is not
// cut to cents before multiplying by 12.
TEST_P(MakeUpPageCalc, ShowsTaxAndAfterTax)
{
    const MakeUpFlow& c = GetParam();
    Fill(c.Income, c.Average, c.Golds);
    // The item index is one less than the years, since item 0 reads "1".
    Select("CmbYears", c.Years - 1);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    // After a good calculation, the income edit takes focus with its whole text selected.
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), Text("TxtIncome"));
}

// Each year's share of the excess is taxed as a month's wage under the 2011 table, 3500 off.
INSTANTIATE_TEST_SUITE_P(
    Flows, MakeUpPageCalc,
    ::testing::Values(MakeUpFlow{"BelowThreeAverages", "100000", "40000", "500", 1, "0.00", "100000.00"},
                      MakeUpFlow{"ExactlyThreeAverages", "120000", "40000", "500", 1, "0.00", "120000.00"},
                      MakeUpFlow{"ContributionsCoverTheExcess", "130000", "40000", "3000", 12, "0.00", "130000.00"},
                      MakeUpFlow{"FiveYears", "200000", "40000", "500", 5, "9975.00", "190025.00"},
                      MakeUpFlow{"OneYear", "150000", "40000", "100", 1, "5595.00", "144405.00"},
                      MakeUpFlow{"TwelveYears", "600000", "50000", "1000", 12, "86940.00", "513060.00"},
                      MakeUpFlow{"CentOfExcessEatenByContributions", "120000.01", "40000", "0.01", 1, "0.00",
                                 "120000.01"},
                      // A monthly amount of 5000 is taxed as a month's wage, 1500 of it at 3%: 12 x 45.
                      MakeUpFlow{"MonthlyAtTopOfFirstBracket", "91200", "10000", "100", 12, "540.00", "90660.00"},
                      MakeUpFlow{"MonthlyCentIntoSecondBracket", "91200.12", "10000", "100", 12, "540.01", "90660.11"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Spaces around a number are accepted, and each input is written back with two decimals. On this
// input 500.005 comes back as 500.01, the half cent rounded up.
TEST_F(MakeUpPage, InputsAreWrittenBackRounded)
{
    Fill(" 200000 ", "40000.004", "500.005");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "200000.00");
    EXPECT_EQ(Text("TxtAverage"), "40000.00");
    EXPECT_EQ(Text("TxtGolds"), "500.01");
}

// One refused input. Field is the edit expected to take focus, and Label is the message label
// expected to show Message.
struct StopCase
{
    const char* Name;
    const char *Income, *Average, *Golds;
    const char *Field, *Label, *Message;
};

class MakeUpPageStop : public MakeUpPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message and focuses the field without selecting it; earlier results stay.
TEST_P(MakeUpPageStop, MessageAndFocusWithoutSelection)
{
    const StopCase& c = GetParam();
    // A good five-year calculation comes first, so TxtTax holds 9975.00 and the test can show a
    // refused calculation leaves it.
    Fill("200000", "40000", "500");
    Select("CmbYears", 4);
    Click("BtnCalc");
    Fill(c.Income, c.Average, c.Golds);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.Label), c.Message);
    // Only the faulty field's label shows text; the other two stay empty.
    for (const char* label : {"TxtMsgIncome", "TxtMsgAverage", "TxtMsgGolds"})
        if (std::string(label) != c.Label) {
            EXPECT_EQ(Text(label), "") << label;
        }
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(Text("TxtTax"), "9975.00");
}

// A lone "." reads as 0, so it gets the not-above-0 message rather than the invalid one. Each case
// breaks one field only.
INSTANTIATE_TEST_SUITE_P(
    Faults, MakeUpPageStop,
    ::testing::Values(
        StopCase{"EmptyIncome", "", "40000", "500", "TxtIncome", "TxtMsgIncome", "数据为空，请重新输入。"},
        StopCase{"IncomeLetters", "abc", "40000", "500", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"},
        StopCase{"IncomeZero", "0", "40000", "500", "TxtIncome", "TxtMsgIncome", "数据应大于0，请重新输入。"},
        StopCase{"EmptyAverage", "200000", "", "500", "TxtAverage", "TxtMsgAverage", "数据为空，请重新输入。"},
        StopCase{"AverageLoneDot", "200000", ".", "500", "TxtAverage", "TxtMsgAverage", "数据应大于0，请重新输入。"},
        StopCase{"AverageInvalid", "200000", "4e", "500", "TxtAverage", "TxtMsgAverage", "数据无效，请重新输入。"},
        // Unlike the other pages the contributions are required and above 0.
        StopCase{"EmptyGolds", "200000", "40000", "", "TxtGolds", "TxtMsgGolds", "数据为空，请重新输入。"},
        StopCase{"ZeroGolds", "200000", "40000", "0", "TxtGolds", "TxtMsgGolds", "数据应大于0，请重新输入。"},
        StopCase{"GoldsInvalid", "200000", "40000", "1..2", "TxtGolds", "TxtMsgGolds", "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// All twelve counts fit the drop-down without scrolling, and the page opens on 1 year.
TEST_F(MakeUpPage, YearsListHoldsOneToTwelve)
{
    const auto* years = Driver.Root()->findChild<QComboBox*>("CmbYears");
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->count(), 12);
    EXPECT_EQ(years->itemText(0).toStdString(), "1");
    EXPECT_EQ(years->itemText(11).toStdString(), "12");
    EXPECT_EQ(years->maxVisibleItems(), 12);
    EXPECT_EQ(Text("CmbYears"), "1");
}

// Hiding and showing the page puts the list back on its first item and the focus on the income
// edit.
TEST_F(MakeUpPage, YearsGoBackToOneWhenShownAgain)
{
    Select("CmbYears", 11);
    Set("TxtAverage", "40000");
    Driver.Root()->hide();
    Driver.Root()->show();
    EXPECT_EQ(Text("CmbYears"), "1");
    EXPECT_EQ(Focus(), "TxtIncome");
    // Only the list goes back; the edits keep their text.
    EXPECT_EQ(Text("TxtAverage"), "40000");
}

// The blank contributions make the second calculation fail, so a message label holds text before
// the reset. The reset empties every edit, result and message, with no 0.00 placeholders, and sets
// the years back to 1.
TEST_F(MakeUpPage, ResetRestoresTheFirstTexts)
{
    Fill("200000", "40000", "500");
    Select("CmbYears", 4);
    Click("BtnCalc");
    Set("TxtGolds", "");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtAverage", "TxtGolds", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncome",
                             "TxtMsgAverage", "TxtMsgGolds"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Text("CmbYears"), "1");
    EXPECT_EQ(Focus(), "TxtIncome");
}

// Enter in an input edit calculates, while Enter in a result edit does nothing.
TEST_F(MakeUpPage, EnterCalculatesFromTheInputsOnly)
{
    Fill("200000", "40000", "500");
    Select("CmbYears", 4);
    Type("TxtAverage", "\n");
    EXPECT_EQ(Text("TxtTax"), "9975.00");
    EXPECT_EQ(Focus(), "TxtIncome");

    Set("TxtIncome", "150000");
    Select("CmbYears", 0);
    // Enter in a result edit is ignored, so the after-tax text is still the five-year one.
    Enter("TxtTax");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "190025.00");
    // Enter here recalculates with 150000 over 1 year: the 30000 excess less 500 and 3500 is
    // 26000, at 25% less 1005 is 5495, leaving 144505.00.
    Enter("TxtGolds");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "144505.00");
}

TEST_F(MakeUpPage, KeyFilterOnInputsAndResults)
{
    // Only digits and the first "." get through; letters and the minus sign are dropped. The
    // result edits take the same filter.
    Type("TxtGolds", "1.2.3a-");
    EXPECT_EQ(Text("TxtGolds"), "1.23");
    Type("TxtIncomeAfterTax", "+8.8.");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "8.8");
}

TEST_F(MakeUpPage, CopyTakesTheEditAsItStands)
{
    // Copying before any calculation still sets the clipboard, to the empty text of the result
    // edit.
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Fill("200000", "40000", "500");
    Select("CmbYears", 4);
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "190025.00");
    // The failed calculation below leaves 9975.00 in the tax edit, and that text is what gets
    // copied.
    Set("TxtGolds", "");
    Click("BtnCalc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "9975.00");
    EXPECT_EQ(Text("TxtMsgGolds"), "数据为空，请重新输入。");
}

TEST_F(MakeUpPage, ShowingAndSupportLinks)
{
    // The skeleton's status text ends with the note for the law a 2011 page applies.
    EXPECT_EQ(Text("StaticText20"), "补偿金额：  ");
    ExpectSkeleton("   经济补偿金所得", "TxtIncome", Law2011Note);
}

} // namespace
