// qingsuan-pages: the toolkit side of qingsuan-cli, which hands it `qingsuan-cli page`.
// Runs a page or dialog of the program with no window on screen, drives it by control names and
// prints what it then shows.
#include <QApplication>
#include <QDate>
#include <QJsonDocument>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "common/UApplication.h"
#include "common/UClock.h"
#include "driver/UPageDriver.h"
#include "pages/UPageRegistry.h"
#include "settings/UFileManager.h"

namespace {

// Prints the message to standard error after the qingsuan-cli prefix and returns 2, the exit
// status main passes on for every refused argument and every driver failure.
int Refuse(const QString& text)
{
    std::fprintf(stderr, "qingsuan-cli: %s\n", text.toUtf8().constData());
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // No window on screen, whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for refusals only: the toolkit's own notes are dropped.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    });
    // The platform variable set above is read when this constructor runs, so it has to be set
    // before this line.
    QApplication app(argc, argv);
    // As the program: what a dialog's standard buttons say, what Enter on a button does.
    PrepareApplication(app);
    // mid(1) drops the program's own name, so args[0] is the subcommand and args[1] the page's
    // class name.
    const QStringList args = QApplication::arguments().mid(1);
    // qingsuan-cli hands over `page` only, and answers everything else itself.
    if (args.isEmpty() || args[0] != QLatin1String("page"))
        return Refuse(QStringLiteral("qingsuan-pages runs pages only (see qingsuan-cli --help)"));
    if (args.size() < 2) return Refuse("page needs CLASS");

    const QString className = args[1];
    std::vector<TDriverAction> actions;
    bool json = false, noPrograms = false;
    QString saveAs, shot;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == QLatin1String("--json")) {
            json = true;
            continue;
        }
        if (option == QLatin1String("--no-programs")) {
            noPrograms = true;
            continue;
        }
        // Every option takes the word after it as its value; any other word, a bare word included,
        // is refused.
        static const QStringList withValue = {"--set",     "--type",   "--key",  "--click",        "--check",
                                              "--uncheck", "--select", "--date", "--settings-dir", "--today",
                                              "--save-as", "--lang",   "--shot"};
        if (!withValue.contains(option)) return Refuse(QStringLiteral("unknown action %1").arg(option));
        if (i + 1 >= args.size()) return Refuse(QStringLiteral("%1 needs a value").arg(option));
        const QString value = args[++i];
        if (option == QLatin1String("--save-as")) {
            saveAs = value;
        } else if (option == QLatin1String("--shot")) {
            shot = value;
        } else if (option == QLatin1String("--lang")) {
            if (value != QLatin1String("zh") && value != QLatin1String("en"))
                return Refuse(QStringLiteral("--lang takes zh or en, not %1").arg(value));
            // Only a false return from ApplyLanguage refuses here, and the message always speaks
            // of the English translation.
            if (!ApplyLanguage(value)) return Refuse(QStringLiteral("the English translation cannot be read"));
        } else if (option == QLatin1String("--settings-dir")) {
            // Language, settings folder and date are applied as they are parsed, so all of them
            // are in place before the driver is built below.
            TFileManager::SetFolder(value.toStdString());
        } else if (option == QLatin1String("--today")) {
            const QDate today = QDate::fromString(value, Qt::ISODate);
            if (!today.isValid()) return Refuse(QStringLiteral("not a date: %1").arg(value));
            SetToday(today);
        } else {
            // The option without its leading dashes becomes the action's kind, for example "--set"
            // gives "set".
            const QString kind = option.mid(2);
            const bool named =
                kind == QLatin1String("click") || kind == QLatin1String("check") || kind == QLatin1String("uncheck");
            // Only the first '=' splits the value, so "--set income=a=b" gives the name income and
            // the value "a=b".
            const qsizetype equals = value.indexOf(u'=');
            if (!named && equals < 0) return Refuse(QStringLiteral("%1 needs NAME=VALUE").arg(option));
            actions.push_back(named ? TDriverAction{kind, value, {}}
                                    : TDriverAction{kind, value.left(equals), value.mid(equals + 1)});
        }
    }

    try {
        // Any EDriverError thrown by the driver's steps ends in a refusal with exit status 2.
        TPageDriver driver;
        // Programs are removed and file dialogs answered before Open, so both apply from the
        // moment the page appears.
        if (noPrograms) driver.RemovePrograms();
        if (!saveAs.isEmpty()) driver.AnswerFileDialogs(saveAs);
        driver.Open(className);
        // The actions run in the order they were given on the command line; the snapshot is taken
        // after the last one.
        const QJsonObject snapshot = driver.RunAll(actions);
        // The screenshot is of the root widget after all actions have run.
        if (!shot.isEmpty() && !driver.Root()->grab().save(shot, "PNG"))
            return Refuse(QStringLiteral("cannot write %1").arg(shot));
        const QByteArray out =
            json ? QJsonDocument(snapshot).toJson(QJsonDocument::Compact) + '\n' : FormatSnapshot(snapshot).toUtf8();
        // The bytes are written as they are, with no text-mode conversion by printf.
        std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    } catch (const EDriverError& error) {
        return Refuse(QString::fromStdString(error.what()));
    }
    return 0;
}
