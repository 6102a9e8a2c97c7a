// UApplication: the toolkit's texts, Enter on a focused button and the language, for every front end.
#include "common/UApplication.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "core/UTranslation.h"

namespace {

// Enter presses the focused push button, as Space does. Buttons stay off "auto default": in a
// dialog that would make one of them catch Enter typed into the edits.
class TEnterPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees key presses for every object. Returning true
    // consumes the key, so the button is clicked once and the dialog's own Enter handling never
    // sees it. Any other event or key returns false and goes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Keypad Enter carries the keypad modifier, so that bit is masked out. Shift+Enter or
        // Ctrl+Enter is left to the widget.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

// The translators are parented to the application object. Remove() is the only place that deletes
// them, and it also clears these pointers.
QTranslator* ToolkitTranslator = nullptr;
QTranslator* ProgramTranslator = nullptr;
// Stays "zh" until ApplyLanguage succeeds with "en".
QString Language = QStringLiteral("zh");
QString TranslationsFolder;

// Takes the pointer by reference so the global is reset to null. Does nothing when no translator
// is installed.
void Remove(QTranslator*& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

bool LoadToolkitTranslations(const QString& folder)
{
    // The new file is loaded before the old translator is removed. A failed load therefore keeps
    // whatever toolkit translation is already installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    Remove(ToolkitTranslator);
    ToolkitTranslator = translator;
    QCoreApplication::installTranslator(translator);
    return true;
}

QString ProgramTranslationsFolder()
{
    return TranslationsFolder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/translations")
                                        : TranslationsFolder;
}

void SetProgramTranslationsFolder(const QString& folder) { TranslationsFolder = folder; }

// Both program translations are dropped first. Only "en" loads anything. Any other value leaves
// the toolkit Chinese and returns true, so ApplyLanguage("fr") returns true and CurrentLanguage()
// gives "zh".
bool ApplyLanguage(const QString& language, const QString& folder)
{
    Remove(ProgramTranslator);
    UnloadTranslation();
    if (language == QLatin1String("en")) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        const QString file = QDir(folder).filePath(QStringLiteral("qingsuan_en.qm"));
        // The toolkit's translator and the core's translation must both load from the same file.
        // If either fails, both are undone so the two never disagree.
        if (translator->load(file) && LoadTranslation(file.toStdString())) {
            // The toolkit's own buttons and dialogs speak English without a translation.
            Remove(ToolkitTranslator);
            ProgramTranslator = translator;
            QCoreApplication::installTranslator(translator);
            Language = language;
            return true;
        }
        delete translator;
        UnloadTranslation();
    }
    if (!ToolkitTranslator) LoadToolkitTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Language = QStringLiteral("zh");
    return language != QLatin1String("en");
}

QString CurrentLanguage() { return Language; }

void PrepareApplication(QApplication& app)
{
    LoadToolkitTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The filter is parented to the application, so it lives as long as the application does.
    app.installEventFilter(new TEnterPressesButton(&app));
}
