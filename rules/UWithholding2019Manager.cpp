// UWithholding2019Manager: cumulative withholding of a resident's wages, a month at a time.
#include "rules/UWithholding2019Manager.h"

#include <cmath>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

namespace {

// To cents; an amount beyond what a double holds stays infinite (RoundMoney would give 0), so
// that the caller sees it.
double Cents(long double value)
{
    const double wide = static_cast<double>(value);
    return std::isfinite(wide) ? RoundMoney(value) : wide;
}

// A sum to date: what it was plus this month's, in cents.
double Add(double toDate, double month) { return Cents(static_cast<long double>(toDate) + month); }

} // namespace

double TWithholding2019Manager::BasicToDate(TBasicDeductionMode mode, int joinMonth, int month) const
{
    switch (mode) {
    case TBasicDeductionMode::FullYear:
        return BasicDeductionAnnual;
    case TBasicDeductionMode::FirstJob:
        return BasicDeductionMonthly * month;
    case TBasicDeductionMode::Monthly:
        break;
    }
    return BasicDeductionMonthly * (month - joinMonth + 1);
}

// Every amount is rounded to cents where it arises, so that a shown figure equals the stored one,
// the months add up, and a cumulative taxable income built from cents lands on a bound exactly.
TWithholdingStepInfo TWithholding2019Manager::Step(const TWithholdingState& before, int month, int joinMonth,
                                                   TBasicDeductionMode mode, const TWithholdingAmounts& amounts) const
{
    TWithholdingStepInfo step;
    step.Month = month;
    TWithholdingState& state = step.State;
    state.Income = Add(before.Income, amounts.Income);
    state.Exempt = Add(before.Exempt, amounts.Exempt);
    state.Basic = BasicToDate(mode, joinMonth, month);
    state.Golds = Add(before.Golds, amounts.Golds);
    state.Additional = Add(before.Additional, amounts.Additional);
    state.Other = Add(before.Other, amounts.Other);
    state.Relief = Add(before.Relief, amounts.Relief);
    step.Deductions = Cents(static_cast<long double>(state.Basic) + state.Golds + state.Additional + state.Other);
    const double taxable = Cents(static_cast<long double>(state.Income) - state.Exempt - step.Deductions);
    if (taxable > 0) {
        const int level = FindLevel(ComprehensiveAnnual, taxable);
        step.Taxable = taxable;
        step.Rate = ComprehensiveAnnual.Rates[level];
        step.Deduct = ComprehensiveAnnual.Deducts[level];
        step.TaxDue = Cents(TableTax(ComprehensiveAnnual, static_cast<long double>(taxable)));
    }
    step.WithheldBefore = before.Withheld;
    // A negative rest is not refunded during the year: later months subtract all that was
    // withheld, so they absorb it, and what December leaves over is refunded at the reconciliation.
    const double rest = Cents(static_cast<long double>(step.TaxDue) - state.Relief - step.WithheldBefore);
    step.Tax = rest > 0 ? rest : 0;
    state.Withheld = Add(before.Withheld, step.Tax);
    return step;
}

TWithholdingYearInfo TWithholding2019Manager::CalcYear(int joinMonth, TBasicDeductionMode mode,
                                                       const std::array<TWithholdingAmounts, 12>& amounts) const
{
    TWithholdingYearInfo year;
    year.JoinMonth = joinMonth;
    year.Mode = mode;
    TWithholdingState state;
    for (int month = joinMonth; month <= 12; ++month) {
        year.Months[month - 1] = Step(state, month, joinMonth, mode, amounts[month - 1]);
        state = year.Months[month - 1].State;
    }
    year.Withheld = state.Withheld;
    return year;
}
