// UCalcReport: a run's inputs, results, table and working as text, a table and a printed page.
#include "calculators/UCalcReport.h"

#include "calculators/UCharts.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UProductInfo.h"

namespace {

// A cell keeps to its cell: a tab or a line break inside it would start another.
std::string Cell(std::string_view text)
{
    std::string cell(text);
    // Each tab, CR or LF becomes a space, so the length is unchanged and a pasted row keeps its
    // cells.
    for (char& c : cell)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return cell;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each of &, <, > and " is replaced alone, character by character, so an existing entity's &
    // is escaped again rather than kept.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string HtmlRow(std::span<const std::string> cells, const char* tag = "td")
{
    std::string row = "<tr>";
    // Every cell is escaped and wrapped in the given tag; "th" is used for headings and the header
    // row, "td" for the rest.
    for (const std::string& cell : cells) row += std::string("<") + tag + ">" + Escape(cell) + "</" + tag + ">";
    return row + "</tr>\n";
}

// A report row takes two cells: its caption and its value.
std::string HtmlRow(const TReportRow& row) { return HtmlRow(std::vector<std::string>{row.Caption, row.Value}); }

// A cell of the printed table: figures right-aligned, so their decimal points line up down a column.
std::string PrintCell(std::string_view text)
{
    // A cell is right-aligned only when ChartValue accepts its text; other text keeps the default
    // alignment.
    return std::string(ChartValue(text) ? "<td align=\"right\">" : "<td>") + Escape(text) + "</td>";
}

// These hold the untranslated headings; each writer passes them through Tr when it writes them.
constexpr const char* InputsHeading = QS_TR_NOOP("UCalcReport", "输入");
constexpr const char* ResultsHeading = QS_TR_NOOP("UCalcReport", "计算结果");
constexpr const char* TableHeading = QS_TR_NOOP("UCalcReport", "明细");
constexpr const char* StepsHeading = QS_TR_NOOP("UCalcReport", "计算过程");

// An input's caption in the interface's language; a month's cell, named by MonthCaptionPattern
// ("3月工资薪金收入"), has no entry of its own, so its month and column are translated apart.
std::string CaptionShown(std::string_view caption)
{
    const std::string_view shown = Tr(caption);
    // A caption with its own translation is used as is. Only an untranslated one goes on to the
    // month check.
    if (shown != caption) return std::string(shown);
    constexpr std::string_view month = "月";
    std::size_t digits = 0;
    while (digits < caption.size() && caption[digits] >= '0' && caption[digits] <= '9') ++digits;
    // The caption needs leading digits followed by 月. For "3月工资薪金收入" the digits are "3" and the
    // column is "工资薪金收入".
    if (digits == 0 || caption.substr(digits, month.size()) != month) return std::string(caption);
    const std::string_view column = caption.substr(digits + month.size());
    // When the column has no translation either, the caption is kept whole rather than half
    // translated.
    if (Tr(column) == column) return std::string(caption);
    return FillIn(Tr(MonthCaptionPattern), {caption.substr(0, digits), Tr(column)});
}

} // namespace

std::string InputShown(const TCalcInput& input, std::string_view text)
{
    const std::string_view trimmed = TrimView(text);
    switch (input.Kind) {
    case TInputKind::Flag: {
        const bool hasCaptions = input.Items.size() == 2;
        // With two items, the text is read against the item captions. When it can't be read as a
        // flag, the trimmed text is shown as typed.
        const std::optional<bool> on =
            hasCaptions ? ReadFlagText(trimmed, input.Items[0], input.Items[1]) : ReadFlagText(trimmed);
        if (!on) return std::string(trimmed);
        if (hasCaptions) return input.Items[*on ? 1 : 0];
        // These are untranslated texts; MakeReport passes the shown text through Tr, so they come
        // out in the interface's language.
        return *on ? QS_TR_NOOP("UCalcReport", "是") : QS_TR_NOOP("UCalcReport", "否");
    }
    case TInputKind::Choice:
        // An empty choice is the list's first item, so it is shown by that item.
        if (trimmed.empty() && !input.Items.empty()) return input.Items.front();
        return std::string(trimmed);
    case TInputKind::Amount:
    case TInputKind::Date:
        break;
    }
    return std::string(trimmed);
}

TCalcReport MakeReport(const TCalculator& calculator, std::span<const std::size_t> inputs, TInputTexts texts,
                       const TCalcResult& result)
{
    TCalcReport report;
    // Indices outside the calculator's inputs or the given texts are skipped, and an input that
    // shows as empty is left out.
    for (const std::size_t input : inputs) {
        if (input >= calculator.Inputs.size() || input >= texts.size()) continue;
        std::string shown = InputShown(calculator.Inputs[input], texts[input]);
        if (!shown.empty())
            report.Inputs.push_back({CaptionShown(calculator.Inputs[input].Caption), Tr(std::move(shown))});
    }
    // The loop stops at the shorter of the outputs and the values, and an output with an empty
    // value gets no row.
    for (std::size_t output = 0; output < calculator.Outputs.size() && output < result.Values.size(); ++output)
        if (!result.Values[output].empty())
            report.Results.push_back({Tr(calculator.Outputs[output].Caption), Tr(result.Values[output])});
    // The table and the steps are copied as they are. TableHeader is not set here, so it stays
    // empty unless the caller fills it.
    report.Table = result.Table;
    report.Steps = result.Steps;
    return report;
}

std::string ReportText(const TCalcReport& report)
{
    std::string text = Cell(report.Title) + "\n";
    // A section with no rows writes neither its heading nor any lines.
    const auto rows = [&](const char* heading, const std::vector<TReportRow>& rows) {
        if (rows.empty()) return;
        text += std::string(Tr(heading)) + "\n";
        for (const TReportRow& row : rows) text += Cell(row.Caption) + "\t" + Cell(row.Value) + "\n";
    };
    rows(InputsHeading, report.Inputs);
    rows(ResultsHeading, report.Results);
    const auto line = [&](const std::vector<std::string>& cells) {
        // Cells are joined by a tab, with none before the first, and each cell is cleaned by Cell.
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k) text += '\t';
            text += Cell(cells[k]);
        }
        text += "\n";
    };
    if (!report.Table.empty()) {
        text += std::string(Tr(TableHeading)) + "\n";
        if (!report.TableHeader.empty()) line(report.TableHeader);
        for (const std::vector<std::string>& cells : report.Table) line(cells);
    }
    if (!report.Steps.empty()) {
        text += std::string(Tr(StepsHeading)) + "\n";
        for (const std::string& step : report.Steps) text += Cell(step) + "\n";
    }
    return text;
}

std::string ReportHtmlTable(const TCalcReport& report)
{
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    // The title and each section heading take a one-cell header row of their own.
    html += HtmlRow(std::vector<std::string>{report.Title}, "th");
    const auto rows = [&](const char* heading, const std::vector<TReportRow>& rows) {
        if (rows.empty()) return;
        html += HtmlRow(std::vector<std::string>{Tr(heading)}, "th");
        for (const TReportRow& row : rows) html += HtmlRow(row);
    };
    rows(InputsHeading, report.Inputs);
    rows(ResultsHeading, report.Results);
    if (!report.Table.empty()) {
        html += HtmlRow(std::vector<std::string>{Tr(TableHeading)}, "th");
        if (!report.TableHeader.empty()) html += HtmlRow(report.TableHeader, "th");
        for (const std::vector<std::string>& line : report.Table) html += HtmlRow(line);
    }
    if (!report.Steps.empty()) {
        html += HtmlRow(std::vector<std::string>{Tr(StepsHeading)}, "th");
        // Each step is a one-cell row, so a spreadsheet puts one step per line.
        for (const std::string& step : report.Steps) html += HtmlRow(std::vector<std::string>{step});
    }
    return html + "</table></body></html>\n";
}

std::string ReportPrintHtml(const TCalcReport& report, std::string_view date)
{
    // Kept to what a rich-text page lays out: tables with borders, headings, paragraphs.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    // A borderless strip with the program's title and version on the left and the date on the
    // right.
    html += "<table width=\"100%\" cellpadding=\"0\"><tr><td>" + Escape(Tr(ApplicationTitle)) + " " +
            Escape(ProgramVersion) + "</td><td align=\"right\">" +
            Escape(FillIn(QS_TR("UCalcReport", "日期：%1"), {date})) + "</td></tr></table>\n";
    html += "<h2>" + Escape(TrimText(report.Title)) + "</h2>\n";
    const auto rows = [&](const char* heading, const std::vector<TReportRow>& rows) {
        if (rows.empty()) return;
        html += std::string("<h3>") + Tr(heading) + "</h3>\n";
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n";
        // The caption column is held to 45% of the width, so inputs and results line up alike.
        for (const TReportRow& row : rows)
            html += "<tr><td width=\"45%\">" + Escape(row.Caption) + "</td><td>" + Escape(row.Value) + "</td></tr>\n";
        html += "</table>\n";
    };
    rows(InputsHeading, report.Inputs);
    rows(ResultsHeading, report.Results);
    if (!report.Table.empty()) {
        html += std::string("<h3>") + Tr(TableHeading) + "</h3>\n";
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
        if (!report.TableHeader.empty()) html += HtmlRow(report.TableHeader, "th");
        for (const std::vector<std::string>& line : report.Table) {
            html += "<tr>";
            // Data cells go through PrintCell for their alignment, while the header row uses plain
            // th cells.
            for (const std::string& cell : line) html += PrintCell(cell);
            html += "</tr>\n";
        }
        html += "</table>\n";
    }
    if (!report.Steps.empty()) {
        html += std::string("<h3>") + Tr(StepsHeading) + "</h3>\n<p>";
        for (std::size_t k = 0; k < report.Steps.size(); ++k) {
            // The steps share one paragraph, with line breaks between them and none after the
            // last.
            if (k) html += "<br>";
            html += Escape(report.Steps[k]);
        }
        html += "</p>\n";
    }
    html += std::string("<p>") + Tr(ReportReferenceNote) + "</p>\n</body></html>\n";
    return html;
}
