// The working under every calculator page's results: the calculator's own lines in TxtSteps,
// behind the toggle "显示计算过程", whose choice the program remembers per user.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "PageFixture.h"
#include "calculators/USalaryCalculator.h"
#include "pages/UCalcForm.h"
#include "pages/UPageRegistry.h"
#include "pages/UStepsPanel.h"

namespace {

class StepsPanel : public PageTest
{
protected:
    // Every test starts with the working hidden, as a new user's program does.
    void SetUp() override { TStepsPanel::Remember(false); }
    void TearDown() override
    {
        TStepsPanel::RememberIn({});
        TStepsPanel::Remember(false);
    }

    bool Shown(const char* name) const
    {
        const auto* widget = Driver.Root()->findChild<QWidget*>(name);
        return widget && widget->isVisible();
    }
};

// The lines are the calculator's, as qingsuan-cli --explain prints them; refused input leaves the
// working of the last calculation, as it leaves its results; a reset clears it.
TEST_F(StepsPanel, ShowsTheCalculatorsLinesUnderTheToggle)
{
    Open("TFrmSalary");
    EXPECT_EQ(Text("chbShowSteps"), "显示计算过程");
    EXPECT_FALSE(Checked("chbShowSteps"));
    EXPECT_FALSE(Shown("TxtSteps"));
    Set("TxtIncome", "10000");
    Set("TxtGolds", "1000");
    Click("BtnCalc");
    TCalcResult result;
    const std::vector<std::string_view> texts{"10000", "1000", "0", "", ""};
    SalaryCalculator().Run(Salary::Forward, texts, result);
    QStringList lines;
    for (const std::string& step : result.Steps) lines << QString::fromStdString(step);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Text("TxtSteps"), lines.join('\n').toStdString());
    Check("chbShowSteps");
    EXPECT_TRUE(Shown("TxtSteps"));
    EXPECT_TRUE(Driver.Root()->findChild<QPlainTextEdit*>("TxtSteps")->isReadOnly());

    Set("TxtIncome", "abc");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据无效，请重新输入。");
    EXPECT_EQ(Text("TxtSteps"), lines.join('\n').toStdString());
    Click("BtnReset");
    EXPECT_EQ(Text("TxtSteps"), "");
    // A reverse calculation says first how it found the income.
    Set("TxtIncomeAfterTax", "8455");
    Set("TxtGolds", "1000");
    Click("BtnAntiIncomeAfterTax");
    EXPECT_TRUE(
        Text("TxtSteps").starts_with("反算：已知税后收入 8455.00\n税后收入减起征额 = 8455.00 − 3500.00 = 4955.00\n"));
}

// Calculated while hidden, the working is in the text as soon as it is shown; a reset while hidden
// leaves nothing to show.
TEST_F(StepsPanel, HiddenWorkingIsShownWhenToggledOn)
{
    Open("TFrmSalary");
    const auto* text = Driver.Root()->findChild<QPlainTextEdit*>("TxtSteps");
    Set("TxtIncome", "10000");
    Set("TxtGolds", "1000");
    Click("BtnCalc");
    Check("chbShowSteps");
    EXPECT_TRUE(text->toPlainText().endsWith("税后收入 = 10000.00 − 1000.00 − 545.00 = 8455.00"));
    Driver.Apply({"uncheck", "chbShowSteps", {}});
    Set("TxtIncome", "20000");
    Click("BtnCalc");
    EXPECT_TRUE(Text("TxtSteps").starts_with("应纳税所得额 = 20000.00 − 1000.00 − 3500.00 = 15500.00\n"));
    Click("BtnReset");
    Check("chbShowSteps");
    EXPECT_EQ(text->toPlainText(), "");
    EXPECT_EQ(Text("TxtSteps"), "");
}

// The year planner works each committed cell again, its working too; another tax year clears it
// with the results, as it clears them on every page with a list of years.
TEST_F(StepsPanel, YearPlannerFollowsItsGrid)
{
    Open("TFrmYearPlan2019");
    Check("chbShowSteps");
    Set("GridPlan[0,1]", "10000");
    Click("BtnFill");
    const std::string working = Text("TxtSteps");
    EXPECT_NE(working.find("\n12月本月应预扣预缴税额 = 3480.00 − 2980.00 = 500.00（减去此前各月已预扣预缴税额）\n"),
              std::string::npos)
        << working;
    EXPECT_NE(working.find("\n工资薪金预扣税额合计 = 150.00 + "), std::string::npos) << working;
    Set("GridPlan[11,1]", "20000");
    EXPECT_NE(Text("TxtSteps").find("12月累计应纳税所得额 = 130000.00 − 60000.00 − "), std::string::npos);
    const int year = Driver.Root()->findChild<QComboBox*>("CmbTaxYear")->currentIndex();
    Select("CmbTaxYear", year == 0 ? 1 : 0);
    EXPECT_EQ(Text("TxtSteps"), "");
}

// The choice holds for the next page and the next start; the main window's page area grows with the
// working and shrinks back without it.
TEST_F(StepsPanel, ToggleIsRememberedAcrossPages)
{
    Open("TFrmMain");
    Click("MSalary");
    auto* area = Driver.Root()->findChild<QWidget*>("PanelMain");
    const int collapsed = area->height();
    Check("chbShowSteps");
    EXPECT_TRUE(TStepsPanel::Remembered());
    EXPECT_GT(area->height(), collapsed);
    Click("MYearAward2019");
    EXPECT_TRUE(Checked("chbShowSteps"));
    EXPECT_TRUE(Shown("TxtSteps"));
    Set("TxtYearAward", "38000");
    Click("BtnCalc");
    EXPECT_TRUE(Text("TxtSteps").starts_with("月均额(奖金÷12) = 38000.00 ÷ 12 = 3166.67\n"));
    Click("MSalary");
    Driver.Apply({"uncheck", "chbShowSteps", {}});
    EXPECT_FALSE(TStepsPanel::Remembered());
    EXPECT_FALSE(Shown("TxtSteps"));
    EXPECT_EQ(area->height(), collapsed);
}

// Kept in the file the program is given, the user's window.ini beside the window's size.
TEST_F(StepsPanel, RememberedInTheUsersFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("window.ini");
    QSettings(file, QSettings::IniFormat).setValue("MainWindow/Size", QSize(700, 500));
    TStepsPanel::RememberIn(file);
    Open("TFrmLaoWu");
    Check("chbShowSteps");
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).value("Pages/ShowSteps").toBool());
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("MainWindow/Size").toSize(), QSize(700, 500));
    QSettings(file, QSettings::IniFormat).setValue("Pages/ShowSteps", false);
    EXPECT_FALSE(TStepsPanel::Remembered());
    QSettings(file, QSettings::IniFormat).setValue("Pages/ShowSteps", true);
    TPageDriver next;
    next.Open("TFrmWriting");
    EXPECT_TRUE(next.Checked("chbShowSteps"));
}

// On every calculator page, shown or not, the toggle and the text lie under the page's controls
// and overlap none of them; the support link and the status bar stay below.
TEST_F(StepsPanel, EveryCalculatorPageHasItUnderItsControls)
{
    for (const bool shown : {false, true}) {
        TStepsPanel::Remember(shown);
        for (const TFormEntry* entry : RegisteredForms()) {
            if (entry->IsDialog) continue;
            TPageDriver driver;
            driver.Open(entry->ClassName);
            if (TCalcForm::Of(driver.Root()).empty()) continue;
            const std::string page = entry->ClassName.toStdString() + (shown ? " shown" : " hidden");
            const auto* toggle = driver.Root()->findChild<QCheckBox*>("chbShowSteps");
            const auto* text = driver.Root()->findChild<QPlainTextEdit*>("TxtSteps");
            ASSERT_TRUE(toggle && text) << page;
            EXPECT_EQ(text->isVisible(), shown) << page;
            const QWidget* panel = toggle->parentWidget();
            EXPECT_EQ(panel->objectName(), "Panel5") << page;
            for (const QWidget* added : {static_cast<const QWidget*>(toggle), static_cast<const QWidget*>(text)}) {
                if (!added->isVisible()) continue;
                EXPECT_TRUE(panel->rect().contains(added->geometry()))
                    << page << ": " << added->objectName().toStdString();
                for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (control == toggle || control == text || !control->isVisible()) continue;
                    EXPECT_FALSE(control->geometry().intersects(added->geometry()))
                        << page << ": " << control->objectName().toStdString() << " under "
                        << added->objectName().toStdString();
                }
            }
            if (const auto* status = driver.Root()->findChild<QStatusBar*>("StatusBarMain");
                status && panel->parentWidget() == driver.Root()) {
                EXPECT_EQ(status->y(), panel->geometry().bottom() + 1) << page;
                EXPECT_EQ(status->geometry().bottom() + 1, driver.Root()->height()) << page;
            }
        }
    }
}

} // namespace
