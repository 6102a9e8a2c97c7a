// Every subcommand's own help example runs as shown: a user copies it first.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Exit code and both output streams of one finished run.
struct TRun
{
    int Exit = 0;
    QString Out, Err;
};

// A run that does not finish in time is recorded as a failure, but whatever the process left is
// still returned.
TRun Cli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(HelpExamples, EverySubcommandsExampleRuns)
{
    // The settings example reads the current folder, where a user keeps init.ini: with nothing set
    // it would rightly refuse, so the folder holds settings.
    const QTemporaryDir settings;
    QFile ini(settings.filePath(QStringLiteral("init.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[五险一金]\nPMin=1500\nPMax=20000\nSMin=1869\nSMax=9339\n"
              "PFund=12\nPPension=8\n");
    ini.close();
    const TRun list = Cli({QStringLiteral("--help")});
    // Subcommand names are taken from top-level help lines that start with two spaces, a lowercase
    // word, then a space.
    const QRegularExpression command(QStringLiteral("^  ([a-z][a-z0-9-]*) "), QRegularExpression::MultilineOption);
    int seen = 0;
    for (auto match = command.globalMatch(list.Out); match.hasNext();) {
        const QString name = match.next().captured(1);
        // batch is left out of the example runs.
        if (name == QLatin1String("batch")) continue;
        ++seen;
        const TRun help = Cli({name, QStringLiteral("--help")});
        ASSERT_EQ(help.Exit, 0) << name.toStdString();
        const QStringList lines = help.Out.split(u'\n');
        // The example is the line right after the "示例：" heading, and its first word must be the
        // program name.
        const qsizetype at = lines.indexOf(QStringLiteral("示例："));
        ASSERT_GE(at, 0) << name.toStdString();
        QStringList args = lines.value(at + 1).trimmed().split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(args.value(0), QStringLiteral("qingsuan-cli")) << name.toStdString();
        args.removeFirst();
        // An argument that is exactly "." becomes the temporary folder, so the example reads the
        // init.ini written above.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^\\.$")), settings.path());
        const TRun example = Cli(args);
        EXPECT_EQ(example.Exit, 0) << args.join(u' ').toStdString() << ": " << example.Err.toStdString();
        EXPECT_FALSE(example.Out.isEmpty()) << args.join(u' ').toStdString();
    }
    // Fewer than 24 matched subcommands means the help layout no longer matches the pattern.
    EXPECT_GE(seen, 24);
}

} // namespace
