// UStepsPanel: the working under a page's results.
#include "pages/UStepsPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSettings>
#include <algorithm>

#include "core/UTranslation.h"

namespace {

const QString PanelName = QStringLiteral("qt_stepsPanel");
const QString ShownKey = QStringLiteral("Pages/ShowSteps");
QString SettingsFile;
bool ShownHere = false;

// The text shows this many lines before it scrolls; the year's totals of the wage page wrap.
constexpr int VisibleLines = 10;
constexpr int Gap = 8;

bool IsSupportLink(const QWidget* widget)
{
    return widget->objectName() == QLatin1String("TxtFeedBack") || widget->objectName() == QLatin1String("ImgQQ");
}

// The whole control in view in every scroll area that holds it, as a calculation brings its results.
void ScrollIntoView(QWidget* control)
{
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent);
            area && area->widget() && area->widget()->isAncestorOf(control)) {
            const QRect shown(control->mapTo(area->widget(), QPoint()), control->size());
            area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 1, shown.height() / 2 + 1);
        }
}

} // namespace

void TStepsPanel::RememberIn(const QString& file) { SettingsFile = file; }

bool TStepsPanel::Remembered()
{
    if (SettingsFile.isEmpty()) return ShownHere;
    return QSettings(SettingsFile, QSettings::IniFormat).value(ShownKey, false).toBool();
}

void TStepsPanel::Remember(bool shown)
{
    ShownHere = shown;
    if (!SettingsFile.isEmpty()) QSettings(SettingsFile, QSettings::IniFormat).setValue(ShownKey, shown);
}

TStepsPanel* TStepsPanel::Of(QWidget* page)
{
    // Found by name, as the page's forms are: it has no meta-object of its own.
    if (QObject* found = page->findChild<QObject*>(PanelName, Qt::FindDirectChildrenOnly))
        return static_cast<TStepsPanel*>(found);
    auto* panel = page->findChild<QWidget*>(QStringLiteral("Panel5"));
    return panel ? new TStepsPanel(page, panel) : nullptr;
}

TStepsPanel::TStepsPanel(QWidget* page, QWidget* panel) : QObject(page), Page(page), Panel(panel)
{
    setObjectName(PanelName);
    PanelHeight = panel->height();
    // Under the lowest control, from the left edge of the leftmost; the support link is not content.
    int bottom = 0;
    int left = panel->width();
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsSupportLink(child)) {
            Links.emplace_back(child, child->geometry());
            continue;
        }
        bottom = std::max(bottom, child->geometry().bottom() + 1);
        left = std::min(left, child->x());
    }
    left = std::clamp(left, Gap, panel->width() / 4);

    Toggle = new QCheckBox(QString::fromUtf8(QS_TR("UStepsPanel", "显示计算过程")), panel);
    Toggle->setObjectName(QStringLiteral("chbShowSteps"));
    Toggle->setGeometry(left, bottom + Gap, Toggle->sizeHint().width(), 24);
    Text = new QPlainTextEdit(panel);
    Text->setObjectName(QStringLiteral("TxtSteps"));
    Text->setReadOnly(true);
    TextHeight = VisibleLines * Text->fontMetrics().lineSpacing() +
                 2 * (Text->frameWidth() + static_cast<int>(Text->document()->documentMargin()));
    Text->setGeometry(left, Toggle->geometry().bottom() + 1 + Gap / 2, panel->width() - 2 * left, TextHeight);

    Toggle->setChecked(Remembered());
    connect(Toggle, &QCheckBox::toggled, this, [this](bool shown) {
        Remember(shown);
        Place(shown);
        if (shown) ScrollIntoView(Text);
    });
    // A reset clears the working with the results it explained.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith(QLatin1String("BtnReset")))
            connect(button, &QAbstractButton::clicked, this, [this] { Show({}); });
    Place(Toggle->isChecked());
}

void TStepsPanel::Show(const std::vector<std::string>& steps)
{
    QStringList lines;
    for (const std::string& step : steps) lines << QString::fromStdString(step);
    Lines = lines.join(u'\n');
    Pending = !Toggle->isChecked();
    if (!Pending) Text->setPlainText(Lines);
}

QString TStepsPanel::TextOf(const QPlainTextEdit* text)
{
    for (const QObject* parent = text->parent(); parent; parent = parent->parent())
        if (const QObject* found = parent->findChild<QObject*>(PanelName, Qt::FindDirectChildrenOnly))
            if (const auto* panel = static_cast<const TStepsPanel*>(found); panel->Text == text) return panel->Lines;
    return text->toPlainText();
}

void TStepsPanel::Place(bool shown)
{
    if (shown && Pending) {
        Text->setPlainText(Lines);
        Pending = false;
    }
    // Hidden, the text takes no room, so nothing reaches below the panel.
    Text->resize(Text->width(), shown ? TextHeight : 0);
    Text->setVisible(shown);
    const QRect used = shown ? Text->geometry() : Toggle->geometry();
    // The support link keeps its place unless the working reaches it; then it goes below.
    int shift = 0;
    int linksBottom = 0;
    for (const auto& [link, rect] : Links) {
        linksBottom = std::max(linksBottom, rect.bottom() + 1);
        if (rect.left() <= used.right() && rect.right() >= used.left())
            shift = std::max(shift, used.bottom() + 1 + Gap - rect.top());
    }
    for (const auto& [link, rect] : Links) link->move(rect.x(), rect.y() + shift);
    const int linkMargin = Links.empty() ? 0 : std::max(PanelHeight - linksBottom, 0);
    const int height =
        std::max({PanelHeight, used.bottom() + 1 + Gap, Links.empty() ? 0 : linksBottom + shift + linkMargin});
    const int delta = height - Panel->height();
    if (delta == 0) return;
    if (Panel->parentWidget() != Page) {
        // A scrolled panel grows within its area; the page keeps its size.
        Panel->setMinimumHeight(height);
        Panel->resize(Panel->width(), height);
        return;
    }
    // The page grows at its foot, and what lies below the panel (the status bar) moves down with it.
    const int panelBottom = Panel->geometry().bottom() + 1;
    for (QWidget* child : Page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != Panel && child->y() >= panelBottom) child->move(child->x(), child->y() + delta);
    Panel->resize(Panel->width(), height);
    Page->resize(Page->width(), Page->height() + delta);
    // A host held at the page's size (the main window's page area, the driver's) follows it.
    if (QWidget* host = Page->parentWidget(); host && host->minimumSize() == host->maximumSize())
        host->setFixedHeight(host->height() + delta);
}
