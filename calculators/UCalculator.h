// UCalculator: a calculator described without widgets: its inputs, its results and its ways to
// calculate. Pages, subcommands and the batch all run the same description, so they read, check,
// calculate and word the results alike.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/UAmountCheck.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UTaxTable.h"

enum class TInputKind {
    Amount, // a numeric edit, read by the amount rule
    Flag,   // a check box or a pair of radio buttons: "0"/"1", 否/是, or the captions of the two
    Choice, // a drop-down list: the text of one of its items; empty is the first item
    Date,   // YYYY-MM-DD or YYYY/MM/DD
};

struct TCalcInput
{
    const char* Key;     // the batch column and, with "_" as "-", the command-line option
    const char* Caption; // the page's caption: the Chinese column header
    const char* Help;    // one line for --help, in Chinese
    TInputKind Kind = TInputKind::Amount;
    // Further names a user would write for the column: plain English, other Chinese captions.
    std::vector<const char*> Aliases = {};
    // Flag: the page's captions of off and on (国内人士 / 外籍人士); Choice: the list's items.
    std::vector<const char*> Items = {};
    // An amount written back in its shortest form (FormatGeneral) rather than with "0.00".
    bool WriteBackGeneral = false;
    // Choice: the item an empty text stands for when it is not the first, chosen as it is read (the
    // tax year by today's date).
    std::size_t (*DefaultItem)() = nullptr;
    // Choice: the message for a text that is none of the items, in place of MsgInvalid; a
    // subcommand then leaves the check to the run, as the batch does.
    const char* NotListedMessage = nullptr;
    // The tax years the input applies in (a deduction introduced later): in another year it must be
    // empty, 0, off or on the first item. Checked once the run has read its tax year.
    const TDatedRule* Applies = nullptr;

    bool Names(std::string_view name) const;
};

struct TCalcOutput
{
    const char* Key;     // the batch column and the --json key
    const char* Caption; // the page's caption: the Chinese header and the aligned line's label
};

// One way to calculate: forwards, or back from another amount. The first key is the amount it
// starts from; the entry a file or a command line uses is the first whose first key is given.
struct TCalcEntry
{
    const char* Summary;            // in Chinese, for --help
    std::vector<std::size_t> Reads; // indexes into TCalculator::Inputs, the starting one first
    // Every amount may be empty (the reconciliation's incomes): a file needs any one of the columns
    // the entry reads, not the first.
    bool AnyColumn = false;
};

// What one run gives: every text a page shows after it.
struct TCalcResult
{
    // One per output, in the order of TCalculator::Outputs; empty when the run was refused.
    std::vector<std::string> Values;
    // The first fault's message, empty when calculated; the input it stops at (-1: a fault of no
    // input, such as missing settings) and whether the page selects that input's text.
    std::string Message;
    int MessageAt = -1;
    bool SelectOnStop = true;
    // Per input: the value its edit shows after the run (rounded through "0.00"), when one was
    // read and the input's check writes it back.
    std::vector<std::optional<double>> WriteBack;
    // The input a page focuses, its text selected, after a run that was not refused; -1: none.
    int FocusAt = -1;

    bool Refused() const { return !Message.empty(); }
    const std::string& Value(std::size_t output) const { return Values[output]; }

    // A table a page shows besides the outputs (the twelve months of cumulative withholding): rows
    // of cells as shown, their columns named by the calculator; empty for most calculators and
    // when the run was refused.
    std::vector<std::vector<std::string>> Table;
    // The working (计算过程): one line of Chinese and figures per step, written with the very texts
    // the results show, so a reader can redo every line; empty when the run was refused.
    std::vector<std::string> Steps;
    // Whether a run writes its working: the batch, which shows none, leaves it off for speed.
    bool WithSteps = true;
};

using TInputTexts = std::span<const std::string_view>;

struct TCalculator
{
    const char* Name;    // the subcommand and batch category: "salary"
    const char* Law;     // which law it applies, for grouping in --help
    const char* Summary; // one line in Chinese
    std::vector<TCalcInput> Inputs;
    std::vector<TCalcOutput> Outputs;
    std::vector<TCalcEntry> Entries; // the forward calculation first
    const char* Example;             // a command line after "qingsuan-cli "
    // One run of entry `entry` on texts aligned with Inputs (an input the entry does not read is
    // ignored). The result is cleared first; reused across rows, it keeps its capacity.
    void (*Run)(std::size_t entry, TInputTexts texts, TCalcResult& result);
    // Once before the first run where a calculator reads what every run shares (settings). Returns
    // what keeps every run from calculating (settings that cannot be read), empty when nothing does.
    std::string (*Start)() = nullptr;

    int InputIndex(std::string_view key) const;
    int OutputIndex(std::string_view key) const;
    // The entry whose starting input is `input`, or none.
    const TCalcEntry* EntryStartingAt(std::size_t input) const;
};

// The laws a calculator can apply, as --help groups them.
inline constexpr const char* CurrentLaw = QS_TR_NOOP("UCalculator", "现行税法 (2019起)");
inline constexpr const char* Law2011 = QS_TR_NOOP("UCalculator", "2011–2018年税法");
// Tools beside the tax (late fee, contributions, capitals): listed with the 2011 pages, as in the menus.
inline constexpr const char* NoLaw = QS_TR_NOOP("UCalculator", "其他");

// A figure a result shows with "0.00", handed to TCalcReader::Show: its text is written over the
// run before's, with no string of its own.
struct TMoneyText
{
    double Value;
};

// One run's reading of its inputs, by the pages' rules: the first fault is recorded with the input
// it stops at, each amount read is recorded for writing back.
class TCalcReader
{
public:
    TCalcReader(const TCalculator& calculator, TInputTexts texts, TCalcResult& result);

    std::optional<double> Amount(std::size_t input, const TAmountCheck& check);
    std::optional<bool> Flag(std::size_t input);
    // The index of the chosen item.
    std::optional<int> Choice(std::size_t input);
    // The tax year of a list of years (TaxYearInput); inputs read after it are checked against the
    // years they apply in.
    std::optional<int> TaxYear(std::size_t input);
    // Empty gives no date.
    std::optional<std::optional<std::chrono::sys_days>> Date(std::size_t input, std::chrono::year_month_day first,
                                                             std::chrono::year_month_day last);
    std::string_view Text(std::size_t input) const { return Texts[input]; }
    // Records a fault at the input; always returns false, so a run can `return reader.Stop(…)`.
    bool Stop(std::size_t input, std::string message, bool select = true);
    // Records a fault that no input can mend (the settings a calculator reads are missing); false too.
    bool Refuse(std::string message);
    // Shows a value in an input's edit, as a reverse calculation writes the income it found.
    void WriteBack(std::size_t input, double value);
    // Sets every output's text at once, in the order of the outputs; a run that is not refused
    // calls it exactly once. The texts are moved in over the run before's: no string is made anew.
    template <typename... TTexts> void Show(TTexts&&... values)
    {
        Result.Values.resize(sizeof...(values));
        std::size_t k = 0;
        (ShowOne(Result.Values[k++], std::forward<TTexts>(values)), ...);
    }
    // Results are shown only when every one is finite: amounts that are each in range can still
    // overflow in a product or a sum. Otherwise stops at the input that caused it, with `message`.
    bool RequireFinite(std::size_t input, std::initializer_list<double> values, const char* message = MsgInvalid,
                       bool select = true);

private:
    static void ShowOne(std::string& text, TMoneyText money) { FormatMoneyInto(text, money.Value); }
    template <typename TText> static void ShowOne(std::string& text, TText&& value)
    {
        text = std::forward<TText>(value);
    }
    // Whether an input given a value applies in the tax year read; stops at it when not.
    bool Applies(std::size_t input)
    {
        const TDatedRule* rule = Calculator.Inputs[input].Applies;
        return !rule || Year == 0 || AppliesIn(*rule, Year) || NotInYear(input);
    }
    bool NotInYear(std::size_t input);

    const TCalculator& Calculator;
    TInputTexts Texts;
    TCalcResult& Result;
    int Year = 0; // none read yet
};

// Inline: a batch reads millions of rows through these.
inline TCalcReader::TCalcReader(const TCalculator& calculator, TInputTexts texts, TCalcResult& result)
    : Calculator(calculator), Texts(texts), Result(result)
{
    // The values of the run before stay until Show writes over them or Stop clears them: a batch
    // reuses one result for millions of rows, and assigning over a string costs less than making it.
    Result.Message.clear();
    Result.MessageAt = -1;
    Result.SelectOnStop = true;
    Result.FocusAt = -1;
    Result.WriteBack.assign(Calculator.Inputs.size(), std::nullopt);
    if (!Result.Table.empty()) Result.Table.clear();
    if (!Result.Steps.empty()) Result.Steps.clear();
}

[[gnu::always_inline]] inline std::optional<double> TCalcReader::Amount(std::size_t input, const TAmountCheck& check)
{
    const TAmountReading reading = ReadAmountText(Texts[input], check);
    if (reading.HasValue && check.WriteBack && (!reading.Message || check.WriteBackBeforeRange))
        Result.WriteBack[input] = reading.Value;
    if (reading.Message) {
        Stop(input, reading.Message, check.SelectOnStop);
        return std::nullopt;
    }
    if (reading.Value != 0 && !Applies(input)) return std::nullopt;
    return reading.Value;
}

// A reverse calculation ends as the pages' do: the amount found is written into `input` with
// "0.00" and the forward entry runs on it. What the reverse reading wrote back stays, unless the
// forward reading writes that input too.
void RunForwardFrom(const TCalculator& calculator, std::size_t input, double value, TInputTexts texts,
                    TCalcResult& result);

// A check box or radio column: empty, 0, false, no or 否 is off, 1, true, yes or 是 on, and so is
// the page's own caption for either, when it has one.
std::optional<bool> ReadFlagText(std::string_view text, const char* offCaption = nullptr,
                                 const char* onCaption = nullptr);
