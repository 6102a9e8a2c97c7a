// What every front end sets up: the toolkit's buttons in Chinese, Enter on a focused button.
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <ostream>

#include "GoldsFixture.h"
#include "common/UApplication.h"

namespace {

TEST(ToolkitTexts, StandardButtonsReadChinese)
{
    QMessageBox box(QMessageBox::Critical, "提示", "x", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().toStdString(), "确定");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "取消");
}

TEST(ToolkitTexts, MissingTranslationsAreNoFault)
{
    EXPECT_FALSE(LoadToolkitTranslations(
        QString::fromStdString((std::filesystem::temp_directory_path() / "qs_no_translations_here").string())));
}

struct EnterCase
{
    const char* Name;
    const char* Form;
    const char* Button;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.Name; }

// Pages and the settings dialog alike; the dialog reads and writes a folder of its own.
class EnterOnButton : public GoldsTest, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(EnterOnButton, PressesItOnce)
{
    const EnterCase& c = GetParam();
    Open(c.Form);
    int clicks = 0;
    auto* button = Driver.Root()->findChild<QPushButton*>(c.Button);
    ASSERT_NE(button, nullptr);
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // From the event loop: a button that opens a modal dialog gets it closed again.
    Driver.RunAll({{"key", c.Button, "Enter"}});
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EnterOnButton,
    ::testing::Values(EnterCase{"Calc", "TFrmSalary", "BtnCalc"}, EnterCase{"Reset", "TFrmSalary", "BtnReset"},
                      EnterCase{"Help", "TFrmSalary", "BtnHelp"}, EnterCase{"AntiTax", "TFrmSalary", "BtnAntiTax"},
                      EnterCase{"AntiAfterTax", "TFrmSalary", "BtnAntiIncomeAfterTax"},
                      EnterCase{"Copy", "TFrmYearAward", "BtnCopyTax"}, EnterCase{"SetUp", "TFrmFiveGolds", "BtnSetUp"},
                      EnterCase{"DialogOK", "TFrmGoldsSetup", "BtnOK"},
                      EnterCase{"DialogCancel", "TFrmGoldsSetup", "BtnCancel"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(EnterOnButton, OnCalcCalculatesAndOnResetResets)
{
    Open("TFrmSalary");
    Set("TxtIncome", "10000");
    Enter("BtnCalc");
    EXPECT_EQ(Text("TxtTax"), "745.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    Enter("BtnReset");
    EXPECT_EQ(Text("TxtTax"), "");
}

} // namespace
