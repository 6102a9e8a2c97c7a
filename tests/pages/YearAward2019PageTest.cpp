// The current-law year-end bonus page as the user drives it: separate taxation, the comparison
// with inclusion, the blind-zone advice and its box, and the rule note in the status bar.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "PageFixture.h"

namespace {

// Inputs and MessageLabels run in parallel: index i of each names a field and the label for its
// message. StopCase::Field indexes both.
const char* const Inputs[] = {"TxtYearAward", "TxtAnnualIncome", "TxtAnnualGolds", "TxtAnnualSpecial",
                              "TxtAnnualOther"};
const char* const MessageLabels[] = {"TxtMsgYearAward", "TxtMsgAnnualIncome", "TxtMsgAnnualGolds",
                                     "TxtMsgAnnualSpecial", "TxtMsgAnnualOther"};
// The labels that read "0.00" after a reset and stay so after an overflow. TxtTax and
// TxtIncomeAfterTax are not among them, since they read blank at such times.
const char* const AmountLabels[] = {
    "TxtYA",           "TxtAverage", "TxtDeduct",           "TxtTaxableWithout",   "TxtTaxWithout",
    "TxtTaxableWith",  "TxtTaxWith", "TxtCombinedBonusTax", "TxtCombinedAfterTax", "TxtSeparateTotal",
    "TxtCombinedTotal"};

// Opens the page again before every test, so the recorded boxes and clipboard start from this page
// alone.
class YearAward2019Page : public PageTest
{
protected:
    void SetUp() override { Open("TFrmYearAward2019"); }

    // Sets all five inputs every time, so any left out are made "" rather than keeping earlier
    // text.
    void Fill(const char* yearAward, const char* income = "", const char* golds = "", const char* special = "",
              const char* other = "")
    {
        const char* texts[] = {yearAward, income, golds, special, other};
        for (int i = 0; i < 5; ++i) Set(Inputs[i], texts[i]);
    }

    // Joins title|text of every recorded box with no separator between boxes; it is "" when no box
    // came up, and "友情提醒|advice" for the single advice box.
    std::string BoxTexts() const
    {
        std::string texts;
        for (const auto& box : Driver.Recorded().Boxes) texts += box.Title.toStdString() + "|" + box.Text.toStdString();
        return texts;
    }
};

// One calculation: the five inputs typed and the text expected in every result, conclusion and
// advice control.
struct Flow
{
    const char* Name;
    const char *YearAward, *Income, *Golds, *Special, *Other;
    const char *Average, *Rate, *Deduct, *Tax, *AfterTax;
    const char *TaxableWithout, *TaxWithout, *TaxableWith, *TaxWith, *CombinedBonusTax, *CombinedAfterTax,
        *SeparateTotal, *CombinedTotal;
    const char *Better, *Advice;
};

class YearAward2019PageCalc : public YearAward2019Page, public ::testing::WithParamInterface<Flow>
{
};

// TxtYA repeats the bonus as written back. With wages of 10000 against 60000 and 1000 of
// deductions, nothing is taxable when the bonus is included, so inclusion saves the whole separate
// tax of 32000 × 3% = 960. With the advice empty, no box comes up.
TEST_P(YearAward2019PageCalc, ShowsEveryResult)
{
    const Flow& c = GetParam();
    Fill(c.YearAward, c.Income, c.Golds, c.Special, c.Other);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYA"), Text("TxtYearAward"));
    EXPECT_EQ(Text("TxtAverage"), c.Average);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtTaxableWithout"), c.TaxableWithout);
    EXPECT_EQ(Text("TxtTaxWithout"), c.TaxWithout);
    EXPECT_EQ(Text("TxtTaxableWith"), c.TaxableWith);
    EXPECT_EQ(Text("TxtTaxWith"), c.TaxWith);
    EXPECT_EQ(Text("TxtCombinedBonusTax"), c.CombinedBonusTax);
    EXPECT_EQ(Text("TxtCombinedAfterTax"), c.CombinedAfterTax);
    EXPECT_EQ(Text("TxtSeparateTotal"), c.SeparateTotal);
    EXPECT_EQ(Text("TxtCombinedTotal"), c.CombinedTotal);
    EXPECT_EQ(Text("TxtBetter"), c.Better);
    EXPECT_EQ(Text("TxtBlindZone"), c.Advice);
    EXPECT_EQ(BoxTexts(), *c.Advice ? std::string("友情提醒|") + c.Advice : "");
    EXPECT_EQ(Focus(), "TxtYearAward");
    EXPECT_EQ(Selection(), Text("TxtYearAward"));
}

// 38000 / 12 = 3166.67 falls at 10% less 210, so the tax is 3590 and 34410 is left. Separate
// totals 10080 + 3590 = 13670 against 15880, saving 2210. At 36000 the tax is 1080, leaving 34920,
// which is 510 more. 706538.46 is the top of its zone, so the advice shows a gain of 0.00. One
// cent more leaves the zone with no advice. 36000.01 shows an average of 3000.00 yet takes 10%.
INSTANTIATE_TEST_SUITE_P(
    Flows, YearAward2019PageCalc,
    ::testing::Values(Flow{"PublicBlindZoneExample",
                           "38000",
                           "240000",
                           "54000",
                           "",
                           "",
                           "3166.67",
                           "10%",
                           "210.00",
                           "3590.00",
                           "34410.00",
                           "126000.00",
                           "10080.00",
                           "164000.00",
                           "15880.00",
                           "5800.00",
                           "32200.00",
                           "13670.00",
                           "15880.00",
                           "单独计税更省税，全年少缴2210.00元。",
                           "年终奖处于盲区(36000,38566.67]：发放36000.00元时税后34920.00元，比现在多510.00元。"},
                      Flow{"PublicSeparateWins",
                           "60000",
                           "240000",
                           "54000",
                           "0",
                           "0",
                           "5000.00",
                           "10%",
                           "210.00",
                           "5790.00",
                           "54210.00",
                           "126000.00",
                           "10080.00",
                           "186000.00",
                           "20280.00",
                           "10200.00",
                           "49800.00",
                           "15870.00",
                           "20280.00",
                           "单独计税更省税，全年少缴4410.00元。",
                           ""},
                      Flow{"DeductionsAbsorbTheBonus",
                           "32000",
                           "10000",
                           "1000",
                           "",
                           "",
                           "2666.67",
                           "3%",
                           "0.00",
                           "960.00",
                           "31040.00",
                           "0.00",
                           "0.00",
                           "0.00",
                           "0.00",
                           "0.00",
                           "32000.00",
                           "960.00",
                           "0.00",
                           "并入综合所得更省税，全年少缴960.00元。",
                           ""},
                      Flow{"ExactTie", "24000",    "60000",  "",         "",
                           "",         "2000.00",  "3%",     "0.00",     "720.00",
                           "23280.00", "0.00",     "0.00",   "24000.00", "720.00",
                           "720.00",   "23280.00", "720.00", "720.00",   "两种方式全年税额相同。",
                           ""},
                      Flow{"AllFourDeductions",
                           "50000",
                           "600000",
                           "65772",
                           "54000",
                           "12000",
                           "4166.67",
                           "10%",
                           "210.00",
                           "4790.00",
                           "45210.00",
                           "408228.00",
                           "70137.00",
                           "458228.00",
                           "84548.40",
                           "14411.40",
                           "35588.60",
                           "74927.00",
                           "84548.40",
                           "单独计税更省税，全年少缴9621.40元。",
                           ""},
                      // At the top of a zone the advice still shows, with nothing to gain. A 0
                      // typed is a year to compare with.
                      Flow{"AtFifthUpper",
                           "706538.46",
                           "0",
                           "",
                           "",
                           "",
                           "58878.20",
                           "35%",
                           "7160.00",
                           "240128.46",
                           "466410.00",
                           "0.00",
                           "0.00",
                           "646538.46",
                           "141041.54",
                           "141041.54",
                           "565496.92",
                           "240128.46",
                           "141041.54",
                           "并入综合所得更省税，全年少缴99086.92元。",
                           "年终奖处于盲区(660000,706538.46]：发放660000.00元时税后466410.00元，比现在多0.00元。"},
                      Flow{"CentAboveFifthUpper",
                           "706538.47",
                           "0",
                           "",
                           "",
                           "",
                           "58878.21",
                           "35%",
                           "7160.00",
                           "240128.46",
                           "466410.01",
                           "0.00",
                           "0.00",
                           "646538.47",
                           "141041.54",
                           "141041.54",
                           "565496.93",
                           "240128.46",
                           "141041.54",
                           "并入综合所得更省税，全年少缴99086.92元。",
                           ""},
                      // Nothing to compare: no comparison figures, a conclusion asking for the
                      // year's figures, and the advice as ever.
                      Flow{"CentAboveFirstBound",
                           "36000.01",
                           "",
                           "",
                           "",
                           "",
                           "3000.00",
                           "10%",
                           "210.00",
                           "3390.00",
                           "32610.01",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "填写全年工资薪金等项目后，可比较两种计税方式。",
                           "年终奖处于盲区(36000,38566.67]：发放36000.00元时税后34920.00元，比现在多2309.99元。"}),
    [](const auto& p) { return std::string(p.param.Name); });

// With any one of the four filled, the others left empty are 0 and written back so.
TEST_F(YearAward2019Page, OptionalFieldsAreWrittenBackAsZero)
{
    // The "0" in the last field counts as a year to compare with, and the empty ones are written
    // back as "0.00". The separate tax 1500 × 3% = 45 against 0 when included gives the
    // conclusion.
    Fill(" 1500 ", "", "", "", " 0 ");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYearAward"), "1500.00");
    for (const char* name : {"TxtAnnualIncome", "TxtAnnualGolds", "TxtAnnualSpecial", "TxtAnnualOther"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtCombinedTotal"), "0.00");
    EXPECT_EQ(Text("TxtBetter"), "并入综合所得更省税，全年少缴45.00元。");
}

// The comparison results: blank when there is nothing to compare with, and "0.00" after a reset.
const char* const ComparisonLabels[] = {"TxtTaxableWithout", "TxtTaxWithout",       "TxtTaxableWith",
                                        "TxtTaxWith",        "TxtCombinedBonusTax", "TxtCombinedAfterTax",
                                        "TxtSeparateTotal",  "TxtCombinedTotal"};

// All four comparison fields empty (blanks are empty too): there is no year to compare with. The
// bonus is taxed and the advice given as ever; the comparison labels are empty, the conclusion
// asks for the year's figures, and the fields stay empty, so calculating again gives the same.
TEST_F(YearAward2019Page, NothingToCompareWithAllFourEmpty)
{
    // Fields holding only blanks count as empty. The same calculation runs twice to show the
    // fields are not written back, so the second run also finds nothing to compare with.
    Fill("36001", " ", "", "  ");
    for (int run = 0; run < 2; ++run) {
        Click("BtnCalc");
        // 36001 × 10% − 210 = 3390.10, leaving 32610.90. The advice gain is 34920 − 32610.90 =
        // 2309.10.
        EXPECT_EQ(Text("TxtTax"), "3390.10") << run;
        EXPECT_EQ(Text("TxtIncomeAfterTax"), "32610.90") << run;
        EXPECT_EQ(Text("TxtYA"), "36001.00") << run;
        for (const char* name : ComparisonLabels) EXPECT_EQ(Text(name), "") << name << run;
        EXPECT_EQ(Text("TxtBetter"), "填写全年工资薪金等项目后，可比较两种计税方式。") << run;
        EXPECT_EQ(Text("TxtBlindZone"),
                  "年终奖处于盲区(36000,38566.67]：发放36000.00元时税后34920.00元，比现在多2309.10元。")
            << run;
        for (const char* name : {"TxtAnnualIncome", "TxtAnnualGolds", "TxtAnnualSpecial", "TxtAnnualOther"})
            EXPECT_EQ(Text(name).find_first_not_of(' '), std::string::npos) << name << run;
        EXPECT_EQ(Focus(), "TxtYearAward");
    }
    // Each run brings up its own advice box, so two are recorded. The joined text starts with the
    // first one's title and advice.
    EXPECT_EQ(Driver.Recorded().Boxes.size(), 2u);
    EXPECT_EQ(BoxTexts().find("友情提醒|年终奖处于盲区(36000,38566.67]"), 0u);

    // A 0 typed in any one of them is a year to compare with: the comparison is made again.
    Set("TxtAnnualSpecial", "0");
    // With only the "0" filled, the included total is 0.00 and the separate one is the bonus tax,
    // so inclusion saves 3390.10.
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtCombinedTotal"), "0.00");
    EXPECT_EQ(Text("TxtSeparateTotal"), "3390.10");
    EXPECT_EQ(Text("TxtBetter"), "并入综合所得更省税，全年少缴3390.10元。");

    // Back to nothing: the figures of the comparison before go, and a reset shows "0.00" again.
    for (const char* name : {"TxtAnnualIncome", "TxtAnnualGolds", "TxtAnnualSpecial", "TxtAnnualOther"}) Set(name, "");
    // Emptying all four again blanks the comparison labels instead of keeping the figures just
    // shown.
    Click("BtnCalc");
    for (const char* name : ComparisonLabels) EXPECT_EQ(Text(name), "") << name;
    Click("BtnReset");
    // A reset brings back "0.00" in those labels, unlike a calculation with nothing to compare
    // with.
    for (const char* name : ComparisonLabels) EXPECT_EQ(Text(name), "0.00") << name;
}

// Sees the page as it stands when the box comes up.
class ProbeDesktop : public TRecordingDesktop
{
public:
    // Must be set before a box can come up: ShowMessage looks up TxtTax and TxtBlindZone under it.
    QWidget* Root = nullptr;
    QString TaxAtBox, AdviceAtBox, FocusAtBox, SelectionAtBox;

    // Takes its snapshot first, then passes on to the recording desktop, so the box is still
    // recorded in Boxes and can be counted.
    void ShowMessage(const QString& title, const QString& text, TBoxIcon icon) override
    {
        TaxAtBox = Root->findChild<QLineEdit*>("TxtTax")->text();
        AdviceAtBox = Root->findChild<QLabel*>("TxtBlindZone")->text();
        // Focus and selection are taken only when the focused widget is a line edit; otherwise
        // both keep their previous values.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            FocusAtBox = edit->objectName();
            SelectionAtBox = edit->selectedText();
        }
        TRecordingDesktop::ShowMessage(title, text, icon);
    }
};

TEST_F(YearAward2019Page, WarningComesAfterResultsAndFocus)
{
    ProbeDesktop probe;
    probe.Root = Driver.Root();
    // Boxes are read from the probe in this test, not from Driver.Recorded().
    const TDesktopOverride probing(probe);
    Fill("1000000");
    Click("BtnCalc");
    ASSERT_EQ(probe.Boxes.size(), 1u);
    EXPECT_EQ(probe.Boxes[0].Title.toStdString(), "友情提醒");
    // When the box shows, the tax is already in place, the advice label already holds the box
    // text, and the bonus field has the focus with its text selected.
    EXPECT_EQ(probe.TaxAtBox.toStdString(), "434840.00");
    EXPECT_EQ(probe.AdviceAtBox, probe.Boxes[0].Text);
    EXPECT_EQ(probe.FocusAtBox.toStdString(), "TxtYearAward");
    EXPECT_EQ(probe.SelectionAtBox.toStdString(), "1000000.00");
}

TEST_F(YearAward2019Page, AdviceGoesWithTheNextCalculation)
{
    // 38000 lies in the zone, so one box comes up. 36000 is the open lower end of
    // (36000,38566.67], so the next calculation empties the advice and brings up no second box.
    Fill("38000");
    Click("BtnCalc");
    ASSERT_NE(Text("TxtBlindZone"), "");
    Set("TxtYearAward", "36000");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtBlindZone"), "");
    EXPECT_EQ(Driver.Recorded().Boxes.size(), 1u);
}

struct StopCase
{
    const char* Name;
    int Field; // index into Inputs and MessageLabels
    const char *Text, *Message;
};

class YearAward2019PageStop : public YearAward2019Page, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message alone, focuses and selects the field, keeps the earlier figures and
// drops the earlier conclusion and advice.
TEST_P(YearAward2019PageStop, MessageFocusAndSelection)
{
    // Runs the full calculation for 38000 first, which brings up its one advice box. The fault
    // then keeps the figures 3590.00 and 15880.00, clears the conclusion and the advice, and adds
    // no box.
    const StopCase& c = GetParam();
    Fill("38000", "240000", "54000", "0", "0");
    Click("BtnCalc");
    Set(Inputs[c.Field], c.Text);
    Click("BtnCalc");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(MessageLabels[i]), i == c.Field ? c.Message : "") << MessageLabels[i];
    EXPECT_EQ(Focus(), Inputs[c.Field]);
    EXPECT_EQ(Selection(), Text(Inputs[c.Field]));
    EXPECT_EQ(Text("TxtTax"), "3590.00");
    EXPECT_EQ(Text("TxtCombinedTotal"), "15880.00");
    EXPECT_EQ(Text("TxtBetter"), "");
    EXPECT_EQ(Text("TxtBlindZone"), "");
    EXPECT_EQ(Driver.Recorded().Boxes.size(), 1u);
}

// The bonus must be above 0: "" is empty, and "0.004" and "." both come to zero. The four other
// fields take 0 but refuse anything below it, fractions of a cent included.
INSTANTIATE_TEST_SUITE_P(Faults, YearAward2019PageStop,
                         ::testing::Values(StopCase{"EmptyBonus", 0, "", "数据为空，请重新输入。"},
                                           StopCase{"PastedLetters", 0, "abc", "数据无效，请重新输入。"},
                                           StopCase{"RoundsToZero", 0, "0.004", "数据应大于0，请重新输入。"},
                                           StopCase{"LoneDotIsZero", 0, ".", "数据应大于0，请重新输入。"},
                                           StopCase{"WagesInvalid", 1, "1,5", "数据无效，请重新输入。"},
                                           StopCase{"WagesNegative", 1, "-1", "数据不能小于0，请重新输入。"},
                                           StopCase{"GoldsInvalid", 2, "1..2", "数据无效，请重新输入。"},
                                           StopCase{"GoldsNegative", 2, "-0.01", "数据不能小于0，请重新输入。"},
                                           StopCase{"SpecialInvalid", 3, "x", "数据无效，请重新输入。"},
                                           StopCase{"SpecialNegative", 3, "-5", "数据不能小于0，请重新输入。"},
                                           StopCase{"OtherInvalid", 4, "1e", "数据无效，请重新输入。"},
                                           StopCase{"OtherNegative", 4, "-0.006", "数据不能小于0，请重新输入。"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Fields are checked in order and the first fault stops the check at the golds field. The fields
// before it are written back, so the bonus becomes 38000.00 and the empty wages 0.00. The later
// faults "-1" and "y" get no message, and TxtYA reads 0.00, so no result was shown.
TEST_F(YearAward2019Page, OnlyTheFirstFaultIsReportedAndEarlierFieldsAreRewritten)
{
    Fill("38000", "", "x", "-1", "y");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtYearAward"), "38000.00");
    EXPECT_EQ(Text("TxtAnnualIncome"), "0.00");
    EXPECT_EQ(Text("TxtMsgAnnualGolds"), "数据无效，请重新输入。");
    EXPECT_EQ(Text("TxtMsgAnnualSpecial"), "");
    EXPECT_EQ(Text("TxtMsgAnnualOther"), "");
    EXPECT_EQ(Text("TxtYA"), "0.00");
}

// Sums that overflow are refused rather than shown as blank or 0.00.
TEST_F(YearAward2019Page, OverflowIsRefused)
{
    // 1e308 + 1e308 is past the largest double. The refusal is reported on the bonus field, the
    // amount labels keep "0.00", the tax stays blank and no box comes up.
    Fill("1e308", "1e308");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgYearAward"), "数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "TxtYearAward");
    for (const char* name : AmountLabels) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtTax"), "");
    EXPECT_EQ(BoxTexts(), "");
}

TEST_F(YearAward2019Page, EnterCalculatesFromTheInputsOnly)
{
    // Enter is turned into no key before the filter, so the edit itself never sees it.
    int returns = 0;
    // Counts returnPressed from every line edit on the page; the count must still be 0 at the end.
    for (auto* edit : Driver.Root()->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    // Enter in any of the five inputs calculates: a bonus of 60000 with the others 0 gives 60000 ×
    // 10% − 210 = 5790. The focus then goes to the bonus field, whichever input Enter was pressed
    // in.
    for (const char* input : Inputs) {
        Fill("60000");
        Set("TxtTax", "");
        Set(input, input == Inputs[0] ? "60000" : "0");
        Enter(input);
        EXPECT_EQ(Text("TxtTax"), "5790.00") << input;
        EXPECT_EQ(Focus(), "TxtYearAward") << input;
    }
    // Enter in a result field does nothing: the tax keeps 5790.00 and the bonus stays "24000", not
    // written back as "24000.00".
    Set("TxtYearAward", "24000");
    Enter("TxtTax");
    Enter("TxtIncomeAfterTax");
    EXPECT_EQ(Text("TxtTax"), "5790.00");
    EXPECT_EQ(Text("TxtYearAward"), "24000");
    EXPECT_EQ(returns, 0);
}

TEST_F(YearAward2019Page, KeyFilterAndInputLimit)
{
    // The filter keeps digits and the first dot. TxtAnnualOther is cut to 12 characters. The
    // result field TxtIncomeAfterTax is filtered too: "7x.5." becomes "7.5".
    Type("TxtYearAward", "12.3.4ab-c");
    EXPECT_EQ(Text("TxtYearAward"), "12.34");
    Type("TxtAnnualOther", "1234567890123");
    EXPECT_EQ(Text("TxtAnnualOther"), "123456789012");
    Type("TxtIncomeAfterTax", "7x.5.");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "7.5");
}

TEST_F(YearAward2019Page, CopyTakesTheEditAsItStands)
{
    // Copying the empty tax field still fills the clipboard, with "". Later copies take the text
    // as it stands, even "12abc".
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Fill("38000");
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "34410.00");
    Set("TxtTax", "12abc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "12abc");
}

TEST_F(YearAward2019Page, ResetRestoresTheFirstTexts)
{
    // A reset after a refused amount empties every input, message, conclusion and advice, and puts
    // "0.00" and "0%" back in the labels, with the focus on an empty bonus field.
    Fill("38000", "240000", "54000", "1000", "2000");
    Click("BtnCalc");
    Set("TxtAnnualOther", "-1");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : AmountLabels) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : Inputs) EXPECT_EQ(Text(name), "") << name;
    for (const char* name : MessageLabels) EXPECT_EQ(Text(name), "") << name;
    for (const char* name : {"TxtTax", "TxtIncomeAfterTax", "TxtBetter", "TxtBlindZone"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Focus(), "TxtYearAward");
    EXPECT_EQ(Selection(), "");
}

// The scroll area around the page takes no stop of its own.
TEST_F(YearAward2019Page, KeyboardOrder)
{
    // Walks the focus chain from the bonus field until it comes back round, listing only the
    // widgets that take Tab focus. The year list is the last stop.
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtYearAward");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtYearAward");
    EXPECT_EQ(order, (QStringList{"TxtYearAward", "TxtAnnualIncome", "TxtAnnualGolds", "TxtAnnualSpecial",
                                  "TxtAnnualOther", "BtnCalc", "BtnReset", "TxtTax", "BtnCopyTax", "TxtIncomeAfterTax",
                                  "BtnCopyIncome", "BtnHelp", "chbShowSteps", "TxtSteps", "CmbTaxYear"}));
}

TEST_F(YearAward2019Page, ShowingNoteHelpAndSupportLinks)
{
    // On first showing the bonus field has the focus and every message label holds three blanks.
    // The status bar shows StatusText followed by two spaces and the note.
    EXPECT_EQ(Focus(), "TxtYearAward");
    EXPECT_EQ(Text("Panel1"), "   全年一次性奖金(2019起)");
    EXPECT_EQ(Text("StatusBarMain"), std::string(StatusText) + "  本页全年一次性奖金单独计税政策执行至2027年12月31日");
    for (const char* name : MessageLabels) EXPECT_EQ(Text(name), "   ") << name;
    EXPECT_EQ(Text("TxtBetter"), "");
    EXPECT_EQ(Text("TxtBlindZone"), "");
    // Help opens 015.htm. The feedback link and ImgQQ both open ChatAddress.
    Click("BtnHelp");
    Click("TxtFeedBack");
    Click("ImgQQ");
    EXPECT_EQ(Driver.Recorded().Opened, (QStringList{"015.htm", ChatAddress, ChatAddress}));
}

} // namespace
