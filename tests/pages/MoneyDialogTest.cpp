// The capitals converter as the user drives it: convert, refuse, copy and close.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <ostream>

#include "PageFixture.h"

namespace {

// Every refused amount shows this one text in TxtMsg.
const char* const Invalid = "人民币小写金额数据无效，请重新输入。";

// A key as the keyboard delivers it: to the focused control.
void PressKey(int key)
{
    // The key is sent to whatever holds focus, as a real key would be. processEvents then lets
    // whatever the key queued run before the test looks at the dialog.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QApplication::processEvents();
}

// Opens the converter before each test. Result reads its modal result, which is empty until the
// dialog closes.
class MoneyDialog : public PageTest
{
protected:
    void SetUp() override { Open("TFrmMoney"); }

    // "Cancel" once closed; empty while open.
    std::string Result() const { return Driver.ModalResult().value_or(QString()).toStdString(); }
};

TEST_F(MoneyDialog, OpensEmpty)
{
    EXPECT_EQ(Driver.Root()->windowTitle().toStdString(), "人民币大小写转换");
    EXPECT_EQ(Text("StaticText1"), "人民币小写金额：");
    EXPECT_EQ(Text("StaticText2"), "人民币大写金额：");
    EXPECT_EQ(Text("TxtLowercase"), "");
    EXPECT_EQ(Text("TxtCapital"), "");
    EXPECT_EQ(Focus(), "TxtLowercase");
    EXPECT_EQ(Result(), "");
}

// Typed goes through the key filter, so cases hold only digits and ".". ShownBack is what the edit
// shows after converting. Capitals is the expected text, empty for a zero amount.
struct ConvertCase
{
    const char* Name;
    const char* Typed;
    const char* ShownBack;
    const char* Capitals;
};

// Google Test prints a parameter through PrintTo, so a failing case shows its name rather than raw
// bytes.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.Name; }

class MoneyConvert : public MoneyDialog, public ::testing::WithParamInterface<ConvertCase>
{
};

// Typed and converted with Enter: the amount comes back in its shortest form, rounded to cents.
TEST_P(MoneyConvert, EnterConverts)
{
    const ConvertCase& c = GetParam();
    // The trailing newline presses Enter in the amount edit, which converts.
    Type("TxtLowercase", (std::string(c.Typed) + "\n").c_str());
    // Amounts are rounded to cents before display: 0.004 shows as 0, 0.006 as 0.01 and 2.675 as
    // 2.68. Trailing zeros and a bare ".00" disappear. TenNines fills the ten characters the
    // filter allows.
    EXPECT_EQ(Text("TxtLowercase"), c.ShownBack);
    EXPECT_EQ(Text("TxtCapital"), c.Capitals);
    EXPECT_EQ(Text("TxtMsg"), "");
    EXPECT_EQ(Result(), "") << "Enter converts and leaves the dialog open";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyConvert,
    ::testing::Values(ConvertCase{"TrailingZeroDropped", "1005.070", "1005.07", "壹仟零伍元零柒分"},
                      ConvertCase{"WholeShownWithoutDecimals", "10.00", "10", "壹拾元整"},
                      ConvertCase{"HalfYuan", "0.50", "0.5", "伍角"}, ConvertCase{"Zero", "0", "0", ""},
                      ConvertCase{"BelowOneFen", "0.001", "0", ""}, ConvertCase{"RoundsDownToZero", "0.004", "0", ""},
                      ConvertCase{"RoundsUpToOneFen", "0.006", "0.01", "壹分"},
                      ConvertCase{"HalfFenRoundsUp", "2.675", "2.68", "贰元陆角捌分"},
                      ConvertCase{"LoneDecimalPoint", ".", "0", ""},
                      ConvertCase{"TenNines", "9999999999", "9999999999",
                                  "玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Pasted text skips the key filter, so it can hold signs, letters or exponents that typing never
// could.
struct RefusedCase
{
    const char* Name;
    const char* Pasted;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class MoneyRefused : public MoneyDialog, public ::testing::WithParamInterface<RefusedCase>
{
};

// Only a paste brings these; the message shows, the amount is selected for retyping and the
// previous result stays.
TEST_P(MoneyRefused, MessageAndPreviousResultStays)
{
    // Converting 1 first leaves a capitals result, and the test checks that it survives.
    Type("TxtLowercase", "1\n");
    Set("TxtLowercase", GetParam().Pasted);
    Click("BtnConvert");
    EXPECT_EQ(Text("TxtMsg"), Invalid);
    EXPECT_EQ(Text("TxtCapital"), "壹元整");
    EXPECT_EQ(Text("TxtLowercase"), GetParam().Pasted);
    EXPECT_EQ(Focus(), "TxtLowercase");
    // The whole refused amount is selected, so typing replaces it.
    EXPECT_EQ(Selection(), GetParam().Pasted);
}

// 1e13 is refused while 9.9999e12 below converts, so the upper limit lies between them. 1e999 is
// beyond any double and is refused too.
INSTANTIATE_TEST_SUITE_P(Pasted, MoneyRefused,
                         ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"Letters", "abc"},
                                           RefusedCase{"Negative", "-5"}, RefusedCase{"NegativeFen", "-0.01"},
                                           RefusedCase{"TenTrillion", "1e13"},
                                           RefusedCase{"AboveTenTrillion", "9.99999e13"},
                                           RefusedCase{"TooLargeForADouble", "1e999"}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(MoneyDialog, LargestPastedAmountsThatFit)
{
    // The largest amount that still converts is written back in plain digits, without an exponent.
    Set("TxtLowercase", "9.9999e12");
    Click("BtnConvert");
    EXPECT_EQ(Text("TxtCapital"), "玖万玖仟玖佰玖拾玖亿元整");
    EXPECT_EQ(Text("TxtLowercase"), "9999900000000");
    // Rounds to zero: not negative.
    Set("TxtLowercase", "-0.004");
    Click("BtnConvert");
    EXPECT_EQ(Text("TxtMsg"), "");
    EXPECT_EQ(Text("TxtLowercase"), "0");
    EXPECT_EQ(Text("TxtCapital"), "");
}

TEST_F(MoneyDialog, NextConversionClearsTheMessage)
{
    // A refused paste comes first, so TxtMsg holds a message that the next good conversion must
    // clear.
    Set("TxtLowercase", "abc");
    Click("BtnConvert");
    ASSERT_EQ(Text("TxtMsg"), Invalid);
    Set("TxtLowercase", "20.3");
    Click("BtnConvert");
    EXPECT_EQ(Text("TxtMsg"), "");
    EXPECT_EQ(Text("TxtCapital"), "贰拾元叁角");
}

// Both edits take digits and one "." only, ten characters at most.
TEST_F(MoneyDialog, KeyFilterOnBothEdits)
{
    // The minus, the "e" and the second "." are dropped, leaving 15.23.
    Type("TxtLowercase", "-1e5.2.3");
    EXPECT_EQ(Text("TxtLowercase"), "15.23");
    Type("TxtCapital", "a1.2.");
    EXPECT_EQ(Text("TxtCapital"), "1.2");
    Set("TxtLowercase", "");
    // Only the first ten of twelve digits are kept.
    Type("TxtLowercase", "123456789012");
    EXPECT_EQ(Text("TxtLowercase"), "1234567890");
}

TEST_F(MoneyDialog, CopyPutsTheCapitalsOnTheClipboard)
{
    // Nothing has been converted yet, but the copy still sets the clipboard, to empty text.
    Click("BtnCopy");
    EXPECT_EQ(Driver.Recorded().Clipboard, QString()) << "an empty result copies empty text";
    Type("TxtLowercase", "1234567.89\n");
    Click("BtnCopy");
    EXPECT_EQ(Driver.Recorded().Clipboard, QString::fromUtf8("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
    // Copying does not close the dialog.
    EXPECT_EQ(Result(), "");
}

// Enter in the result edit does nothing: there is no default button to close the dialog.
TEST_F(MoneyDialog, EnterInTheResultStaysOpen)
{
    Type("TxtLowercase", "1\n");
    // After Enter in the capitals edit and a convert click, the dialog is still open.
    Enter("TxtCapital");
    Click("BtnConvert");
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(Driver.Root()->isVisible());
}

// Close holds one way of closing. The lambdas below capture nothing, so they convert to this plain
// function pointer.
struct CloseCase
{
    const char* Name;
    void (*Close)(TPageDriver&);
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class MoneyClose : public MoneyDialog, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(MoneyClose, ClosesAsCancel)
{
    // An amount typed but not converted stops none of the ways of closing.
    Type("TxtLowercase", "5");
    GetParam().Close(Driver);
    EXPECT_EQ(Result(), "Cancel");
    EXPECT_FALSE(Driver.Root()->isVisible());
}

// Escape goes to the focused amount edit. The other two cases use the cancel button and the
// window's own close.
INSTANTIATE_TEST_SUITE_P(Ways, MoneyClose,
                         ::testing::Values(CloseCase{"EscapeInAmount", [](TPageDriver&) { PressKey(Qt::Key_Escape); }},
                                           CloseCase{"CancelButton",
                                                     [](TPageDriver& driver) { driver.Click("BtnCancel"); }},
                                           CloseCase{"CloseBox", [](TPageDriver& driver) { driver.Root()->close(); }}),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
