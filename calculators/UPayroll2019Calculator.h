// UPayroll2019Calculator: one payroll row of a resident's wages withheld by the cumulative method:
// an employee's month as a withholding client imports it, the year to date before it, and that
// month's cumulative figures, withholding and net pay. A payroll file is not a set of independent
// rows: the batch joins an employee's months in month order (or reads the year to date from the
// row) and steps each month here.
#pragma once

#include <cstdint>
#include <optional>

#include "calculators/UCalculator.h"
#include "core/UNumberText.h"
#include "core/UTranslation.h"
#include "rules/UWithholding2019Info.h"

namespace Payroll2019 {

enum Input : std::size_t {
    Employee,
    Month,
    Income,
    Exempt,
    Golds, // or split into the four that follow, which are added
    PensionInsurance,
    MedicalInsurance,
    UnemploymentInsurance,
    HousingFund,
    Additional, // the month's, or the year to date in the six that follow, which are added
    CumChildEdu,
    CumContEdu,
    CumHousingLoan,
    CumHousingRent,
    CumElderly,
    CumInfantCare,
    Other, // the month's, or split into the five that follow (the private pension to date)
    Annuity,
    HealthInsurance,
    DeferredPension,
    CumPrivatePension,
    OtherItems,
    Relief,
    JoinMonth,
    DeductMode,
    // The year to date before the row's month, as the month before gave it (all or none; the
    // relief may be left out): a file of one month carries the year on in these.
    BeforeIncome,
    BeforeExempt,
    BeforeDeduction,
    BeforeGolds,
    BeforeAdditional,
    BeforeOther,
    BeforeTax,
    BeforeRelief,
    Year, // the tax year: which ways of deducting and which deductions it had
};
inline constexpr std::size_t InputCount = Year + 1;

enum Output : std::size_t {
    YtdIncome,
    YtdExempt,
    YtdDeduction,
    YtdGolds,
    YtdAdditional,
    YtdOther,
    YtdTaxable,
    Rate,
    Deduct,
    YtdTaxDue,
    YtdRelief,
    WithheldBefore,
    Tax,
    YtdTax,
    NetPay,
};

// The deduction modes as a column gives them: the English word or the year planner's words, in
// the order of TBasicDeductionMode; empty is the first.
inline constexpr const char* DeductModeWords[] = {"normal", "first-job", "60000"};
inline constexpr const char* DeductModeNames[] = {
    QS_TR_NOOP("UPayroll2019Calculator", "按月累计"), QS_TR_NOOP("UPayroll2019Calculator", "本年首次取得工资薪金"),
    QS_TR_NOOP("UPayroll2019Calculator", "上年同一单位且全年工资不超过6万元")};

// One row's own figures, read and checked; every amount in cents and not below 0.
struct TPayrollRow
{
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t JoinMonth = 0;                         // 0: not given
    std::optional<TBasicDeductionMode> DeductMode; // not given: the employee's, else by month
    // The month's own amounts; Additional and Other without what the columns to date add.
    TWithholdingAmounts Amounts;
    std::optional<double> AdditionalToDate;  // the six cumulative columns, added
    std::optional<double> PensionToDate;     // 累计个人养老金
    double PaidFromWage = 0;                 // the special deductions and the annuity
    std::optional<TWithholdingState> Before; // the year-to-date columns, when the row has them
};

// An employee's year so far, carried from one month to the next.
struct TPayrollChain
{
    TWithholdingState State;
    double PrivatePension = 0; // the private pension to date already counted in State.Other
};

// Reads and checks the row's own inputs; false with the fault in the result.
bool ReadRow(TCalcReader& read, TPayrollRow& row);

// The row's month from the chain before it: the new chain in `after`.
TWithholdingStepInfo StepMonth(const TPayrollRow& row, int joinMonth, TBasicDeductionMode mode,
                               const TPayrollChain& before, TPayrollChain& after);

// Words the month's results; false when a figure is beyond what a double holds.
bool ShowMonth(TCalcReader& read, const TPayrollRow& row, const TWithholdingStepInfo& step);

// A month column: 1 to 12, "3" or "3月"; none for anything else. Inline: a batch reads it twice a
// row.
inline std::optional<int> ReadMonthText(std::string_view text)
{
    std::string_view trimmed = TrimView(text);
    if (trimmed.ends_with("月")) trimmed.remove_suffix(std::string_view("月").size());
    int32_t month = 0;
    if (!ParseWholeNumber(trimmed, month) || month < 1 || month > 12) return std::nullopt;
    return month;
}

} // namespace Payroll2019

// The row calculator: the month from the year to date on the row itself (or from nothing).
const TCalculator& Payroll2019Calculator();
