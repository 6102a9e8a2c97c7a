// UMakeUpManager: tax on severance compensation above three times the local average annual wage.
#include "rules/UMakeUpManager.h"

#include "rules/USalaryTaxManager.h"

TMakeUpInfo TMakeUpManager::Calc(int32_t years, double income, double averageWage, double golds) const
{
    TMakeUpInfo info;
    info.Income = income;
    info.IncomeAfterTax = income;
    const double exempt = SeveranceExemptFactor * averageWage;
    if (exempt >= income) return info;
    // The excess is spread over the years of service and each share is taxed as one month's wage
    // under the 2011 wage table, start point taken off, as the severance pay circulars Guoshuifa
    // [1999] No. 178 and Caishui [2001] No. 157 say: no tax up to the start point.
    const double monthly = (income - exempt) / years - golds;
    if (monthly <= 0) return info;
    info.Tax = years * TSalaryTaxManager().Calc(false, monthly, 0).Tax;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
