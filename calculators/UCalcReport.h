// UCalcReport: one run of a calculator as a report: its inputs and results by caption, the
// table and the working, written as plain text and a tab-separated table (for the clipboard and a
// spreadsheet), as an HTML table (the clipboard's other form) and as a printed page.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calculators/UCalculator.h"
#include "core/UTranslation.h"

struct TReportRow
{
    std::string Caption;
    std::string Value;
};

struct TCalcReport
{
    std::string Title; // the page's title
    std::vector<TReportRow> Inputs;
    std::vector<TReportRow> Results;
    std::vector<std::string> TableHeader; // the captions of the table's columns, as the page heads them
    std::vector<std::vector<std::string>> Table;
    std::vector<std::string> Steps;
};

// The report of a run that was not refused: `inputs` lists the inputs to show, in order, with
// `texts` as the page shows them after the run; an input left empty is left out, a check box or
// radio pair is shown by its caption (或 是/否), a list's empty choice as its first item. Every
// result with a text is shown; the table and the steps are the run's.
TCalcReport MakeReport(const TCalculator& calculator, std::span<const std::size_t> inputs, TInputTexts texts,
                       const TCalcResult& result);

// What an input's text shows as, in words a reader of the report understands.
std::string InputShown(const TCalcInput& input, std::string_view text);

// Lines of cells separated by tabs: the title, "输入" and a caption and value per input, "计算结果"
// and a line per result, the table, then "计算过程" and a line per step. Read as text it is the
// report; pasted into a spreadsheet each caption and value takes a cell.
std::string ReportText(const TCalcReport& report);

// The same rows as one HTML table, the form spreadsheets paste as cells.
std::string ReportHtmlTable(const TCalcReport& report);

// The printed page: program and version, the date, the title, the inputs and results in tables,
// the table, the working and the note that the figures are for reference.
std::string ReportPrintHtml(const TCalcReport& report, std::string_view date);

// The note under a printed report.
inline constexpr const char* ReportReferenceNote =
    QS_TR_NOOP("UCalcReport", "注：以上数字仅供参考，实际应纳税额以税务机关的计算和认定为准。");
