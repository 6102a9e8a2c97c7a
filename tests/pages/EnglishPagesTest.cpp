// The English interface: every page and dialog shows no Chinese once English is applied, a bad
// amount included, and a table of pages × language gives each page's title and one message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GoldsFixture.h"
#include "PageFixture.h"
#include "app/UFrmMain.h"
#include "common/UApplication.h"
#include "driver/UPageDriver.h"
#include "pages/UPageRegistry.h"

namespace {

// True when any UTF-16 unit lies in the CJK symbols and punctuation block, CJK extension A, the
// main CJK ideograph block or the fullwidth forms block. The last catches fullwidth commas such as
// the one in 数据无效，, while curly quotes as in “Settings” fall outside every range.
bool HasChinese(const QString& text)
{
    for (const QChar c : text) {
        // Each QChar is a single UTF-16 unit, so the ranges are compared unit by unit.
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text a user can read on the widget and its children: captions, items, headers, titles.
std::vector<std::string> ChineseTexts(QWidget* root)
{
    // Entries read "objectName: text", so a failure names the control and what it shows.
    std::vector<std::string> found;
    const auto check = [&](const QObject* owner, const QString& text) {
        // The language menu names each language in its own words.
        if (owner->objectName() == QLatin1String("MLanguage") || owner->objectName() == QLatin1String("MChinese"))
            return;
        if (HasChinese(text)) found.push_back(owner->objectName().toStdString() + ": " + text.toStdString());
    };
    // findChildren returns descendants but not the root itself, so the root is put first to have
    // its own title, tooltip and actions checked.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // Only a window shows its title, so other widgets' windowTitle is not read.
        if (widget->isWindow()) check(widget, widget->windowTitle());
        if (!widget->toolTip().isEmpty()) check(widget, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) check(label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(button, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) check(box, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) check(edit, edit->text());
        if (auto* text = qobject_cast<QTextEdit*>(widget)) check(text, text->toPlainText());
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) check(text, text->toPlainText());
        // Every item of a list is checked, not only the current one, since the user can open the
        // list.
        if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i) check(list, list->itemText(i));
        // Header items and cells that were never created are null and are skipped.
        if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* item = grid->horizontalHeaderItem(c)) check(grid, item->text());
            for (int r = 0; r < grid->rowCount(); ++r) {
                if (const QTableWidgetItem* item = grid->verticalHeaderItem(r)) check(grid, item->text());
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* item = grid->item(r, c)) check(grid, item->text());
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) check(menu, menu->title());
        // Actions belong to menus, menu bars and toolbars. Their texts are checked with the action
        // itself as owner, which is how the language menu's entries are recognised and skipped.
        for (const QAction* action : widget->actions()) check(action, action->text());
    }
    return found;
}

// Applies English for the test and Chinese afterwards. ApplyLanguage takes no page, so without
// TearDown every later test would start in English.
class EnglishInterface : public ::testing::Test
{
protected:
    // The assert stops the test if English cannot be applied, rather than searching Chinese pages
    // for Chinese.
    void SetUp() override { ASSERT_TRUE(ApplyLanguage(QStringLiteral("en"))); }
    void TearDown() override { ApplyLanguage(QStringLiteral("zh")); }
};

TEST_F(EnglishInterface, NoPageShowsChinese)
{
    // Every registered form, the main window and dialogs included, is opened by a driver of its
    // own.
    for (const TFormEntry* entry : RegisteredForms()) {
        TPageDriver driver;
        driver.Open(entry->ClassName);
        // A bad amount in the first input shows the page's message for it.
        const QString first = driver.FocusName();
        try {
            // Only a line edit takes text; a page opening on any other control is checked as it
            // opens.
            if (!first.isEmpty() && qobject_cast<QLineEdit*>(driver.Root()->findChild<QWidget*>(first))) {
                driver.Set(first, QStringLiteral("."));
                driver.Click(QStringLiteral("BtnCalc"));
            }
        } catch (const EDriverError&) {
            // A page without a calculate button is checked as it opens.
        }
        for (const std::string& text : ChineseTexts(driver.Root()))
            ADD_FAILURE() << entry->ClassName.toStdString() << " " << text;
        // Message boxes the driver recorded instead of showing are checked too, title and text
        // together.
        for (const auto& box : driver.Recorded().Boxes)
            EXPECT_FALSE(HasChinese(box.Title + box.Text))
                << entry->ClassName.toStdString() << " box " << (box.Title + "|" + box.Text).toStdString();
    }
}

// A page calculated with its working shown: results, working and the copied results in English.
struct WorkingCase
{
    const char* Page;
    // Pairs of control name and text, set in this order before calculating.
    std::vector<std::pair<const char*, const char*>> Inputs;
};

// Gives gtest a short description of a case, its page name, in place of a byte dump of the struct.
void PrintTo(const WorkingCase& c, std::ostream* out) { *out << c.Page; }

class EnglishWorking : public EnglishInterface, public ::testing::WithParamInterface<WorkingCase>
{
};

TEST_P(EnglishWorking, ResultsWorkingAndCopyHaveNoChinese)
{
    const WorkingCase& c = GetParam();
    TPageDriver driver;
    driver.Open(QString::fromLatin1(c.Page));
    // The steps box is ticked before any input, so the calculation writes its working into
    // TxtSteps.
    driver.Check(QStringLiteral("chbShowSteps"));
    for (const auto& [input, amount] : c.Inputs) driver.Set(QString::fromLatin1(input), QString::fromLatin1(amount));
    driver.Click(QStringLiteral("BtnCalc"));
    const auto* steps = driver.Root()->findChild<QPlainTextEdit*>(QStringLiteral("TxtSteps"));
    ASSERT_TRUE(steps);
    // An empty working would pass the Chinese check without testing it.
    EXPECT_FALSE(steps->toPlainText().isEmpty());
    for (const std::string& text : ChineseTexts(driver.Root())) ADD_FAILURE() << c.Page << " " << text;
    // Boxes already recorded are counted, so only those raised by copying count as failures.
    const std::size_t boxes = driver.Recorded().Boxes.size();
    driver.Click(QStringLiteral("BtnCopyResults"));
    for (std::size_t k = boxes; k < driver.Recorded().Boxes.size(); ++k)
        ADD_FAILURE() << c.Page << " box " << driver.Recorded().Boxes[k].Text.toStdString();
    // Copying must set the clipboard, and the copied results must hold no Chinese.
    ASSERT_TRUE(driver.Recorded().Clipboard);
    EXPECT_FALSE(HasChinese(*driver.Recorded().Clipboard)) << driver.Recorded().Clipboard->toStdString();
}

// Each case gives the amounts its page needs to produce results. GridPlan[0,1] names a grid cell
// in the driver's notation, and the late fee page is given its days directly.
INSTANTIATE_TEST_SUITE_P(
    Pages, EnglishWorking,
    ::testing::Values(
        WorkingCase{"TFrmSalary2019", {{"TxtIncome", "20000"}}},
        WorkingCase{"TFrmYearPlan2019", {{"GridPlan[0,1]", "10000"}, {"TxtBonus", "30000"}}},
        WorkingCase{"TFrmYearAward2019", {{"TxtYearAward", "36500"}}},
        WorkingCase{"TFrmRemuneration2019", {{"TxtIncome", "3000"}}},
        WorkingCase{"TFrmSettlement2019", {{"TxtWages", "200000"}, {"TxtLabour", "30000"}}},
        WorkingCase{"TFrmBusiness2019", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmNonResidentSalary2019", {{"TxtIncome", "30000"}}},
        WorkingCase{"TFrmSeverance2019", {{"TxtIncome", "300000"}, {"TxtAverage", "100000"}}},
        WorkingCase{"TFrmEarlyRetirement2019", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmEquity2019", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmAnnuity2019", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmPension2019", {{"TxtIncome", "12000"}}}, WorkingCase{"TFrmRent2019", {{"TxtIncome", "5000"}}},
        WorkingCase{"TFrmTransfer2019", {{"TxtIncome", "50000"}, {"TxtOriginal", "10000"}}},
        WorkingCase{"TFrmDividend2019", {{"TxtIncome", "5000"}}},
        WorkingCase{"TFrmIncidental2019", {{"TxtIncome", "5000"}}}, WorkingCase{"TFrmSalary", {{"TxtIncome", "20000"}}},
        WorkingCase{"TFrmSalaryOld", {{"TxtIncome", "20000"}}},
        WorkingCase{"TFrmAnnualSalary", {{"TxtAnnualSalary", "200000"}}},
        WorkingCase{"TFrmYearAward", {{"TxtYearAward", "24000"}}}, WorkingCase{"TFrmWriting", {{"TxtIncome", "3000"}}},
        WorkingCase{"TFrmLaoWu", {{"TxtIncome", "30000"}}}, WorkingCase{"TFrmLicense", {{"TxtIncome", "30000"}}},
        WorkingCase{"TFrmRent", {{"TxtIncome", "5000"}}}, WorkingCase{"TFrmTransfer", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmInterest", {{"TxtIncome", "5000"}}}, WorkingCase{"TFrmChance", {{"TxtIncome", "5000"}}},
        WorkingCase{"TFrmOthers", {{"TxtIncome", "5000"}}}, WorkingCase{"TFrmPersonal", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmCompany", {{"TxtIncome", "50000"}}},
        WorkingCase{"TFrmMakeUp", {{"TxtIncome", "100000"}, {"TxtAverage", "5000"}, {"TxtGolds", "500"}}},
        WorkingCase{"TFrmLateFee", {{"TxtTax", "10000"}, {"TxtDays", "30"}}}),
    [](const auto& p) { return std::string(p.param.Page); });

// The PDF adds the program's name and the date to what is copied: in English too.
TEST_F(EnglishInterface, PdfHasNoChinese)
{
    // The PDF goes into a temporary folder that is removed with this object at the end of the
    // test.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("salary.pdf"));
    TPageDriver driver;
    // File dialogs the page opens are answered with this path, so the export writes there with no
    // user involved.
    driver.AnswerFileDialogs(path);
    driver.Open(QStringLiteral("TFrmSalary2019"));
    driver.Set(QStringLiteral("TxtIncome"), QStringLiteral("20000"));
    driver.Click(QStringLiteral("BtnCalc"));
    driver.Click(QStringLiteral("BtnExportPdf"));
    // The text read back from the written file must name the program in Latin letters and hold no
    // Chinese.
    const QString text = QString::fromStdString(PdfText(path));
    EXPECT_TRUE(text.contains(QStringLiteral("QingSuanIncomeTaxCalculator"))) << text.toStdString();
    EXPECT_FALSE(HasChinese(text)) << text.toStdString();
}

// One page in one language: the caption expected on opening, and the message that a refused abc
// must raise.
struct PageCase
{
    const char* Page;
    const char* Language;
    const char* Caption; // a control whose caption the page shows as it opens (its title)
    const char* CaptionText;
    const char* Input; // takes "abc"; then Button shows Message in MessageControl
    const char* Button;
    const char* MessageControl;
    const char* Message;
};

// Names a failing case page_language, in the same form as the test names.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.Page << "_" << c.Language; }

// Each page in either language, the contribution settings not yet saved (an empty folder).
class PagesByLanguage : public GoldsTest, public ::testing::WithParamInterface<PageCase>
{
protected:
    // The base fixture's setup runs before the language is applied, and its teardown after Chinese
    // is restored, so each step undoes the other in reverse order.
    void SetUp() override
    {
        GoldsTest::SetUp();
        ASSERT_TRUE(ApplyLanguage(QString::fromUtf8(GetParam().Language)));
    }
    void TearDown() override
    {
        ApplyLanguage(QStringLiteral("zh"));
        GoldsTest::TearDown();
    }
};

TEST_P(PagesByLanguage, CaptionAndMessage)
{
    const PageCase& c = GetParam();
    Open(c.Page);
    EXPECT_EQ(Text(c.Caption), c.CaptionText);
    // abc is invalid on every page. On the contributions page, with nothing set up, the setup hint
    // is the message expected.
    Set(c.Input, "abc");
    Click(c.Button);
    EXPECT_EQ(Text(c.MessageControl), c.Message);
}

// Every page appears twice, Chinese then English, with the same controls, and trailing spaces in
// some captions are expected in both languages. The late fee page reports its tax amount in
// TxtMsgIncome, and the money page uses its convert button and TxtMsg.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagesByLanguage,
    ::testing::Values(
        PageCase{"TFrmAnnualSalary", "zh", "Panel1", "   工资薪金所得(年薪)", "TxtAnnualSalary", "BtnCalc",
                 "TxtMsgAnnualSalary", "数据无效，请重新输入。"},
        PageCase{"TFrmAnnualSalary", "en", "Panel1", "   Wages and salaries (annual salary)", "TxtAnnualSalary",
                 "BtnCalc", "TxtMsgAnnualSalary", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmAnnuity2019", "zh", "Panel1", "   企业年金、职业年金", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmAnnuity2019", "en", "Panel1", "   Enterprise and occupational annuities", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmBusiness2019", "zh", "Panel1", "   经营所得(2019起)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmBusiness2019", "en", "Panel1", "   Business income (from 2019)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmChance", "zh", "Panel1", "   偶然所得(如：中奖、中彩)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmChance", "en", "Panel1", "   Incidental income (e.g. prizes, lottery winnings)", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmCompany", "zh", "Panel1", "   对企事业单位的承包经营、承租经营所得", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmCompany", "en", "Panel1",
                 "   Income from contracted or leased operation of enterprises and institutions", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmDividend2019", "zh", "Panel1", "   股息、红利所得(2019起)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmDividend2019", "en", "Panel1", "   Dividends and bonuses (from 2019)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmEarlyRetirement2019", "zh", "Panel1", "   提前退休一次性补贴", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmEarlyRetirement2019", "en", "Panel1", "   One-off subsidy for early retirement", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmEquity2019", "zh", "Panel1", "   上市公司股权激励", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmEquity2019", "en", "Panel1", "   Equity incentives of listed companies", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmFiveGolds", "zh", "Panel1", "   五险一金计算器", "TxtIncome", "BtnCalc", "LblSetupHint",
                 "尚未设置当地缴费基数和比例，请点击“参数设置”。"},
        PageCase{"TFrmFiveGolds", "en", "Panel1", "   Social insurance and housing fund calculator", "TxtIncome",
                 "BtnCalc", "LblSetupHint",
                 "The local contribution bases and rates have not been set yet. Please click “Settings”."},
        PageCase{"TFrmIncidental2019", "zh", "Panel1", "   偶然所得(2019起)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmIncidental2019", "en", "Panel1", "   Incidental income (from 2019)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmInterest", "zh", "Panel1", "   利息、股息、红利所得", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmInterest", "en", "Panel1", "   Income from interest, dividends and bonuses", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmLaoWu", "zh", "Panel1", "   劳务报酬所得", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmLaoWu", "en", "Panel1", "   Income from remuneration for personal services", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmLateFee", "zh", "Panel1", "   税收滞纳金计算器", "TxtTax", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmLateFee", "en", "Panel1", "   Late payment surcharge calculator", "TxtTax", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmLicense", "zh", "Panel1", "   特许权使用费所得 ", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmLicense", "en", "Panel1", "   Income from royalties ", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "The amount is not valid. Please enter it again."},
        PageCase{"TFrmMakeUp", "zh", "Panel1", "   经济补偿金所得", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmMakeUp", "en", "Panel1", "   Economic compensation", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "The amount is not valid. Please enter it again."},
        PageCase{"TFrmMoney", "zh", "BtnConvert", "转换", "TxtLowercase", "BtnConvert", "TxtMsg",
                 "人民币小写金额数据无效，请重新输入。"},
        PageCase{"TFrmMoney", "en", "BtnConvert", "Convert", "TxtLowercase", "BtnConvert", "TxtMsg",
                 "The RMB amount in figures is not valid. Please enter it again."},
        PageCase{"TFrmNonResidentSalary2019", "zh", "Panel1", "   非居民个人工资薪金所得", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmNonResidentSalary2019", "en", "Panel1", "   Wages and salaries of non-resident individuals",
                 "TxtIncome", "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmOthers", "zh", "Panel1", "   被确定征税的其他部分", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmOthers", "en", "Panel1", "   Other income determined to be taxable", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmPension2019", "zh", "Panel1", "   个人养老金", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmPension2019", "en", "Panel1", "   Private pension", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "The amount is not valid. Please enter it again."},
        PageCase{"TFrmPersonal", "zh", "Panel1", "   个体工商户生产、经营所得 ", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmPersonal", "en", "Panel1",
                 "   Production and business income of individual industrial and commercial households ", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmRemuneration2019", "zh", "Panel1", "   劳务报酬、稿酬、特许权使用费(2019起)", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmRemuneration2019", "en", "Panel1", "   Services, author's remuneration, royalties (from 2019)",
                 "TxtIncome", "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmRent", "zh", "Panel1", "   财产租赁所得 ", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmRent", "en", "Panel1", "   Income from lease of property ", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmRent2019", "zh", "Panel1", "   财产租赁所得(2019起)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmRent2019", "en", "Panel1", "   Lease of property (from 2019)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmSalary", "zh", "Panel1", "   工资、薪金所得(月薪)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmSalary", "en", "Panel1", "   Wages and salaries (monthly)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmSalary2019", "zh", "Panel1", "   工资薪金所得(累计预扣法)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmSalary2019", "en", "Panel1", "   Wages and salaries (cumulative withholding)", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmSalaryOld", "zh", "Panel1", "   工资、薪金所得(月薪旧版)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmSalaryOld", "en", "Panel1", "   Wages and salaries (monthly, old law)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmSettlement2019", "zh", "Panel1", "   综合所得年度汇算", "TxtWages", "BtnCalc", "TxtMsgWages",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmSettlement2019", "en", "Panel1", "   Annual reconciliation of comprehensive income", "TxtWages",
                 "BtnCalc", "TxtMsgWages", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmSeverance2019", "zh", "Panel1", "   解除劳动关系一次性补偿(2019起)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "数据无效，请重新输入。"},
        PageCase{"TFrmSeverance2019", "en", "Panel1", "   Compensation for termination (from 2019)", "TxtIncome",
                 "BtnCalc", "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmTransfer", "zh", "Panel1", "   财产转让所得", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmTransfer", "en", "Panel1", "   Income from transfer of property", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmTransfer2019", "zh", "Panel1", "   财产转让所得(2019起)", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmTransfer2019", "en", "Panel1", "   Transfer of property (from 2019)", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmWriting", "zh", "Panel1", "   稿酬所得", "TxtIncome", "BtnCalc", "TxtMsgIncome",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmWriting", "en", "Panel1", "   Income from author's remuneration", "TxtIncome", "BtnCalc",
                 "TxtMsgIncome", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmYearAward", "zh", "Panel1", "   年终奖金所得", "TxtYearAward", "BtnCalc", "TxtMsgYearAward",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmYearAward", "en", "Panel1", "   Year-end bonus", "TxtYearAward", "BtnCalc", "TxtMsgYearAward",
                 "The amount is not valid. Please enter it again."},
        PageCase{"TFrmYearAward2019", "zh", "Panel1", "   全年一次性奖金(2019起)", "TxtYearAward", "BtnCalc",
                 "TxtMsgYearAward", "数据无效，请重新输入。"},
        PageCase{"TFrmYearAward2019", "en", "Panel1", "   Annual one-off bonus (from 2019)", "TxtYearAward", "BtnCalc",
                 "TxtMsgYearAward", "The amount is not valid. Please enter it again."},
        PageCase{"TFrmYearPlan2019", "zh", "Panel1", "   全年工资规划", "TxtBonus", "BtnCalc", "TxtMsgBonus",
                 "数据无效，请重新输入。"},
        PageCase{"TFrmYearPlan2019", "en", "Panel1", "   Year wage plan", "TxtBonus", "BtnCalc", "TxtMsgBonus",
                 "The amount is not valid. Please enter it again."}),
    [](const auto& p) { return std::string(p.param.Page) + "_" + p.param.Language; });

// The choice lists and radio buttons show English items, yet the calculator gets the item it knows:
// the same tax in either language.
TEST(EnglishChoices, CalculateAsInChinese)
{
    // taxes[0] holds the Chinese run and taxes[1] the English one, each as special
    // deduction|salary tax|author tax.
    std::string taxes[2];
    for (const int english : {0, 1}) {
        ASSERT_TRUE(ApplyLanguage(english ? QStringLiteral("en") : QStringLiteral("zh")));
        TPageDriver salary;
        salary.Open(QStringLiteral("TFrmSalary2019"));
        // Lists are chosen by index, which stays the same in both languages while the item texts
        // change.
        salary.Select(QStringLiteral("CmbTaxYear"), 5); // 2024
        salary.Select(QStringLiteral("CmbMonth"), 0);
        salary.Set(QStringLiteral("TxtIncome"), QStringLiteral("20000"));
        salary.Select(QStringLiteral("CmbHousing"), 1);
        salary.Select(QStringLiteral("CmbElderly"), 2);
        salary.Set(QStringLiteral("TxtElderlyShare"), QStringLiteral("1000"));
        salary.Click(QStringLiteral("BtnCalc"));
        TPageDriver author;
        author.Open(QStringLiteral("TFrmRemuneration2019"));
        author.Check(QStringLiteral("RBtnAuthor"));
        author.Set(QStringLiteral("TxtIncome"), QStringLiteral("10000"));
        author.Click(QStringLiteral("BtnCalc"));
        // 1120 is 10000 less 20% costs, counted at 70% and taxed at 20%: 8000 × 0.7 × 0.2. 390 is
        // 3% of 20000 − 5000 − 2000 special deduction in the first month.
        taxes[english] = (salary.Text(QStringLiteral("TxtSpecial")) + "|" + salary.Text(QStringLiteral("TxtTax")) +
                          "|" + author.Text(QStringLiteral("TxtTax")))
                             .toStdString();
    }
    // Chinese is restored before the comparisons, so a failing expectation cannot leave English
    // for the tests that follow.
    ApplyLanguage(QStringLiteral("zh"));
    EXPECT_EQ(taxes[0], "2000.00|390.00|1120.00");
    EXPECT_EQ(taxes[1], taxes[0]);
}

// A caption's text where the form places it: the whole box for a wrapped one, else as wide as its
// text from the side it is aligned to, within its box.
QRect TextRect(const QWidget* control, const QWidget* page)
{
    // The control's box in page coordinates, so captions with different parents can be compared.
    const QRect box(control->mapTo(page, QPoint()), control->size());
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label && label->wordWrap()) return box;
    // Text narrower than its box is taken at its hint width, and a box narrower than the hint is
    // the limit. Take a box 100 wide at x 10 with a hint 40 wide: right-aligned text spans x 70 to
    // 109, centred text x 40 to 79, and any other x 10 to 49.
    const int width = std::min(box.width(), control->sizeHint().width());
    if (label && (label->alignment() & Qt::AlignRight))
        return {box.right() + 1 - width, box.top(), width, box.height()};
    if (label && (label->alignment() & Qt::AlignHCenter))
        return {box.left() + (box.width() - width) / 2, box.top(), width, box.height()};
    return {box.left(), box.top(), width, box.height()};
}

// Caption text of a label or a button. Callers pass only labels, check boxes, radio buttons and
// tool buttons, and all of those that are not labels are buttons.
std::string TextText(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    return (label ? label->text() : static_cast<const QAbstractButton*>(control)->text()).toStdString();
}

// What is cut off or runs into another caption on a page: "NAME cut off" and "NAME overlaps NAME",
// each with the text it concerns.
std::map<std::string, std::string> CaptionFaults(const QString& className)
{
    // Opens a driver of its own, so each call sees the page built under the language applied at
    // the time of the call.
    TPageDriver driver;
    driver.Open(className);
    QWidget* page = driver.Root();
    std::map<std::string, std::string> faults;
    std::vector<const QWidget*> captions;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // Hidden controls and anything other than a label, check box or radio button are left out,
        // so push buttons are not treated as captions here.
        if (!control->isVisibleTo(page) ||
            !(label || qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)))
            continue;
        const QString text = label ? label->text() : button->text();
        // Blank captions and picture labels have no text to clip.
        if (text.trimmed().isEmpty() || (label && !label->pixmap().isNull())) continue;
        // A wrapping label fits if the height its text needs at its width is within its height.
        // Any other caption fits if its preferred width is within its width.
        const bool fits = label && label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                     : control->sizeHint().width() <= control->width();
        if (!fits) faults[control->objectName().toStdString() + " cut off"] = text.toStdString();
        // Every caption, cut off or not, is then compared with the others for overlap.
        captions.push_back(control);
    }
    // The title bar's tools are captions too: the title must not run under them.
    for (const QToolButton* tool : page->findChildren<QToolButton*>())
        if (tool->isVisibleTo(page) && !tool->text().isEmpty()) captions.push_back(tool);
    // A grid's column headers, each within its column.
    for (const QTableWidget* grid : page->findChildren<QTableWidget*>()) {
        if (!grid->isVisibleTo(page)) continue;
        const QHeaderView* header = grid->horizontalHeader();
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->horizontalHeaderItem(column);
            if (!item || header->isSectionHidden(column)) continue;
            // Headers that wrap take their words onto further lines within the header's height.
            const int room = header->sectionSize(column) -
                             2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int flags = header->defaultAlignment() & Qt::TextWordWrap ? Qt::TextWordWrap : 0;
            // Bounding the text by room and a 1000-pixel height gives the height it needs when it
            // wraps. Without wrapping, its width alone can exceed room.
            const QRect need = header->fontMetrics().boundingRect(QRect(0, 0, room, 1000), flags, item->text());
            if (need.width() > room || need.height() > header->height())
                faults[grid->objectName().toStdString() + " header " + std::to_string(column) + " cut off"] =
                    item->text().toStdString();
        }
    }
    // Each pair is compared once. The key names both controls in list order, so a pair gets the
    // same key in either language as long as the controls come in the same order.
    for (std::size_t i = 0; i < captions.size(); ++i)
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            if (TextRect(captions[i], page).intersects(TextRect(captions[j], page)))
                faults[captions[i]->objectName().toStdString() + " overlaps " +
                       captions[j]->objectName().toStdString()] = TextText(captions[i]) + " | " + TextText(captions[j]);
    // Keys hold only control names, so a Chinese map and an English one can be compared key by key
    // even though the texts differ.
    return faults;
}

// English captions fit the forms drawn for the Chinese ones: none is cut off and none runs into
// another (the page's title into its tools included), and no grid header is cut off, where the
// Chinese one is not and does not.
TEST(EnglishLayout, CaptionsFitAsTheChineseDo)
{
    // Each page is laid out in both languages in turn. Faults the Chinese page already has are
    // tolerated, and only new ones fail.
    for (const TFormEntry* entry : RegisteredForms()) {
        ASSERT_TRUE(ApplyLanguage(QStringLiteral("zh")));
        const std::map<std::string, std::string> chinese = CaptionFaults(entry->ClassName);
        ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
        for (const auto& [fault, text] : CaptionFaults(entry->ClassName)) {
            const std::string named = entry->ClassName.toStdString() + " " + fault;
            if (!chinese.contains(fault)) ADD_FAILURE() << named << ": " << text;
        }
    }
    // Chinese is restored for the tests that follow.
    ApplyLanguage(QStringLiteral("zh"));
}

// The menu "Language / 语言": the window and its page change at once, and the choice is kept in the
// user's window.ini for the next start.
TEST(LanguageMenu, SwitchesAtOnceAndIsKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sizeFile = folder.filePath(QStringLiteral("window.ini"));
    // The window is given a window.ini in a temporary folder, which StartLanguage later reads
    // back.
    TFrmMain window(sizeFile);
    // Joins the first menu's title and the current page's caption label, both of which change with
    // the language.
    const auto shown = [&] {
        return (window.menuBar()->actions().front()->text() + "|" +
                window.CurrentPageWidget()->findChild<QLabel*>(QStringLiteral("Panel1"))->text())
            .toStdString();
    };
    auto* english = window.findChild<QAction*>(QStringLiteral("MEnglish"));
    auto* chinese = window.findChild<QAction*>(QStringLiteral("MChinese"));
    ASSERT_TRUE(english && chinese);
    // Chinese is the checked choice at start.
    EXPECT_TRUE(chinese->isChecked());

    english->trigger();
    EXPECT_EQ(shown(), "&File|   Wages and salaries (cumulative withholding)");
    EXPECT_TRUE(english->isChecked());
    // StartLanguage reads the file, so en there shows the choice was saved as soon as it was made.
    EXPECT_EQ(TFrmMain::StartLanguage(sizeFile).toStdString(), "en");
    // The toolbar's short captions, each button as wide as its caption needs.
    auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolbar, nullptr);
    QStringList captions;
    // Separators and actions without a button are skipped. Each button must be at least as wide as
    // its caption needs.
    for (QAction* action : toolbar->actions())
        if (QWidget* button = toolbar->widgetForAction(action); button && !action->isSeparator()) {
            captions << action->iconText();
            EXPECT_GE(button->width(), button->sizeHint().width()) << action->iconText().toStdString();
        }
    // iconText is the short caption the toolbar shows, compared in toolbar order.
    EXPECT_EQ(captions.join(u','), "Wages,Contributions,Bonus,Services,Author fees,Batch,Capitals,Calculator,Notepad");

    // Switching back must restore the Chinese texts and save zh in the same way.
    chinese->trigger();
    EXPECT_EQ(shown(), "文件(&F)|   工资薪金所得(累计预扣法)");
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_EQ(TFrmMain::StartLanguage(sizeFile).toStdString(), "zh");
}

} // namespace
