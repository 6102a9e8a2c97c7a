// UAmountCheck: how a numeric field is read, without the toolkit, so that the pages and the
// batch calculation read a text the same way: trim, parse, round through "0.00", range check,
// message choice.
#pragma once

#include <string_view>

// How a numeric field is read: whether it may be empty, its range and its messages.
struct TAmountCheck
{
    bool Required = true;  // empty: EmptyMessage; otherwise empty reads as 0
    bool AboveZero = true; // range: > 0, else >= 0
    const char* EmptyMessage = "";
    const char* InvalidMessage = "";
    const char* RangeMessage = "";
    bool SelectOnStop = true; // select the text of the edit a message stops at
    bool WriteBack = true;    // write the rounded value back with "0.00"
    // Write back before the range check, so a refused value is shown rounded too.
    bool WriteBackBeforeRange = false;
};

extern const TAmountCheck AboveZero;
extern const TAmountCheck OptionalNotBelowZero;
// The year-end bonus amount.
extern const TAmountCheck YearAwardCheck;
// The monthly salary page's reverse inputs: they stop without selecting, and the tax is not
// written back (the forward calculation writes it anyway).
extern const TAmountCheck SalaryTaxCheck;
extern const TAmountCheck SalaryAfterTaxCheck;
extern const TAmountCheck SalaryReverseGoldsCheck;

// Page-specific checks that the batch reads by too are declared below, a section per page.

struct TAmountReading
{
    double Value = 0;              // rounded to cents; 0 for an empty optional field
    const char* Message = nullptr; // the fault's message; none when the value is good
    bool HasValue = false;         // a number was read (it may still be out of range)
};

TAmountReading ReadAmountText(std::string_view text, const TAmountCheck& check);

// The labour remuneration page: the after-tax amount is not written back, the forward
// calculation writes it anyway.
extern const TAmountCheck LaoWuAfterTaxCheck;

// The author's remuneration page: the tax and the after-tax amount are not written back, the
// forward calculation writes them anyway.
extern const TAmountCheck WritingReverseCheck;

// The other taxable income page: the rounded income is shown back even when it is then refused
// (0.004 shows as 0.00), and the refusal names the field.
extern const TAmountCheck OthersIncomeCheck;
// The annual salary page: the annual salary.
extern const TAmountCheck AnnualSalaryCheck;

// The severance page: every field is required and above 0, the contributions included; a stop
// leaves the text unselected.
extern const TAmountCheck MakeUpCheck;

// The late-fee page: a tax of 0 is accepted. Only a paste can bring a "-" past the key filter,
// and a negative tax has no late fee: it reads as an invalid number.
extern const TAmountCheck LateFeeTaxCheck;

// The capitals converter: one message for every fault, the empty field included; the amount is
// shown back in its own shortest form, not with "0.00".
extern const TAmountCheck MoneyLowercaseCheck;
