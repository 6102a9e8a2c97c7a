// UCliCommands: one subcommand per calculator, driving the real page through the headless driver.
#include "cli/UCliCommands.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "driver/UPageDriver.h"
#include "settings/UFileManager.h"

namespace {

// How an option's value reaches the page: RunCommand turns Text into a "set" action, Check into
// "check" without reading a value, Date into "date", and List into "select" after looking the text
// up in the combo box.
enum class TInputKind
{
    Text,  // an amount or count typed into an edit
    Check, // a flag: selects a radio button or ticks a check box
    List,  // an item of a drop-down list, by its text
    Date   // a date picker, YYYY-MM-DD
};

// One command-line option, tied to one page control by its object name. It is matched as "--" +
// Name. A non-empty Button makes it a reverse calculation that clicks that button instead of the
// command's CalcButton.
struct TOption
{
    const char* Name; // without the leading "--"
    const char* Control;
    TInputKind Kind;
    const char* Help;
    // The button this input calculates from; empty for the calculation button. Options with
    // different buttons are different calculations and exclude each other.
    const char* Button = "";
};

// A line of output: the value's controls and the caption's controls, texts joined.
struct TResult
{
    // Object names whose trimmed texts are joined with no separator to form the printed value.
    // Each name is also a --json key, holding that control's untrimmed text.
    QStringList Value;
    // Object names whose trimmed texts are joined with a blank to form the caption. A full-width
    // colon is added unless the joined text already ends with one.
    QStringList Caption;
};

// One subcommand: the page the driver opens, the options it accepts, the result lines it prints in
// this order, and the button clicked when no reverse option is given.
struct TCommand
{
    const char* Name;
    const char* Page;
    const char* Summary;
    std::vector<TOption> Options;
    std::vector<TResult> Results;
    // Printed after "qingsuan-cli " in the help, so it starts with the command's own name.
    const char* Example;
    // Default button for forward calculations; a given option's Button replaces it.
    const char* CalcButton = "BtnCalc";
};

// A result line read from exactly one value control and one caption control.
TResult R(const char* value, const char* caption) { return {{value}, {caption}}; }

// Captions of the figures shown by the pages with the usual result block.
std::vector<TResult> FlatResults(bool fee)
{
    // Lines print in this order: income first, then the fee deduction only when fee is true. So
    // writing and royalty get six lines, and transfer, others, interest and incidental get five.
    std::vector<TResult> results{R("TxtIncome2", "lblIncomeNew")};
    if (fee) results.push_back(R("TxtDeductFee", "StaticText3"));
    for (const TResult& r : {R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"),
                             R("TxtTax", "lblTaxNew"), R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")})
        results.push_back(r);
    return results;
}

// A line with two value controls printed side by side, rate then amount. Its caption is the group
// box's text followed by the row's label, so rows with the same label in different boxes stay
// distinct.
TResult Contribution(const char* rate, const char* amount, const char* group, const char* caption)
{
    return {{rate, amount}, {group, caption}};
}

// Built once, on the first call, as function-local statics. FindCommand hands out pointers into
// this vector, and they stay valid for the rest of the run. The vector's order is the order
// CommandList prints.
const std::vector<TCommand>& Commands()
{
    // Shared by the commands whose plain amount is TxtIncome. It has no Button, so it uses the
    // command's CalcButton. RunCommand refuses any input to TxtIncome when a reverse option is
    // also given.
    static const TOption Income{"income", "TxtIncome", TInputKind::Text, "income amount"};
    // Shared by salary and salary-old, whose pages use the same result control names.
    static const std::vector<TResult> SalaryResults{
        R("TxtInfome2", "lblIncomeNew"),    R("TxtGolds2", "StaticText6"),  R("TxtSP", "StaticText7"),
        R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"), R("TxtDeduct", "lblDeductNew"),
        R("TxtTax", "lblTaxNew"),           R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")};
    // Each entry gives Name, Page, Summary, Options, Results and Example. Only capitals adds a
    // seventh field, a CalcButton other than BtnCalc.
    static const std::vector<TCommand> commands{
        {"salary",
         "TFrmSalary",
         "monthly wages (start point 3500, 4800 for foreign nationals)",
         {Income,
          {"golds", "TxtGolds", TInputKind::Text, "social insurance and housing fund paid"},
          {"foreign", "RBtnForeign", TInputKind::Check, "foreign national"},
          {"tax", "TxtTax", TInputKind::Text, "reverse: the tax, gives the income", "BtnAntiTax"},
          {"after-tax", "TxtIncomeAfterTax", TInputKind::Text, "reverse: the income after tax, gives the income",
           "BtnAntiIncomeAfterTax"}},
         SalaryResults,
         "salary --income 10000 --golds 1000"},
        {"year-award",
         "TFrmYearAward",
         "year-end bonus",
         {{"award", "TxtYearAward", TInputKind::Text, "year-end bonus"},
          {"income", "TxtIncome", TInputKind::Text, "wages of the month"},
          {"golds", "TxtGolds", TInputKind::Text, "social insurance and housing fund paid"},
          {"foreign", "RBtnForeign", TInputKind::Check, "foreign national"}},
         {R("TxtYA", "lblIncomeNew"), R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtSP", "StaticText8"),
          R("TxtAverage", "StaticText6"), R("TxtRate", "lblRateNew"), R("TxtDeduct", "lblDeductNew"),
          R("TxtTax", "lblTaxNew"), R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "year-award --award 24000 --income 5000"},
        {"annual-salary",
         "TFrmAnnualSalary",
         "annual salary split into monthly pay and a bonus",
         {{"annual-salary", "TxtAnnualSalary", TInputKind::Text, "annual salary"},
          {"month-income", "TxtMonthIncome", TInputKind::Text, "paid each month"},
          {"golds", "TxtGolds", TInputKind::Text, "social insurance paid each month"},
          {"other-award", "TxtOtherAward", TInputKind::Text, "other bonuses"}},
         {R("TxtMonthTax", "lblIncomeNew"), R("TxtMonthIncomeAfterTax", "lblRateNew"),
          R("TxtLeftAnnualSalary", "StaticText7"), R("TxtYearAward", "lblTaxableIncomeNew"),
          R("TxtYearAwardTax", "StaticText8"), R("TxtYearAwardIncomeAfterTax", "StaticText9")},
         "annual-salary --annual-salary 120000 --month-income 8000"},
        {"salary-old",
         "TFrmSalaryOld",
         "monthly wages, earlier table (start point 2000)",
         {Income,
          {"golds", "TxtGolds", TInputKind::Text, "social insurance and housing fund paid"},
          {"foreign", "RBtnForeign", TInputKind::Check, "foreign national"}},
         SalaryResults,
         "salary-old --income 5000"},
        {"severance",
         "TFrmMakeUp",
         "severance compensation",
         {{"income", "TxtIncome", TInputKind::Text, "compensation received"},
          {"average", "TxtAverage", TInputKind::Text, "local average annual wage of last year"},
          {"golds", "TxtGolds", TInputKind::Text, "social insurance paid each month"},
          {"years", "CmbYears", TInputKind::List, "years of service (1 to 12)"}},
         {R("TxtTax", "lblTaxNew"), R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "severance --income 200000 --average 40000 --years 5"},
        {"labour",
         "TFrmLaoWu",
         "labour remuneration",
         {Income, {"after-tax", "TxtIncomeAfterTax", TInputKind::Text, "reverse: the income after tax", "BtnAntiCalc"}},
         {R("TxtInfome2", "lblIncomeNew"), R("TxtFeesCharged", "StaticText6"),
          R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"), R("TxtDeduct", "lblDeductNew"),
          R("TxtTax", "lblTaxNew"), R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "labour --income 5000"},
        {"writing",
         "TFrmWriting",
         "author's remuneration",
         {Income,
          {"tax", "TxtTax", TInputKind::Text, "reverse: the tax", "BtnAntiTax"},
          {"after-tax", "TxtIncomeAfterTax", TInputKind::Text, "reverse: the income after tax",
           "BtnAntiIncomeAfterTax"}},
         FlatResults(true),
         "writing --income 5000"},
        {"royalty", "TFrmLicense", "royalties", {Income}, FlatResults(true), "royalty --income 5000"},
        {"rent",
         "TFrmRent",
         "property rental",
         {Income, {"housing", "chbIsHousing", TInputKind::Check, "a private dwelling let"}},
         {R("TxtIncome2", "lblIncomeNew"), R("TxtDeductFee", "StaticText4"),
          R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"), R("TxtTax", "lblTaxNew"),
          R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "rent --income 3000 --housing"},
        {"transfer", "TFrmTransfer", "property transfer", {Income}, FlatResults(false), "transfer --income 50000"},
        {"business",
         "TFrmPersonal",
         "individual business income (annual)",
         {Income},
         {R("TxtIncome2", "lblIncomeNew"), R("TxtTaxableIncome", "lblTaxableIncomeNew"),
          R("TxtDeduct", "StaticText3"), R("TxtRate", "lblRateNew"), R("TxtTax", "lblTaxNew"),
          R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "business --income 100000"},
        {"contract",
         "TFrmCompany",
         "contracted or leased operation of an enterprise",
         {Income, {"months", "CmbMonths", TInputKind::List, "months of operation (1 to 12)"}},
         {R("TxtIncome2", "lblIncomeNew"), R("TxtMonths", "StaticText7"),
          R("TxtTaxableIncome", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"), R("TxtDeduct", "StaticText5"),
          R("TxtTax", "lblTaxNew"), R("TxtIncomeAfterTax", "lblIncomeAfterTaxNew")},
         "contract --income 100000 --months 12"},
        {"others", "TFrmOthers", "other taxable income", {Income}, FlatResults(false), "others --income 1000"},
        {"interest", "TFrmInterest", "interest, dividends and bonuses", {Income}, FlatResults(false),
         "interest --income 1000"},
        {"incidental", "TFrmChance", "incidental income (prizes, lotteries)", {Income}, FlatResults(false),
         "incidental --income 1000"},
        {"late-fee",
         "TFrmLateFee",
         "late fee on overdue tax",
         {{"tax", "TxtTax", TInputKind::Text, "tax due"},
          {"from", "dtpStart", TInputKind::Date, "date the tax fell due, YYYY-MM-DD"},
          {"to", "dtpEnd", TInputKind::Date, "date it was paid, YYYY-MM-DD"},
          {"days", "TxtDays", TInputKind::Text, "days overdue (instead of the dates)"}},
         {R("TxtTax2", "lblIncomeNew"), R("TxtDays2", "lblTaxableIncomeNew"), R("TxtRate", "lblRateNew"),
          R("TxtLateFee", "lblTaxNew"), R("TxtTotal", "lblIncomeAfterTaxNew")},
         "late-fee --tax 1000 --days 30"},
        {"contributions",
         "TFrmFiveGolds",
         "social insurance and housing fund contributions (rates from init.ini)",
         {Income},
         {Contribution("TxtPPension", "LblPPension", "GroupBox1", "StaticText3"),
          Contribution("TxtPMedical", "LblPMedical", "GroupBox1", "StaticText4"),
          Contribution("TxtPLostJob", "LblPLostJob", "GroupBox1", "StaticText5"),
          Contribution("TxtPFund", "LblPFund", "GroupBox1", "StaticText7"),
          Contribution("TxtUPension", "LblUPension", "GroupBox2", "StaticText8"),
          Contribution("TxtUMedical", "LblUMedical", "GroupBox2", "StaticText10"),
          Contribution("TxtULostJob", "LblULostJob", "GroupBox2", "StaticText12"),
          Contribution("TxtInjury", "LblInjury", "GroupBox2", "StaticText14"),
          Contribution("TxtGiveBirth", "LblGiveBirth", "GroupBox2", "StaticText22"),
          Contribution("TxtUFund", "LblUFund", "GroupBox2", "StaticText24"), R("TxtSBasic", "StaticText15"),
          R("TxtPBasic", "StaticText16"), R("TxtPTotal", "StaticText36"), R("TxtUTotal", "StaticText1")},
         "contributions --income 8000 --settings-dir ."},
        {"capitals",
         "TFrmMoney",
         "an RMB amount in Chinese capital numerals",
         {{"amount", "TxtLowercase", TInputKind::Text, "amount in figures"}},
         {R("TxtCapital", "StaticText2")},
         "capitals --amount 1234.56",
         "BtnConvert"},
    };
    return commands;
}

// Exact, case-sensitive match against each Name in table order. Returns null when none matches,
// which IsCommand reports as false.
const TCommand* FindCommand(const QString& name)
{
    for (const TCommand& command : Commands())
        if (name == QLatin1String(command.Name)) return &command;
    return nullptr;
}

// Writes the text's UTF-8 bytes unchanged, so CJK captions and full-width colons pass through as
// they are. Nothing is appended; callers add their own newline.
void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Returns 2, the usage-error exit status, so callers can write return Usage(...).
int Usage(const QString& text)
{
    Print(stderr, QStringLiteral("qingsuan-cli: %1\n").arg(text));
    return 2;
}

// Check options take no value, so only the other kinds show " VALUE". Names are padded to 24
// characters with leftJustified, which does not cut longer names. --settings-dir is listed only
// for contributions, the one command RunCommand accepts it for.
QString CommandHelp(const TCommand& command)
{
    QString text = QStringLiteral("usage: qingsuan-cli %1 [OPTION ...] [--json]\n\n%2.\n\nOptions:\n")
                       .arg(QLatin1String(command.Name), QLatin1String(command.Summary));
    for (const TOption& option : command.Options) {
        const QString name = QLatin1String("--") + QLatin1String(option.Name) +
                             (option.Kind == TInputKind::Check ? QString() : QStringLiteral(" VALUE"));
        text += QStringLiteral("  %1%2\n").arg(name.leftJustified(24), QLatin1String(option.Help));
    }
    if (command.Name == QLatin1String("contributions"))
        text += QStringLiteral("  %1%2\n").arg(QStringLiteral("--settings-dir DIR").leftJustified(24),
                                               QStringLiteral("the folder whose init.ini holds the rates"));
    text += QStringLiteral("  %1%2\n").arg(QStringLiteral("--json").leftJustified(24),
                                           QStringLiteral("one JSON object keyed by the page's control names"));
    text += QStringLiteral("\nExample:\n  qingsuan-cli %1\n").arg(QLatin1String(command.Example));
    text += QStringLiteral("\nExit status: 0 done; 1 an input the page refuses (its message on standard error);"
                           " 2 a usage error.\n");
    return text;
}

// Terminal columns of a text: CJK and full-width characters take two.
int DisplayWidth(const QString& text)
{
    int width = 0;
    // Counts per UTF-16 unit: any unit at or above U+1100 takes two columns. So "A：" is 3 columns,
    // and four CJK characters plus "：" make 10.
    for (const QChar c : text) width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

// Each control's text is trimmed before joining. For example, " 8% " and "640.00" joined with an
// empty separator give "8%640.00".
QString Joined(const TPageDriver& driver, const QStringList& names, const QString& separator)
{
    QStringList parts;
    for (const QString& name : names) parts << driver.Text(name).trimmed();
    return parts.join(separator);
}

} // namespace

// One line per command in table order: the name padded to 16 characters, then its summary.
QString CommandList()
{
    QString text;
    for (const TCommand& command : Commands())
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(command.Name).leftJustified(16),
                                               QLatin1String(command.Summary));
    return text;
}

// RunCommand relies on this check having passed for args[0].
bool IsCommand(const QString& name) { return FindCommand(name) != nullptr; }

int RunCommand(const QStringList& args)
{
    // args[0] must be a name IsCommand accepts. FindCommand returns null for any other name, and
    // the result is dereferenced here.
    const TCommand& command = *FindCommand(args[0]);
    // --help or -h anywhere in the arguments prints the help and returns 0 before any option is
    // checked, even after an unknown option.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        Print(stdout, CommandHelp(command));
        return 0;
    }
    // The forward calculation is the default; the first reverse option seen replaces button.
    bool json = false;
    QString button = QLatin1String(command.CalcButton);
    const TOption* buttonOption = nullptr;
    // Actions are only collected here and applied after every argument has been checked, so a
    // usage error never opens the page.
    std::vector<TDriverAction> actions;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QLatin1String("--json")) {
            json = true;
            continue;
        }
        // Only contributions accepts --settings-dir. For any other command the word falls through
        // and is refused as an unknown option. The folder is set before the page is opened below.
        if (word == QLatin1String("--settings-dir") && command.Name == QLatin1String("contributions")) {
            if (i + 1 >= args.size()) return Usage(QStringLiteral("--settings-dir needs a value"));
            TFileManager::SetFolder(args[++i].toStdString());
            continue;
        }
        const TOption* option = nullptr;
        for (const TOption& candidate : command.Options)
            if (word == QLatin1String("--") + QLatin1String(candidate.Name)) option = &candidate;
        if (!option)
            return Usage(QStringLiteral("%1: unknown option %2 (see qingsuan-cli %1 --help)")
                             .arg(QLatin1String(command.Name), word));
        // A non-empty Button marks a reverse option. Repeating the same option is allowed. Two
        // different reverse options, such as salary --tax 100 --after-tax 900, are refused with
        // exit status 2.
        if (*option->Button) {
            if (buttonOption && buttonOption != option)
                return Usage(QStringLiteral("%1: --%2 and --%3 are different calculations")
                                 .arg(QLatin1String(command.Name), QLatin1String(buttonOption->Name),
                                      QLatin1String(option->Name)));
            buttonOption = option;
            button = QLatin1String(option->Button);
        }
        const QString control = QLatin1String(option->Control);
        // Check options take no value, so the next word is read as a new option.
        if (option->Kind == TInputKind::Check) {
            actions.push_back({QStringLiteral("check"), control, {}});
            continue;
        }
        // The next word is taken as the value whatever it is. So --income --json sets the income
        // to "--json" and leaves JSON output off.
        if (i + 1 >= args.size()) return Usage(QStringLiteral("%1 needs a value").arg(word));
        const QString value = args[++i];
        switch (option->Kind) {
        case TInputKind::Text:
            actions.push_back({QStringLiteral("set"), control, value});
            break;
        case TInputKind::Date:
            actions.push_back({QStringLiteral("date"), control, value});
            break;
        // Only List reaches here, since Check options continued above.
        default:
            actions.push_back({QStringLiteral("select"), control, value});
            break;
        }
    }
    // A reverse calculation starts from its own amount only.
    if (buttonOption && std::any_of(actions.begin(), actions.end(),
                                    [](const TDriverAction& a) { return a.Name == QLatin1String("TxtIncome"); }))
        return Usage(QStringLiteral("%1: --income and --%2 are different calculations")
                         .arg(QLatin1String(command.Name), QLatin1String(buttonOption->Name)));
    // Dates first: choosing them fills in the days, which a given --days then overrides.
    std::stable_partition(actions.begin(), actions.end(),
                          [](const TDriverAction& a) { return a.Kind == QLatin1String("date"); });

    // An EDriverError from opening the page or applying an action becomes a usage error, exit
    // status 2.
    try {
        TPageDriver driver;
        // The page must be open before any action or lookup below. Actions run in the partitioned
        // order, dates first.
        driver.Open(QLatin1String(command.Page));
        for (TDriverAction& action : actions) {
            if (action.Kind == QLatin1String("select")) {
                // The combo box is found by object name under the page root. A missing box is
                // reported like an unknown item, with an empty item list.
                const auto* list = driver.Root()->findChild<QComboBox*>(action.Name);
                // findText needs an item whose whole text equals the value, case-sensitively.
                const int index = list ? list->findText(action.Value) : -1;
                if (index < 0) {
                    QStringList items;
                    for (int k = 0; list && k < list->count(); ++k) items << list->itemText(k);
                    return Usage(QStringLiteral("%1: %2 is not one of %3")
                                     .arg(QLatin1String(command.Name), action.Value, items.join(u',')));
                }
                // The driver's select action receives the item's index as text, not the item
                // itself.
                action.Value = QString::number(index);
            }
            driver.Apply(action);
        }
        // Clicked once, after all inputs are applied, so the page calculates from the complete
        // form.
        driver.Click(button);
        // Message boxes the page raised are printed with a full-width colon between title and
        // text. On their own they do not change the exit status.
        for (const auto& box : driver.Recorded().Boxes) Print(stderr, box.Title + u'：' + box.Text + u'\n');
        // A label named TxtMsg... with non-blank text marks a refused input. Only the first such
        // label is printed, and the command exits with 1 before any result is written.
        for (const QLabel* label : driver.Root()->findChildren<QLabel*>())
            if (label->objectName().startsWith(QLatin1String("TxtMsg")) && !label->text().trimmed().isEmpty()) {
                Print(stderr, label->text().trimmed() + u'\n');
                return 1;
            }
        // JSON keys each value control by its object name and gives its untrimmed text. Captions
        // are left out, and a Contribution line gives two keys.
        if (json) {
            QJsonObject object;
            for (const TResult& result : command.Results)
                for (const QString& name : result.Value) object.insert(name, driver.Text(name));
            Print(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
            return 0;
        }
        // All captions are collected first, so the widest one, in terminal columns, sets where
        // every value starts.
        std::vector<std::pair<QString, QString>> lines;
        int width = 0;
        for (const TResult& result : command.Results) {
            QString caption = Joined(driver, result.Caption, QStringLiteral(" "));
            // A caption that already ends with a full-width colon keeps only that one.
            if (!caption.endsWith(u'：')) caption += u'：';
            lines.emplace_back(caption, Joined(driver, result.Value, QString()));
            width = std::max(width, DisplayWidth(caption));
        }
        QString out;
        // Each caption is padded with blanks up to width. For example, with a widest caption of 10
        // columns, a 6-column caption gets 4 blanks. The count is never negative because width is
        // the maximum.
        for (const auto& [caption, value] : lines)
            out += caption + QString(width - DisplayWidth(caption), u' ') + value + u'\n';
        Print(stdout, out);
    } catch (const EDriverError& error) {
        return Usage(QString::fromStdString(error.what()));
    }
    return 0;
}
