// The main window: the page shown at start (the law in force), page commands, the toolbar's
// current-law pages and the menu's radio check.
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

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

// Room kept for a window manager's frame, as the window keeps it.
const QSize Frame(8, 32);

int ScrollBarWidth(const TFrmMain* window)
{
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                        window->findChild<QScrollArea*>("ScrollMain"));
}

// The size the window takes on a screen of that many pixels with nothing stored.
QSize SizeOnScreen(const TFrmMain* window, const QRect& available)
{
    return TFrmMain::InitialGeometry(std::nullopt, window->NaturalSize(), available, Frame, ScrollBarWidth(window))
        .size();
}

void Fit(TFrmMain* window, QSize size)
{
    window->resize(size);
    QCoreApplication::processEvents();
}

// Whole within every scrolled area that holds it, so the user sees it.
bool InView(const QWidget* control)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(parent)) {
            const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
            if (!area->viewport()->rect().contains(shown)) return false;
        }
    return true;
}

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
    EXPECT_EQ(titles,
              (QStringList{"文件(&F)", "计算器(&C)", "新税法(2019起)(&N)", "工具(&T)", "Language / 语言", "帮助(&H)"}));
    const auto* newLaw = Window()->findChild<QMenu*>("MNewLaw");
    ASSERT_NE(newLaw, nullptr);
    QStringList items;
    for (const QAction* item : newLaw->actions())
        items << (item->isSeparator() ? "-" : item->objectName() + " " + item->text());
    EXPECT_EQ(items, (QStringList{"MSalary2019 工资薪金所得(累计预扣法)",
                                  "MYearPlan2019 全年工资规划(&P)",
                                  "MYearAward2019 全年一次性奖金",
                                  "MRemuneration2019 劳务报酬、稿酬、特许权使用费",
                                  "-",
                                  "MSettlement2019 综合所得年度汇算",
                                  "MBusiness2019 经营所得",
                                  "-",
                                  "MNonResidentSalary2019 非居民个人工资薪金所得",
                                  "-",
                                  "MSeverance2019 解除劳动关系一次性补偿收入",
                                  "MEarlyRetirement2019 提前退休一次性补贴",
                                  "MEquity2019 上市公司股权激励",
                                  "MAnnuity2019 企业年金、职业年金",
                                  "MPension2019 个人养老金",
                                  "-",
                                  "MRent2019 财产租赁所得",
                                  "MDividend2019 股息、红利所得",
                                  "MIncidental2019 偶然所得",
                                  "MTransfer2019 财产转让所得"}));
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

// The window is resizable; the page keeps its own size, whatever the window's.
TEST_F(MainWindow, ResizesWithThePageAtItsSize)
{
    EXPECT_NE(Window()->minimumSize(), Window()->maximumSize());
    auto* panel = Window()->findChild<QWidget*>("PanelMain");
    for (const QSize size : {QSize(760, 580), QSize(620, 420), Window()->NaturalSize()}) {
        Fit(Window(), size);
        EXPECT_EQ(Window()->size(), size);
        EXPECT_EQ(panel->size(), QSize(639, 569));
    }
    Click("MSalary");
    EXPECT_EQ(panel->size(), QSize(639, 569));
}

// At its natural size the whole page shows; a smaller window scrolls it, a fresh page from the top.
TEST_F(MainWindow, PageScrollsInASmallerWindow)
{
    auto* area = Window()->findChild<QScrollArea*>("ScrollMain");
    Fit(Window(), Window()->NaturalSize());
    EXPECT_EQ(area->viewport()->size(), QSize(639, 569));
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);

    Fit(Window(), QSize(Window()->NaturalSize().width() + ScrollBarWidth(Window()), 450));
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 569 - area->viewport()->height());
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_TRUE(InView(Window()->findChild<QWidget*>("StatusBarMain")));
    Click("MSalary");
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(InView(Window()->findChild<QWidget*>("Panel1")));
}

// The window's first size keeps menu, toolbar and frame on a small screen and the whole page on a larger one.
TEST_F(MainWindow, FirstSizeFitsTheScreen)
{
    const QSize natural = Window()->NaturalSize();
    EXPECT_GE(natural.width(), 639);
    EXPECT_GT(natural.height(), 569 + 72);
    for (const QRect available : {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728), QRect(0, 0, 1024, 600),
                                  QRect(0, 0, 1024, 560), QRect(100, 40, 1024, 560)}) {
        const QRect place =
            TFrmMain::InitialGeometry(std::nullopt, natural, available, Frame, ScrollBarWidth(Window()));
        EXPECT_TRUE(available.contains(QRect(place.topLeft(), place.size() + Frame))) << available.height();
        if (available.height() >= natural.height() + Frame.height())
            EXPECT_EQ(place.size(), natural) << available.height();
        else
            EXPECT_EQ(place.size(),
                      QSize(natural.width() + ScrollBarWidth(Window()), available.height() - Frame.height()))
                << available.height();
    }
    // A stored size larger than the screen is cut to it; a smaller one is kept as it is.
    const QRect small(0, 0, 1024, 600);
    EXPECT_EQ(TFrmMain::InitialGeometry(QSize(1200, 900), natural, small, Frame, 15).size(), QSize(1016, 568));
    EXPECT_EQ(TFrmMain::InitialGeometry(QSize(700, 500), natural, small, Frame, 15),
              QRect(QPoint((1024 - 708) / 2, (600 - 532) / 2), QSize(700, 500)));
}

// In a window on a 1024 x 600 screen the reconciliation's results lie below the fold; 开始计算
// brings them into view, and a refused amount brings its field and message into view.
TEST_F(MainWindow, CalculationScrollsTheResultsIntoView)
{
    Fit(Window(), SizeOnScreen(Window(), QRect(0, 0, 1024, 600)));
    Click("MSettlement2019");
    const char* const results[] = {"TxtGrossIncome", "TxtTaxableIncome", "TxtTax", "TxtPay", "TxtRefund", "TxtFiling"};
    for (const char* name : results) EXPECT_FALSE(InView(Window()->findChild<QWidget*>(name))) << name;
    Set("TxtWages", "100000");
    Set("TxtLabour", "10000");
    Set("TxtPaid", "1780");
    Click("BtnCalc");
    EXPECT_NE(Text("TxtTax"), "");
    for (const char* name : results) EXPECT_TRUE(InView(Window()->findChild<QWidget*>(name))) << name;

    Set("TxtWages", "abc");
    Click("BtnCalc");
    EXPECT_NE(Text("TxtMsgWages"), "");
    EXPECT_EQ(Focus(), "TxtWages");
    EXPECT_TRUE(InView(Window()->findChild<QWidget*>("TxtWages")));
    EXPECT_TRUE(InView(Window()->findChild<QWidget*>("TxtMsgWages")));
}

// A 2011 page cut short by the window: its results come into view in the main window's page area.
TEST_F(MainWindow, CalculationScrollsAFixedPage)
{
    Fit(Window(), QSize(Window()->NaturalSize().width() + ScrollBarWidth(Window()), 480));
    Click("MSalary");
    auto* tax = Window()->findChild<QWidget*>("TxtIncomeAfterTax");
    EXPECT_FALSE(InView(tax));
    Type("TxtIncome", "10000");
    Type("TxtGolds", "\b\b\b\b1000\n");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "8455.00");
    EXPECT_TRUE(InView(tax));
}

// The size a user leaves the window at is the next start's, kept in window.ini in their own
// configuration folder apart from init.ini; a window with no size file (the driver's) neither
// reads nor writes it.
TEST_F(MainWindow, RemembersItsSizePerUser)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString file = TFrmMain::UserSizeFile();
    EXPECT_EQ(file, config.path() + "/qingsuan/window.ini");
    const QSize stored(700, 500);
    {
        TFrmMain first(file);
        first.show();
        Fit(&first, stored);
        first.close();
    }
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(config.path() + "/qingsuan").entryList(QDir::Files), QStringList{"window.ini"});
    {
        TFrmMain next(file);
        EXPECT_EQ(next.size(), stored);
        next.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(next.size(), stored);
    }
    {
        TFrmMain unstored;
        EXPECT_NE(unstored.size(), stored);
        EXPECT_EQ(unstored.size(), Window()->size());
        Fit(&unstored, QSize(650, 450));
        unstored.close();
    }
    {
        TFrmMain again(file);
        EXPECT_EQ(again.size(), stored);
    }
    if (had)
        qputenv("XDG_CONFIG_HOME", before);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
