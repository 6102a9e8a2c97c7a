// UPageDriver: runs a page or dialog offscreen and drives it by control names.
#include "driver/UPageDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

#include "app/UFrmMain.h"
#include "pages/UPageRegistry.h"
#include "pages/UStepsPanel.h"

namespace {

// Every driver failure goes through here as an EDriverError with the message converted to UTF-8.
// RunAll catches it per action and throws it again only after its event loop has ended.
[[noreturn]] void Fail(const QString& text) { throw EDriverError(text.toStdString()); }

// Casts a control found by name to the kind an action needs. A null object or the wrong kind ends
// the action with a message naming the control and the kind wanted, so callers never get null
// back.
template <typename T> T* As(QObject* object, const QString& name, const char* kind)
{
    if (auto* typed = qobject_cast<T*>(object)) return typed;
    Fail(QStringLiteral("control %1 is not %2").arg(name, QLatin1String(kind)));
}

// The name a user would give the focused control: inner editors of lists and date pickers
// belong to their named owner.
QString NamedOwner(const QWidget* widget)
{
    // Walks up from the focused widget to the first ancestor whose name is set and lacks the qt_
    // prefix Qt gives its internal children. With no focus widget, or no such ancestor, the result
    // is empty, and Snapshot reports the focus as null.
    for (; widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            return widget->objectName();
    return {};
}

void SendKey(QWidget* target, int key, const QString& text)
{
    // Press and release are delivered synchronously through sendEvent with the character as their
    // text. The control therefore handles them as real key input, and its validators and key
    // filters act on each one, unlike a paste.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

int KeyOf(QChar c)
{
    // Qt::Key_0 to Key_9 and Key_A to Key_Z equal the upper-case ASCII codes, so digits and
    // letters map directly: 'a' becomes 0x41, Qt::Key_A. Other characters fall to Key_unknown but
    // still carry their text in the event.
    const char16_t u = c.toUpper().unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')) return u;
    switch (u) {
    case u'.':
        return Qt::Key_Period;
    case u'-':
        return Qt::Key_Minus;
    case u'+':
        return Qt::Key_Plus;
    case u' ':
        return Qt::Key_Space;
    case u',':
        return Qt::Key_Comma;
    case u'\b':
        return Qt::Key_Backspace;
    default:
        return Qt::Key_unknown;
    }
}

// A grid's cell is named "GRID[r,c]", row and column from 0; a cell not yet filled is empty.
QString CellName(const QString& grid, int row, int column)
{
    // CellName("Grid", 2, 0) gives "Grid[2,0]", the key Snapshot writes and ParseCellName reads
    // back.
    return QStringLiteral("%1[%2,%3]").arg(grid).arg(row).arg(column);
}

QString CellText(const QTableWidget* grid, int row, int column)
{
    // A cell that was never filled has no item, and reads as empty rather than failing.
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The row of a grid's selection; -1 for none.
int SelectedRow(const QTableWidget* grid)
{
    // selectedItems lists only existing items, so a selected row of never-filled cells counts as
    // no selection. With several items selected, the first one in the returned list decides.
    const QList<QTableWidgetItem*> selected = grid->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

bool IsReported(const QObject* object)
{
    // Uses the same naming rule as NamedOwner. Unnamed widgets and Qt's internal qt_ children stay
    // out of snapshots.
    return !object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"));
}

// "GRID[r,c]": the grid's name, row and column; nothing for a control's own name.
std::optional<std::tuple<QString, int, int>> ParseCellName(const QString& name)
{
    // Row and column must be plain decimal digits and the grid name word characters. "G[-1,0]" or
    // "G[1, 0]" is not a cell name and falls through to Find as an ordinary control name.
    static const QRegularExpression cellPattern(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]$"));
    const QRegularExpressionMatch cell = cellPattern.match(name);
    if (!cell.hasMatch()) return std::nullopt;
    return std::tuple{cell.captured(1), cell.captured(2).toInt(), cell.captured(3).toInt()};
}

} // namespace

// Recorder is declared before Override, so it is fully constructed when Override is built from it.
TPageDriver::TPageDriver() : Override(Recorder) {}

TPageDriver::~TPageDriver()
{
    // A dialog is not placed in Host, so it is deleted here. A page or the main window is owned by
    // Host and is destroyed with it.
    if (Dialog) delete Dialog;
}

void TPageDriver::Open(const QString& className)
{
    // The main window is opened without a registry entry, and its name is compared
    // case-insensitively.
    if (className.compare(QLatin1String("TFrmMain"), Qt::CaseInsensitive) == 0) {
        auto* mainWindow = new TFrmMain;
        Host.reset(mainWindow);
        RootWidget = mainWindow;
    } else {
        // Every other name must be a registered form. The entry decides whether it is shown as a
        // dialog or hosted as a page.
        const TFormEntry* entry = FindForm(className);
        if (!entry) Fail(QStringLiteral("unknown page %1").arg(className));
        QWidget* form = entry->Create();
        if (entry->IsDialog) {
            Dialog = As<QDialog>(form, className, "a dialog");
            // finished fires on accept, reject or done. Any result other than Accepted, including
            // a custom code, is recorded as Cancel.
            QObject::connect(Dialog, &QDialog::finished, [this](int result) {
                DialogResult = result == QDialog::Accepted ? QStringLiteral("OK") : QStringLiteral("Cancel");
            });
            RootWidget = Dialog;
            // Shown with show rather than exec, Open returns while the dialog stays
            // application-modal, so activeModalWidget and Top see it.
            Dialog->setWindowModality(Qt::ApplicationModal);
            Dialog->show();
        } else {
            // The page sits in a panel of its own size, as the main window hosts it.
            Host = std::make_unique<QWidget>();
            // Uses the form's size as created; the host panel never resizes it afterwards.
            Host->setFixedSize(form->size());
            auto* layout = new QVBoxLayout(Host.get());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(form);
            RootWidget = form;
        }
    }
    // Shows the outermost window: the host panel for a page, the main window, or the dialog, which
    // is already shown.
    RootWidget->window()->show();
    Activate(RootWidget->window());
    // Lets the show and activation events run, so the form's showing steps finish before the first
    // action.
    QApplication::processEvents();
}

void TPageDriver::Activate(QWidget* window)
{
    // Focus and selection are only real in the active window.
    window->activateWindow();
    // Both calls are made because activateWindow alone may not take effect offscreen.
    QApplication::setActiveWindow(window);
}

QWidget* TPageDriver::Top() const
{
    // A modal dialog the root opened takes over. The root dialog itself, or a hidden modal, leaves
    // the root in charge.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != RootWidget && modal->isVisible())
        return modal;
    return RootWidget;
}

// Searches the top window itself, then its descendants, then the root's descendants. A name
// present both in an open dialog and in the page resolves to the dialog's control.
QObject* TPageDriver::Find(const QString& name) const
{
    QWidget* top = Top();
    if (top->objectName() == name) return top;
    if (QObject* found = top->findChild<QObject*>(name)) return found;
    if (top != RootWidget)
        if (QObject* found = RootWidget->findChild<QObject*>(name)) return found;
    Fail(QStringLiteral("unknown control %1").arg(name));
}

// A cell is typed into as a user does: the cell is made current, its editor opened, the text
// pasted (set) or typed key by key (type, up to a "\n"), and Enter commits it.
void TPageDriver::EditCell(const QString& name, const QString& grid, int row, int column, bool typed,
                           const QString& text)
{
    // Only upper bounds are checked, because ParseCellName accepts digits only and can never yield
    // a negative row or column.
    auto* table = As<QTableWidget>(Find(grid), grid, "a grid");
    if (row >= table->rowCount() || column >= table->columnCount()) Fail(QStringLiteral("no cell %1").arg(name));
    const QModelIndex index = table->model()->index(row, column);
    // Refuses both a read-only item and a grid with editing switched off, as neither would open an
    // editor for a user.
    if (!(table->model()->flags(index) & Qt::ItemIsEditable) ||
        table->editTriggers() == QAbstractItemView::NoEditTriggers)
        Fail(QStringLiteral("cell %1 cannot be edited").arg(name));
    // The grid takes focus and the cell becomes current before edit(). The opened editor then
    // takes the focus that the next line looks for.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(row, column);
    table->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The editor is found as the focused widget. It must be a line edit inside this grid, or the
    // cell counts as having no editor.
    if (!editor || !table->isAncestorOf(editor)) Fail(QStringLiteral("cell %1 opens no editor").arg(name));
    if (typed) {
        // A literal backslash-n in the action text becomes a line feed. Typing stops there, so
        // "12\n5" types 1 and 2 and drops the 5, since the commit below stands in for the Enter
        // key.
        QString keys = text;
        keys.replace(QLatin1String("\\n"), QLatin1String("\n"));
        for (const QChar c : keys) {
            if (c == u'\n') break;
            SendKey(editor, KeyOf(c), QString(c));
        }
    } else {
        // Replaces the whole cell text, as selecting all and pasting would.
        editor->selectAll();
        editor->insert(text);
    }
    // What Enter does in a cell's editor, at once rather than queued: the text is committed and
    // the editor closed.
    QAbstractItemDelegate* delegate = table->itemDelegateForIndex(index);
    // commitData writes the editor's text into the item before closeEditor closes the editor. In
    // the other order the text would be lost.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void TPageDriver::Apply(const TDriverAction& action)
{
    const QString& kind = action.Kind;
    // Only set and type reach cells. Other kinds given a cell name go to Find and fail as an
    // unknown control.
    if (kind == QLatin1String("set") || kind == QLatin1String("type"))
        if (const auto cell = ParseCellName(action.Name)) {
            const auto& [grid, row, column] = *cell;
            EditCell(action.Name, grid, row, column, kind == QLatin1String("type"), action.Value);
            // Editing a cell returns early, so it repeats the reactivation the other actions get
            // at the end of Apply.
            if (!QApplication::activeWindow() && RootWidget->window()->isVisible()) Activate(RootWidget->window());
            return;
        }
    QObject* target = Find(action.Name);
    // A user can neither type into, pick from nor click a control the page has disabled (an item
    // the chosen tax year does not have).
    if (const auto* widget = qobject_cast<QWidget*>(target); widget && !widget->isEnabled())
        Fail(QStringLiteral("control %1 is disabled").arg(action.Name));
    if (kind == QLatin1String("set")) {
        // A paste: it replaces the text, the input limit applies, the key filter does not.
        auto* edit = As<QLineEdit>(target, action.Name, "an edit");
        edit->selectAll();
        edit->insert(action.Value);
    } else if (kind == QLatin1String("type")) {
        auto* edit = As<QLineEdit>(target, action.Name, "an edit");
        // The edit takes focus first, as a user's would, so FocusName and Selection report it
        // afterwards.
        edit->setFocus(Qt::OtherFocusReason);
        QString text = action.Value;
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        for (const QChar c : text) {
            // Unlike in a cell, a line feed here is sent as a Return key and typing carries on
            // after it.
            if (c == u'\n')
                SendKey(edit, Qt::Key_Return, QStringLiteral("\r"));
            else
                SendKey(edit, KeyOf(c), QString(c));
        }
    } else if (kind == QLatin1String("key")) {
        auto* widget = As<QWidget>(target, action.Name, "a control");
        // Enter is the only key this action supports.
        if (action.Value.compare(QLatin1String("Enter"), Qt::CaseInsensitive) != 0)
            Fail(QStringLiteral("unknown key %1").arg(action.Value));
        widget->setFocus(Qt::OtherFocusReason);
        SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
    } else if (kind == QLatin1String("click")) {
        // Menu items are actions, not widgets, so they are triggered rather than clicked.
        if (auto* menuItem = qobject_cast<QAction*>(target)) {
            menuItem->trigger();
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            // A button takes focus only when its policy allows click focus, matching what a real
            // mouse click does.
            if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
            button->click();
        } else {
            // Any other widget gets a synthesized left press and release at its centre. For a 100
            // by 20 widget that is local point (50, 10).
            auto* widget = As<QWidget>(target, action.Name, "clickable");
            const QPointF centre = QRectF(widget->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &release);
        }
    } else if (kind == QLatin1String("check") || kind == QLatin1String("uncheck")) {
        // Clicks only when the state differs, so the button's click handlers run at most once and
        // not at all when it is already as wanted.
        auto* box = As<QAbstractButton>(target, action.Name, "a radio button or check box");
        const bool wanted = kind == QLatin1String("check");
        if (box->isChecked() != wanted) box->click();
    } else if (kind == QLatin1String("select")) {
        auto* list = As<QComboBox>(target, action.Name, "a drop-down list");
        bool ok = false;
        // The value is the item's index as text, not the item's label. A non-number or an index
        // outside 0 to count-1 fails.
        const int index = action.Value.toInt(&ok);
        if (!ok || index < 0 || index >= list->count())
            Fail(QStringLiteral("no item %1 in %2").arg(action.Value, action.Name));
        // setCurrentIndex signals a change only when the index differs. activated is emitted as
        // well, so handlers that react to a user's pick always run, even when the same item is
        // picked again.
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else if (kind == QLatin1String("date")) {
        auto* picker = As<QDateEdit>(target, action.Name, "a date picker");
        // The value must be an ISO date, YYYY-MM-DD.
        const QDate date = QDate::fromString(action.Value, Qt::ISODate);
        if (!date.isValid()) Fail(QStringLiteral("not a date: %1").arg(action.Value));
        // The picker would quietly pull an outside date into its range.
        if (date < picker->minimumDate() || date > picker->maximumDate())
            Fail(QStringLiteral("date %1 outside the range of %2").arg(action.Value, action.Name));
        // As a user's pick: the picker takes the focus, and its change handler runs only when the
        // date differs from the one it shows.
        picker->setFocus(Qt::MouseFocusReason);
        picker->setDate(date);
    } else {
        Fail(QStringLiteral("unknown action %1").arg(kind));
    }
    // With no window manager nothing activates the page again once a dialog it opened has closed.
    if (!QApplication::activeWindow() && RootWidget->window()->isVisible()) Activate(RootWidget->window());
}

// Actions run from queued single-shot timers inside a local event loop. An action that opens a
// dialog with exec does not return until that dialog closes.
QJsonObject TPageDriver::RunAll(const std::vector<TDriverAction>& actions)
{
    QEventLoop loop;
    std::size_t next = 0;
    QJsonObject snapshot;
    std::optional<EDriverError> failure;
    // next, failure and snapshot are shared by reference between all runs of step, including those
    // that run inside nested dialog loops.
    std::function<void()> step = [&] {
        // The run ends either after the last action or after the first failure. The snapshot is
        // taken only on success, before any dialog is unwound.
        if (failure || next == actions.size()) {
            if (!failure) snapshot = Snapshot();
            // Unwind dialogs still open, innermost first; their callers then carry on as after Cancel.
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog != RootWidget) {
                    // Rejecting lets the caller's exec return. step is queued again to look for a
                    // further open dialog once that caller has gone on.
                    dialog->reject();
                    QTimer::singleShot(0, &loop, step);
                    return;
                }
            // Quits only when no modal dialog other than the root remains open.
            loop.quit();
            return;
        }
        // next is advanced before Apply, so a step that runs inside a dialog this action opens
        // takes the following action.
        const TDriverAction& action = actions[next++];
        // Queued first, so that it also runs inside a modal dialog this action opens.
        QTimer::singleShot(0, &loop, step);
        // A failure is only recorded. The step already queued sees it and unwinds open dialogs
        // instead of applying more actions, and no exception crosses Qt's event loop.
        try {
            Apply(action);
        } catch (const EDriverError& error) {
            failure = error;
        }
    };
    // The first step is queued, not called, so it runs inside loop.exec.
    QTimer::singleShot(0, &loop, step);
    loop.exec();
    // Thrown only after the loop has ended and every dialog it could reach has been rejected.
    if (failure) throw *failure;
    return snapshot;
}

QString TPageDriver::Text(const QString& name) const
{
    if (const auto cell = ParseCellName(name)) {
        const auto& [gridName, row, column] = *cell;
        const auto* grid = As<QTableWidget>(Find(gridName), gridName, "a grid");
        // An existing grid with the cell out of range fails rather than reading as empty.
        if (row >= grid->rowCount() || column >= grid->columnCount()) Fail(QStringLiteral("no cell %1").arg(name));
        return CellText(grid, row, column);
    }
    QObject* object = Find(name);
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
    if (auto* list = qobject_cast<QComboBox*>(object)) return list->currentText();
    // The text is taken through TStepsPanel::TextOf, not the editor's raw content.
    if (auto* text = qobject_cast<QPlainTextEdit*>(object)) return TStepsPanel::TextOf(text);
    if (auto* statusBar = qobject_cast<QStatusBar*>(object)) {
        // A status bar's text is that of the first QLabel child findChild returns, and empty when
        // it has none.
        const auto* panel = statusBar->findChild<QLabel*>();
        return panel ? panel->text() : QString();
    }
    Fail(QStringLiteral("control %1 has no text").arg(name));
}

// Fails unless the name is a grid; -1 means no item is selected.
int TPageDriver::Row(const QString& name) const { return SelectedRow(As<QTableWidget>(Find(name), name, "a grid")); }

bool TPageDriver::Checked(const QString& name) const
{
    QObject* object = Find(name);
    // Checkable menu items are read as well as buttons.
    if (auto* menuItem = qobject_cast<QAction*>(object)) return menuItem->isChecked();
    return As<QAbstractButton>(object, name, "a radio button or check box")->isChecked();
}

// Reports the named owner of the focused widget, so the inner editor of a list or date picker
// counts as that control.
QString TPageDriver::FocusName() const { return NamedOwner(QApplication::focusWidget()); }

QString TPageDriver::Selection() const
{
    // Empty unless the focus is in a line edit.
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return edit ? edit->selectedText() : QString();
}

QJsonObject TPageDriver::Snapshot() const
{
    QWidget* top = Top();
    // For the main window, the page is named after its current page widget's class rather than the
    // window's own class.
    QString page = top->metaObject()->className();
    if (const auto* mainWindow = qobject_cast<const TFrmMain*>(top); mainWindow && mainWindow->CurrentPageWidget())
        page = mainWindow->CurrentPageWidget()->metaObject()->className();

    QJsonObject texts, checked, index, dates;
    // findChildren searches all descendants of the top window, so controls nested in panels and
    // group boxes are included.
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!IsReported(widget)) continue;
        const QString name = widget->objectName();
        // A drop-down list gets both a text entry and an index entry.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QLabel*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget) ||
            qobject_cast<QStatusBar*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget))
            texts[name] = Text(name);
        // Only radio buttons and check boxes go under checked; a checkable push button reports
        // only its text.
        if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))
            checked[name] = static_cast<QAbstractButton*>(widget)->isChecked();
        if (auto* list = qobject_cast<QComboBox*>(widget)) index[name] = list->currentIndex();
        // Each cell of a grid becomes its own text entry under its cell name. The grid's index is
        // its selected row, -1 for none.
        if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    texts[CellName(name, row, column)] = CellText(grid, row, column);
            index[name] = SelectedRow(grid);
        }
        if (auto* picker = qobject_cast<QDateEdit*>(widget)) dates[name] = picker->date().toString(Qt::ISODate);
    }
    // Checkable menu items are reported only when the top window is the main window.
    if (qobject_cast<TFrmMain*>(top))
        for (QAction* menuItem : top->findChildren<QAction*>())
            if (IsReported(menuItem) && menuItem->isCheckable())
                checked[menuItem->objectName()] = menuItem->isChecked();

    QJsonArray boxes;
    for (const auto& box : Recorder.Boxes) boxes.append(QJsonObject{{"title", box.Title}, {"text", box.Text}});
    const QString focus = FocusName();
    // Focus, clipboard, HTML clipboard and modal result are JSON null when absent, not empty
    // strings.
    QJsonObject snapshot{{"page", page},
                         {"texts", texts},
                         {"checked", checked},
                         {"index", index},
                         {"dates", dates},
                         {"focus", focus.isEmpty() ? QJsonValue() : QJsonValue(focus)},
                         {"selection", Selection()},
                         {"messageBoxes", boxes},
                         {"clipboard", Recorder.Clipboard ? QJsonValue(*Recorder.Clipboard) : QJsonValue()},
                         {"clipboardHtml", Recorder.ClipboardHtml ? QJsonValue(*Recorder.ClipboardHtml) : QJsonValue()},
                         {"fileDialogs", QJsonArray::fromStringList(Recorder.FileDialogs)},
                         {"opened", QJsonArray::fromStringList(Recorder.Opened)},
                         {"modalResult", DialogResult ? QJsonValue(*DialogResult) : QJsonValue()}};
    return snapshot;
}

QString FormatSnapshot(const QJsonObject& snapshot)
{
    // QJsonObject iterates its keys in sorted order, so the lines in each section come out sorted
    // by name.
    QString out = QStringLiteral("page: %1\n").arg(snapshot["page"].toString());
    const QJsonObject texts = snapshot["texts"].toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) out += it.key() + ": " + it.value().toString() + '\n';
    const QJsonObject checked = snapshot["checked"].toObject();
    for (auto it = checked.begin(); it != checked.end(); ++it)
        out += it.key() + ": " + (it.value().toBool() ? "checked" : "unchecked") + '\n';
    const QJsonObject index = snapshot["index"].toObject();
    for (auto it = index.begin(); it != index.end(); ++it)
        out += it.key() + ": item " + QString::number(it.value().toInt()) + '\n';
    const QJsonObject dates = snapshot["dates"].toObject();
    for (auto it = dates.begin(); it != dates.end(); ++it) out += it.key() + ": " + it.value().toString() + '\n';
    // A null focus reads as an empty string here.
    out += "focus: " + snapshot["focus"].toString() + '\n';
    out += "selection: " + snapshot["selection"].toString() + '\n';
    for (const QJsonValue box : snapshot["messageBoxes"].toArray())
        out += "message box: " + box["title"].toString() + " | " + box["text"].toString() + '\n';
    // Only the plain-text clipboard is written; clipboardHtml stays in the JSON alone.
    if (snapshot["clipboard"].isString()) out += "clipboard: " + snapshot["clipboard"].toString() + '\n';
    for (const QJsonValue target : snapshot["opened"].toArray()) out += "opened: " + target.toString() + '\n';
    for (const QJsonValue title : snapshot["fileDialogs"].toArray()) out += "file dialog: " + title.toString() + '\n';
    if (snapshot["modalResult"].isString()) out += "modal result: " + snapshot["modalResult"].toString() + '\n';
    return out;
}
