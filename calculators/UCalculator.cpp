// UCalculator: the shared reading of a calculator's inputs.
#include "calculators/UCalculator.h"

#include <cmath>

#include "core/UMessages.h"
#include "core/UNumberText.h"

// A name matches the input's key, its caption or any of its aliases, compared as exact text with
// no trimming or case folding.
bool TCalcInput::Names(std::string_view name) const
{
    if (name == Key || name == Caption) return true;
    for (const char* alias : Aliases)
        if (name == alias) return true;
    return false;
}

// Searches keys only, not captions or aliases as Names does; the first input with the key wins,
// and -1 means none has it.
int TCalculator::InputIndex(std::string_view key) const
{
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        if (key == Inputs[i].Key) return static_cast<int>(i);
    return -1;
}

int TCalculator::OutputIndex(std::string_view key) const
{
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        if (key == Outputs[i].Key) return static_cast<int>(i);
    return -1;
}

// Each entry must read at least one input, since front() is taken unguarded; with two entries
// starting at the same input, the one listed first is returned.
const TCalcEntry* TCalculator::EntryStartingAt(std::size_t input) const
{
    for (const TCalcEntry& entry : Entries)
        if (entry.Reads.front() == input) return &entry;
    return nullptr;
}

// The off words are tried before the on words, and the empty text is among them, so a blank column
// is off. A null caption is skipped by the `word &&` test. Matching is exact after trimming:
// "True" is neither off nor on, and gives no value.
std::optional<bool> ReadFlagText(std::string_view text, const char* offCaption, const char* onCaption)
{
    const std::string_view trimmed = TrimView(text);
    for (const char* word : {"", "0", "false", "no", "否", offCaption})
        if (word && trimmed == word) return false;
    for (const char* word : {"1", "true", "yes", "是", onCaption})
        if (word && trimmed == word) return true;
    return std::nullopt;
}

// The page's captions count only when the input has exactly two items. Off is always accepted. On
// in a tax year the input does not apply in is stopped by Applies and gives no value.
std::optional<bool> TCalcReader::Flag(std::size_t input)
{
    const std::vector<const char*>& captions = Calculator.Inputs[input].Items;
    const std::optional<bool> on = ReadFlagText(Texts[input], captions.size() == 2 ? captions[0] : nullptr,
                                                captions.size() == 2 ? captions[1] : nullptr);
    if (!on) Stop(input, MsgInvalid);
    if (on && *on && !Applies(input)) return std::nullopt;
    return on;
}

// An empty text takes the default item without asking Applies, and item 0 is always allowed. Any
// other item must apply in the tax year read.
std::optional<int> TCalcReader::Choice(std::size_t input)
{
    const TCalcInput& list = Calculator.Inputs[input];
    const std::string_view trimmed = TrimView(Texts[input]);
    if (trimmed.empty()) return static_cast<int>(list.DefaultItem ? list.DefaultItem() : 0);
    const auto chosen = [&](std::size_t i) -> std::optional<int> {
        if (i != 0 && !Applies(input)) return std::nullopt;
        return static_cast<int>(i);
    };
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (trimmed == list.Items[i]) return chosen(i);
    // A list of numbers also takes the number without its leading zeros ("05" for "5").
    if (const std::optional<int32_t> number = ParseWholeNumber(trimmed))
        for (std::size_t i = 0; i < list.Items.size(); ++i)
            if (ParseWholeNumber(list.Items[i]) == number) return chosen(i);
    Stop(input, list.NotListedMessage ? list.NotListedMessage : MsgInvalid);
    return std::nullopt;
}

// Must be read before the inputs it dates. An item that is not a whole number leaves Year at 0,
// which Applies treats as no year read, so no dated check is made.
std::optional<int> TCalcReader::TaxYear(std::size_t input)
{
    const std::optional<int> item = Choice(input);
    if (!item) return std::nullopt;
    Year = ParseWholeNumber(Calculator.Inputs[input].Items[*item]).value_or(0);
    return Year;
}

// The message is joined from pieces, each translated here. It returns Stop's false, so the `||`
// chain in Applies ends false.
bool TCalcReader::NotInYear(std::size_t input)
{
    const TCalcInput& given = Calculator.Inputs[input];
    return Stop(input, std::string(Tr(MsgNotInYearBefore)) + Tr(given.Caption) + Tr(MsgNotInYearFrom) +
                           std::to_string(given.Applies->From / 10000) + Tr(MsgNotInYearUntil) + std::to_string(Year) +
                           Tr(MsgNotInYearAfter));
}

// The outer optional is empty on a fault; the inner one is empty for a blank text. "2024/3/5" is
// read, but "2024-3/5" is refused because the second separator must match the first. ok() refuses
// "2023-02-29", and both bounds are inclusive.
std::optional<std::optional<std::chrono::sys_days>>
TCalcReader::Date(std::size_t input, std::chrono::year_month_day first, std::chrono::year_month_day last)
{
    const std::string_view trimmed = TrimView(Texts[input]);
    if (trimmed.empty()) return std::optional<std::chrono::sys_days>();
    std::size_t at = 0;
    // Reads at most `most` digits from `at` and succeeds when at least `least` were read.
    const auto number = [&](std::size_t least, std::size_t most, unsigned& value) {
        const std::size_t start = at;
        value = 0;
        while (at < trimmed.size() && at - start < most && trimmed[at] >= '0' && trimmed[at] <= '9')
            value = value * 10 + static_cast<unsigned>(trimmed[at++] - '0');
        return at - start >= least;
    };
    unsigned year = 0, month = 0, day = 0;
    const auto invalid = [&] {
        Stop(input, MsgInvalid);
        return std::nullopt;
    };
    if (!number(4, 4, year) || at >= trimmed.size()) return invalid();
    const char separator = trimmed[at++];
    if (separator != '-' && separator != '/') return invalid();
    if (!number(1, 2, month) || at >= trimmed.size() || trimmed[at++] != separator) return invalid();
    if (!number(1, 2, day) || at != trimmed.size()) return invalid();
    const std::chrono::year_month_day read{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!read.ok() || read < first || read > last) return invalid();
    return std::optional<std::chrono::sys_days>(std::chrono::sys_days(read));
}

// Only the first fault is kept; later calls change nothing. Clearing the outputs, table and
// working means a stopped row shows nothing from the row before.
bool TCalcReader::Stop(std::size_t input, std::string message, bool select)
{
    // The first fault stands: a run stops at it.
    if (Result.Message.empty()) {
        // A message that is one text is translated here; one joined from pieces, piece by piece.
        Result.Message = Tr(std::move(message));
        Result.MessageAt = static_cast<int>(input);
        Result.SelectOnStop = select;
        Result.Values.clear();
        Result.Table.clear();
        Result.Steps.clear();
    }
    return false;
}

// Like Stop but tied to no input; SelectOnStop keeps the value the reader's constructor set.
bool TCalcReader::Refuse(std::string message)
{
    if (Result.Message.empty()) {
        Result.Message = Tr(std::move(message));
        Result.MessageAt = -1;
        Result.Values.clear();
        Result.Table.clear();
        Result.Steps.clear();
    }
    return false;
}

void TCalcReader::WriteBack(std::size_t input, double value) { Result.WriteBack[input] = value; }

void RunForwardFrom(const TCalculator& calculator, std::size_t input, double value, TInputTexts texts,
                    TCalcResult& result)
{
    // The amount goes in as "0.00" text, so the forward run reads the same rounded figure a page
    // would show.
    const std::string valueText = FormatMoney(value);
    std::vector<std::string_view> forward(texts.begin(), texts.end());
    forward[input] = valueText;
    // The forward reader's constructor resets WriteBack to nothing for every input. A copy is
    // taken first, and afterwards an input keeps the reverse value only where the forward run
    // wrote none.
    const std::vector<std::optional<double>> reverseWriteBack = result.WriteBack;
    calculator.Run(0, forward, result);
    for (std::size_t i = 0; i < reverseWriteBack.size(); ++i)
        if (!result.WriteBack[i]) result.WriteBack[i] = reverseWriteBack[i];
}

// Stops at the first value that is not finite; an empty list passes.
bool TCalcReader::RequireFinite(std::size_t input, std::initializer_list<double> values, const char* message,
                                bool select)
{
    for (const double value : values)
        if (!std::isfinite(value)) return Stop(input, message, select);
    return true;
}
