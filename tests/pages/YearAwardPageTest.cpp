// The year-end bonus page as the user drives it, the blind-zone warning included.
#include <QApplication>
#include <QLineEdit>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Fixture for the year-end bonus page. Each test starts from a freshly opened page and reads back
// what the driver recorded.
class YearAwardPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmYearAward"); }

    // Joins every recorded message box as title, "|" and text, so an empty string means no box
    // came up. Two boxes would run together with no separator between them.
    std::string BoxTexts() const
    {
        std::string texts;
        for (const auto& box : Driver.Recorded().Boxes) texts += box.Title.toStdString() + "|" + box.Text.toStdString();
        return texts;
    }
};

// One calculation per row, with every expected result kept as the exact text the page shows. An
// empty Zone means no blind-zone warning is expected.
struct YearAwardFlow
{
    const char* Name;
    const char *YearAward, *Income, *Golds;
    bool IsForeign;
    const char *Taxable, *Average, *Rate, *Deduct, *Tax, *AfterTax, *StartPoint, *Zone;
};

class YearAwardPageCalc : public YearAwardPage, public ::testing::WithParamInterface<YearAwardFlow>
{
};

TEST_P(YearAwardPageCalc, ShowsEveryResult)
{
    const YearAwardFlow& c = GetParam();
    // The radio button is only touched for foreign rows, so every other row runs with the page's
    // default start point of 3500.00.
    Set("TxtYearAward", c.YearAward);
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    if (c.IsForeign) Check("RBtnForeign");
    Click("BtnCalc");
    // TxtYA echoes the bonus exactly as the page rewrote it, for example "24000.00", so it is
    // compared with the input field after the click rather than with the typed text.
    EXPECT_EQ(Text("TxtYA"), Text("TxtYearAward"));
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtAverage"), c.Average);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtSP"), c.StartPoint);
    // The warning's text ends with the zone interval, for example "(18000,19283.33]", so a zone
    // row expects the fixed title and text with the interval appended.
    EXPECT_EQ(BoxTexts(), *c.Zone ? std::string("友情提醒|您的年终奖收入应纳税所得额已经进入盲区") + c.Zone : "");
    // After a successful calculation the cursor returns to the bonus field with its whole text
    // selected, ready for the next amount.
    EXPECT_EQ(Focus(), "TxtYearAward");
    EXPECT_EQ(Selection(), Text("TxtYearAward"));
}

INSTANTIATE_TEST_SUITE_P(
    Flows, YearAwardPageCalc,
    ::testing::Values(YearAwardFlow{"SalaryCoversStartPoint", "24000", "5000", "500", false, "24000.00", "2000.00",
                                    "10%", "105.00", "2295.00", "21705.00", "3500.00", ""},
                      YearAwardFlow{"ShortfallComesOff", "24000", "3000", "0", false, "23500.00", "1958.33", "10%",
                                    "105.00", "2245.00", "21755.00", "3500.00", ""},
                      YearAwardFlow{"AverageAtTopOfFirstBracket", "18000", "5000", "0", false, "18000.00", "1500.00",
                                    "3%", "0.00", "540.00", "17460.00", "3500.00", ""},
                      YearAwardFlow{"CentIntoTheFirstZone", "18001", "5000", "0", false, "18001.00", "1500.08", "10%",
                                    "105.00", "1695.10", "16305.90", "3500.00", "(18000,19283.33]"},
                      YearAwardFlow{"ShortfallEatsTheBonus", "500", "3000", "0", false, "0.00", "0.00", "0%", "0.00",
                                    "0.00", "500.00", "3500.00", ""},
                      YearAwardFlow{"ForeignStartPoint", "1000", "4000", "0", true, "200.00", "16.67", "3%", "0.00",
                                    "6.00", "994.00", "4800.00", ""},
                      YearAwardFlow{"TopBracketInTheLastZone", "1000000", "8000", "1000", false, "1000000.00",
                                    "83333.33", "45%", "13505.00", "436495.00", "563505.00", "3500.00",
                                    "(960000,1120000]"},
                      // Empty salary and contributions count as 0: a resident's bonus loses 3500.
                      YearAwardFlow{"EmptySalaryIsZero", "10000", "", "", false, "6500.00", "541.67", "3%", "0.00",
                                    "195.00", "9805.00", "3500.00", ""},
                      YearAwardFlow{"SalaryAtStartPointKeepsBonusWhole", "12000", "4000", "500", false, "12000.00",
                                    "1000.00", "3%", "0.00", "360.00", "11640.00", "3500.00", ""},
                      YearAwardFlow{"CentShortTakesACent", "12000", "4000", "500.01", false, "11999.99", "1000.00",
                                    "3%", "0.00", "360.00", "11640.00", "3500.00", ""}),
    [](const auto& p) { return std::string(p.param.Name); });

// Besides calculating, the click writes each input back in two-decimal form. A blank salary or
// contribution field becomes "0.00".
TEST_F(YearAwardPage, EmptyFieldsAreWrittenBackAsZero)
{
    // The surrounding spaces are accepted and dropped, giving "1500.00".
    Set("TxtYearAward", " 1500 ");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYearAward"), "1500.00");
    EXPECT_EQ(Text("TxtIncome"), "0.00");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
}

struct ZoneCase
{
    const char* Name;
    const char *YearAward, *Income, *Zone;
};

// Uses the same page fixture, driven by the zone table below. Contributions stay blank, so they
// count as 0.
class YearAwardPageZone : public YearAwardPage, public ::testing::WithParamInterface<ZoneCase>
{
};

// The warning follows the taxable bonus after the shortfall, open below and closed above.
TEST_P(YearAwardPageZone, WarnsInsideAZoneOnly)
{
    const ZoneCase& c = GetParam();
    Set("TxtYearAward", c.YearAward);
    Set("TxtIncome", c.Income);
    Click("BtnCalc");
    EXPECT_EQ(BoxTexts(), *c.Zone ? std::string("友情提醒|您的年终奖收入应纳税所得额已经进入盲区") + c.Zone : "");
}

INSTANTIATE_TEST_SUITE_P(Edges, YearAwardPageZone,
                         ::testing::Values(ZoneCase{"FirstLowerEdge", "18000", "5000", ""},
                                           ZoneCase{"FirstJustInside", "18000.01", "5000", "(18000,19283.33]"},
                                           ZoneCase{"FirstUpperEdge", "19283.33", "5000", "(18000,19283.33]"},
                                           ZoneCase{"FirstJustAbove", "19283.34", "5000", ""},
                                           ZoneCase{"SecondLowerEdge", "54000", "5000", ""},
                                           ZoneCase{"SecondUpperEdge", "60187.50", "5000", "(54000,60187.50]"},
                                           ZoneCase{"SecondJustAbove", "60187.51", "5000", ""},
                                           ZoneCase{"ThirdJustInside", "108000.01", "5000", "(108000,114600]"},
                                           ZoneCase{"ThirdJustAbove", "114600.01", "5000", ""},
                                           ZoneCase{"FourthUpperEdge", "447500", "5000", "(420000,447500]"},
                                           ZoneCase{"FifthUpperEdge", "706538.46", "5000", "(660000,706538.46]"},
                                           ZoneCase{"FifthJustAbove", "706538.47", "5000", ""},
                                           ZoneCase{"LastUpperEdge", "1120000", "5000", "(960000,1120000]"},
                                           ZoneCase{"LastJustAbove", "1120000.01", "5000", ""},
                                           // Typed 18400 would be in the zone; taxable 17900 is not.
                                           ZoneCase{"ShortfallTakesItOut", "18400", "3000", ""},
                                           // Typed 19500 is above the zone; taxable 19000 is inside.
                                           ZoneCase{"ShortfallBringsItIn", "19500", "3000", "(18000,19283.33]"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Sees the page as it stands when the box comes up.
class ProbeDesktop : public TRecordingDesktop
{
public:
    // Must be pointed at the page's tax field before any box is shown, because ShowMessage reads
    // it without a check.
    QLineEdit* Tax = nullptr;
    QString TaxAtBox, FocusAtBox, SelectionAtBox;

    // Captures the tax field's text and the focused edit's name and selection at the moment the
    // box is requested, then records the box as usual. If the focused widget is not a QLineEdit,
    // the focus and selection captures stay empty.
    void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) override
    {
        TaxAtBox = Tax->text();
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            FocusAtBox = edit->objectName();
            SelectionAtBox = edit->selectedText();
        }
        TRecordingDesktop::ShowMessage(title, text, icon);
    }
};

TEST_F(YearAwardPage, WarningComesAfterResultsAndFocus)
{
    ProbeDesktop probe;
    probe.Tax = Driver.Root()->findChild<QLineEdit*>("TxtTax");
    // The test expects the page's box to reach probe, and the size check below depends on that.
    const TDesktopOverride probing(probe);
    Set("TxtYearAward", "18001");
    Set("TxtIncome", "5000");
    Click("BtnCalc");
    // With 18001 against 5000, the taxable bonus is 18001, which lies in (18000,19283.33]. Exactly
    // one warning is expected.
    ASSERT_EQ(probe.Boxes.size(), 1u);
    // The tax, focus and selection are already in place when the box appears. So the page writes
    // its results and moves focus before it warns.
    EXPECT_EQ(probe.TaxAtBox.toStdString(), "1695.10");
    EXPECT_EQ(probe.FocusAtBox.toStdString(), "TxtYearAward");
    EXPECT_EQ(probe.SelectionAtBox.toStdString(), "18001.00");
}

// 12000000/12 = 1000000 stays at 45%, which shows the top bracket has no upper limit. Because
// 12000000 is above the last zone's 1120000, no box appears.
TEST_F(YearAwardPage, ForeignShowsItsStartPointAndTopBracketHasNoCeiling)
{
    Check("RBtnForeign");
    Set("TxtYearAward", "12000000");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtSP"), "4800.00");
    EXPECT_EQ(Text("TxtAverage"), "1000000.00");
    EXPECT_EQ(Text("TxtRate"), "45%");
    EXPECT_EQ(BoxTexts(), "");
}

// One input fault. Field names the edit that should take focus, and Label and Message give the
// label that should show the text.
struct StopCase
{
    const char* Name;
    const char *YearAward, *Income, *Golds;
    const char *Field, *Label, *Message;
};

class YearAwardPageStop : public YearAwardPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(YearAwardPageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    // A valid first calculation puts tax 2295.00 and TxtYA 24000.00 on screen. The faulty second
    // click must leave both untouched.
    Set("TxtYearAward", "24000");
    Set("TxtIncome", "5000");
    Set("TxtGolds", "500");
    Click("BtnCalc");
    Set("TxtYearAward", c.YearAward);
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    Click("BtnCalc");
    EXPECT_EQ(Text(c.Label), c.Message);
    // Only the faulting field's label holds a message. The other two labels must be blank.
    for (const char* label : {"TxtMsgYearAward", "TxtMsgIncome", "TxtMsgGolds"})
        if (std::string(label) != c.Label) {
            EXPECT_EQ(Text(label), "") << label;
        }
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), Text(c.Field));
    EXPECT_EQ(Text("TxtTax"), "2295.00");
    EXPECT_EQ(Text("TxtYA"), "24000.00");
    EXPECT_EQ(BoxTexts(), "");
}

// In RoundsToZero, 0.004 rounds to 0.00 and is rejected as not above zero. A lone "." is read as
// zero in the same way. Negative values are allowed to reach the sign check only for salary and
// contributions.
INSTANTIATE_TEST_SUITE_P(
    Faults, YearAwardPageStop,
    ::testing::Values(
        StopCase{"EmptyBonus", "", "5000", "0", "TxtYearAward", "TxtMsgYearAward", "金额数据不能为空，请重新输入。"},
        StopCase{"PastedLetters", "abc", "5000", "0", "TxtYearAward", "TxtMsgYearAward", "数据无效，请重新输入。"},
        StopCase{"RoundsToZero", "0.004", "5000", "0", "TxtYearAward", "TxtMsgYearAward",
                 "数据不能小于等于0，请重新输入。"},
        StopCase{"LoneDotIsZero", ".", "5000", "0", "TxtYearAward", "TxtMsgYearAward",
                 "数据不能小于等于0，请重新输入。"},
        StopCase{"SalaryInvalid", "18001", "1,5", "0", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"},
        StopCase{"SalaryNegative", "18001", "-1", "0", "TxtIncome", "TxtMsgIncome", "数据不能小于0，请重新输入。"},
        StopCase{"GoldsInvalid", "18001", "5000", "1..2", "TxtGolds", "TxtMsgGolds", "数据无效，请重新输入。"},
        StopCase{"GoldsNegative", "18001", "5000", "-0.01", "TxtGolds", "TxtMsgGolds", "数据不能小于0，请重新输入。"},
        // Read top to bottom: the first bad field speaks, the later ones are not read.
        StopCase{"AllBad", "abc", "-1", "x", "TxtYearAward", "TxtMsgYearAward", "数据无效，请重新输入。"},
        StopCase{"SalaryAndGoldsBad", "18001", "x", "-1", "TxtIncome", "TxtMsgIncome", "数据无效，请重新输入。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Fields are read in order, and each valid one is rewritten before the next is read. The bonus and
// the blank salary therefore show "18001.00" and "0.00" even though contributions fail.
TEST_F(YearAwardPage, FieldsCheckedBeforeAFaultKeepTheirRewrittenText)
{
    Set("TxtYearAward", "18001");
    Set("TxtIncome", "");
    Set("TxtGolds", "x");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYearAward"), "18001.00");
    EXPECT_EQ(Text("TxtIncome"), "0.00");
    EXPECT_EQ(Text("TxtMsgGolds"), "数据无效，请重新输入。");
}

TEST_F(YearAwardPage, EnterCalculatesFromTheInputsOnly)
{
    // Enter is turned into no key before the filter, so the edit itself never sees it.
    int returns = 0;
    for (auto* edit : Driver.Root()->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    // Typing appends to the field through the key filter. The trailing newline in the third call
    // acts as Enter and triggers the calculation.
    Type("TxtYearAward", "24000");
    Type("TxtIncome", "5000");
    Type("TxtGolds", "500\n");
    EXPECT_EQ(Text("TxtTax"), "2295.00");
    EXPECT_EQ(Focus(), "TxtYearAward");

    Set("TxtYearAward", "18000");
    // Enter on a result field does nothing. The tax keeps 2295.00, and the bonus is not rewritten
    // to "18000.00", as a calculation would have done.
    Enter("TxtTax");
    EXPECT_EQ(Text("TxtTax"), "2295.00");
    EXPECT_EQ(Text("TxtYearAward"), "18000");
    EXPECT_EQ(returns, 0);
}

TEST_F(YearAwardPage, KeyFilterOnInputsAndResults)
{
    // Only digits and the first dot pass, so the second dot, the letters and the minus are
    // dropped.
    Type("TxtYearAward", "12.3.4ab-c");
    EXPECT_EQ(Text("TxtYearAward"), "12.34");
    // Result fields filter keys the same way: "7x.5." keeps 7, the dot and 5.
    Type("TxtTax", "7x.5.");
    EXPECT_EQ(Text("TxtTax"), "7.5");
    // Typing appends to "12.34". Only the first five of the nine digits land, leaving ten
    // characters.
    Type("TxtYearAward", "567890123");
    EXPECT_EQ(Text("TxtYearAward"), "12.3456789");
}

TEST_F(YearAwardPage, CopyTakesTheEditAsItStands)
{
    // Copy works even on an empty page, and places an empty string on the clipboard.
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");

    Set("TxtYearAward", "18001");
    Set("TxtIncome", "5000");
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "16305.90");
    // Set bypasses the key filter, and copy takes the field's text unchanged, letters included.
    Set("TxtTax", "12abc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "12abc");

    // Copying leaves a message where it is.
    Set("TxtYearAward", "");
    Click("BtnCalc");
    Click("BtnCopyTax");
    EXPECT_EQ(Text("TxtMsgYearAward"), "金额数据不能为空，请重新输入。");
}

TEST_F(YearAwardPage, ResetRestoresTheFirstTexts)
{
    Check("RBtnForeign");
    Set("TxtYearAward", "24000");
    Set("TxtIncome", "5000");
    Set("TxtGolds", "500");
    Click("BtnCalc");
    // A fault after a result is on screen, so reset must clear both the results and the message
    // labels.
    Set("TxtGolds", "-1");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtYA", "TxtTaxableIncome", "TxtSP", "TxtAverage", "TxtDeduct"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : {"TxtYearAward", "TxtIncome", "TxtGolds", "TxtTax", "TxtIncomeAfterTax", "TxtMsgYearAward",
                             "TxtMsgIncome", "TxtMsgGolds"})
        EXPECT_EQ(Text(name), "") << name;
    // Reset also returns the residence choice to the resident option. Focus goes to the bonus
    // field with nothing selected.
    EXPECT_TRUE(Checked("RBtnChina"));
    EXPECT_EQ(Focus(), "TxtYearAward");
    EXPECT_EQ(Selection(), "");
}

TEST_F(YearAwardPage, ShowingHelpAndSupportLinks)
{
    EXPECT_EQ(Text("StaticText20"), "年终奖金： ");
    // Checks the page title, the field that takes first focus and the note shown under it. The
    // help button must then open "004.htm".
    ExpectSkeleton("   年终奖金所得", "TxtYearAward", Law2011Note);
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "004.htm");
}

} // namespace
