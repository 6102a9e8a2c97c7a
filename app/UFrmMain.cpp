// UFrmMain: the main window: menu, toolbar, banner, and the one calculator page shown.
#include "app/UFrmMain.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include "common/UApplication.h"
#include "common/UFrmAbout.h"
#include "common/UPage.h"
#include "common/UUtils.h"
#include "core/UProductInfo.h"
#include "core/UTranslation.h"
#include "pages/UFrmMoney.h"
#include "pages/UPageRegistry.h"
#include "settings/UFileManager.h"

namespace {

const QString SizeKey = QStringLiteral("MainWindow/Size");
const QString LanguageKey = QStringLiteral("Interface/Language");
// A window manager's title bar and borders are unknown until the window is shown; this much
// room is kept for them.
constexpr QSize FrameRoom(8, 32);

} // namespace

TFrmMain::TFrmMain(const QString& sizeFile, QWidget* parent) : QMainWindow(parent), SizeFile(sizeFile)
{
    ui.setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/assets/qingsuan.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Toolbar, banner and page; the page keeps its own size and scrolls in a smaller window.
    ui.ToolBar1->setFixedHeight(28);
    auto* pageLayout = new QVBoxLayout(ui.PanelMain);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    ShowTexts();
    auto* languages = new QActionGroup(this);
    languages->addAction(ui.MChinese);
    languages->addAction(ui.MEnglish);
    (CurrentLanguage() == QLatin1String("en") ? ui.MEnglish : ui.MChinese)->setChecked(true);
    connect(ui.MChinese, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("zh")); });
    connect(ui.MEnglish, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("en")); });
    BindClick({ui.ImgLogo, ui.StaticText1, ui.StaticText2, ui.StaticText3, ui.StaticText4}, [this] { ImgLogoClick(); });

    PageItems = new QActionGroup(this);
    PageItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    BindPage(ui.MSalary, "TFrmSalary", ui.MSalary);
    BindPage(ui.N20, "TFrmSalaryOld", ui.N20);
    BindPage(ui.N21, "TFrmAnnualSalary", ui.N21);
    BindPage(ui.MYearAward, "TFrmYearAward", ui.MYearAward);
    BindPage(ui.N3, "TFrmLaoWu", ui.N3);
    BindPage(ui.N4, "TFrmWriting", ui.N4);
    BindPage(ui.N7, "TFrmRent", ui.N7);
    BindPage(ui.N10, "TFrmTransfer", ui.N10);
    BindPage(ui.N11, "TFrmLicense", ui.N11);
    BindPage(ui.N8, "TFrmPersonal", ui.N8);
    BindPage(ui.N9, "TFrmCompany", ui.N9);
    BindPage(ui.N6, "TFrmInterest", ui.N6);
    BindPage(ui.N12, "TFrmChance", ui.N12);
    BindPage(ui.N13, "TFrmOthers", ui.N13);
    BindPage(ui.N14, "TFrmLateFee", ui.N14);
    BindPage(ui.N19, "TFrmMakeUp", ui.N19);
    BindPage(ui.N22, "TFrmFiveGolds", ui.N22);
    BindPage(ui.MSalary2019, "TFrmSalary2019", ui.MSalary2019);
    BindPage(ui.MYearPlan2019, "TFrmYearPlan2019", ui.MYearPlan2019);
    BindPage(ui.MYearAward2019, "TFrmYearAward2019", ui.MYearAward2019);
    BindPage(ui.MRemuneration2019, "TFrmRemuneration2019", ui.MRemuneration2019);
    BindPage(ui.MSettlement2019, "TFrmSettlement2019", ui.MSettlement2019);
    BindPage(ui.MBusiness2019, "TFrmBusiness2019", ui.MBusiness2019);
    BindPage(ui.MNonResidentSalary2019, "TFrmNonResidentSalary2019", ui.MNonResidentSalary2019);
    BindPage(ui.MSeverance2019, "TFrmSeverance2019", ui.MSeverance2019);
    BindPage(ui.MEarlyRetirement2019, "TFrmEarlyRetirement2019", ui.MEarlyRetirement2019);
    BindPage(ui.MEquity2019, "TFrmEquity2019", ui.MEquity2019);
    BindPage(ui.MAnnuity2019, "TFrmAnnuity2019", ui.MAnnuity2019);
    BindPage(ui.MPension2019, "TFrmPension2019", ui.MPension2019);
    BindPage(ui.MRent2019, "TFrmRent2019", ui.MRent2019);
    BindPage(ui.MDividend2019, "TFrmDividend2019", ui.MDividend2019);
    BindPage(ui.MIncidental2019, "TFrmIncidental2019", ui.MIncidental2019);
    BindPage(ui.MTransfer2019, "TFrmTransfer2019", ui.MTransfer2019);
    // The toolbar's income buttons open the law in force; the 2011 pages stay in their menu.
    BindPage(ui.ToolButton1, "TFrmSalary2019", ui.MSalary2019);
    BindPage(ui.ToolButton7, "TFrmFiveGolds", ui.N22);
    BindPage(ui.ToolButton2, "TFrmYearAward2019", ui.MYearAward2019);
    BindPage(ui.ToolButton5, "TFrmRemuneration2019", ui.MRemuneration2019, "RBtnLabour");
    BindPage(ui.ToolButton4, "TFrmRemuneration2019", ui.MRemuneration2019, "RBtnAuthor");

    connect(ui.MExit, &QAction::triggered, this, &TFrmMain::MExitClick);
    connect(ui.N24, &QAction::triggered, this, &TFrmMain::N24Click);
    connect(ui.ToolButton10, &QAction::triggered, this, &TFrmMain::N24Click);
    connect(ui.NSysCalc, &QAction::triggered, this, &TFrmMain::NSysCalcClick);
    connect(ui.TBtnOpenCalc, &QAction::triggered, this, &TFrmMain::NSysCalcClick);
    connect(ui.ToolButton8, &QAction::triggered, this, &TFrmMain::ToolButton8Click);
    connect(ui.MHomePage, &QAction::triggered, this, &TFrmMain::MHomePageClick);
    connect(ui.N5, &QAction::triggered, this, &TFrmMain::N5Click);
    connect(ui.ToolButton3, &QAction::triggered, this, &TFrmMain::ToolButton3Click);
    connect(ui.MAbout, &QAction::triggered, this, &TFrmMain::MAboutClick);

    FormCreate();
    std::optional<QSize> stored;
    if (!SizeFile.isEmpty())
        if (const QSize size = QSettings(SizeFile, QSettings::IniFormat).value(SizeKey).toSize(); !size.isEmpty())
            stored = size;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), NaturalSize());
    const QRect place = InitialGeometry(stored, NaturalSize(), available, screen ? FrameRoom : QSize(),
                                        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui.ScrollMain));
    resize(place.size());
    move(place.topLeft());
}

QString TFrmMain::UserSizeFile()
{
    const std::string folder = TFileManager::UserFolder();
    return folder.empty() ? QString() : QString::fromStdString(folder) + QStringLiteral("/window.ini");
}

QString TFrmMain::StartLanguage(const QString& sizeFile)
{
    const QString stored =
        sizeFile.isEmpty() ? QString() : QSettings(sizeFile, QSettings::IniFormat).value(LanguageKey).toString();
    if (stored == QLatin1String("en") || stored == QLatin1String("zh")) return stored;
    return QString::fromStdString(ChosenLanguage());
}

void TFrmMain::ChooseLanguage(const QString& language)
{
    ApplyLanguage(language);
    if (!SizeFile.isEmpty()) QSettings(SizeFile, QSettings::IniFormat).setValue(LanguageKey, CurrentLanguage());
    (CurrentLanguage() == QLatin1String("en") ? ui.MEnglish : ui.MChinese)->setChecked(true);
    ui.retranslateUi(this);
    ShowTexts();
    if (!CurrentPageClassName.isEmpty()) ShowPage(CurrentPageClassName);
}

void TFrmMain::ShowTexts()
{
    // Nine buttons of 63 x 24 and two separators fit the window's width; wider buttons would
    // stretch the window past its page. An English caption widens its button to fit it.
    const bool fitText = CurrentLanguage() != QLatin1String("zh");
    for (QAction* action : ui.ToolBar1->actions())
        if (QWidget* button = ui.ToolBar1->widgetForAction(action); button && !action->isSeparator()) {
            button->setMinimumSize(0, 0);
            button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            button->setFixedSize(fitText ? std::max(63, button->sizeHint().width()) : 63, 24);
        }
    ui.StaticText1->setText(ui.StaticText1->text().replace(QLatin1String("@DOMAIN@"), HomePageDomain));
    ui.StaticText2->setText(QString::fromUtf8(HomePageDomain));
}

QSize TFrmMain::NaturalSize() const
{
    // The scroll area's own hint is capped by the font height; in its place goes the whole page.
    const QSize hint = sizeHint();
    return {std::max(hint.width(), ui.PanelMain->width()),
            hint.height() - ui.ScrollMain->sizeHint().height() + ui.PanelMain->height()};
}

QRect TFrmMain::InitialGeometry(std::optional<QSize> stored, QSize natural, const QRect& available, QSize frame,
                                int scrollBar)
{
    const QSize room = available.size() - frame;
    QSize size = stored.value_or(natural);
    // A page cut short scrolls; its scroll bar takes room the page would otherwise lack.
    if (!stored && natural.height() > room.height()) size.rwidth() += scrollBar;
    if (!stored && natural.width() > room.width()) size.rheight() += scrollBar;
    size = size.boundedTo(room);
    const QSize outer = size + frame;
    const QPoint centred = available.topLeft() +
                           QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
    const QPoint topLeft(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
    return {topLeft, size};
}

void TFrmMain::SaveSize() const
{
    if (SizeFile.isEmpty()) return;
    QSettings settings(SizeFile, QSettings::IniFormat);
    // A maximised window is remembered at the size it returns to.
    settings.setValue(SizeKey, isMaximized() || isFullScreen() ? normalGeometry().size() : size());
}

void TFrmMain::closeEvent(QCloseEvent* event)
{
    SaveSize();
    QMainWindow::closeEvent(event);
}

void TFrmMain::BindPage(QAction* source, const char* className, QAction* menuItem, const char* choice)
{
    if (source == menuItem) PageItems->addAction(menuItem);
    const QString name = QString::fromLatin1(className);
    const QString button = QString::fromLatin1(choice);
    connect(source, &QAction::triggered, this, [this, name, menuItem, button] {
        ShowPage(name);
        if (!button.isEmpty() && CurrentPage)
            if (auto* radio = CurrentPage->findChild<QAbstractButton*>(button)) radio->setChecked(true);
        menuItem->setChecked(true);
    });
}

void TFrmMain::FormCreate()
{
    // The law in force first: the cumulative withholding of wages.
    ShowPage(QStringLiteral("TFrmSalary2019"));
    ui.MSalary2019->setChecked(true);
}

void TFrmMain::ShowPage(const QString& className)
{
    const TFormEntry* entry = FindForm(className);
    if (!entry || entry->IsDialog) return;
    // The page shown goes whatever its class: choosing it again gives a fresh page, as a user expects.
    delete CurrentPage;
    CurrentPage = entry->Create();
    // A page has the fixed layout of its form, at the form's size; beside a longer language's
    // toolbar it takes the toolbar's width, less the page's scroll bar.
    if (CurrentLanguage() != QLatin1String("zh"))
        WidenPage(CurrentPage, ui.ToolBar1->sizeHint().width() -
                                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui.ScrollMain));
    ui.PanelMain->setFixedSize(CurrentPage->size());
    ui.PanelMain->layout()->addWidget(CurrentPage);
    CurrentPage->show();
    CurrentPageClassName = entry->ClassName;
    ui.ScrollMain->ensureVisible(0, 0);
}

void TFrmMain::MExitClick()
{
    // Quitting closes no window, so the size is kept here.
    SaveSize();
    QApplication::quit();
}

void TFrmMain::N24Click()
{
    // The workbook lives beside the executable.
    TUtils::ShellOpen((QCoreApplication::applicationDirPath() + QStringLiteral("/批理计算.xls")).toStdString());
}

void TFrmMain::NSysCalcClick() { TUtils::RunCalculator(); }

void TFrmMain::MHomePageClick() { TUtils::ShellOpen(HomePageAddress); }

void TFrmMain::ImgLogoClick() { TUtils::ShellOpen(HomePageAddress); }

void TFrmMain::ToolButton8Click() { TUtils::RunNotepad(); }

// The dialogs are made for one use each, so every opening starts empty.
void TFrmMain::N5Click()
{
    TFrmMoney dialog(this);
    dialog.exec();
}

void TFrmMain::ToolButton3Click() { N5Click(); }

void TFrmMain::MAboutClick()
{
    TFrmAbout dialog(this);
    dialog.exec();
}
