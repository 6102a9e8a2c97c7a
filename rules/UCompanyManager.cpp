// UCompanyManager: tax on income from the contracted or leased operation of an enterprise.
#include "rules/UCompanyManager.h"

#include "core/UNumberText.h"

TCompanyInfo TCompanyManager::Calc(int32_t months, double income) const
{
    TCompanyInfo info;
    info.Income = income;
    info.Months = months;
    info.IncomeAfterTax = income;
    // Snapped so that a cent income less the expenses meets a bound as the user reads it.
    const double taxable = SnapToCent(income - months * CompanyMonthExpense);
    if (taxable <= 0) return info;
    info.TaxableIncome = taxable;
    const int level = FindLevel(Business2011, taxable);
    info.Rate = Business2011.Rates[level];
    info.Deduct = Business2011.Deducts[level];
    info.Tax = TableTax(Business2011, info.TaxableIncome);
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
