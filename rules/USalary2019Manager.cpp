// USalary2019Manager: cumulative wage withholding through the year.
#include "rules/USalary2019Manager.h"

#include <cmath>

#include "core/UNumberText.h"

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

// Every amount is rounded to cents where it arises, so that a shown figure equals the stored one,
// the months add up, and a cumulative taxable income built from cents lands on a bound exactly.
TSalary2019YearInfo TSalary2019Manager::CalcYear(double income, double golds, double specialMonthly, double specialOnce,
                                                 int onceMonth, double other, bool fullYearBasic) const
{
    TSalary2019YearInfo year;
    long double paid = 0;
    long double afterTax = 0;
    for (int m = 1; m <= 12; ++m) {
        TSalary2019Info& info = year.Months[m - 1];
        info.Month = m;
        info.Income = income;
        info.Golds = golds;
        info.SpecialMonthly = specialMonthly;
        info.SpecialOnce = specialOnce;
        info.OnceMonth = onceMonth;
        info.Other = other;
        info.FullYearBasic = fullYearBasic;
        info.CumIncome = Cents(static_cast<long double>(income) * m);
        // The whole year's deduction from January for an employee with low wages the year before
        // (国家税务总局公告2020年第19号), else the monthly one for each month to date.
        info.CumBasic = fullYearBasic ? BasicDeductionAnnual : BasicDeductionMonthly * m;
        info.CumGolds = Cents(static_cast<long double>(golds) * m);
        info.CumSpecial = Cents(static_cast<long double>(specialMonthly) * m + (m >= onceMonth ? specialOnce : 0));
        info.CumOther = Cents(static_cast<long double>(other) * m);
        info.CumDeductions =
            Cents(static_cast<long double>(info.CumBasic) + info.CumGolds + info.CumSpecial + info.CumOther);
        const double taxable = Cents(static_cast<long double>(info.CumIncome) - info.CumDeductions);
        if (taxable > 0) {
            const int level = ::FindLevel(ComprehensiveAnnual, taxable);
            info.CumTaxable = taxable;
            info.Rate = ComprehensiveAnnual.Rates[level];
            info.Deduct = ComprehensiveAnnual.Deducts[level];
            info.CumTax = Cents(TableTax(ComprehensiveAnnual, static_cast<long double>(taxable)));
        }
        info.PaidBefore = Cents(paid);
        // A negative rest is not refunded during the year: later months subtract all that was
        // withheld, so they absorb it, and what December leaves over is refunded at the reconciliation.
        const double rest = Cents(static_cast<long double>(info.CumTax) - info.PaidBefore);
        info.Tax = rest > 0 ? rest : 0;
        info.IncomeAfterTax = Cents(static_cast<long double>(income) - golds - info.Tax);
        paid += info.Tax;
        afterTax += info.IncomeAfterTax;
    }
    year.YearTax = Cents(paid);
    year.YearIncomeAfterTax = Cents(afterTax);
    return year;
}

TSalary2019Info TSalary2019Manager::Calc(int month, double income, double golds, double specialMonthly,
                                         double specialOnce, int onceMonth, double other, bool fullYearBasic) const
{
    return CalcYear(income, golds, specialMonthly, specialOnce, onceMonth, other, fullYearBasic).Months[month - 1];
}
