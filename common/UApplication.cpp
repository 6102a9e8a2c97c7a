// UApplication: the toolkit's Chinese texts and Enter on a focused button, for every front end.
#include "common/UApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace {

// Enter presses the focused push button, as Space does. Buttons stay off "auto default": in a
// dialog that would make one of them catch Enter typed into the edits.
class TEnterPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

} // namespace

bool LoadToolkitTranslations(const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void PrepareApplication(QApplication& app)
{
    LoadToolkitTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    app.installEventFilter(new TEnterPressesButton(&app));
}
