// UTPersonalManager: tax on the production and business income of an individual business.
#include "rules/UTPersonalManager.h"

#include "rules/UTaxTable.h"

int TPersonalManager::GetLevel(double taxableIncome) const { return LevelOfBounds(PersonalBounds, taxableIncome); }

TPersonalInfo TPersonalManager::Calc(double income) const
{
    TPersonalInfo info;
    info.Income = income;
    // The income is already net of costs: all of it is taxable, from the first cent.
    info.TaxableIncome = income;
    const int level = GetLevel(info.TaxableIncome);
    info.Rate = PersonalRates[level];
    info.Deduct = PersonalDeducts[level];
    info.Tax = info.TaxableIncome * info.Rate - info.Deduct;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
