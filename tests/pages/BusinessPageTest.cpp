// The individual business and contracted operation pages as the user drives them.
#include <QComboBox>
#include <QWidget>

#include "PageFixture.h"
#include "core/UMessages.h"

namespace {

// Names each parameterized case by its Name field, so test names end in, for example, At15000.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// Fixture that opens the individual business page, TFrmPersonal, afresh for each test.
class PersonalPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmPersonal"); }
};

// Typed is what goes into the income edit. Income is the two-decimal text that the edit,
// TxtIncome2 and TxtTaxableIncome must all show, since this page takes no deduction.
struct PersonalFlow
{
    const char* Name;
    const char *Typed, *Income, *Rate, *Deduct, *Tax, *AfterTax;
};

class PersonalPageCalc : public PersonalPage, public ::testing::WithParamInterface<PersonalFlow>
{
};

// At 15000 the rate is still 5%, giving 750. One cent more moves to 10% less 750, again 750.00.
// 72000 × 30% − 9750 = 11850. 100000.005 rounds to 100000.01 and falls at 35% less 14750, giving
// 20250.00. 9999999999 × 35% − 14750 = 3499985249.65. The tax is rounded to cents, so 0.01 at 5%
// pays 0.00.
TEST_P(PersonalPageCalc, ShowsEveryResult)
{
    const PersonalFlow& c = GetParam();
    Set("TxtIncome", c.Typed);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("TxtIncome2"), c.Income);
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Income);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    // A good calculation rewrites the edit in two decimals and selects all of it.
    EXPECT_EQ(Selection(), c.Income);
}

// The 2011 table: 15000 / 30000 / 60000 / 100000, a bound in the lower level.
INSTANTIATE_TEST_SUITE_P(
    Flows, PersonalPageCalc,
    ::testing::Values(PersonalFlow{"OneCent", "0.01", "0.01", "5%", "0.00", "0.00", "0.01"},
                      PersonalFlow{"At15000", "15000", "15000.00", "5%", "0.00", "750.00", "14250.00"},
                      PersonalFlow{"CentAbove15000", "15000.01", "15000.01", "10%", "750.00", "750.00", "14250.01"},
                      PersonalFlow{"Income72000", " 72000 ", "72000.00", "30%", "9750.00", "11850.00", "60150.00"},
                      PersonalFlow{"CentAbove100000", "100000.005", "100000.01", "35%", "14750.00", "20250.00",
                                   "79750.01"},
                      PersonalFlow{"LargestTypable", "9999999999", "9999999999.00", "35%", "14750.00", "3499985249.65",
                                   "6500014749.35"}),
    CaseName);

// A refused income: the text typed and the message TxtMsgIncome must show.
struct StopCase
{
    const char *Name, *Typed, *Message;
};

class PersonalPageStop : public PersonalPage, public ::testing::WithParamInterface<StopCase>
{
};

// The income keeps its text as typed, selected; the earlier results stay.
TEST_P(PersonalPageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    // A good calculation comes first, so its 11850.00 at 30% can be seen to survive the refused
    // one.
    Set("TxtIncome", "72000");
    Click("BtnCalc");
    Set("TxtIncome", c.Typed);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), c.Message);
    // Unlike after a good calculation, the refused text is left as typed, not reformatted.
    EXPECT_EQ(Text("TxtIncome"), c.Typed);
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), c.Typed);
    EXPECT_EQ(Text("TxtTax"), "11850.00");
    EXPECT_EQ(Text("TxtRate"), "30%");
}

// Empty text is reported as empty and letters as invalid. 0.004 and a lone dot are read as numbers
// that round to 0.00 and are refused as not above zero.
INSTANTIATE_TEST_SUITE_P(Faults, PersonalPageStop,
                         ::testing::Values(StopCase{"Empty", "", "数据为空，请重新输入。"},
                                           StopCase{"Letters", "abc", "数据无效，请重新输入。"},
                                           StopCase{"RoundsToZero", "0.004", "数据应大于0，请重新输入。"},
                                           StopCase{"LoneDot", ".", "数据应大于0，请重新输入。"}),
                         CaseName);

// Reset follows a refused calculation here, so it must clear the message as well as the good
// results before it.
TEST_F(PersonalPage, ResetRestoresTheFirstTexts)
{
    Set("TxtIncome", "72000");
    Click("BtnCalc");
    Set("TxtIncome", "x");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncome"})
        EXPECT_EQ(Text(name), "") << name;
    for (const char* name : {"TxtIncome2", "TxtTaxableIncome", "TxtDeduct"}) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(PersonalPage, KeysFilterAndEnterCalculatesFromTheIncomeOnly)
{
    // The letter, the second dot and the minus are dropped as typed. Enter in the income edit
    // calculates, leaving 72.00 in the edit, taxed at 5% to 3.60.
    Type("TxtIncome", "7a2.0.0-0\n");
    EXPECT_EQ(Text("TxtIncome"), "72.00");
    EXPECT_EQ(Text("TxtTax"), "3.60");
    // Result edits filter keys the same way, but Enter there does nothing. Enter in
    // TxtIncomeAfterTax does nothing either, so the 1.23 typed over the tax survives both.
    Set("TxtTax", "");
    Type("TxtTax", "1.2.3\n");
    EXPECT_EQ(Text("TxtTax"), "1.23");
    Enter("TxtIncomeAfterTax");
    EXPECT_EQ(Text("TxtTax"), "1.23");
}

TEST_F(PersonalPage, CopyHelpAndSkeleton)
{
    ExpectSkeleton("   个体工商户生产、经营所得 ", "TxtIncome", Law2011Note);
    // Copying before any calculation still sets the clipboard, to the empty tax text.
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Set("TxtIncome", "72000");
    Click("BtnCalc");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "60150.00");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "11850.00");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "009.htm");
    // The trailing spaces are part of the expected captions.
    EXPECT_EQ(Text("StaticText20"), "收入金额：  ");
    EXPECT_EQ(Text("StaticText16"), "注：收入金额为收入总额去掉相关成本、费用及损失后的金额。");
}

// Fixture that opens the contracted operation page, TFrmCompany, afresh for each test.
class CompanyPage : public PageTest
{
protected:
    void SetUp() override { Open("TFrmCompany"); }
};

// Months runs from 1 to 12 and is chosen as list index Months − 1. MonthsText is how TxtMonths
// reports it.
struct CompanyFlow
{
    const char* Name;
    int Months;
    const char *Typed, *Income, *MonthsText, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class CompanyPageCalc : public CompanyPage, public ::testing::WithParamInterface<CompanyFlow>
{
};

// Taxable income is the income less 3500 per month, taxed by the annual table. Over 6 months,
// 100000 − 21000 = 79000, at 30% less 9750 = 13950. Over 12 months, 102000.01 leaves 60000.01,
// just into 30%, so 18000.00 − 9750 = 8250.00. A taxable 0.01 falls at 5% but rounds to 0.00 tax.
TEST_P(CompanyPageCalc, ShowsEveryResult)
{
    const CompanyFlow& c = GetParam();
    Set("TxtIncome", c.Typed);
    // Index 0 of CmbMonths is one month, so the count is shifted down by one.
    Select("CmbMonths", c.Months - 1);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Income);
    EXPECT_EQ(Text("TxtIncome2"), c.Income);
    EXPECT_EQ(Text("TxtMonths"), c.MonthsText);
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), c.Income);
}

// 3500 a month comes off; up to that nothing is taxed, and the month count still shows.
INSTANTIATE_TEST_SUITE_P(Flows, CompanyPageCalc,
                         ::testing::Values(CompanyFlow{"OneMonthNoTax", 1, "3500", "3500.00", "1个月", "0.00", "0%",
                                                       "0.00", "0.00", "3500.00"},
                                           CompanyFlow{"OneMonthCentAbove", 1, "3500.01", "3500.01", "1个月", "0.01",
                                                       "5%", "0.00", "0.00", "3500.01"},
                                           CompanyFlow{"TwelveMonthsNoTax", 12, "42000", "42000.00", "12个月", "0.00",
                                                       "0%", "0.00", "0.00", "42000.00"},
                                           CompanyFlow{"TwelveMonthsCentAbove", 12, "42000.01", "42000.01", "12个月",
                                                       "0.01", "5%", "0.00", "0.00", "42000.01"},
                                           CompanyFlow{"SixMonths", 6, "100000", "100000.00", "6个月", "79000.00",
                                                       "30%", "9750.00", "13950.00", "86050.00"},
                                           CompanyFlow{"CentAbove60000", 12, "102000.01", "102000.01", "12个月",
                                                       "60000.01", "30%", "9750.00", "8250.00", "93750.01"}),
                         CaseName);

// A refused income leaves the results and month text of the good six-month calculation. An empty
// income is then refused with its own message.
TEST_F(CompanyPage, RefusedIncomeKeepsResultsAndMonths)
{
    Set("TxtIncome", "100000");
    // Index 5 is six months.
    Select("CmbMonths", 5);
    Click("BtnCalc");
    Set("TxtIncome", "0.004");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据应大于0，请重新输入。");
    EXPECT_EQ(Selection(), "0.004");
    EXPECT_EQ(Text("TxtTax"), "13950.00");
    EXPECT_EQ(Text("TxtMonths"), "6个月");
    Set("TxtIncome", "");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据为空，请重新输入。");
    EXPECT_EQ(Focus(), "TxtIncome");
}

// Changing the list alone leaves TxtMonths and the tax as last calculated. Enter in the income
// edit recalculates with 12 months: 100000 − 42000 = 58000.
TEST_F(CompanyPage, ChangingTheMonthsDoesNotRecalculate)
{
    Set("TxtIncome", "100000");
    Select("CmbMonths", 5);
    Click("BtnCalc");
    Select("CmbMonths", 11);
    EXPECT_EQ(Text("TxtMonths"), "6个月");
    EXPECT_EQ(Text("TxtTax"), "13950.00");
    Enter("TxtIncome");
    EXPECT_EQ(Text("TxtMonths"), "12个月");
    EXPECT_EQ(Text("TxtTaxableIncome"), "58000.00");
}

// Reset sets TxtMonths back to its opening 0个月 and the list back to its first item, one month.
TEST_F(CompanyPage, ResetRestoresTextsAndTheFirstMonth)
{
    Set("TxtIncome", "100000");
    Select("CmbMonths", 5);
    Click("BtnCalc");
    Set("TxtIncome", "");
    Click("BtnCalc");
    Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgIncome"})
        EXPECT_EQ(Text(name), "") << name;
    for (const char* name : {"TxtIncome2", "TxtTaxableIncome", "TxtDeduct"}) EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtMonths"), "0个月");
    EXPECT_EQ(Text("CmbMonths"), "1");
    EXPECT_EQ(Focus(), "TxtIncome");
}

// The list holds exactly the texts 1 to 12, shows all twelve at once and cannot be typed into.
// TxtMonths reads 0个月 until a calculation.
TEST_F(CompanyPage, MonthListAndKeyboardOrder)
{
    const auto* months = Driver.Root()->findChild<QComboBox*>("CmbMonths");
    ASSERT_NE(months, nullptr);
    ASSERT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(0).toStdString(), "1");
    EXPECT_EQ(months->itemText(11).toStdString(), "12");
    EXPECT_EQ(months->maxVisibleItems(), 12);
    EXPECT_FALSE(months->isEditable());
    EXPECT_EQ(Text("CmbMonths"), "1");
    EXPECT_EQ(Text("TxtMonths"), "0个月");
    // The month list comes after the copy buttons.
    std::vector<std::string> order;
    const QWidget* start = Driver.Root()->findChild<QWidget*>("TxtIncome");
    // Stops after the first nine Tab-focus widgets from the income edit, which is enough to place
    // the month list after the copy buttons and before help. The chain wraps round, so this relies
    // on the page having at least nine such widgets.
    for (const QWidget* w = start; order.size() < 9; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"TxtIncome", "BtnCalc", "BtnReset", "TxtTax", "TxtIncomeAfterTax",
                                               "BtnCopyTax", "BtnCopyIncome", "CmbMonths", "BtnHelp"}));
}

TEST_F(CompanyPage, CopyHelpAndSkeleton)
{
    ExpectSkeleton("   对企事业单位的承包经营、承租经营所得", "TxtIncome", Law2011Note);
    Set("TxtIncome", "100000");
    // The copied texts come from the six-month case: 13950.00 tax and 86050.00 left.
    Select("CmbMonths", 5);
    Click("BtnCalc");
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "13950.00");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "86050.00");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "010.htm");
    EXPECT_EQ(Text("StaticText20"), "收入总额： ");
    EXPECT_EQ(Text("StaticText16"), "注：一个纳税年度用12个月来表示，每月减除必要费用为3500元。");
}

} // namespace
