// UCommands: a calculator on the command line: options by input key, the aligned Chinese lines by
// result caption, or one JSON object keyed by result key; with --explain, the working after them.
#include "cli/UCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "calculators/UCalculators.h"
#include "calculators/UYearPlan2019Calculator.h"
#include "cli/UCliText.h"
#include "cli/UYearPlanCommand.h"
#include "core/UTranslation.h"
#include "settings/UFileManager.h"

namespace {

// Builds the help from the calculator's own tables. Each non-flag option gets a date or value
// placeholder, a choice lists its items after its help, and a date gets its format. The
// calculation list appears only with two or more entries, each named by the first input it reads.
// The year planner adds its month options and table keys.
std::string CommandHelp(const TCalculator& calculator)
{
    std::string text = std::string(QS_TR("UCommands", "用法：qingsuan-cli ")) + calculator.Name +
                       QS_TR("UCommands", " [选项 ...] [--explain] [--json]\n\n") + Tr(calculator.Summary) +
                       QS_TR("UCommands", "\n\n选项：\n");
    for (const TCalcInput& input : calculator.Inputs) {
        std::string name = OptionName(input);
        if (input.Kind != TInputKind::Flag)
            name += input.Kind == TInputKind::Date ? QS_TR("UCommands", " 日期") : QS_TR("UCommands", " 值");
        std::string help = Tr(input.Help);
        if (input.Kind == TInputKind::Choice) {
            help += QS_TR("UCommands", "（");
            for (std::size_t i = 0; i < input.Items.size(); ++i)
                help += (i ? QS_TR("UCommands", "、") : "") + std::string(input.Items[i]);
            help += QS_TR("UCommands", "）");
        }
        if (input.Kind == TInputKind::Date) help += QS_TR("UCommands", "，格式YYYY-MM-DD");
        text += "  " + Padded(name, 24) + help + "\n";
    }
    if (&calculator == &YearPlan2019Calculator()) text += YearPlanOptionsHelp();
    // Only calculators with a Start hook accept --settings-dir, and only their help mentions exit
    // status 2 for unreadable settings.
    if (calculator.Start)
        text += "  " + Padded(QS_TR("UCommands", "--settings-dir 目录"), 24) +
                QS_TR("UCommands", "读取该目录中init.ini的费率\n");
    text += "  " + Padded("--explain", 24) + QS_TR("UCommands", "在结果之后列出计算过程，每步一行\n");
    text += "  " + Padded("--json", 24) +
            QS_TR("UCommands", "输出一个JSON对象，键为结果名；加--explain时计算过程在列表\"steps\"中\n");
    if (calculator.Entries.size() > 1) {
        text += QS_TR("UCommands", "\n计算方式（由给出的第一个金额选定）：\n");
        for (const TCalcEntry& entry : calculator.Entries)
            text += "  " + Padded(OptionName(calculator.Inputs[entry.Reads.front()]), 24) + Tr(entry.Summary) + "\n";
    }
    text += QS_TR("UCommands", "\n结果（--json的键）：\n");
    for (const TCalcOutput& output : calculator.Outputs)
        text += "  " + Padded(output.Key, 24) + Tr(output.Caption) + "\n";
    if (&calculator == &YearPlan2019Calculator()) {
        text += "  " + Padded("months", 24) + QS_TR("UCommands", "各月（1月起）：");
        for (std::size_t k = 0; k < std::size(YearPlan2019::TableKeys); ++k)
            text += std::string(k ? QS_TR("UCommands", "、") : "") + Tr(YearPlan2019::TableColumns[k]) + " " +
                    YearPlan2019::TableKeys[k];
        text += "\n";
    }
    text += std::string(QS_TR("UCommands", "\n示例：\n  qingsuan-cli ")) + calculator.Example + "\n";
    text += calculator.Start
                ? QS_TR("UCommands",
                        "\n退出状态：0 计算完成；1 输入有误（提示信息写到标准错误）；2 用法错误或设置无法读取。\n")
                : QS_TR("UCommands", "\n退出状态：0 计算完成；1 输入有误（提示信息写到标准错误）；2 用法错误。\n");
    return text;
}

// The twelve months of the year planner after its results: aligned lines, or a "months" array
// whose objects carry the table's keys.
std::string TableLines(const TCalcResult& result)
{
    using namespace YearPlan2019;
    // Each column is as wide as the widest of its header and cells, in terminal columns. Rows are
    // indexed by the header's columns, so every row needs at least as many cells as TableColumns.
    std::vector<std::size_t> widths;
    for (const char* caption : TableColumns) widths.push_back(DisplayWidth(caption));
    for (const std::vector<std::string>& row : result.Table)
        for (std::size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], DisplayWidth(row[k]));
    const auto line = [&](const auto& cells) {
        std::string text;
        for (std::size_t k = 0; k < widths.size(); ++k) {
            const std::string cell = cells[k];
            // Amounts to the right, as a spreadsheet shows them; the month to the left.
            const std::size_t pad = widths[k] - DisplayWidth(cell);
            // In a column 8 wide, a 6-column amount gets 2 + 2 blanks before it: the fixed gap of
            // two plus its padding.
            if (k == 0) {
                text += Padded(cell, widths[k]);
            } else {
                text.append(2 + pad, ' ');
                text += cell;
            }
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + "\n";
    };
    // The leading newline leaves a blank line between the result lines and the table.
    std::string text(1, '\n');
    text += line(TableColumns);
    for (const std::vector<std::string>& row : result.Table) text += line(row);
    return text;
}

std::string TableJson(const TCalcResult& result)
{
    using namespace YearPlan2019;
    // Starts with a comma because it is appended inside the results object, after the last output.
    std::string text = ",\"months\":[";
    for (std::size_t r = 0; r < result.Table.size(); ++r) {
        text += r ? ",{" : "{";
        for (std::size_t k = 0; k < result.Table[r].size(); ++k) {
            if (k) text += ',';
            text += JsonString(TableKeys[k]);
            text += ':';
            text += JsonString(result.Table[r][k]);
        }
        text += "}";
    }
    return text + "]";
}

} // namespace

// Calculators are grouped under their law's heading, each name padded to 18 columns before its
// summary.
std::string CommandList()
{
    std::string text;
    for (const TLawGroup& group : CalculatorsByLaw()) {
        text += std::string(Tr(group.Law)) + QS_TR("UCommands", "：\n");
        // A name as long as the column still has a blank after it.
        for (const TCalculator* calculator : group.Members)
            text += "  " + Padded(std::string(calculator->Name) + ' ', 18) + Tr(calculator->Summary) + "\n";
    }
    return text;
}

// Returns 0 on success, 1 when the calculator refuses an input, and 2 for usage errors, unreadable
// settings or a failed write.
int RunCommand(const std::vector<std::string_view>& words)
{
    // The year planner's months come as --month options or a file; they become its own options.
    std::vector<std::string> expanded;
    // args may view into expanded, which is declared first and so outlives it. For every other
    // calculator, args stays the caller's words.
    std::vector<std::string_view> args = words;
    if (FindCalculator(words.at(0)) == &YearPlan2019Calculator()) {
        // With --help the months are not expanded, so the help still prints even when the month
        // options are malformed.
        bool help = false;
        for (const std::string_view word : words) help = help || word == "--help" || word == "-h";
        std::string error;
        if (!help && !ExpandYearPlanOptions(words, expanded, error)) return Usage("year-plan: " + error);
        if (!help) args.assign(expanded.begin(), expanded.end());
    }
    // Looked up again from the expanded words. An unknown first word is a usage error here.
    const TCalculator* found = FindCalculator(args.at(0));
    if (!found) return Usage("unknown subcommand " + std::string(args[0]) + " (see qingsuan-cli --help)");
    const TCalculator& calculator = *found;
    const std::string name = calculator.Name;
    for (const std::string_view word : args)
        if (word == "--help" || word == "-h") {
            const std::string help = CommandHelp(calculator);
            std::fwrite(help.data(), 1, help.size(), stdout);
            return 0;
        }

    bool json = false;
    bool explain = false;
    // Indexed like calculator.Inputs. An option given twice keeps its last value, and an input
    // never given stays an empty text.
    std::vector<std::string> texts(calculator.Inputs.size());
    std::vector<bool> given(calculator.Inputs.size(), false);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word == "--json") {
            json = true;
            continue;
        }
        if (word == "--explain") {
            explain = true;
            continue;
        }
        // Accepted only when the calculator has a Start hook; otherwise it is refused below as an
        // unknown option.
        if (word == "--settings-dir" && calculator.Start) {
            if (i + 1 >= args.size()) return Usage("--settings-dir needs a value");
            TFileManager::SetFolder(std::string(args[++i]));
            continue;
        }
        std::size_t input = 0;
        while (input < calculator.Inputs.size() && OptionName(calculator.Inputs[input]) != word) ++input;
        if (input == calculator.Inputs.size())
            return Usage(name + ": unknown option " + std::string(word) + " (see qingsuan-cli " + name + " --help)");
        const TCalcInput& option = calculator.Inputs[input];
        given[input] = true;
        if (option.Kind == TInputKind::Flag) {
            // A flag's presence is passed on as the text "1".
            texts[input] = "1";
            continue;
        }
        if (i + 1 >= args.size()) return Usage(std::string(word) + " needs a value");
        texts[input] = args[++i];
        // A list with a message of its own (the tax year) refuses a text outside it in the run.
        if (option.Kind == TInputKind::Choice && !option.NotListedMessage) {
            // Each item is compared as exact text; the items are also joined with commas for the
            // message.
            bool listed = false;
            std::string items;
            for (const char* item : option.Items) {
                listed = listed || texts[input] == item;
                if (!items.empty()) items += ',';
                items += item;
            }
            if (!listed) return Usage(name + ": " + texts[input] + " is not one of " + items);
        }
    }

    // The calculation is chosen by the amount it starts from; two starting amounts are two calculations.
    std::size_t entry = 0;
    // If no starting amount is given, entry stays 0, the first calculation. For example, giving
    // only the option that a second entry starts from selects entry 1.
    const TCalcInput* starting = nullptr;
    for (std::size_t e = 0; e < calculator.Entries.size(); ++e) {
        const std::size_t start = calculator.Entries[e].Reads.front();
        if (!given[start]) continue;
        if (starting)
            return Usage(name + ": " + OptionName(*starting) + " and " + OptionName(calculator.Inputs[start]) +
                         " are different calculations");
        starting = &calculator.Inputs[start];
        entry = e;
    }

    // Settings that cannot be read are no input of this command: it stops, as the batch does.
    if (calculator.Start)
        if (const std::string problem = calculator.Start(); !problem.empty()) return Usage(Tr(problem));
    // Views into texts, which lives past the call. Inputs never given are passed as empty texts.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    TCalcResult result;
    calculator.Run(entry, views, result);
    // On refusal nothing goes to standard output and the exit status is 1. MessageAt is an input
    // index, or negative for a message not tied to one input.
    if (result.Refused()) {
        // The page shows a message beside its field; here it names the option.
        if (result.MessageAt >= 0)
            std::fprintf(stderr, "%s: %s\n",
                         OptionName(calculator.Inputs[static_cast<std::size_t>(result.MessageAt)]).c_str(),
                         result.Message.c_str());
        else
            std::fprintf(stderr, "%s\n", result.Message.c_str());
        return 1;
    }
    std::string out;
    // JSON keeps every output in Outputs order, even an empty one, with the same translated values
    // as the text lines. Steps appear only with --explain.
    if (json) {
        out = "{";
        // Appended piece by piece: a C string joined in front of a string trips a false warning of GCC 12.
        for (std::size_t i = 0; i < calculator.Outputs.size(); ++i) {
            if (i) out += ',';
            out += JsonString(calculator.Outputs[i].Key);
            out += ':';
            out += JsonString(std::string(Tr(std::string_view(result.Values[i]))));
        }
        if (!result.Table.empty() && &calculator == &YearPlan2019Calculator()) out += TableJson(result);
        if (explain) {
            out += ",\"steps\":[";
            for (std::size_t i = 0; i < result.Steps.size(); ++i) {
                if (i) out += ',';
                out += JsonString(result.Steps[i]);
            }
            out += "]";
        }
        out += "}\n";
    } else {
        // The column width comes from every caption, including those whose empty value gets no
        // line, so it does not depend on the values.
        std::size_t width = 0;
        const std::string colon = QS_TR("UCommands", "：");
        for (const TCalcOutput& output : calculator.Outputs)
            width = std::max(width, DisplayWidth(Tr(output.Caption)) + DisplayWidth(colon));
        // A result with nothing to say (no warning) gets no line.
        for (std::size_t i = 0; i < calculator.Outputs.size(); ++i)
            if (!result.Values[i].empty())
                out += Padded(Tr(calculator.Outputs[i].Caption) + colon, width) + Tr(result.Values[i]) + "\n";
        if (!result.Table.empty() && &calculator == &YearPlan2019Calculator()) out += TableLines(result);
        // The working as the page shows it, line for line.
        if (explain) {
            out += QS_TR("UCommands", "\n计算过程：\n");
            for (const std::string& step : result.Steps) out += step + "\n";
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Checked after the flush, so a write that fails only when flushed still gives exit status 2
    // with the system's reason.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Usage(std::string("cannot write standard output: ") + std::strerror(errno));
    return 0;
}
