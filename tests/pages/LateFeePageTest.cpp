// The tax late-fee page as the user drives it: days from two dates or typed, fee and total.
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>

#include "PageFixture.h"
#include "common/UClock.h"

namespace {

// Today is fixed at 2024-06-15 before the page opens, so both pickers start on a known date.
// TearDown passes a null date after each test.
class LateFeePage : public PageTest
{
protected:
    void SetUp() override
    {
        SetToday(QDate(2024, 6, 15));
        Open("TFrmLateFee");
    }
    void TearDown() override { SetToday(QDate()); }

    // This applies a "date" action through the driver, as a user picking a date. The last test
    // shows it throws EDriverError for a date that is out of range or does not exist.
    void Date(const char* name, const char* isoDate) { Driver.Apply({"date", name, isoDate}); }
    QDateEdit* Picker(const char* name) const
    {
        auto* picker = Driver.Root()->findChild<QDateEdit*>(name);
        // A missing picker records a test failure and gives null.
        if (!picker) ADD_FAILURE() << "no date picker " << name;
        return picker;
    }
    std::string Shown(const char* name) const { return Picker(name)->text().toStdString(); }
    std::string DateOf(const char* name) const
    {
        // This reads the picker's date from the driver snapshot in ISO form. Shown instead gives
        // the display text, which can be mid-edit.
        return Driver.Snapshot()["dates"].toObject()[name].toString().toStdString();
    }
    // This fills tax and days, then presses the calculate button.
    void Calculate(const char* tax, const char* days)
    {
        Set("TxtTax", tax);
        Set("TxtDays", days);
        Click("BtnCalc");
    }
};

TEST_F(LateFeePage, OpensOnTodayWithTheFirstTexts)
{
    ExpectSkeleton("   税收滞纳金计算器", "TxtTax");
    EXPECT_EQ(Text("StaticText20"), "应缴税额：  ");
    EXPECT_EQ(Text("StaticText6"), "注：自2001年5 月1日起，滞纳金加征率为0.05%，即万分之五。");
    EXPECT_EQ(Text("StaticText16"), "注：滞纳天数可由上面日期选择自动计算，也可以手动输入。");
    // The separator line is 144 dashes.
    EXPECT_EQ(Text("StaticText2"), std::string(144, '-'));
    EXPECT_EQ(Shown("dtpStart"), "2024年06月15日");
    EXPECT_EQ(Shown("dtpEnd"), "2024年06月15日");
    EXPECT_EQ(Text("TxtTax"), "");
    // Both pickers show today, so the count starts at 0.
    EXPECT_EQ(Text("TxtDays"), "0");
    EXPECT_EQ(Text("TxtMsgIncome"), "     ");
    EXPECT_EQ(Text("TxtMsgDays"), "     ");
    EXPECT_EQ(Text("TxtTax2"), "0.00");
    EXPECT_EQ(Text("TxtDays2"), "0天");
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtLateFee"), "");
    EXPECT_EQ(Text("TxtTotal"), "");
}

// Two picked dates and the day count they must produce.
struct DayCountCase
{
    const char* Name;
    const char *Start, *End, *Days;
};

class LateFeePageDays : public LateFeePage, public ::testing::WithParamInterface<DayCountCase>
{
};

// A picked date only refills the day count: no check, no calculation.
TEST_P(LateFeePageDays, DatesFillTheDayCount)
{
    const DayCountCase& c = GetParam();
    Date("dtpStart", c.Start);
    Date("dtpEnd", c.End);
    EXPECT_EQ(Text("TxtDays"), c.Days);
    // Focus stays on the last picker touched.
    EXPECT_EQ(Focus(), "dtpEnd");
    EXPECT_EQ(Text("TxtMsgDays"), "     ");
    EXPECT_EQ(Text("TxtDays2"), "0天");
    EXPECT_EQ(Text("TxtLateFee"), "");
}

// The count is end minus start and goes negative when payment comes before the deadline.
// AcrossLeapDay is 2 because of Feb 29; 2100 is no leap year, so the same span there is 1. The
// widest span of the pickers is 3012262 days.
INSTANTIATE_TEST_SUITE_P(Calendar, LateFeePageDays,
                         ::testing::Values(DayCountCase{"SameDay", "2024-05-10", "2024-05-10", "0"},
                                           DayCountCase{"SameMonth", "2024-05-15", "2024-05-20", "5"},
                                           DayCountCase{"AcrossMonthEnd", "2024-04-28", "2024-05-03", "5"},
                                           DayCountCase{"AcrossYearEnd", "2023-12-30", "2024-01-02", "3"},
                                           DayCountCase{"AcrossLeapDay", "2024-02-28", "2024-03-01", "2"},
                                           DayCountCase{"NoLeapDay", "2023-02-28", "2023-03-01", "1"},
                                           DayCountCase{"NoLeapDayIn2100", "2100-02-28", "2100-03-01", "1"},
                                           DayCountCase{"LeapYear", "2024-01-01", "2025-01-01", "366"},
                                           DayCountCase{"PaymentBeforeDeadline", "2024-03-02", "2024-02-28", "-3"},
                                           DayCountCase{"WholeRangeOfThePickers", "1752-09-14", "9999-12-31",
                                                        "3012262"},
                                           DayCountCase{"WholeRangeBackwards", "9999-12-31", "1752-09-14", "-3012262"}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(LateFeePage, ChangingTheDeadlineAloneCountsFromIt)
{
    // The deadline 2024-06-10 against the fixed today 2024-06-15 gives 5.
    Date("dtpStart", "2024-06-10");
    EXPECT_EQ(Text("TxtDays"), "5");
    EXPECT_EQ(Focus(), "dtpStart");
}

TEST_F(LateFeePage, TypedCountStaysUntilADateChanges)
{
    Set("TxtDays", "12");
    // Picking the date already shown is no change.
    Date("dtpEnd", "2024-06-15");
    EXPECT_EQ(Text("TxtDays"), "12");
    Date("dtpEnd", "2024-06-20");
    EXPECT_EQ(Text("TxtDays"), "5");
}

TEST_F(LateFeePage, PickerKeysRecountAndTheCalculationUsesTheCount)
{
    QDateEdit* end = Picker("dtpEnd");
    end->setFocus(Qt::TabFocusReason);
    // The year is the first section: Up makes the payment a year later, across the leap day.
    Date("dtpStart", "2024-02-20");
    end->setCurrentSection(QDateTimeEdit::YearSection);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(end, &up);
    EXPECT_EQ(DateOf("dtpEnd"), "2025-06-15");
    // 2024-02-20 to 2025-02-20 is 366 days (it holds Feb 29), plus 115 days to 2025-06-15, giving
    // 481.
    EXPECT_EQ(Text("TxtDays"), "481");
    Set("TxtTax", "1000");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtDays2"), "481天");
    // 1000 x 481 x 0.0005 = 240.50.
    EXPECT_EQ(Text("TxtLateFee"), "240.50");
}

// While a date is being typed, the count follows what the picker shows, so the calculation (which
// ends the entry as the button takes the focus) finds the count that was on the page.
TEST_F(LateFeePage, CountFollowsADateBeingTyped)
{
    Date("dtpStart", "2024-06-01");
    QDateEdit* end = Picker("dtpEnd");
    end->setFocus(Qt::TabFocusReason);
    end->setSelectedSection(QDateTimeEdit::DaySection);
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(end, &three);
    // The day shows unpadded while being typed, yet the count already reads 2 from 06-01.
    ASSERT_EQ(Shown("dtpEnd"), "2024年06月3日");
    EXPECT_EQ(Text("TxtDays"), "2");
    Set("TxtTax", "1000");
    Click("BtnCalc");
    // The click ends the entry, so the committed date now matches what was shown.
    EXPECT_EQ(DateOf("dtpEnd"), "2024-06-03");
    EXPECT_EQ(Text("TxtDays"), "2");
    EXPECT_EQ(Text("TxtDays2"), "2天");

    // A year cut short is no date: the picker goes back to its own, and so does the count.
    end->setFocus(Qt::TabFocusReason);
    end->setSelectedSection(QDateTimeEdit::YearSection);
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(end, &two);
    ASSERT_EQ(Shown("dtpEnd"), "2年06月03日");
    // "2年" is no date, so the count keeps the 2 from the last real date.
    EXPECT_EQ(Text("TxtDays"), "2");
    Click("BtnCalc");
    EXPECT_EQ(DateOf("dtpEnd"), "2024-06-03");
    EXPECT_EQ(Shown("dtpEnd"), "2024年06月03日");
    EXPECT_EQ(Text("TxtDays2"), "2天");
}

TEST_F(LateFeePage, WidestDateRangeCalculatesAsShown)
{
    Date("dtpStart", "1752-09-14");
    Date("dtpEnd", "9999-12-31");
    Set("TxtTax", "1");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtDays"), "3012262");
    EXPECT_EQ(Text("TxtDays2"), "3012262天");
    // 1 x 3012262 x 0.0005 = 1506.131, shown as 1506.13. The total adds the tax of 1.
    EXPECT_EQ(Text("TxtLateFee"), "1506.13");
    EXPECT_EQ(Text("TxtTotal"), "1507.13");
}

// Typed tax and days, then the texts expected after the calculation: tax and days written back,
// fee and total.
struct FeeFlow
{
    const char* Name;
    const char *Tax, *Days;
    const char *ShownTax, *ShownDays, *LateFee, *Total;
};

class LateFeePageCalc : public LateFeePage, public ::testing::WithParamInterface<FeeFlow>
{
};

TEST_P(LateFeePageCalc, ShowsFeeAndTotal)
{
    const FeeFlow& c = GetParam();
    Calculate(c.Tax, c.Days);
    EXPECT_EQ(Text("TxtTax"), c.ShownTax);
    // The days are written back as a plain integer, without blanks, leading zeros or a sign.
    EXPECT_EQ(Text("TxtDays"), c.ShownDays);
    EXPECT_EQ(Text("TxtLateFee"), c.LateFee);
    EXPECT_EQ(Text("TxtTotal"), c.Total);
    EXPECT_EQ(Text("TxtTax2"), c.ShownTax);
    EXPECT_EQ(Text("TxtDays2"), std::string(c.ShownDays) + "天");
    // After a calculation the rate shows 0.05%, not the "0%" it opens with.
    EXPECT_EQ(Text("TxtRate"), "0.05%");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Text("TxtMsgDays"), "");
    EXPECT_EQ(Focus(), "TxtTax");
    EXPECT_EQ(Selection(), c.ShownTax);
}

// The fee is tax x days x 0.0005, rounded to cents. ThirtyDays: 800 x 30 x 0.0005 = 12.00. OneDay:
// 0.172835 gives 0.17. LargestTypedInputs: the exact total would end in 257, but doubles near 1e16
// step by 2, so it shows 256.
INSTANTIATE_TEST_SUITE_P(
    Flows, LateFeePageCalc,
    ::testing::Values(FeeFlow{"ThirtyDays", "800", "30", "800.00", "30", "12.00", "812.00"},
                      FeeFlow{"OneDay", "345.67", "1", "345.67", "1", "0.17", "345.84"},
                      FeeFlow{"NoDays", "500", "0", "500.00", "0", "0.00", "500.00"},
                      FeeFlow{"ZeroTax", "0", "10", "0.00", "10", "0.00", "0.00"},
                      FeeFlow{"LoneDotTaxIsZero", ".", "10", "0.00", "10", "0.00", "0.00"},
                      FeeFlow{"LeadingZerosDropped", "800", "007", "800.00", "7", "2.80", "802.80"},
                      FeeFlow{"SignDropped", "1000", "+9", "1000.00", "9", "4.50", "1004.50"},
                      // 1.01 x 30 x 0.0005 = 0.01515.
                      FeeFlow{"BlanksAndHalfCentTax", " 1.005 ", " 30 ", "1.01", "30", "0.02", "1.03"},
                      FeeFlow{"LargestTypedInputs", "9999999999", "2147483647", "9999999999.00", "2147483647",
                              "10737418233926258.00", "10737428233926256.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Field is the edit that gets focus and selection, Label the message edit that gets Message, and
// TaxAfter the tax text expected after the fault.
struct StopCase
{
    const char* Name;
    const char *Tax, *Days;
    const char *Field, *Label, *Message, *TaxAfter;
};

class LateFeePageStop : public LateFeePage, public ::testing::WithParamInterface<StopCase>
{
};

// A fault shows its message, focuses and selects the field; earlier results stay.
TEST_P(LateFeePageStop, MessageFocusAndSelection)
{
    const StopCase& c = GetParam();
    // A good calculation first, so there are results (12.00, 812.00, 30天) that the fault must
    // leave.
    Calculate("800", "30");
    Calculate(c.Tax, c.Days);
    // The message edit of the other field must be empty.
    const std::string other = std::string(c.Label) == "TxtMsgIncome" ? "TxtMsgDays" : "TxtMsgIncome";
    EXPECT_EQ(Text(c.Label), c.Message);
    EXPECT_EQ(Text(other.c_str()), "");
    EXPECT_EQ(Focus(), c.Field);
    EXPECT_EQ(Selection(), Text(c.Field));
    EXPECT_EQ(Text("TxtTax"), c.TaxAfter);
    EXPECT_EQ(Text("TxtLateFee"), "12.00");
    EXPECT_EQ(Text("TxtTotal"), "812.00");
    EXPECT_EQ(Text("TxtDays2"), "30天");
}

// A tax fault leaves the tax text as typed; 1e309 is beyond what a double holds. The days must be
// a whole, non-negative int: 2147483648 is one above the largest int, and "30." and "1e3" are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Faults, LateFeePageStop,
    ::testing::Values(
        StopCase{"EmptyTax", "", "30", "TxtTax", "TxtMsgIncome", "数据为空，请重新输入。", ""},
        StopCase{"BlankTax", "  ", "30", "TxtTax", "TxtMsgIncome", "数据为空，请重新输入。", "  "},
        StopCase{"TaxLetters", "abc", "30", "TxtTax", "TxtMsgIncome", "数据无效，请重新输入。", "abc"},
        StopCase{"TaxTooLarge", "1e309", "30", "TxtTax", "TxtMsgIncome", "数据无效，请重新输入。", "1e309"},
        // Only a paste gets a "-" into the tax; a negative tax has no late fee.
        StopCase{"NegativeTax", "-5", "30", "TxtTax", "TxtMsgIncome", "数据无效，请重新输入。", "-5"},
        // The days are read after the tax is written back.
        StopCase{"EmptyDays", "800.004", "", "TxtDays", "TxtMsgDays", "数据为空，请重新输入。", "800.00"},
        StopCase{"BlankDays", "800", "   ", "TxtDays", "TxtMsgDays", "数据为空，请重新输入。", "800.00"},
        StopCase{"FractionOfADay", "800", "1.5", "TxtDays", "TxtMsgDays", "数据无效，请重新输入。", "800.00"},
        StopCase{"WholeWithDot", "800", "30.", "TxtDays", "TxtMsgDays", "数据无效，请重新输入。", "800.00"},
        StopCase{"AboveInt32", "800", "2147483648", "TxtDays", "TxtMsgDays", "数据无效，请重新输入。", "800.00"},
        StopCase{"NegativeDays", "800", "-3", "TxtDays", "TxtMsgDays", "数据无效，请重新输入。", "800.00"},
        StopCase{"ExponentDays", "800", "1e3", "TxtDays", "TxtMsgDays", "数据无效，请重新输入。", "800.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(LateFeePage, PaymentBeforeDeadlineIsRefusedOnCalculating)
{
    Date("dtpStart", "2024-06-18");
    // The count goes negative with no message; only the calculation refuses it.
    EXPECT_EQ(Text("TxtDays"), "-3");
    Set("TxtTax", "800");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgDays"), "数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "TxtDays");
    EXPECT_EQ(Selection(), "-3");
    EXPECT_EQ(Text("TxtLateFee"), "");
}

// Only a pasted tax in exponent form goes past what a double holds; nothing infinite is shown.
TEST_F(LateFeePage, FeeBeyondTheLargestDoubleIsRefused)
{
    Calculate("800", "30");
    // 1e308 x 2147483647 x 0.0005 is near 1.07e320, past the largest double (about 1.8e308).
    Calculate("1e308", "2147483647");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据无效，请重新输入。");
    EXPECT_EQ(Focus(), "TxtTax");
    EXPECT_EQ(Text("TxtLateFee"), "12.00");
    EXPECT_EQ(Text("TxtTotal"), "812.00");

    // With zero days the fee is 0, so the total is the tax itself.
    Calculate("1e308", "0");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    // 1e308 is stored as 1.00000000000000001098e308, written to 18 significant digits.
    EXPECT_EQ(Text("TxtTotal"), "100000000000000001" + std::string(291, '0') + ".00");
    EXPECT_EQ(Text("TxtTax2"), Text("TxtTotal"));
}

TEST_F(LateFeePage, ResetRestoresTheFirstTextsAndToday)
{
    Date("dtpStart", "2024-01-01");
    Date("dtpEnd", "2024-02-01");
    Set("TxtTax", "800");
    Click("BtnCalc");
    Set("TxtDays", "1.5");
    Click("BtnCalc");
    // The day fault leaves a message, which Reset must be seen to clear.
    ASSERT_EQ(Text("TxtMsgDays"), "数据无效，请重新输入。");
    Click("BtnReset");
    EXPECT_EQ(Text("TxtTax"), "");
    EXPECT_EQ(Text("TxtDays"), "0");
    EXPECT_EQ(Text("TxtMsgIncome"), "");
    EXPECT_EQ(Text("TxtMsgDays"), "");
    EXPECT_EQ(Text("TxtTax2"), "0.00");
    EXPECT_EQ(Text("TxtDays2"), "0天");
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtLateFee"), "");
    EXPECT_EQ(Text("TxtTotal"), "");
    // Reset puts both pickers back on the fixed today.
    EXPECT_EQ(DateOf("dtpStart"), "2024-06-15");
    EXPECT_EQ(DateOf("dtpEnd"), "2024-06-15");
    EXPECT_EQ(Focus(), "TxtTax");
}

TEST_F(LateFeePage, EnterCalculatesFromTaxAndDaysOnly)
{
    Set("TxtTax", "800");
    Set("TxtDays", "30");
    // Enter in the total field runs nothing.
    Enter("TxtTotal");
    EXPECT_EQ(Text("TxtLateFee"), "");
    Enter("TxtDays");
    EXPECT_EQ(Text("TxtLateFee"), "12.00");
    Set("TxtDays", "10");
    // The newline presses Enter in the tax field, which recalculates with the 10 days.
    Type("TxtTax", "\n");
    EXPECT_EQ(Text("TxtLateFee"), "4.00");
    EXPECT_EQ(Focus(), "TxtTax");
}

TEST_F(LateFeePage, KeyFilterAndInputLimits)
{
    Type("TxtTax", "1a2.3.4-");
    EXPECT_EQ(Text("TxtTax"), "12.34");
    Set("TxtDays", "");
    // The days filter drops the "-", and the ten-character limit keeps "1234567890" out of the
    // eleven digits.
    Type("TxtDays", "-12345678901");
    EXPECT_EQ(Text("TxtDays"), "1234567890");
    // In the fee field only the digit survives the filter.
    Type("TxtLateFee", "x9e");
    EXPECT_EQ(Text("TxtLateFee"), "9");
}

TEST_F(LateFeePage, CopyTakesTheEditAsItStands)
{
    Click("BtnCopyTax");
    ASSERT_TRUE(Driver.Recorded().Clipboard);
    // Copying the empty fee still records a clipboard text, an empty one.
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "");
    Calculate("800", "30");
    Click("BtnCopyTax");
    // BtnCopyTax copies the late fee and BtnCopyIncome the total.
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "12.00");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "812.00");
    Set("TxtTotal", "abc");
    Click("BtnCopyIncome");
    // The text is copied as it stands, even when it is not a number.
    EXPECT_EQ(Driver.Recorded().Clipboard->toStdString(), "abc");
}

TEST_F(LateFeePage, DriverRefusesADateOutsideThePickersRange)
{
    EXPECT_THROW(Date("dtpEnd", "1700-01-01"), EDriverError);
    EXPECT_THROW(Date("dtpEnd", "2024-02-30"), EDriverError);
    // Both refused dates leave the picker on the fixed today.
    EXPECT_EQ(DateOf("dtpEnd"), "2024-06-15");
}

} // namespace
