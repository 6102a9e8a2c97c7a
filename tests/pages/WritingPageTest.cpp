// The author's remuneration page as the user drives it.
#include <QWidget>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Opens the page again before every test, so no typed text, result or message carries over from
// one test to the next.
class WritingPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmWriting"); }
};

// One forward calculation: the income typed, the text the income field shows after it, and the
// text each result control must show.
struct WritingFlow
{
    const char* Name;
    // Shown is the typed text rounded to cents and written back, as " 1000 " becoming "1000.00"
    // and "1.005" becoming "1.01"; TxtIncome2 repeats the same text.
    const char *Income, *Shown, *Fee, *Taxable, *Rate, *Tax, *AfterTax;
};

class WritingPageCalc : public WritingPage, public ::testing::WithParamInterface<WritingFlow>
{
};

// After the calculation the focus stays on the income field with its rewritten text selected, so
// the next amount typed replaces it.
TEST_P(WritingPageCalc, ShowsEveryResult)
{
    const WritingFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Shown);
    EXPECT_EQ(Text("TxtIncome2"), c.Shown);
    EXPECT_EQ(Text("TxtDeductFee"), c.Fee);
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), c.Shown);
}

// Up to 4000 the fee is 800: 1000 leaves 200, and 200 × 14% = 28. Above 4000 it is a fifth: 100000
// leaves 80000, and 80000 × 14% = 11200. At 4000.01 a fifth is 800.002, which still shows 800.00.
// The rate reads "0.00%" only when nothing is taxable, and 14% otherwise. At 800.01 the 0.01 taxed
// gives 0.0014, which shows 0.00.
INSTANTIATE_TEST_SUITE_P(
    Flows, WritingPageCalc,
    ::testing::Values(
        // Up to the fixed fee nothing is taxed and the rate shows with decimals.
        WritingFlow{"FixedFeeIsNotTaxed", "800", "800.00", "0.00", "0.00", "0.00%", "0.00", "800.00"},
        WritingFlow{"HalfCentRoundsUp", "1.005", "1.01", "0.00", "0.00", "0.00%", "0.00", "1.01"},
        WritingFlow{"CentAboveFixedFee", "800.01", "800.01", "800.00", "0.01", "14%", "0.00", "800.01"},
        WritingFlow{"FixedFee", " 1000 ", "1000.00", "800.00", "200.00", "14%", "28.00", "972.00"},
        WritingFlow{"CentBelowThreshold", "3999.99", "3999.99", "800.00", "3199.99", "14%", "448.00", "3551.99"},
        WritingFlow{"ThresholdKeepsFixedFee", "4000", "4000.00", "800.00", "3200.00", "14%", "448.00", "3552.00"},
        WritingFlow{"CentAboveThreshold", "4000.01", "4000.01", "800.00", "3200.01", "14%", "448.00", "3552.01"},
        WritingFlow{"RatioFee", "100000", "100000.00", "20000.00", "80000.00", "14%", "11200.00", "88800.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Amounts every field refuses. " " counts as empty. "." and "0.004" both come to 0.00, so they
// fail the greater-than-0 check and not the validity check.
struct StopCase
{
    const char *Name, *Text, *Message;
};

const StopCase AmountStops[] = {{"Empty", " ", "数据为空，请重新输入。"},
                                {"PastedLetters", "1,5", "数据无效，请重新输入。"},
                                {"LoneDotIsZero", ".", "数据应大于0，请重新输入。"},
                                {"RoundsToZero", "0.004", "数据应大于0，请重新输入。"}};

// Each of the three fields with its own message label and action.
struct FieldCase
{
    const char *Name, *Field, *Label, *Button;
};

// Each amount field, the label that carries its message, and the button that acts on it.
const FieldCase Fields[] = {{"Income", "TxtIncome", "TxtMsgIncome", "BtnCalc"},
                            {"Tax", "TxtTax", "TxtMsgTax", "BtnAntiTax"},
                            {"AfterTax", "TxtIncomeAfterTax", "TxtMsgIncomeAfterTax", "BtnAntiIncomeAfterTax"}};

// Combine gives 3 × 4 = 12 cases, named field then stop, as "TaxRoundsToZero".
class WritingPageStop : public WritingPage, public ::testing::WithParamInterface<std::tuple<FieldCase, StopCase>>
{
};

// A fault shows its message beside its field only, focuses and selects the field, and leaves the
// income and every result as they were.
TEST_P(WritingPageStop, MessageFocusAndSelection)
{
    // Pairs one field with one refused amount, so each case checks a single fault.
    const auto& [field, stop] = GetParam();
    // A forward calculation of 10000 fills the results. The "x" sent to the reverse tax then puts
    // a message on TxtMsgTax, which the fault that follows must clear unless it falls on that same
    // label.
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtTax", "x");
    Click("BtnAntiTax");
    // Puts back the text the calculation left, so the income can be compared after the fault.
    Set("TxtIncome", "10000.00");
    Set(field.Field, stop.Text);
    Click(field.Button);
    // Only the faulty field's label carries a message; the earlier tax message is gone from the
    // others.
    for (const char* label : {"TxtMsgIncome", "TxtMsgTax", "TxtMsgIncomeAfterTax"})
        EXPECT_EQ(Text(label), label == std::string(field.Label) ? stop.Message : "") << label;
    EXPECT_EQ(Focus(), field.Field);
    EXPECT_EQ(Selection(), stop.Text);
    // The results of the 10000 calculation stay in place, with a fee of a fifth: 2000.
    EXPECT_EQ(Text("TxtIncome2"), "10000.00");
    EXPECT_EQ(Text("TxtDeductFee"), "2000.00");
    // A fault in the income field leaves the faulty text in it, so the income is checked only when
    // the fault is elsewhere.
    if (field.Field != std::string("TxtIncome")) {
        EXPECT_EQ(Text("TxtIncome"), "10000.00");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, WritingPageStop,
                         ::testing::Combine(::testing::ValuesIn(Fields), ::testing::ValuesIn(AmountStops)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).Name) + std::get<1>(p.param).Name;
                         });

// No income has this tax or leaves this much: the income found would overflow.
TEST_F(WritingPage, ReverseWithNoFiniteIncome)
{
    // Above 4000 the tax is income × 80% × 14% = 0.112 × income. A tax of 1e308 would need about
    // 8.9e308 of income, past the largest double (about 1.8e308).
    Set("TxtTax", "1e308");
    Click("BtnAntiTax");
    EXPECT_EQ(Text("TxtMsgTax"), "数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "TxtTax");
    EXPECT_EQ(Selection(), "1e308");
    EXPECT_EQ(Text("TxtIncome"), "");
    // Income after tax is 0.888 × income, so 1.6e308 would need about 1.80e308 of income, just
    // past the largest double. The earlier tax message is cleared.
    Set("TxtIncomeAfterTax", "1.6e308");
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtMsgIncomeAfterTax"), "数据无效，请重新输入。");
    EXPECT_EQ(Text("TxtMsgTax"), "");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "");
}

// One reverse calculation: the field typed into, the button run, the amount typed, and the
// expected income, tax and after-tax texts.
struct ReverseFlow
{
    const char *Name, *Field, *Button, *Typed, *Income, *Tax, *AfterTax;
};

class WritingPageReverse : public WritingPage, public ::testing::WithParamInterface<ReverseFlow>
{
};

// The income found goes into the income field, the forward calculation shows the typed amount
// again, and the field typed into keeps the focus.
TEST_P(WritingPageReverse, IncomeFoundAndAmountShownAgain)
{
    const ReverseFlow& c = GetParam();
    Set(c.Field, c.Typed);
    Click(c.Button);
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("TxtIncome2"), c.Income);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), Text(c.Field));
}

// 448.01 of tax needs 4000.09: a fifth is 800.018, which leaves 3200.072, and × 14% = 448.01.
// 50000 after tax needs 50000 / 0.888 = 56306.306, shown as 56306.31, with 6306.31 of tax. 0.01 of
// tax needs 800.07, since 0.07 × 14% = 0.0098 shows 0.01. 3552.01 after tax gives back 4000.01.
INSTANTIATE_TEST_SUITE_P(
    Branches, WritingPageReverse,
    ::testing::Values(ReverseFlow{"SmallestTax", "TxtTax", "BtnAntiTax", "0.01", "800.07", "0.01", "800.06"},
                      ReverseFlow{"TaxFixedFee", "TxtTax", "BtnAntiTax", "28", "1000.00", "28.00", "972.00"},
                      ReverseFlow{"TaxSwitch", "TxtTax", "BtnAntiTax", "448", "4000.00", "448.00", "3552.00"},
                      ReverseFlow{"TaxCentAboveSwitch", "TxtTax", "BtnAntiTax", "448.01", "4000.09", "448.01",
                                  "3552.08"},
                      ReverseFlow{"TaxRatioFee", "TxtTax", "BtnAntiTax", "1120", "10000.00", "1120.00", "8880.00"},
                      ReverseFlow{"AfterTaxNotTaxed", "TxtIncomeAfterTax", "BtnAntiIncomeAfterTax", "800", "800.00",
                                  "0.00", "800.00"},
                      ReverseFlow{"AfterTaxFixedFee", "TxtIncomeAfterTax", "BtnAntiIncomeAfterTax", "972", "1000.00",
                                  "28.00", "972.00"},
                      ReverseFlow{"AfterTaxSwitch", "TxtIncomeAfterTax", "BtnAntiIncomeAfterTax", "3552", "4000.00",
                                  "448.00", "3552.00"},
                      ReverseFlow{"AfterTaxCentAboveSwitch", "TxtIncomeAfterTax", "BtnAntiIncomeAfterTax", "3552.01",
                                  "4000.01", "448.00", "3552.01"},
                      ReverseFlow{"AfterTaxRatioFee", "TxtIncomeAfterTax", "BtnAntiIncomeAfterTax", "50000", "56306.31",
                                  "6306.31", "50000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Below the 800 fee the income found equals the amount typed, and the rate and fee keep their zero
// texts.
TEST_F(WritingPage, AfterTaxNotTaxedShowsNoTax)
{
    Set("TxtIncomeAfterTax", "500");
    Click("BtnAntiIncomeAfterTax");
    EXPECT_EQ(Text("TxtIncome"), "500.00");
    EXPECT_EQ(Text("TxtRate"), "0.00%");
    EXPECT_EQ(Text("TxtDeductFee"), "0.00");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
}

// A newline typed runs the button of the field it is typed into: 10000 gives a tax of 1120, 28 of
// tax gives 1000, and 8880 after tax gives 10000. Each field is emptied first, so the keys typed
// make up its whole text.
TEST_F(WritingPage, EnterRunsTheFieldsAction)
{
    Type("TxtIncome", "10000\n");
    EXPECT_EQ(Text("TxtTax"), "1120.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    Set("TxtTax", "");
    Type("TxtTax", "28\n");
    EXPECT_EQ(Text("TxtIncome"), "1000.00");
    EXPECT_EQ(Focus(), "TxtTax");
    Set("TxtIncomeAfterTax", "");
    Type("TxtIncomeAfterTax", "8880\n");
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
}

// The filter keeps digits and the first dot only: "12.3.4ab-c" becomes "12.34". The income field
// is cut to 10 characters, but the tax field takes all 12.
TEST_F(WritingPage, KeyFilterOnEveryAmountField)
{
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax"}) {
        Type(name, "12.3.4ab-c");
        EXPECT_EQ(Text(name), "12.34") << name;
    }
    Set("TxtIncome", "123456789012");
    EXPECT_EQ(Text("TxtIncome"), "1234567890");
    Set("TxtTax", "123456789012");
    EXPECT_EQ(Text("TxtTax"), "123456789012");
}

// Unlike its first showing, a reset leaves the rate with decimals.
TEST_F(WritingPage, ResetShowsTheRateWithDecimals)
{
    // On first showing the rate reads "0%". After a calculation and a refused after-tax amount, a
    // reset shows "0.00%" and clears the fields and the message.
    EXPECT_EQ(Text("TxtRate"), "0%");
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncomeAfterTax", "abc");
    Click("BtnAntiIncomeAfterTax");
    Click("BtnReset");
    for (const char* name : {"TxtIncome2", "TxtTaxableIncome", "TxtDeductFee"}) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0.00%");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncomeAfterTax"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "");
}

TEST_F(WritingPage, ShowingHelpAndSupportLinks)
{
    // Message labels start as three blanks. Help opens 006.htm.
    EXPECT_EQ(Text("TxtMsgTax"), "   ");
    EXPECT_EQ(Text("StaticText20"), "收入金额：  ");
    ExpectSkeleton("   稿酬所得", "TxtIncome", Law2011Note);
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "006.htm");
}

TEST_F(WritingPage, KeyboardOrder)
{
    // Walks the focus chain from the income field until it comes back round, listing only the
    // widgets that take Tab focus. The two reverse fields come after Calc and Reset, and their
    // buttons follow them.
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtIncome");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtIncome");
    EXPECT_EQ(order, (QStringList{"TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "TxtIncomeAfterTax", "BtnAntiTax",
                                  "BtnAntiIncomeAfterTax", "BtnHelp", "chbShowSteps", "TxtSteps"}));
}

} // namespace
