// UCompanyManager: tax on income from the contracted or leased operation of an enterprise.
#include "rules/UCompanyManager.h"

#include "core/UNumberText.h"
#include "rules/UTaxTable.h"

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
    const int level = LevelOfBounds(CompanyBounds, taxable);
    info.Rate = CompanyRates[level];
    info.Deduct = CompanyDeducts[level];
    info.Tax = info.TaxableIncome * info.Rate - info.Deduct;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
