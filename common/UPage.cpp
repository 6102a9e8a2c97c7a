// UPage: the shared page skeleton and the numeric input rule.
#include "common/UPage.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QValidator>

#include "common/UApplication.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UProductInfo.h"
#include "core/UTranslation.h"

void StopAt(QLineEdit* edit, QLabel* message, const QString& text, bool select)
{
    message->setText(text);
    edit->setFocus();
    if (select) edit->selectAll();
}

void ClearMessages(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("TxtMsg"))) label->clear();
}

void ShowMoney(QWidget* target, long double value)
{
    const QString text = QString::fromStdString(FormatMoney(value));
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
}

namespace {

// One per edit: runs its KeyDown and KeyPress handlers before the edit sees the key.
class TKeyBinding : public QObject
{
public:
    explicit TKeyBinding(QLineEdit* edit) : QObject(edit), Edit(edit)
    {
        setObjectName(BindingName);
        edit->installEventFilter(this);
    }

    static TKeyBinding* Of(QLineEdit* edit)
    {
        // Found by name: without a meta-object of its own, a cast could not tell it apart.
        if (auto* binding = edit->findChild<QObject*>(BindingName, Qt::FindDirectChildrenOnly))
            return static_cast<TKeyBinding*>(binding);
        return new TKeyBinding(edit);
    }

    static inline const QString BindingName = QStringLiteral("qt_keyBinding");

    TKeyDownHandler KeyDown;
    TKeyPressHandler KeyPress;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (KeyDown) {
            const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
            KeyDown(Edit, enter ? 13 : keyEvent->key());
        }
        if (!KeyPress || (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QString text = keyEvent->text();
        if (text.size() != 1) return false;
        char16_t key = text.at(0).unicode();
        // Only typed characters, Backspace and Enter; Tab, Escape and Delete are not characters here.
        if (key < 32 && key != 8 && key != 13) return false;
        if (key == 127) return false;
        KeyPress(Edit, key);
        return key == 0;
    }

private:
    QLineEdit* Edit;
};

class TClickBinding : public QObject
{
public:
    TClickBinding(QWidget* widget, std::function<void()> handler) : QObject(widget), Handler(std::move(handler))
    {
        widget->installEventFilter(this);
        widget->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
            Handler();
        return false;
    }

private:
    std::function<void()> Handler;
};

// The edit's own maximum length would also cut what the program writes, so the limit is a
// validator that passes the program's writes (they leave the edit unmodified) and cuts what the
// user types or pastes to fit. What is inserted keeps its first characters: the edit's text and
// selection just before the change tell what was inserted and where.
class TInputLimit : public QValidator
{
public:
    TInputLimit(QLineEdit* edit, int limit) : QValidator(edit), Edit(edit), Limit(limit)
    {
        Remember();
        // The edit tells of a change only after its validator has seen it, so these hold the state before.
        connect(edit, &QLineEdit::textChanged, this, [this] { Remember(); });
        connect(edit, &QLineEdit::selectionChanged, this, [this] { Remember(); });
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { Remember(); });
    }

    State validate(QString& input, int& pos) const override
    {
        if (!Edit->isModified() || input.size() <= Limit || input.size() <= Previous.size()) return Acceptable;
        // The replaced part: the selection before the change, or nothing at the cursor.
        qsizetype keptBefore = SelectionStart >= 0 ? SelectionStart : Cursor;
        qsizetype keptAfter = Previous.size() - (SelectionStart >= 0 ? SelectionStart + SelectionLength : Cursor);
        const bool fits = keptBefore >= 0 && keptAfter >= 0 && keptBefore + keptAfter <= input.size() &&
                          input.startsWith(QStringView(Previous).left(keptBefore)) &&
                          input.endsWith(QStringView(Previous).right(keptAfter));
        if (!fits) {
            // A change of another kind (dropped text, say): what the old and new text share at both ends.
            const qsizetype shorter = std::min(input.size(), Previous.size());
            keptBefore = 0;
            while (keptBefore < shorter && input[keptBefore] == Previous[keptBefore]) ++keptBefore;
            keptAfter = 0;
            while (keptAfter < shorter - keptBefore &&
                   input[input.size() - 1 - keptAfter] == Previous[Previous.size() - 1 - keptAfter])
                ++keptAfter;
        }
        const qsizetype inserted = input.size() - keptBefore - keptAfter;
        const qsizetype room = std::clamp<qsizetype>(Limit - (keptBefore + keptAfter), 0, inserted);
        input = input.left(keptBefore + room) + input.right(keptAfter);
        pos = static_cast<int>(keptBefore + room);
        return Acceptable;
    }

private:
    void Remember()
    {
        Previous = Edit->text();
        SelectionStart = Edit->hasSelectedText() ? Edit->selectionStart() : -1;
        SelectionLength = Edit->hasSelectedText() ? Edit->selectedText().size() : 0;
        Cursor = Edit->cursorPosition();
    }

    QLineEdit* Edit;
    int Limit;
    QString Previous;
    qsizetype SelectionStart = -1;
    qsizetype SelectionLength = 0;
    qsizetype Cursor = 0;
};

} // namespace

void BindKeyPress(std::initializer_list<QLineEdit*> edits, TKeyPressHandler handler)
{
    for (QLineEdit* edit : edits) {
        TKeyBinding::Of(edit)->KeyPress = handler;
        // An input method would commit its text around the key filter (full-width digits, say).
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void BindKeyDown(std::initializer_list<QLineEdit*> edits, TKeyDownHandler handler)
{
    for (QLineEdit* edit : edits) TKeyBinding::Of(edit)->KeyDown = handler;
}

void BindClick(std::initializer_list<QWidget*> widgets, std::function<void()> handler)
{
    for (QWidget* widget : widgets) new TClickBinding(widget, handler);
}

void ApplyInputLimits(QWidget* root)
{
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        const QVariant limit = edit->property("inputLimit");
        if (limit.isValid()) edit->setValidator(new TInputLimit(edit, limit.toInt()));
    }
}

namespace {

constexpr int CaptionGap = 4;

// The room a control may take on its row: from the nearest visible control of the page on its
// left to the nearest on its right (or its parent's edges), and down to the nearest one below it;
// controls of other panels count too, in the parent's coordinates.
struct TRoom
{
    int Left, Right, Bottom;
};

TRoom FreeRoom(const QWidget* control, const QWidget* root)
{
    const QWidget* parent = control->parentWidget();
    const QRect own = control->geometry();
    TRoom room{0, parent->width(), parent->height()};
    for (const QWidget* other : root->findChildren<QWidget*>()) {
        if (other == control || other->isWindow() || !other->isVisibleTo(root) || other->isAncestorOf(control) ||
            control->isAncestorOf(other))
            continue;
        const QRect r(other->mapTo(root, QPoint()) - parent->mapTo(root, QPoint()), other->size());
        // A frame or box drawn around the control is no neighbour.
        if (r.contains(own)) continue;
        const bool sameRow = r.top() < own.bottom() && r.bottom() > own.top();
        // A form may draw a caption's box wider than its Chinese text, over its neighbours: whatever
        // starts after the caption's left edge bounds it on the right, and the other way round.
        if (sameRow && r.right() < own.right() - CaptionGap)
            room.Left = std::max(room.Left, r.right() + 1 + CaptionGap);
        if (sameRow && r.left() > own.left() + CaptionGap) room.Right = std::min(room.Right, r.left() - CaptionGap);
        const bool sameColumn = r.left() < own.right() && r.right() > own.left();
        if (sameColumn && r.top() > own.bottom() - CaptionGap) room.Bottom = std::min(room.Bottom, r.top() - 1);
    }
    return room;
}

// Lowers the font in half points, down to three quarters of its size, until fits() holds.
template <typename TFits> void ShrinkFontToFit(QWidget* control, TFits fits)
{
    QFont font = control->font();
    const qreal smallest = font.pointSizeF() * 0.75;
    while (!fits() && font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        control->setFont(font);
    }
}

bool Fits(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label && label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    return control->sizeHint().width() <= control->width();
}

// A row of choices (radio buttons, check boxes): the one beginning where `control`'s room ends
// moves right by up to `more`, as far as its own room has space beside its text. Returns how far.
int PushNextChoice(const QWidget* control, int roomRight, int more, const QWidget* root)
{
    const QRect own = control->geometry();
    for (QWidget* next : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = next->geometry();
        if (next == control || !(qobject_cast<QRadioButton*>(next) || qobject_cast<QCheckBox*>(next)) ||
            r.left() != roomRight + CaptionGap || r.top() >= own.bottom() || r.bottom() <= own.top())
            continue;
        const int right = FreeRoom(next, root).Right;
        const int width = std::max(r.width(), next->sizeHint().width());
        const int shift = std::clamp(right - (r.left() + width - 1), 0, more);
        const int left = r.left() + shift;
        next->setGeometry(left, r.top(), std::min(width, right - left + 1), r.height());
        return shift;
    }
    return 0;
}

void FitCaption(QWidget* control, const QWidget* root)
{
    QRect place = control->geometry();
    TRoom room = FreeRoom(control, root);
    auto* label = qobject_cast<QLabel*>(control);
    const bool rightAligned = label && (label->alignment() & Qt::AlignRight);
    const int need = control->sizeHint().width();
    if (!rightAligned && !(label && label->wordWrap()) && room.Right - place.left() < need)
        room.Right += PushNextChoice(control, room.Right, need - (room.Right - place.left()), root);
    if (!(label && label->wordWrap())) {
        if (!rightAligned) place.setRight(std::min(room.Right, place.left() + need - 1));
        // A right-aligned caption grows to the left; another one too, once the right is full.
        if (place.width() < need) place.setLeft(std::max(std::min(room.Left, place.left()), place.right() + 1 - need));
        control->setGeometry(place);
    }
    // A caption of several words may take a second line where there is room for it.
    if (!Fits(control) && label && !label->wordWrap() && label->text().contains(u' ') &&
        2 * label->fontMetrics().lineSpacing() <= room.Bottom - place.top()) {
        label->setWordWrap(true);
        place.setBottom(place.top() + 2 * label->fontMetrics().lineSpacing());
        control->setGeometry(place);
    }
    if (label && label->wordWrap() && !Fits(control)) {
        place.setBottom(std::min(room.Bottom, place.top() + label->heightForWidth(place.width()) - 1));
        control->setGeometry(place);
    }
    ShrinkFontToFit(control, [control] { return Fits(control); });
}

} // namespace

void FitCaptions(QWidget* root)
{
    for (QWidget* control : root->findChildren<QWidget*>()) {
        const bool caption =
            qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        const QWidget* parent = control->parentWidget();
        // A control in a layout (the status bar's text, a box's row) is sized by it.
        if (!caption || !parent || control->isWindow() || parent->layout()) continue;
        if (const auto* label = qobject_cast<QLabel*>(control);
            label && (label->text().isEmpty() || !label->pixmap().isNull()))
            continue;
        if (!Fits(control)) FitCaption(control, root);
    }
}

namespace {

// Where a header draws its caption: the section less the style's margins.
int HeaderMargins(const QHeaderView* header)
{
    return 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

} // namespace

void WidenPage(QWidget* page, int width)
{
    const int more = width - page->width();
    if (more <= 0) return;
    const QWidget* bar = page->findChild<QLabel*>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly);
    const QRect barPlace = bar ? bar->geometry() : QRect();
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const QRect place = child->geometry();
        if (bar && child != bar && place.intersects(barPlace)) {
            child->move(place.x() + more, place.y());
        } else if (place.x() <= 2 && place.right() >= page->width() - 3) {
            child->resize(place.width() + more, place.height());
            if (auto* area = qobject_cast<QScrollArea*>(child); area && area->widget() && !area->widgetResizable())
                area->widget()->resize(area->widget()->width() + more, area->widget()->height());
        }
    }
    page->resize(width, page->height());
}

int HeaderWordWidth(const QTableWidget* grid, int column)
{
    const QTableWidgetItem* item = grid->horizontalHeaderItem(column);
    if (CurrentLanguage() == QLatin1String("zh") || !item) return 0;
    const QHeaderView* header = grid->horizontalHeader();
    int widest = 0;
    for (const QString& word : item->text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, header->fontMetrics().boundingRect(QRect(0, 0, 1000, 100), 0, word).width());
    return widest + HeaderMargins(header);
}

void FitHeaderHeight(QTableWidget* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    int needed = header->height();
    for (int column = 0; column < grid->columnCount(); ++column)
        if (const QTableWidgetItem* item = grid->horizontalHeaderItem(column))
            needed = std::max(
                needed, header->fontMetrics()
                                .boundingRect(QRect(0, 0, grid->columnWidth(column) - HeaderMargins(header), 1000),
                                              Qt::TextWordWrap | Qt::AlignCenter, item->text())
                                .height() +
                            HeaderMargins(header));
    header->setFixedHeight(needed);
}

TPage::TPage(QWidget* parent) : QWidget(parent) {}

void TPage::SetupPage(QLineEdit* firstInput, const char* statusNote)
{
    FirstInput = firstInput;
    StatusNote = QString::fromUtf8(statusNote ? Tr(statusNote) : statusNote);
    ApplyInputLimits(this);
    if (auto* statusBar = findChild<QStatusBar*>(QStringLiteral("StatusBarMain"))) {
        statusBar->setSizeGripEnabled(false);
        auto* panel = new QLabel(statusBar);
        panel->setText(
            QString::fromUtf8(QS_TR("UPage", "  软件不断更新升级中，请及时下载最新版本，如有问题请咨询QQ:")) +
            SupportQQNumber + QString::fromUtf8(QS_TR("UPage", "，免费咨询，个税计算软件可根据您的需要定制开发。")));
        // With a note the status text is wider than the page: it wraps onto a second line, which
        // the page's bar is high enough for.
        panel->setWordWrap(!StatusNote.isEmpty());
        statusBar->addWidget(panel, 1);
    }
    QWidget* feedBack = findChild<QWidget*>(QStringLiteral("TxtFeedBack"));
    QWidget* qq = findChild<QWidget*>(QStringLiteral("ImgQQ"));
    for (QWidget* link : {feedBack, qq})
        if (link) BindClick({link}, [this] { TxtFeedBackClick(); });
}

void TPage::showEvent(QShowEvent* event)
{
    // The forms were drawn for the Chinese captions. Fitted once the page is whole: a longer title
    // may have widened it after setup.
    if (!CaptionsFitted && CurrentLanguage() != QLatin1String("zh")) FitCaptions(this);
    CaptionsFitted = true;
    QWidget::showEvent(event);
    // A window restored from the task bar is no new showing of the page.
    if (!event->spontaneous()) PageShown();
}

void TPage::PageShown()
{
    if (FirstInput) FirstInput->setFocus();
    auto* statusBar = findChild<QStatusBar*>(QStringLiteral("StatusBarMain"));
    auto* panel = statusBar ? statusBar->findChild<QLabel*>() : nullptr;
    if (!panel) return;
    panel->setText(QString::fromStdString(TUtils::GetStatusText()) + StatusNote);
    // A longer language's status text is made to fit the bar, as captions are: one line, or two
    // where the bar is high enough for a note.
    if (CurrentLanguage() != QLatin1String("zh")) {
        const int width = statusBar->width() - 12;
        ShrinkFontToFit(panel, [panel, statusBar, width] {
            return panel->wordWrap() ? panel->heightForWidth(width) <= statusBar->height() - 2
                                     : panel->fontMetrics().horizontalAdvance(panel->text()) <= width;
        });
    }
}

void TPage::TxtFeedBackClick() { TUtils::OpenQQChat(); }
