// Amounts each in range whose sum or product overflows: the page says which field, never a blank.
// Settings that would overflow are refused; the largest double, as the dialog shows it, can be saved
// and read again.
#include <QLineEdit>

#include "GoldsFixture.h"

namespace {

const char* const Invalid = "数据无效，请重新输入。";

class OverflowPage : public GoldsTest
{
};

TEST_F(OverflowPage, AnnualSalaryPlusOtherBonusOverflowNamesTheBonus)
{
    Open("TFrmAnnualSalary");
    Set("TxtAnnualSalary", "1e308");
    Set("TxtOtherAward", "1e308");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgOtherAward"), Invalid);
    EXPECT_EQ(Focus(), "TxtOtherAward");
    EXPECT_EQ(Text("TxtYearAward"), "0.00") << "earlier results stay";
    EXPECT_EQ(Text("TxtYearAwardTax"), "");
}

// Rates that would cancel out (1e308 and -1e308 add up to 0) are refused: a rate is not below 0.
TEST_F(OverflowPage, CancellingHugeRatesAreRefused)
{
    Open("TFrmGoldsSetup");
    for (const auto& [name, text] : {std::pair{"TxtPmin", "0"},
                                     {"TxtPMax", "1e308"},
                                     {"TxtSMin", "0"},
                                     {"TxtSMax", "1e308"},
                                     {"TxtPPension", "1e308"},
                                     {"TxtPMedical", "-1e308"}})
        Set(name, text);
    Click("BtnOK");
    EXPECT_EQ(Driver.ModalResult().value_or(QString()).toStdString(), "");
    ASSERT_EQ(Driver.Recorded().Boxes.size(), 1u);
    EXPECT_EQ(Driver.Recorded().Boxes[0].Text.toStdString(), "缴费基数和比例不能小于0。");
    EXPECT_EQ(Focus(), "TxtPMedical");
}

// What the dialog shows of the largest double is a number: the dialog saves it, and the file
// holds the same text.
TEST_F(OverflowPage, LargestDoubleShownByTheDialogCanBeSaved)
{
    Save({0, 1.7976931348623157e308, 0, 1.7976931348623157e308, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_NE(Stored().find("PMin=0\r\nPMax=1.79769313486232E308\r\n"), std::string::npos);
    Open("TFrmGoldsSetup");
    EXPECT_EQ(Text("TxtPmin"), "0");
    EXPECT_EQ(Text("TxtPMax"), "1.79769313486232E308");
    const std::string before = Stored();
    Click("BtnOK");
    EXPECT_EQ(Driver.ModalResult().value_or(QString()).toStdString(), "OK");
    EXPECT_TRUE(Driver.Recorded().Boxes.empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Saved().PMax, 1.7976931348623157e308);
    EXPECT_EQ(Saved().PMin, 0);
}

} // namespace
