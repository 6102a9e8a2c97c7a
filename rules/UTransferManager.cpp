// UTransferManager: tax on income from the transfer of property, a flat rate on the whole income.
#include "rules/UTransferManager.h"

TTransferInfo TTransferManager::Calc(double income) const
{
    TTransferInfo info;
    info.Income = income;
    info.Rate = FlatRate2011;
    info.TaxableIncome = income;
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
