// The labour remuneration page as the user drives it.
#include <QWidget>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Every test starts on a freshly opened page with nothing calculated.
class LaoWuPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmLaoWu"); }

    // Results a failed action must leave as they were.
    void ExpectResultsOf10000()
    {
        // Worked: income 10000 gives a fee of 20% (2000) and a taxable 8000 at 20% (1600 tax),
        // leaving 8400.
        EXPECT_EQ(Text("TxtIncome"), "10000.00");
        EXPECT_EQ(Text("TxtFeesCharged"), "2000.00");
        EXPECT_EQ(Text("TxtTax"), "1600.00");
        EXPECT_EQ(Text("TxtIncomeAfterTax"), "8400.00");
    }
};

// One forward calculation: the typed income, then the expected text of each result field. Shown is
// the income written back with two decimals.
struct LaoWuFlow
{
    const char* Name;
    const char *Income, *Shown, *Fee, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class LaoWuPageCalc : public LaoWuPage, public ::testing::WithParamInterface<LaoWuFlow>
{
};

TEST_P(LaoWuPageCalc, ShowsEveryResult)
{
    const LaoWuFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Shown);
    // TxtInfome2 repeats the income as written back.
    EXPECT_EQ(Text("TxtInfome2"), c.Shown);
    EXPECT_EQ(Text("TxtFeesCharged"), c.Fee);
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    // Focus returns to the income with its whole text selected, so the next typing replaces it.
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), c.Shown);
}

// The fee is 800 through 4000, where 20% is also 800, and 20% above that. Taxable income is taxed
// at 20% up to 20000, then 30% less 2000 up to 50000, then 40% less 7000. TopOfLevel1: 62500 gives
// a fee of 12500 and 50000 x 30% - 2000 = 13000. SmallestIncome: 0.005 rounds to 0.01.
INSTANTIATE_TEST_SUITE_P(
    Flows, LaoWuPageCalc,
    ::testing::Values(
        // Up to the fixed fee nothing is taxed and the rate shows with decimals.
        LaoWuFlow{"FixedFeeIsNotTaxed", "800", "800.00", "0.00", "0.00", "0.00%", "0.00", "0.00", "800.00"},
        LaoWuFlow{"SmallestIncome", "0.005", "0.01", "0.00", "0.00", "0.00%", "0.00", "0.00", "0.01"},
        LaoWuFlow{"CentAboveFixedFee", "800.01", "800.01", "800.00", "0.01", "20%", "0.00", "0.00", "800.01"},
        LaoWuFlow{"WrittenBackRounded", " 1234.5 ", "1234.50", "800.00", "434.50", "20%", "0.00", "86.90", "1147.60"},
        LaoWuFlow{"CentBelowThreshold", "3999.99", "3999.99", "800.00", "3199.99", "20%", "0.00", "640.00", "3359.99"},
        LaoWuFlow{"Threshold", "4000", "4000.00", "800.00", "3200.00", "20%", "0.00", "640.00", "3360.00"},
        LaoWuFlow{"RatioFee", "10000", "10000.00", "2000.00", "8000.00", "20%", "0.00", "1600.00", "8400.00"},
        LaoWuFlow{"TopOfLevel0", "25000", "25000.00", "5000.00", "20000.00", "20%", "0.00", "4000.00", "21000.00"},
        LaoWuFlow{"CentIntoLevel1", "25000.01", "25000.01", "5000.00", "20000.01", "30%", "2000.00", "4000.00",
                  "21000.01"},
        LaoWuFlow{"TopOfLevel1", "62500", "62500.00", "12500.00", "50000.00", "30%", "2000.00", "13000.00", "49500.00"},
        LaoWuFlow{"Level2", "100000", "100000.00", "20000.00", "80000.00", "40%", "7000.00", "25000.00", "75000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

struct StopCase
{
    const char *Name, *Text, *Message;
};

// Blank text gets the empty message and letters the invalid one. A lone dot, a value rounding to
// 0.00 (0.004) and a negative all get the "greater than 0" message.
const StopCase IncomeStops[] = {{"Empty", "  ", "数据为空，请重新输入。"},
                                {"PastedLetters", "abc", "数据无效，请重新输入。"},
                                {"LoneDotIsZero", ".", "数据应大于0，请重新输入。"},
                                {"RoundsToZero", "0.004", "数据应大于0，请重新输入。"},
                                {"Negative", "-5", "数据应大于0，请重新输入。"}};

class LaoWuPageStop : public LaoWuPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field and leaves the earlier results.
TEST_P(LaoWuPageStop, IncomeFault)
{
    const StopCase& c = GetParam();
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    // A failed reverse calculation leaves a message in the after-tax message field, so the income
    // fault below must be seen to clear it.
    Set("TxtIncomeAfterTax", "x");
    Click("BtnAntiCalc");
    Set("TxtIncome", c.Text);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), c.Message);
    EXPECT_EQ(Text("TxtMsgIncomeAfterTax"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    // The faulty text stays as typed, blanks included, and is selected whole.
    EXPECT_EQ(Selection(), c.Text);
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    EXPECT_EQ(Text("TxtInfome2"), "10000.00");
}

INSTANTIATE_TEST_SUITE_P(Faults, LaoWuPageStop, ::testing::ValuesIn(IncomeStops),
                         [](const auto& p) { return std::string(p.param.Name); });

// One reverse calculation: the typed after-tax amount, then the income found, the rate and tax
// shown, and the after-tax amount written back.
struct ReverseFlow
{
    const char *Name, *AfterTax, *Income, *Rate, *Tax, *Shown;
};

class LaoWuPageReverse : public LaoWuPage, public ::testing::WithParamInterface<ReverseFlow>
{
};

// The income found goes into the income field, and the forward calculation shows the typed
// after-tax amount again.
TEST_P(LaoWuPageReverse, IncomeFoundAndAfterTaxShownAgain)
{
    const ReverseFlow& c = GetParam();
    Set("TxtIncomeAfterTax", c.AfterTax);
    Click("BtnAntiCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("TxtInfome2"), c.Income);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.Shown);
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Selection(), c.Shown);
}

// NotTaxed: up to 800 the income equals the after-tax amount. FixedFee: 900 needs 925, because 925
// - 800 = 125 is taxed 25. Level0: fee and tax at 20% each leave 84% of the income, so 16000.01 /
// 0.84 = 19047.63, with tax 19047.63 x 0.8 x 0.2 = 3047.62.
INSTANTIATE_TEST_SUITE_P(
    Branches, LaoWuPageReverse,
    ::testing::Values(ReverseFlow{"NotTaxed", "799.5", "799.50", "0.00%", "0.00", "799.50"},
                      ReverseFlow{"FixedFeeNotTaxed", "800", "800.00", "0.00%", "0.00", "800.00"},
                      ReverseFlow{"FixedFee", "900", "925.00", "20%", "25.00", "900.00"},
                      ReverseFlow{"Switch", "3360", "4000.00", "20%", "640.00", "3360.00"},
                      ReverseFlow{"CentAboveSwitch", "3360.01", "4000.01", "20%", "640.00", "3360.01"},
                      ReverseFlow{"Level0", "16000.01", "19047.63", "20%", "3047.62", "16000.01"},
                      ReverseFlow{"Level0Again", "20000", "23809.52", "20%", "3809.52", "20000.00"},
                      ReverseFlow{"CentIntoLevel1", "21000.01", "25000.01", "30%", "4000.00", "21000.01"},
                      ReverseFlow{"Level1", "45000", "56578.95", "30%", "11578.95", "45000.00"},
                      ReverseFlow{"CentIntoLevel2", "49500.01", "62500.01", "40%", "13000.00", "49500.01"},
                      ReverseFlow{"Level2", "75000", "100000.00", "40%", "25000.00", "75000.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

const StopCase AfterTaxStops[] = {{"Empty", "", "数据为空，请重新输入。"},
                                  {"PastedLetters", "1..2", "数据无效，请重新输入。"},
                                  {"Zero", "0", "数据应大于0，请重新输入。"},
                                  // No income leaves this much: the income found would overflow.
                                  {"NoFiniteIncome", "1.3e308", "数据无效，请重新输入。"}};

class LaoWuPageReverseStop : public LaoWuPage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault in the after-tax field leaves the income and every result as they were.
TEST_P(LaoWuPageReverseStop, AfterTaxFault)
{
    const StopCase& c = GetParam();
    // The good calculation fills the results. The failed income calculation then puts a message in
    // the income message field, which the after-tax fault must clear.
    Set("TxtIncome", "10000");
    Click("BtnCalc");
    Set("TxtIncome", "abc");
    Click("BtnCalc");
    // The income is restored to the written-back text, so a bad income does not stop the reverse
    // calculation first.
    Set("TxtIncome", "10000.00");
    Set("TxtIncomeAfterTax", c.Text);
    Click("BtnAntiCalc");
    EXPECT_EQ(Text("TxtMsgIncomeAfterTax"), c.Message);
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    EXPECT_EQ(Selection(), c.Text);
    EXPECT_EQ(Text("TxtIncome"), "10000.00");
    EXPECT_EQ(Text("TxtTax"), "1600.00");
    // The faulty after-tax text stays exactly as typed.
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Faults, LaoWuPageReverseStop, ::testing::ValuesIn(AfterTaxStops),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(LaoWuPage, EnterCalculatesForwardsAndBack)
{
    // The trailing newline presses Enter, which runs the forward calculation.
    Type("TxtIncome", "10000\n");
    ExpectResultsOf10000();
    EXPECT_EQ(Focus(), "TxtIncome");
    // The field holds the 8400.00 result, so it is emptied before typing.
    Set("TxtIncomeAfterTax", "");
    Type("TxtIncomeAfterTax", "21000.01\n");
    EXPECT_EQ(Text("TxtIncome"), "25000.01");
    EXPECT_EQ(Focus(), "TxtIncomeAfterTax");
    // The tax field has no Enter action.
    Set("TxtTax", "28");
    Enter("TxtTax");
    // The income is unchanged from the reverse result, and the tax keeps "28" unformatted, so
    // Enter there ran nothing.
    EXPECT_EQ(Text("TxtIncome"), "25000.01");
    EXPECT_EQ(Text("TxtTax"), "28");
}

TEST_F(LaoWuPage, KeyFilterOnEveryAmountField)
{
    // The filter keeps digits and only the first dot, and drops letters and the minus:
    // "12.3.4ab-c" becomes "12.34".
    for (const char* name : {"TxtIncome", "TxtIncomeAfterTax", "TxtTax"}) {
        Type(name, "12.3.4ab-c");
        EXPECT_EQ(Text(name), "12.34") << name;
    }
    // Only the income has a length limit.
    Set("TxtIncome", "123456789012");
    EXPECT_EQ(Text("TxtIncome"), "1234567890");
    Set("TxtIncomeAfterTax", "123456789012");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "123456789012");
}

TEST_F(LaoWuPage, ResetShowsTheRateWithoutDecimals)
{
    // After a calculation with nothing taxed, the rate shows "0.00%".
    Set("TxtIncome", "800");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtRate"), "0.00%");
    // The empty reverse calculation leaves a message in TxtMsgIncomeAfterTax, so Reset must be
    // seen to clear it.
    Set("TxtIncomeAfterTax", "");
    Click("BtnAntiCalc");
    Click("BtnReset");
    for (const char* name : {"TxtDeduct", "TxtInfome2", "TxtFeesCharged", "TxtTaxableIncome"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncomeAfterTax"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "");
}

TEST_F(LaoWuPage, ShowingHelpAndSupportLinks)
{
    // Before any calculation, the message field holds three blanks and the rate shows "0%".
    EXPECT_EQ(Text("TxtMsgIncome"), "   ");
    EXPECT_EQ(Text("TxtRate"), "0%");
    ExpectSkeleton("   劳务报酬所得", "TxtIncome", Law2011Note);
    Click("BtnHelp");
    // Help is checked through the name the driver recorded as opened.
    EXPECT_EQ(Driver.Recorded().Opened.last(), "005.htm");
}

TEST_F(LaoWuPage, KeyboardOrder)
{
    // This walks the focus chain from the income round to itself, keeping only widgets that take
    // Tab focus, so labels drop out.
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtIncome");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtIncome");
    EXPECT_EQ(order, (QStringList{"TxtIncome", "BtnCalc", "BtnReset", "TxtIncomeAfterTax", "BtnAntiCalc", "TxtTax",
                                  "BtnHelp", "chbShowSteps", "TxtSteps"}));
}

} // namespace
