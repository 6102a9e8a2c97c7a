// The non-resident wage page as the user drives it.
#include <QWidget>

#include "PageFixture.h"

namespace {

// Opens the non-resident wage page before each test.
class NonResidentSalary2019Page : public PageTest
{
protected:
    void SetUp() override { Open("TFrmNonResidentSalary2019"); }
};

// On opening, the message labels hold three spaces rather than empty text, and the contributions
// edit shows 0.00. The help button opens 019.htm.
TEST_F(NonResidentSalary2019Page, ShowsItselfWithTheBoxUnticked)
{
    EXPECT_FALSE(Checked("chbGoldsDeductible"));
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    EXPECT_EQ(Text("TxtMsgIncome"), "   ");
    EXPECT_EQ(Text("TxtMsgGolds"), "   ");
    EXPECT_EQ(Text("TxtRate"), "0%");
    ExpectSkeleton("   非居民个人工资薪金所得", "TxtIncome");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), "019.htm");
}

// Shown is the wage written back, which is also copied to TxtIncome2. GoldsShown is the
// contributions written back. Deducted is what TxtGolds2 shows, which stays 0.00 unless the box is
// ticked.
struct WageFlow
{
    const char *Name, *Income, *Golds;
    bool Deductible;
    const char *Shown, *GoldsShown, *Deducted, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

class NonResidentSalary2019PageCalc : public NonResidentSalary2019Page, public ::testing::WithParamInterface<WageFlow>
{
};

// GoldsDeducted traced: 30000 less 5000 and the 3150 deducted gives 21850 taxable. At 20% less
// 1410 the tax is 2960, and take-home is 30000 - 2960 - 3150 = 23890. Unticked, 25000 gives 3590
// tax and 23260 take-home, so contributions come off take-home pay either way.
TEST_P(NonResidentSalary2019PageCalc, ShowsEveryResult)
{
    const WageFlow& c = GetParam();
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    // Ticking the box is what lets the contributions lower the taxable income.
    if (c.Deductible) Check("chbGoldsDeductible");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), c.Shown);
    EXPECT_EQ(Text("TxtGolds"), c.GoldsShown);
    EXPECT_EQ(Text("TxtIncome2"), c.Shown);
    EXPECT_EQ(Text("TxtGolds2"), c.Deducted);
    EXPECT_EQ(Text("TxtSP"), "5000.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    // Crossing a level's top by a cent leaves the tax unchanged: 80000 at 35% less 7160 and
    // 80000.01 at 45% less 15160 both give 20840.00.
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    EXPECT_EQ(Text("TxtDeduct"), c.Deduct);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    EXPECT_EQ(Focus(), "TxtIncome");
    // After a good calculation, the whole wage text is selected in the focused income edit.
    EXPECT_EQ(Selection(), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Flows, NonResidentSalary2019PageCalc,
                         ::testing::Values(
                             // Untaxed, the contributions still come off the take-home pay.
                             WageFlow{"UntaxedWithGolds", "5000", "500", false, "5000.00", "500.00", "0.00", "0.00",
                                      "0%", "0.00", "0.00", "4500.00"},
                             // An empty contributions field counts as 0 and is written back.
                             WageFlow{"EmptyGoldsIsZero", " 9000 ", "", false, "9000.00", "0.00", "0.00", "4000.00",
                                      "10%", "210.00", "190.00", "8810.00"},
                             WageFlow{"CentIntoLevel2", "17000.01", "0", false, "17000.01", "0.00", "0.00", "12000.01",
                                      "20%", "1410.00", "990.00", "16010.01"},
                             WageFlow{"GoldsNotDeducted", "30000", "3150", false, "30000.00", "3150.00", "0.00",
                                      "25000.00", "20%", "1410.00", "3590.00", "23260.00"},
                             WageFlow{"GoldsDeducted", "30000", "3150", true, "30000.00", "3150.00", "3150.00",
                                      "21850.00", "20%", "1410.00", "2960.00", "23890.00"},
                             WageFlow{"TopOfLevel5", "85000", "0", false, "85000.00", "0.00", "0.00", "80000.00", "35%",
                                      "7160.00", "20840.00", "64160.00"},
                             WageFlow{"CentIntoLevel6", "85000.01", "0", false, "85000.01", "0.00", "0.00", "80000.01",
                                      "45%", "15160.00", "20840.00", "64160.01"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Field is the edit that takes focus, and Selected is the text then selected in it. A fault here
// selects the field's text, which is empty when the field is empty.
struct StopCase
{
    const char *Name, *Income, *Golds, *Field, *Message, *Selected;
};

// The first two cases pair a bad wage with bad or zero contributions, and only the wage message
// shows. A "." wage reads as 0. A negative contribution gets its own message, while 0 is accepted.
const StopCase Stops[] = {
    {"IncomeEmpty", "", "abc", "TxtIncome", "数据为空，请重新输入。", ""},
    {"IncomeLetters", "1..2", "0", "TxtIncome", "数据无效，请重新输入。", "1..2"},
    {"IncomeZero", ".", "0", "TxtIncome", "数据应大于0，请重新输入。", "."},
    {"GoldsLetters", "9000", "x1", "TxtGolds", "数据无效，请重新输入。", "x1"},
    {"GoldsNegative", "9000", "-0.01", "TxtGolds", "数据不能小于0，请重新输入。", "-0.01"},
};

class NonResidentSalary2019PageStop : public NonResidentSalary2019Page, public ::testing::WithParamInterface<StopCase>
{
};

// The wage is checked before the contributions; a fault leaves the earlier results.
TEST_P(NonResidentSalary2019PageStop, FieldFault)
{
    const StopCase& c = GetParam();
    // A good 9000 calculation comes first, giving 190.00 tax, so the test can show that a fault
    // leaves it.
    Set("TxtIncome", "9000");
    Click("BtnCalc");
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    Click("BtnCalc");
    // The other field's message label must stay empty.
    const std::string other = std::string(c.Field) == "TxtIncome" ? "TxtMsgGolds" : "TxtMsgIncome";
    // Skipping the first three characters ("Txt") of the field name builds its message label,
    // TxtMsgIncome or TxtMsgGolds.
    EXPECT_EQ(Text((std::string("TxtMsg") + (c.Field + 3)).c_str()), c.Message);
    EXPECT_EQ(Text(other.c_str()), "");
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), c.Selected);
    EXPECT_EQ(Text("TxtTax"), "190.00");
    EXPECT_EQ(Text("TxtIncome2"), "9000.00");
}

INSTANTIATE_TEST_SUITE_P(Faults, NonResidentSalary2019PageStop, ::testing::ValuesIn(Stops),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(NonResidentSalary2019Page, EnterInWageOrGoldsCalculates)
{
    // 9000 less 5000 is 4000, which at 10% less 210 gives 190.00.
    Type("TxtIncome", "9000\n");
    EXPECT_EQ(Text("TxtTax"), "190.00");
    Set("TxtGolds", "1000");
    Check("chbGoldsDeductible");
    // With 1000 deducted, 3000 at 10% less 210 gives 90.00, and 9000 - 90 - 1000 leaves 7910.00.
    Enter("TxtGolds");
    EXPECT_EQ(Text("TxtTax"), "90.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "7910.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    // The result fields have no Enter action, but take the key filter.
    for (const char* name : {"TxtTax", "TxtIncomeAfterTax"}) {
        Set(name, "");
        // The newline does nothing in a result edit, so no calculation runs and TxtIncome2 below
        // is unchanged.
        Type(name, "1a2.3.4\n");
        EXPECT_EQ(Text(name), "12.34") << name;
    }
    EXPECT_EQ(Text("TxtIncome2"), "9000.00");
}

TEST_F(NonResidentSalary2019Page, CopyButtons)
{
    // The copy buttons take the tax and take-home texts of this 9000 calculation.
    Set("TxtIncome", "9000");
    Click("BtnCalc");
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "190.00");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "8810.00");
}

// The -1 contributions fail the second calculation, so a message shows before the reset. The reset
// unticks the box and puts 0.00 back in the contributions and step results. It leaves the message
// label empty, not the three spaces the page opens with.
TEST_F(NonResidentSalary2019Page, ResetUntick)
{
    Set("TxtIncome", "30000");
    Set("TxtGolds", "3150");
    Check("chbGoldsDeductible");
    Click("BtnCalc");
    Set("TxtGolds", "-1");
    Click("BtnCalc");
    Click("BtnReset");
    EXPECT_FALSE(Checked("chbGoldsDeductible"));
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    for (const char* name : {"TxtIncome2", "TxtGolds2", "TxtSP", "TxtTaxableIncome", "TxtDeduct"})
        EXPECT_EQ(Text(name), "0.00") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax", "TxtMsgGolds"})
        EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Selection(), "");
}

// Walks the focus chain once round from the income edit, keeping only widgets reachable by Tab,
// and compares their order.
TEST_F(NonResidentSalary2019Page, KeyboardOrder)
{
    QStringList order;
    QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtIncome");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != "TxtIncome");
    EXPECT_EQ(order,
              (QStringList{"TxtIncome", "TxtGolds", "chbGoldsDeductible", "BtnCalc", "BtnReset", "TxtTax", "BtnCopyTax",
                           "TxtIncomeAfterTax", "BtnCopyIncome", "BtnHelp", "chbShowSteps", "TxtSteps", "CmbTaxYear"}));
}

} // namespace
