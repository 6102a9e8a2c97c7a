// Runs qingsuan-cli as a process for each case of cases.txt and checks what it prints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace {

// One case from the case file: it begins at a "run:" line, whose file line number is kept in Line
// and later names the test; the other fields collect the expectations that follow it.
struct CliCase
{
    int Line = 0;
    QStringList Args;
    int Exit = 0;
    std::vector<std::pair<QString, QString>> Fields; // JSON path, expected text
    QStringList Stderr;
    QStringList PlainLines;
};

// Splits on spaces outside double quotes and drops the quotes themselves; "any" lets a quoted
// empty pair still produce an argument, so a "b c" "" gives a, b c and an empty string.
QStringList SplitArgs(const QString& text)
{
    QStringList args;
    QString current;
    bool quoted = false, any = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted, any = true;
        else if (c == u' ' && !quoted) {
            if (any) args << current;
            current.clear();
            any = false;
        } else
            current += c, any = true;
    }
    if (any) args << current;
    return args;
}

// Returns no cases if the file cannot be opened, which HasCases then reports; lines starting with
// #, lines without ": ", unknown keys and any keys before the first run line are ignored.
std::vector<CliCase> LoadCases()
{
    QFile file(QStringLiteral(CLI_CASES));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<CliCase> cases;
    int lineNumber = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Counted before any line is skipped, so Line matches the real line in the file.
        ++lineNumber;
        const QString line = QString::fromUtf8(raw);
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (line.startsWith(u'#') || colon < 0) continue;
        const QString key = line.left(colon), value = line.mid(colon + 2);
        if (key == QLatin1String("run")) {
            cases.emplace_back();
            cases.back().Line = lineNumber;
            cases.back().Args = SplitArgs(value);
        } else if (cases.empty())
            continue;
        else if (key == QLatin1String("exit"))
            cases.back().Exit = value.toInt();
        else if (key == QLatin1String("stderr"))
            cases.back().Stderr << value;
        else if (key == QLatin1String("expect-text"))
            cases.back().PlainLines << value;
        else if (key == QLatin1String("expect")) {
            // The path is everything before the first '=' and the expected text everything after
            // it, so the expected text may itself contain '='.
            const qsizetype equals = value.indexOf(u'=');
            cases.back().Fields.emplace_back(value.left(equals), value.mid(equals + 1));
        }
    }
    return cases;
}

// Walks a dotted path such as items.0.name; a numeric segment indexes only when the current value
// is an array, otherwise it is looked up as an object key, and a missing step stays undefined
// through the rest of the walk.
QString FieldText(const QJsonValue& root, const QString& path)
{
    QJsonValue value = root;
    for (const QString& key : path.split(u'.')) {
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        value = isIndex && value.isArray() ? value.toArray().at(index) : value.toObject().value(key);
    }
    // Null, bool and missing values get fixed words; numbers and strings use QVariant's string
    // form.
    if (value.isNull()) return QStringLiteral("null");
    if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isUndefined()) return QStringLiteral("(missing)");
    return value.toVariant().toString();
}

class CliCases : public ::testing::TestWithParam<CliCase>
{
};

TEST_P(CliCases, OutputHolds)
{
    const CliCase& c = GetParam();
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), c.Args);
    // A run that does not finish within 30 seconds stops this case here.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), c.Exit) << err.toStdString();
    // Each stderr and expect-text entry must equal one whole line of the output, in any order.
    for (const QString& line : c.Stderr) EXPECT_TRUE(err.split(u'\n').contains(line)) << err.toStdString();
    for (const QString& line : c.PlainLines) EXPECT_TRUE(out.split(u'\n').contains(line)) << out.toStdString();
    // JSON is parsed only when expect lines exist, so plain-text cases need not print JSON.
    if (c.Fields.empty()) return;
    const QJsonDocument json = QJsonDocument::fromJson(out.toUtf8());
    ASSERT_TRUE(json.isObject()) << out.toStdString();
    for (const auto& [path, expected] : c.Fields)
        EXPECT_EQ(FieldText(json.object(), path).toStdString(), expected.toStdString()) << path.toStdString();
}

// Naming each case by its line makes a failure point straight back into the case file.
INSTANTIATE_TEST_SUITE_P(Cases, CliCases, ::testing::ValuesIn(LoadCases()),
                         [](const auto& p) { return "Line" + std::to_string(p.param.Line); });

// An empty case list would make the parameterised suite run nothing, so this test fails instead.
TEST(CliCaseFile, HasCases) { EXPECT_FALSE(LoadCases().empty()); }

} // namespace
