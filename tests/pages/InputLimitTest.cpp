// The input limit of ten characters: a paste keeps its first characters, wherever it goes.
#include <QLineEdit>

#include "GoldsFixture.h"
#include "PageFixture.h"

namespace {

// A paste into a field capped at ten characters: the old text, the selection or cursor, the pasted
// text and the text expected afterwards. Expected is the old text outside the selection, plus as
// much of the start of the pasted text as fits in the room left.
struct PasteCase
{
    const char* Name;
    const char* Old;
    int SelectionStart; // with SelectionLength 0: the cursor position
    int SelectionLength;
    const char* Pasted;
    const char* Expected;
};

// gtest picks this overload to print a parameter, so a failing case shows its Name instead of raw
// bytes.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

// The old text as the user left it, the selection set, then the clipboard text inserted as a paste does.
std::string Paste(TPageDriver& driver, const char* editName, const PasteCase& c)
{
    driver.Set(editName, QString::fromUtf8(c.Old));
    auto* edit = driver.Root()->findChild<QLineEdit*>(editName);
    // A zero length only places the cursor, so nothing is removed before the insert.
    if (c.SelectionLength > 0)
        edit->setSelection(c.SelectionStart, c.SelectionLength);
    else
        edit->setCursorPosition(c.SelectionStart);
    // The insert replaces the selection first, so the room is ten minus what is left.
    // OverPartOfAFullField: removing "345" from "1234567890" leaves 7 characters, so only "000"
    // fits, giving "1200067890".
    edit->insert(QString::fromUtf8(c.Pasted));
    return edit->text().toStdString();
}

// PastedEndsLikeTheOld: removing "00" from "8000" at 1 leaves "80" (room 8). Eight zeros go in
// after the "8", giving "8" + "00000000" + "0".
const PasteCase Cases[] = {
    {"OverAllKeepsTheFirstCharacters", "8000", 0, 4, "123456789000", "1234567890"},
    {"OverAllSharingNothing", "55", 0, 2, "123456789012345", "1234567890"},
    {"AtTheEnd", "8000", 4, 0, "123456789000", "8000123456"},
    {"AtTheStart", "8000", 0, 0, "123456789000", "1234568000"},
    {"InTheMiddle", "8000", 2, 0, "123456789", "8012345600"},
    {"FitsWhole", "8000", 2, 0, "99", "809900"},
    {"FullFieldTakesNothing", "1234567890", 10, 0, "5", "1234567890"},
    {"OverPartOfAFullField", "1234567890", 2, 3, "000000", "1200067890"},
    {"PastedEndsLikeTheOld", "8000", 1, 2, "0000000000", "8000000000"},
    {"ExactlyTheLimit", "", 0, 0, "1234567890", "1234567890"},
};

class PasteIntoPage : public PageTest, public ::testing::WithParamInterface<PasteCase>
{
};

TEST_P(PasteIntoPage, KeepsTheFirstCharactersThatFit)
{
    Open("TFrmSalary");
    EXPECT_EQ(Paste(Driver, "TxtIncome", GetParam()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Limit, PasteIntoPage, ::testing::ValuesIn(Cases),
                         [](const auto& p) { return std::string(p.param.Name); });

class PasteIntoSetupDialog : public GoldsTest, public ::testing::WithParamInterface<PasteCase>
{
};

TEST_P(PasteIntoSetupDialog, KeepsTheFirstCharactersThatFit)
{
    Open("TFrmGoldsSetup");
    EXPECT_EQ(Paste(Driver, "TxtPMax", GetParam()), GetParam().Expected);
}

// The setup dialog gets three cases: a paste over the whole field, one at the end and one over
// part of a full field.
INSTANTIATE_TEST_SUITE_P(Limit, PasteIntoSetupDialog, ::testing::Values(Cases[0], Cases[2], Cases[7]),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
