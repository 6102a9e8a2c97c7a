// UOthersManager: the flat 20 per cent on the whole amount.
#include "rules/UOthersManager.h"

TOthersInfo TOthersManager::Calc(double income) const
{
    TOthersInfo info;
    info.Rate = FlatRate2011;
    info.Income = income;
    info.TaxableIncome = income;
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
