// The main window: the page shown at start (the law in force), page commands, the toolbar's
// current-law pages and the menu's radio check.
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "PageFixture.h"
#include "app/UFrmMain.h"
#include "core/UMessages.h"
#include "core/UProductInfo.h"

namespace {

class MainWindow : public PageTest
{
protected:
    void SetUp() override { Open("TFrmMain"); }
    TFrmMain* Window() const { return static_cast<TFrmMain*>(Driver.Root()); }
};

std::string PageClass(const TFrmMain* window) { return window->CurrentPageWidget()->metaObject()->className(); }

// The law in force first: the cumulative withholding of wages, its menu item checked.
TEST_F(MainWindow, StartsOnTheCurrentLawWagePage)
{
    EXPECT_EQ(Window()->windowTitle().toStdString(), "青算个人所得税计算器2012 - 最专业的个人所得税计算器|永久免费");
    EXPECT_EQ(PageClass(Window()), "TFrmSalary2019");
    EXPECT_TRUE(Checked("MSalary2019"));
    EXPECT_FALSE(Checked("MSalary"));
    EXPECT_EQ(Text("Panel1"), "   工资薪金所得(累计预扣法)");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Window()->findChild<QWidget*>("PanelMain")->size(), QSize(639, 569));
}

TEST_F(MainWindow, CalculatesOnTheHostedPage)
{
    Select("CmbMonth", 0);
    Type("TxtIncome", "10000\n");
    EXPECT_EQ(Text("TxtTax"), "150.00");
    // The 2011 monthly page, from its menu item, keeps its figures.
    Click("MSalary");
    Type("TxtIncome", "10000");
    Type("TxtGolds", "\b\b\b\b1000\n");
    EXPECT_EQ(Text("TxtTax"), "545.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "8455.00");
}

// Choosing the page shown gives a fresh page and the old one is gone.
TEST_F(MainWindow, ChoosingThePageAgainGivesAFreshPage)
{
    Set("TxtIncome", "10000");
    const QPointer<QWidget> before = Window()->CurrentPageWidget();
    Click("ToolButton1");
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(PageClass(Window()), "TFrmSalary2019");
    EXPECT_EQ(Text("TxtIncome"), "");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_TRUE(Checked("MSalary2019"));
}

struct ToolbarCase
{
    const char* Button;
    const char* PageClass;
    const char* MenuItem;
    const char* Kind; // the kind of income checked on the page, or none
    const char* FirstInput;
};

class MainWindowToolbar : public MainWindow, public ::testing::WithParamInterface<ToolbarCase>
{
};

// Each income button opens the current-law page of its income, from a 2011 page as from another
// current-law one, with the kind of income chosen and the page's menu item checked.
TEST_P(MainWindowToolbar, OpensTheCurrentLawPage)
{
    const ToolbarCase& c = GetParam();
    for (const char* before : {"MSalary", "ToolButton4", "ToolButton5"}) {
        Click(before);
        Click(c.Button);
        EXPECT_EQ(PageClass(Window()), c.PageClass) << before;
        EXPECT_TRUE(Checked(c.MenuItem)) << before;
        for (const char* other :
             {"MSalary", "MSalary2019", "MYearAward", "MYearAward2019", "MRemuneration2019", "N3", "N4"}) {
            if (std::string(other) != c.MenuItem) {
                EXPECT_FALSE(Checked(other)) << before << " " << other;
            }
        }
        if (*c.Kind) {
            for (const char* kind : {"RBtnLabour", "RBtnAuthor", "RBtnRoyalty"})
                EXPECT_EQ(Checked(kind), std::string(kind) == c.Kind) << before << " " << kind;
        }
        EXPECT_EQ(Focus(), c.FirstInput) << before;
        EXPECT_EQ(Text(c.FirstInput), "") << before;
    }
}

INSTANTIATE_TEST_SUITE_P(IncomeButtons, MainWindowToolbar,
                         ::testing::Values(ToolbarCase{"ToolButton1", "TFrmSalary2019", "MSalary2019", "", "TxtIncome"},
                                           ToolbarCase{"ToolButton2", "TFrmYearAward2019", "MYearAward2019", "",
                                                       "TxtYearAward"},
                                           ToolbarCase{"ToolButton5", "TFrmRemuneration2019", "MRemuneration2019",
                                                       "RBtnLabour", "TxtIncome"},
                                           ToolbarCase{"ToolButton4", "TFrmRemuneration2019", "MRemuneration2019",
                                                       "RBtnAuthor", "TxtIncome"}),
                         [](const auto& p) { return std::string(p.param.Button); });

// The kind chosen by the button is the one calculated: author's remuneration takes its 30 per cent cut.
TEST_F(MainWindow, AuthorButtonCalculatesAuthorsRemuneration)
{
    Click("ToolButton4");
    Type("TxtIncome", "10000\n");
    EXPECT_EQ(Text("TxtAuthorCut"), "2400.00");
    EXPECT_EQ(Text("TxtTax"), "1120.00");
    Click("ToolButton5");
    Type("TxtIncome", "10000\n");
    EXPECT_EQ(Text("TxtAuthorCut"), "0.00");
    EXPECT_EQ(Text("TxtTax"), "1600.00");
}

TEST_F(MainWindow, OutsideProgramsAndLinks)
{
    Click("N24");
    Click("ToolButton10");
    Click("NSysCalc");
    Click("TBtnOpenCalc");
    Click("ToolButton8");
    Click("MHomePage");
    Click("ImgLogo");
    Click("StaticText4");
    Click("N23451");
    const QStringList opened = Driver.Recorded().Opened;
    ASSERT_EQ(opened.size(), 8);
    EXPECT_TRUE(opened[0].endsWith("/批理计算.xls"));
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened.mid(2, 3), (QStringList{"calc.exe", "calc.exe", "notepad"}));
    for (const QString& link : opened.mid(5)) EXPECT_EQ(link, "https://qingsuan.example.com/");
    EXPECT_TRUE(Checked("MSalary2019"));
}

// With no program to open them, the commands say what could not be opened: the workbook by its
// full path, the site by its address; 支持我们 has no command and says nothing.
TEST_F(MainWindow, OutsideProgramsMissingAreNamed)
{
    Driver.RemovePrograms();
    const std::string workbook = QString::fromUtf8(MsgCannotOpenFile)
                                     .arg(QCoreApplication::applicationDirPath() + "/批理计算.xls")
                                     .toStdString();
    const std::string site = QString::fromUtf8(MsgCannotOpenAddress).arg("https://qingsuan.example.com/").toStdString();
    const std::string chat = QString::fromUtf8(MsgCannotOpenAddress).arg(ChatAddress).toStdString();
    const struct
    {
        const char* Control;
        std::string Box;
    } cases[] = {{"N24", workbook},
                 {"ToolButton10", workbook},
                 {"NSysCalc", MsgNoCalculator},
                 {"TBtnOpenCalc", MsgNoCalculator},
                 {"ToolButton8", MsgNoTextEditor},
                 {"MHomePage", site},
                 {"ImgLogo", site},
                 {"StaticText4", site},
                 {"TxtFeedBack", chat}};
    for (const auto& c : cases) {
        const std::size_t before = Boxes().size();
        Click(c.Control);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), before + 1) << c.Control;
        EXPECT_EQ(boxes.back(), std::string(ApplicationTitle) + "|" + c.Box) << c.Control;
    }
    Click("N23451");
    EXPECT_EQ(Boxes().size(), std::size(cases));
    EXPECT_TRUE(Driver.Recorded().Opened.isEmpty());
    EXPECT_TRUE(Checked("MSalary2019"));
}

TEST_F(MainWindow, BannerShowsTheDomain)
{
    EXPECT_EQ(Text("StaticText1"), "简简单单 记我们的网站域名 qingsuan.example.com");
    EXPECT_EQ(Text("StaticText2"), "qingsuan.example.com");
    EXPECT_EQ(Text("StaticText3"), "就青算");
    EXPECT_EQ(Text("StaticText4"), "青算网");
}

// Whatever the font, each banner label is wide enough for its text, stays inside the banner and
// stands clear of the label after it.
TEST_F(MainWindow, BannerLabelsShowWholeAndApart)
{
    const auto* banner = Window()->findChild<QWidget*>("Panel2");
    const QLabel* previous = nullptr;
    for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4"}) {
        const auto* label = banner->findChild<QLabel*>(name);
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        EXPECT_LE(label->geometry().right(), banner->width() - 1) << name;
        EXPECT_LE(label->geometry().bottom(), banner->height() - 1) << name;
        if (previous && previous->y() == label->y()) {
            EXPECT_GE(label->x() - previous->geometry().right(), 5) << name;
        }
        previous = label;
    }
}

TEST_F(MainWindow, NewLawMenuBetweenCalculatorsAndTools)
{
    const QList<QAction*> menus = Window()->menuBar()->actions();
    QStringList titles;
    for (const QAction* menu : menus) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "计算器(&C)", "新税法(2019起)(&N)", "工具(&T)", "帮助(&H)"}));
    const auto* newLaw = Window()->findChild<QMenu*>("MNewLaw");
    ASSERT_NE(newLaw, nullptr);
    QStringList items;
    for (const QAction* item : newLaw->actions())
        items << (item->isSeparator() ? "-" : item->objectName() + " " + item->text());
    EXPECT_EQ(items,
              (QStringList{"MSalary2019 工资薪金所得(累计预扣法)", "MYearAward2019 全年一次性奖金",
                           "MRemuneration2019 劳务报酬、稿酬、特许权使用费", "-", "MSettlement2019 综合所得年度汇算",
                           "MBusiness2019 经营所得", "-", "MNonResidentSalary2019 非居民个人工资薪金所得"}));
    // One radio group across both menus.
    const QActionGroup* group = Window()->findChild<QAction*>("MSalary")->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    for (const QAction* item : newLaw->actions())
        if (!item->isSeparator()) {
            EXPECT_EQ(item->actionGroup(), group) << item->objectName().toStdString();
            EXPECT_TRUE(item->isCheckable()) << item->objectName().toStdString();
        }
}

// Choosing a new-law item checks it in place of a 2011 item, and the other way round, toolbar included.
TEST_F(MainWindow, NewLawItemsShareTheRadioCheck)
{
    Click("MSalary");
    Click("MSalary2019");
    EXPECT_EQ(PageClass(Window()), "TFrmSalary2019");
    EXPECT_TRUE(Checked("MSalary2019"));
    EXPECT_FALSE(Checked("MSalary"));
    EXPECT_EQ(Text("Panel1"), "   工资薪金所得(累计预扣法)");
    EXPECT_EQ(Focus(), "TxtIncome");
    EXPECT_EQ(Text("StatusBarMain"), StatusText);

    Set("TxtIncome", "30000");
    Click("MYearAward");
    EXPECT_EQ(PageClass(Window()), "TFrmYearAward");
    EXPECT_TRUE(Checked("MYearAward"));
    EXPECT_FALSE(Checked("MSalary2019"));

    // The toolbar's bonus button: the current-law page, its item checked in place of the 2011 one.
    Click("ToolButton2");
    EXPECT_EQ(PageClass(Window()), "TFrmYearAward2019");
    EXPECT_TRUE(Checked("MYearAward2019"));
    EXPECT_FALSE(Checked("MYearAward"));

    // Back again: an empty page.
    Click("MSalary2019");
    EXPECT_TRUE(Checked("MSalary2019"));
    EXPECT_FALSE(Checked("MYearAward2019"));
    EXPECT_EQ(Text("TxtIncome"), "");
    EXPECT_EQ(Text("TxtTax"), "");
}

// The 2011 calculators' menu opens with a heading naming their law: a section, not a command, in
// no radio group, drawn with its text above the first item.
TEST_F(MainWindow, Law2011MenuOpensWithItsSection)
{
    auto* menu = Window()->findChild<QMenu*>("N2");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), "计算器(&C)");
    QStringList items;
    for (const QAction* item : menu->actions())
        items << (!item->isSeparator() ? item->objectName() : item->text().isEmpty() ? "-" : "[" + item->text() + "]");
    EXPECT_EQ(items, (QStringList{"[2011–2018年税法]",
                                  "MSalary",
                                  "N20",
                                  "N21",
                                  "MYearAward",
                                  "-",
                                  "N3",
                                  "N4",
                                  "N7",
                                  "N10",
                                  "-",
                                  "N11",
                                  "N8",
                                  "N9",
                                  "-",
                                  "N6",
                                  "N12",
                                  "N13",
                                  "-",
                                  "N14",
                                  "N19",
                                  "N22",
                                  "-",
                                  "N24"}));
    QAction* section = menu->actions().front();
    EXPECT_FALSE(section->isCheckable());
    EXPECT_EQ(section->actionGroup(), nullptr);
    // The style draws sections, so the heading is not collapsed away as a leading separator.
    EXPECT_TRUE(menu->style()->styleHint(QStyle::SH_Menu_SupportsSections, nullptr, menu));
    menu->ensurePolished();
    menu->adjustSize();
    const QRect heading = menu->actionGeometry(section);
    EXPECT_GE(heading.width(), menu->fontMetrics().horizontalAdvance(section->text()));
    EXPECT_GE(heading.height(), menu->fontMetrics().height());
    EXPECT_LT(heading.bottom(), menu->actionGeometry(Window()->findChild<QAction*>("MSalary")).top() + 1);
    // Choosing it does nothing: the page and the check stay.
    const QPointer<QWidget> page = Window()->CurrentPageWidget();
    section->trigger();
    EXPECT_EQ(Window()->CurrentPageWidget(), page.data());
    EXPECT_TRUE(Checked("MSalary2019"));
}

} // namespace
