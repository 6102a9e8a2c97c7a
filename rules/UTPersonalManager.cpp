// UTPersonalManager: tax on the production and business income of an individual business.
#include "rules/UTPersonalManager.h"

int TPersonalManager::GetLevel(double taxableIncome) const { return FindLevel(Business2011, taxableIncome); }

TPersonalInfo TPersonalManager::Calc(double income) const
{
    TPersonalInfo info;
    info.Income = income;
    // The income is already net of costs: all of it is taxable, from the first cent.
    info.TaxableIncome = income;
    const int level = GetLevel(info.TaxableIncome);
    info.Rate = Business2011.Rates[level];
    info.Deduct = Business2011.Deducts[level];
    info.Tax = TableTax(Business2011, info.TaxableIncome);
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
