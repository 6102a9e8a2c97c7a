// USalary2019Manager: cumulative wage withholding through the year.
#include "rules/USalary2019Manager.h"

#include <cmath>

#include "core/UNumberText.h"
#include "rules/UWithholding2019Manager.h"

namespace {

// To cents; an amount beyond what a double holds stays infinite (RoundMoney would give 0), so
// that the caller sees it.
double Cents(long double value)
{
    const double wide = static_cast<double>(value);
    return std::isfinite(wide) ? RoundMoney(value) : wide;
}

} // namespace

int TSalary2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

// The months step through the one cumulative withholding, each with the same figures; the
// one-off deduction is claimed in its month and so counts from it on.
TSalary2019YearInfo TSalary2019Manager::CalcYear(double income, double golds, double specialMonthly, double specialOnce,
                                                 int onceMonth, double other, bool fullYearBasic) const
{
    std::array<TWithholdingAmounts, 12> amounts{};
    for (int m = 1; m <= 12; ++m)
        amounts[m - 1] = {.Income = income,
                          .Golds = golds,
                          .Additional =
                              Cents(static_cast<long double>(specialMonthly) + (m == onceMonth ? specialOnce : 0)),
                          .Other = other};
    // The whole year's deduction from January for an employee with low wages the year before
    // (国家税务总局公告2020年第19号), else the monthly one for each month to date.
    const TWithholdingYearInfo withheld = TWithholding2019Manager().CalcYear(
        1, fullYearBasic ? TBasicDeductionMode::FullYear : TBasicDeductionMode::Monthly, amounts);

    TSalary2019YearInfo year;
    long double afterTax = 0;
    for (int m = 1; m <= 12; ++m) {
        const TWithholdingStepInfo& step = withheld.Months[m - 1];
        TSalary2019Info& info = year.Months[m - 1];
        info.Month = m;
        info.Income = income;
        info.Golds = golds;
        info.SpecialMonthly = specialMonthly;
        info.SpecialOnce = specialOnce;
        info.OnceMonth = onceMonth;
        info.Other = other;
        info.FullYearBasic = fullYearBasic;
        info.CumIncome = step.State.Income;
        info.CumBasic = step.State.Basic;
        info.CumGolds = step.State.Golds;
        info.CumSpecial = step.State.Additional;
        info.CumOther = step.State.Other;
        info.CumDeductions = step.Deductions;
        info.CumTaxable = step.Taxable;
        info.Rate = step.Rate;
        info.Deduct = step.Deduct;
        info.CumTax = step.TaxDue;
        info.PaidBefore = step.WithheldBefore;
        info.Tax = step.Tax;
        info.IncomeAfterTax = Cents(static_cast<long double>(income) - golds - info.Tax);
        afterTax += info.IncomeAfterTax;
    }
    year.YearTax = withheld.Withheld;
    year.YearIncomeAfterTax = Cents(afterTax);
    return year;
}

TSalary2019Info TSalary2019Manager::Calc(int month, double income, double golds, double specialMonthly,
                                         double specialOnce, int onceMonth, double other, bool fullYearBasic) const
{
    return CalcYear(income, golds, specialMonthly, specialOnce, onceMonth, other, fullYearBasic).Months[month - 1];
}
