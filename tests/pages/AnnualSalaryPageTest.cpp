// The annual salary page as the user drives it: twelve monthly payments and one year-end bonus.
#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Fixture for every test below: SetUp opens the page fresh each time, and Fill types the four
// inputs top to bottom without clicking, so each test clicks BtnCalc itself.
class AnnualSalaryPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmAnnualSalary"); }

    // Texts go in exactly as given, empty or invalid ones included, because several tests check
    // how the page rewrites or refuses them.
    void Fill(const char* annualSalary, const char* monthIncome, const char* golds, const char* otherAward)
    {
        Set("TxtAnnualSalary", annualSalary);
        Set("TxtMonthIncome", monthIncome);
        Set("TxtGolds", golds);
        Set("TxtOtherAward", otherAward);
    }
};

// One accepted row: the four input texts, then the six result texts expected after BtnCalc,
// compared as exact strings with two decimals.
struct AnnualFlow
{
    const char* Name;
    const char *AnnualSalary, *MonthIncome, *Golds, *OtherAward;
    const char *MonthTax, *MonthAfterTax, *Left, *YearAward, *AwardTax, *AwardAfterTax;
};

class AnnualSalaryPageCalc : public AnnualSalaryPage, public ::testing::WithParamInterface<AnnualFlow>
{
};

// Besides the six figures, a good calculation returns focus to the annual salary edit with its
// whole text selected, so the next entry types over it, and leaves the monthly message blank.
TEST_P(AnnualSalaryPageCalc, ShowsEveryResult)
{
    const AnnualFlow& c = GetParam();
    Fill(c.AnnualSalary, c.MonthIncome, c.Golds, c.OtherAward);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMonthTax"), c.MonthTax);
    EXPECT_EQ(Text("TxtMonthIncomeAfterTax"), c.MonthAfterTax);
    EXPECT_EQ(Text("TxtLeftAnnualSalary"), c.Left);
    EXPECT_EQ(Text("TxtYearAward"), c.YearAward);
    EXPECT_EQ(Text("TxtYearAwardTax"), c.AwardTax);
    EXPECT_EQ(Text("TxtYearAwardIncomeAfterTax"), c.AwardAfterTax);
    EXPECT_EQ(Focus(), "TxtAnnualSalary");
    EXPECT_EQ(Selection(), Text("TxtAnnualSalary"));
    EXPECT_EQ(Text("TxtMsgMonthIncome"), "");
}

// First row traced: the month keeps 6000 − 1000 − 45 = 4955; the year leaves 120000 − 12 × 6000 =
// 48000; adding an other award of 0 gives a bonus of 48000, taxed 4695, leaving 43305. In the
// second row the other award of 5000 lifts the leftover 80000 to a bonus of 85000.
INSTANTIATE_TEST_SUITE_P(
    Flows, AnnualSalaryPageCalc,
    ::testing::Values(AnnualFlow{"SixThousandAMonth", "120000", "6000", "1000", "0", "45.00", "4955.00", "48000.00",
                                 "48000.00", "4695.00", "43305.00"},
                      AnnualFlow{"OtherBonusJoinsTheYearAward", "200000", "10000", "2000", "5000", "345.00", "7655.00",
                                 "80000.00", "85000.00", "16445.00", "68555.00"},
                      AnnualFlow{"AllDrawnMonthly", "36000", "3000", "0", "0", "0.00", "3000.00", "0.00", "0.00",
                                 "0.00", "0.00"},
                      // Nothing drawn monthly: the whole salary is the bonus, less the month's shortfall of 3500.
                      AnnualFlow{"NothingDrawnMonthly", "60000", "0", "0", "0", "0.00", "0.00", "60000.00", "60000.00",
                                 "10745.00", "49255.00"},
                      // An untaxed month keeps its whole amount; the bonus loses the shortfall of 500.
                      AnnualFlow{"UntaxedMonthKeepsContributions", "60000", "4000", "1000", "0", "0.00", "4000.00",
                                 "12000.00", "12000.00", "345.00", "11655.00"},
                      AnnualFlow{"CentsUseUpTheYearExactly", "12000.96", "1000.08", "", "", "0.00", "1000.08", "0.00",
                                 "0.00", "0.00", "0.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The edits before the faulty Golds field are written back rounded to cents (50000.126 to
// 50000.13, 1000.004 to 1000.00); the field after it keeps its raw "5.005", so reading stops at
// the first fault.
TEST_F(AnnualSalaryPage, FieldsReadBeforeAStopKeepTheirRewrittenText)
{
    Fill("50000.126", "1000.004", "x", "5.005");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtAnnualSalary"), "50000.13");
    EXPECT_EQ(Text("TxtMonthIncome"), "1000.00");
    EXPECT_EQ(Text("TxtMsgGolds"), "数据无效，请重新输入。");
    EXPECT_EQ(Text("TxtOtherAward"), "5.005");
}

// Empty optional inputs count as zero and are written back as "0.00"; the blanks around " 50000 "
// are dropped.
TEST_F(AnnualSalaryPage, EmptyOptionalFieldsAreWrittenBackAsZero)
{
    Fill(" 50000 ", "", "", "");
    Click("BtnCalc");
    for (const char* name : {"TxtMonthIncome", "TxtGolds", "TxtOtherAward"}) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtAnnualSalary"), "50000.00");
}

// A bonus whose taxable part lies in a blind zone gets no warning on this page.
TEST_F(AnnualSalaryPage, NoBlindZoneWarning)
{
    // 78001 − 12 × 5000 leaves a bonus of 18001; the tax is shown as 1695.10, and the driver
    // records no boxes.
    Fill("78001", "5000", "0", "0");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYearAward"), "18001.00");
    EXPECT_EQ(Text("TxtYearAwardTax"), "1695.10");
    EXPECT_TRUE(Driver.Recorded().Boxes.empty());
}

// An empty Message means the monthly amount is accepted.
struct TwelveMonthCase
{
    const char* Name;
    const char *AnnualSalary, *MonthIncome, *Message;
};

class AnnualSalaryPageTwelve : public AnnualSalaryPage, public ::testing::WithParamInterface<TwelveMonthCase>
{
};

// Twelve months may use up the year but not more; the message names a twelfth of the year.
TEST_P(AnnualSalaryPageTwelve, MonthlyAmountCheck)
{
    const TwelveMonthCase& c = GetParam();
    // A good first calculation puts known results on the page, so a refused second click can be
    // seen to leave them standing.
    Fill("120000", "6000", "1000", "0");
    Click("BtnCalc");
    Fill(c.AnnualSalary, c.MonthIncome, "0", "0");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgMonthIncome"), c.Message);
    // Only a refusal moves focus to the monthly edit; an accepted row focuses the annual salary
    // edit as usual.
    if (*c.Message) {
        EXPECT_EQ(Focus(), "TxtMonthIncome");
        EXPECT_EQ(Selection(), Text("TxtMonthIncome"));
        EXPECT_EQ(Text("TxtLeftAnnualSalary"), "48000.00");
        EXPECT_EQ(Text("TxtYearAwardTax"), "4695.00");
    } else {
        EXPECT_EQ(Focus(), "TxtAnnualSalary");
    }
}

// 100000 / 12 is 8333.333…, so 8333.33 passes and 8333.34 is refused. For 119999.99 the message
// shows 10000.00, yet 10000 is still refused, because twelve times 10000 is 120000, a cent above
// the year.
INSTANTIATE_TEST_SUITE_P(Months, AnnualSalaryPageTwelve,
                         ::testing::Values(TwelveMonthCase{"CentTooMuch", "100000", "8333.34",
                                                           "每月领取金额最多为8333.33，请重新输入。"},
                                           TwelveMonthCase{"MostAllowed", "100000", "8333.33", ""},
                                           TwelveMonthCase{"YearCentShort", "119999.99", "10000",
                                                           "每月领取金额最多为10000.00，请重新输入。"},
                                           TwelveMonthCase{"YearUsedUp", "120000", "10000", ""}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Field is the edit that must get focus and selection, Label the message label that must show
// Message.
struct StopCase
{
    const char* Name;
    const char *AnnualSalary, *MonthIncome, *Golds, *OtherAward;
    const char *Field, *Label, *Message;
};

class AnnualSalaryPageStop : public AnnualSalaryPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(AnnualSalaryPageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    Fill("120000", "6000", "1000", "0");
    Click("BtnCalc");
    Fill(c.AnnualSalary, c.MonthIncome, c.Golds, c.OtherAward);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.Label), c.Message);
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), Text(c.Field));
    // 45.00 and 4695.00 are the first calculation's results; a refusal leaves them unchanged.
    EXPECT_EQ(Text("TxtMonthTax"), "45.00");
    EXPECT_EQ(Text("TxtYearAwardTax"), "4695.00");
}

// "0.004" rounds to 0.00 and so counts as not above zero, not as invalid. When several fields are
// bad, the message comes from the first one in page order.
INSTANTIATE_TEST_SUITE_P(Faults, AnnualSalaryPageStop,
                         ::testing::Values(StopCase{"EmptyAnnual", "", "0", "0", "0", "TxtAnnualSalary",
                                                    "TxtMsgAnnualSalary", "数据不能为空，请重新输入。"},
                                           StopCase{"AnnualLetters", "abc", "0", "0", "0", "TxtAnnualSalary",
                                                    "TxtMsgAnnualSalary", "数据无效，请重新输入。"},
                                           StopCase{"AnnualZero", "0.004", "0", "0", "0", "TxtAnnualSalary",
                                                    "TxtMsgAnnualSalary", "数据不能小于等于0，请重新输入。"},
                                           StopCase{"MonthNegative", "50000", "-1", "0", "0", "TxtMonthIncome",
                                                    "TxtMsgMonthIncome", "数据不能小于0，请重新输入。"},
                                           StopCase{"GoldsInvalid", "50000", "1000", "1..2", "0", "TxtGolds",
                                                    "TxtMsgGolds", "数据无效，请重新输入。"},
                                           StopCase{"OtherAwardNegative", "50000", "1000", "0", "-5", "TxtOtherAward",
                                                    "TxtMsgOtherAward", "数据不能小于0，请重新输入。"},
                                           // The field checks come before the twelve-month check.
                                           StopCase{"OtherAwardBeforeTwelveMonths", "50000", "9000", "0", "x",
                                                    "TxtOtherAward", "TxtMsgOtherAward", "数据无效，请重新输入。"},
                                           // Read top to bottom: the first bad field speaks.
                                           StopCase{"AllBad", "abc", "-1", "x", "-5", "TxtAnnualSalary",
                                                    "TxtMsgAnnualSalary", "数据无效，请重新输入。"},
                                           StopCase{"MonthAndGoldsBad", "50000", "-1", "x", "0", "TxtMonthIncome",
                                                    "TxtMsgMonthIncome", "数据不能小于0，请重新输入。"},
                                           StopCase{"GoldsAndOtherAwardBad", "50000", "1000", "-1", "x", "TxtGolds",
                                                    "TxtMsgGolds", "数据不能小于0，请重新输入。"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Enter in each of the four inputs calculates and returns focus to the annual salary edit.
// BtnReset before each round clears the last round's results and messages.
TEST_F(AnnualSalaryPage, EnterCalculatesFromEveryInput)
{
    for (const char* name : {"TxtAnnualSalary", "TxtMonthIncome", "TxtGolds", "TxtOtherAward"}) {
        Click("BtnReset");
        Set("TxtAnnualSalary", "120000");
        Set("TxtMonthIncome", "6000");
        Set("TxtGolds", "1000");
        Type(name, "\n");
        EXPECT_EQ(Text("TxtYearAwardTax"), "4695.00") << name;
        EXPECT_EQ(Focus(), "TxtAnnualSalary") << name;
    }
    Click("BtnReset");
    Set("TxtAnnualSalary", "120000");
    // Enter in a result field does not calculate: with only the annual salary set, a calculation
    // would leave 120000.00, but the field keeps its reset text "0.00".
    Enter("TxtYearAwardTax");
    EXPECT_EQ(Text("TxtLeftAnnualSalary"), "0.00");
}

// Inputs keep digits and the first dot only: "1.2.3a-" becomes "1.23". Result fields also drop
// letters, so "9e9" becomes "99".
TEST_F(AnnualSalaryPage, KeyFilterOnInputsAndResults)
{
    Type("TxtOtherAward", "1.2.3a-");
    EXPECT_EQ(Text("TxtOtherAward"), "1.23");
    Type("TxtYearAwardIncomeAfterTax", "9e9");
    EXPECT_EQ(Text("TxtYearAwardIncomeAfterTax"), "99");
}

// The copy buttons blank the messages first, then copy the edit whatever it holds.
TEST_F(AnnualSalaryPage, CopyBlanksMessagesAndTakesTheEditAsItStands)
{
    // 9000 a month is above 8333.33, so the calculation is refused. On a fresh page the tax edit
    // is still empty, which is why the clipboard receives "". The copy also blanks the monthly
    // message left by the refusal.
    Fill("100000", "9000", "0", "0");
    Click("BtnCalc");
    Click("BtnCopyTax");
    EXPECT_EQ(Text("TxtMsgMonthIncome"), "");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");

    Fill("120000", "6000", "1000", "0");
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "43305.00");
    // An empty annual salary puts a message on its label; the copy button blanks it again while
    // copying the income edit.
    Set("TxtAnnualSalary", "");
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Text("TxtMsgAnnualSalary"), "");
}

// Reset after a refused calculation: four result fields return to "0.00", and the inputs, the
// remaining results and all four messages return to empty, whatever the last calculation left.
TEST_F(AnnualSalaryPage, ResetRestoresTheFirstTexts)
{
    Fill("120000", "6000", "1000", "0");
    Click("BtnCalc");
    Set("TxtGolds", "-1");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtMonthTax", "TxtMonthIncomeAfterTax", "TxtLeftAnnualSalary", "TxtYearAward"})
        EXPECT_EQ(Text(name), "0.00") << name;
    for (const char* name :
         {"TxtAnnualSalary", "TxtMonthIncome", "TxtGolds", "TxtOtherAward", "TxtYearAwardTax",
          "TxtYearAwardIncomeAfterTax", "TxtMsgAnnualSalary", "TxtMsgMonthIncome", "TxtMsgGolds", "TxtMsgOtherAward"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Focus(), "TxtAnnualSalary");
}

TEST_F(AnnualSalaryPage, ShowingAndSupportLinks)
{
    // The label is compared exactly, including its two trailing spaces.
    EXPECT_EQ(Text("StaticText20"), "年薪收入：  ");
    ExpectSkeleton("   工资薪金所得(年薪)", "TxtAnnualSalary", Law2011Note);
}

} // namespace
