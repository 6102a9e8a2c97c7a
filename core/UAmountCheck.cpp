// UAmountCheck: the numeric input rule, without the toolkit.
#include "core/UAmountCheck.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"

// The positional initializers follow TAmountCheck's field order: Required, AboveZero, the three
// messages, then SelectOnStop and WriteBack. Fields left out keep their defaults, so this check
// selects on a stop and writes back.
const TAmountCheck AboveZero{true, true, MsgEmpty, MsgInvalid, MsgAboveZero};
// Optional: an empty field gets no message and reads as 0, which passes the ">= 0" range, so the
// empty message is never used.
const TAmountCheck OptionalNotBelowZero{false, false, "", MsgInvalid, MsgNotBelowZero};
const TAmountCheck YearAwardCheck{true, true, MsgAmountEmpty, MsgInvalid, MsgNotZeroOrBelow};
// Required, with a range of ">= 0"; the last two fields turn off SelectOnStop and WriteBack.
const TAmountCheck SalaryTaxCheck{true, false, MsgTaxEmpty, MsgTaxInvalid, MsgTaxNotBelowZero, false, false};
const TAmountCheck SalaryAfterTaxCheck{true,  true, MsgAfterTaxEmpty, MsgAfterTaxInvalid, MsgAfterTaxAboveZero,
                                       false, true};
// Optional and ">= 0", like OptionalNotBelowZero, but its messages lack the final full stop.
const TAmountCheck SalaryReverseGoldsCheck{false, false, "", MsgInvalidNoStop, MsgNotBelowZeroNoStop};

TAmountReading ReadAmountText(std::string_view text, const TAmountCheck& check)
{
    TAmountReading reading;
    // A view, not a copy: a batch reads millions of fields.
    const std::string_view trimmed = TrimView(text);
    // An empty required field returns with HasValue false and EmptyMessage. An empty optional
    // field falls through with Value 0 to the range check below.
    if (trimmed.empty()) {
        if (check.Required) {
            reading.Message = check.EmptyMessage;
            return reading;
        }
    } else {
        // Read back through "0.00" so a typed 1.005 is used as 1.01.
        const auto parsed = ParseMoney(trimmed);
        if (!parsed) {
            reading.Message = check.InvalidMessage;
            return reading;
        }
        reading.Value = *parsed;
    }
    // This is also reached for an empty optional field, so HasValue is true there with Value 0.
    reading.HasValue = true;
    // The "above zero" test is written as !(Value > 0), so any value that fails the comparison is
    // refused. For example, under AboveZero the text "0" yields Value 0, HasValue true and
    // RangeMessage, while under OptionalNotBelowZero "-1" yields RangeMessage and "0" yields no
    // message.
    if (check.AboveZero ? !(reading.Value > 0) : reading.Value < 0) reading.Message = check.RangeMessage;
    return reading;
}

// The labour remuneration page.
const TAmountCheck LaoWuAfterTaxCheck{
    .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgAboveZero, .WriteBack = false};

// The author's remuneration page.
const TAmountCheck WritingReverseCheck{
    .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgAboveZero, .WriteBack = false};

// The other taxable income page.
const TAmountCheck OthersIncomeCheck{.EmptyMessage = MsgEmpty,
                                     .InvalidMessage = MsgInvalid,
                                     .RangeMessage = MsgIncomeAboveZero,
                                     .WriteBackBeforeRange = true};

// The annual salary page.
const TAmountCheck AnnualSalaryCheck{true, true, MsgDataEmpty, MsgInvalid, MsgNotZeroOrBelow};

// The severance page.
const TAmountCheck MakeUpCheck{true, true, MsgEmpty, MsgInvalid, MsgAboveZero, false};

// The late-fee page.
const TAmountCheck LateFeeTaxCheck{.Required = true,
                                   .AboveZero = false,
                                   .EmptyMessage = MsgEmpty,
                                   .InvalidMessage = MsgInvalid,
                                   .RangeMessage = MsgInvalid};

// The capitals converter.
const TAmountCheck MoneyLowercaseCheck{.Required = true,
                                       .AboveZero = false,
                                       .EmptyMessage = MsgLowercaseInvalid,
                                       .InvalidMessage = MsgLowercaseInvalid,
                                       .RangeMessage = MsgLowercaseInvalid,
                                       .SelectOnStop = true,
                                       .WriteBack = false};
