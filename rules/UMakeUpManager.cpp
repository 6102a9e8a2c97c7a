// UMakeUpManager: tax on severance compensation above three times the local average annual wage.
#include "rules/UMakeUpManager.h"

#include "rules/USalaryTaxManager.h"

TMakeUpInfo TMakeUpManager::Calc(int32_t years, double income, double averageWage, double golds) const
{
    TMakeUpInfo info;
    info.Income = income;
    info.IncomeAfterTax = income;
    const double exempt = MakeUpExemptFactor * averageWage;
    if (exempt >= income) return info;
    // The excess is spread over the years of service and taxed as one month's taxable income each.
    const double monthly = (income - exempt) / years - golds;
    if (monthly <= 0) return info;
    info.Tax = years * TSalaryTaxManager().Calc(false, monthly + MakeUpStartPoint, 0).Tax;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
