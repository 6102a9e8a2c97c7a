// qingsuan-pages: the toolkit side of qingsuan-cli, which hands it every subcommand but the batch.
// Runs a page or dialog of the program with no window on screen, drives it by control names and
// prints what it then shows.
#include <QApplication>
#include <QDate>
#include <QJsonDocument>
#include <cstdio>

#include "cli/UCliCommands.h"
#include "driver/UPageDriver.h"
#include "common/UApplication.h"
#include "common/UClock.h"
#include "pages/UPageRegistry.h"
#include "settings/UFileManager.h"

namespace {

const char* const Usage = R"(usage: qingsuan-cli SUBCOMMAND [OPTION ...] [--json]
       qingsuan-cli SUBCOMMAND --help
       qingsuan-cli page CLASS [ACTION ...] [--json] [--settings-dir DIR]

Subcommands, one per calculator, print what its page shows:
%SUBCOMMANDS%
  batch           CSV batch calculation: batch CATEGORY [IN.csv|-] [-o OUT.csv|-]

Runs page or dialog CLASS offscreen, as the main window shows it, applies the actions
left to right and prints what it then shows.

Actions:
  --set NAME=TEXT        put TEXT into edit NAME as a paste would (input limit applies,
                         no key filter)
  --type NAME=TEXT       type TEXT into edit NAME key by key (\n is the Enter key)
  --key NAME=Enter       press Enter in control NAME
  --click NAME           click a button, link label, picture, menu item or toolbar button
  --check NAME           select a radio button or tick a check box
  --uncheck NAME         untick a check box
  --select NAME=INDEX    choose item INDEX (from 0) of a drop-down list
  --date NAME=YYYY-MM-DD set a date picker
Options:
  --today YYYY-MM-DD     the date the program takes as today
  --settings-dir DIR     the folder whose init.ini is read and written
                         (default: beside the executable)
  --json                 one JSON object: page, texts, checked, index, dates, focus,
                         selection, messageBoxes, clipboard, opened, modalResult
Without --json: NAME: TEXT lines.
Exit status: 0 when every action ran (input faults show on the page); 2 for an unknown
page, control or action.
)";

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
    QApplication app(argc, argv);
    // As the program: what a dialog's standard buttons say, what Enter on a button does.
    PrepareApplication(app);
    const QStringList args = QApplication::arguments().mid(1);
    if (!args.isEmpty() && IsCommand(args[0])) return RunCommand(args);
    if (args.isEmpty() || args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        const QByteArray usage = QString::fromUtf8(Usage).replace(QLatin1String("%SUBCOMMANDS%\n"), CommandList()).toUtf8();
        std::fputs(usage.constData(), args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    if (args[0] != QLatin1String("page"))
        return Refuse(QStringLiteral("unknown subcommand %1 (see qingsuan-cli --help)").arg(args[0]));
    if (args.size() < 2) return Refuse("page needs CLASS");

    const QString className = args[1];
    std::vector<TDriverAction> actions;
    bool json = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == QLatin1String("--json")) {
            json = true;
            continue;
        }
        static const QStringList withValue = {"--set",     "--type",   "--key",  "--click",        "--check",
                                              "--uncheck", "--select", "--date", "--settings-dir", "--today"};
        if (!withValue.contains(option)) return Refuse(QStringLiteral("unknown action %1").arg(option));
        if (i + 1 >= args.size()) return Refuse(QStringLiteral("%1 needs a value").arg(option));
        const QString value = args[++i];
        if (option == QLatin1String("--settings-dir")) {
            TFileManager::SetFolder(value.toStdString());
        } else if (option == QLatin1String("--today")) {
            const QDate today = QDate::fromString(value, Qt::ISODate);
            if (!today.isValid()) return Refuse(QStringLiteral("not a date: %1").arg(value));
            SetToday(today);
        } else {
            const QString kind = option.mid(2);
            const bool named =
                kind == QLatin1String("click") || kind == QLatin1String("check") || kind == QLatin1String("uncheck");
            const qsizetype equals = value.indexOf(u'=');
            if (!named && equals < 0) return Refuse(QStringLiteral("%1 needs NAME=VALUE").arg(option));
            actions.push_back(named ? TDriverAction{kind, value, {}}
                                    : TDriverAction{kind, value.left(equals), value.mid(equals + 1)});
        }
    }

    try {
        TPageDriver driver;
        driver.Open(className);
        const QJsonObject snapshot = driver.RunAll(actions);
        const QByteArray out =
            json ? QJsonDocument(snapshot).toJson(QJsonDocument::Compact) + '\n' : FormatSnapshot(snapshot).toUtf8();
        std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    } catch (const EDriverError& error) {
        return Refuse(QString::fromStdString(error.what()));
    }
    return 0;
}
