// UPage: the shared page skeleton and the numeric input rule.
#include "common/UPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QValidator>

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
    QWidget::showEvent(event);
    // A window restored from the task bar is no new showing of the page.
    if (!event->spontaneous()) PageShown();
}

void TPage::PageShown()
{
    if (FirstInput) FirstInput->setFocus();
    if (auto* statusBar = findChild<QStatusBar*>(QStringLiteral("StatusBarMain")))
        if (auto* panel = statusBar->findChild<QLabel*>())
            panel->setText(QString::fromStdString(TUtils::GetStatusText()) + StatusNote);
}

void TPage::TxtFeedBackClick() { TUtils::OpenQQChat(); }
