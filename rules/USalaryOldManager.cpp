// USalaryOldManager: monthly wage tax under the earlier nine-bracket rules.
#include "rules/USalaryOldManager.h"

#include "core/UNumberText.h"

TTaxInfo TSalaryOldManager::Calc(bool isForeign, double income, double golds) const
{
    TTaxInfo info;
    info.Income = income;
    info.Golds = golds;
    info.IsForeign = isForeign;
    info.StartPoint = isForeign ? OldStartPointForeign : OldStartPointChina;
    // Unlike the current rules, nothing taxable leaves TaxableIncome at 0 and the whole income
    // (contributions not taken off) as the income after tax.
    info.IncomeAfterTax = income;
    const double taxable = SnapToCent(income - golds - info.StartPoint);
    if (taxable > 0) {
        info.TaxableIncome = taxable;
        const int level = FindLevel(OldWage, taxable);
        info.Rate = OldWage.Rates[level];
        info.Deduct = OldWage.Deducts[level];
        info.Tax = TableTax(OldWage, info.TaxableIncome);
        info.IncomeAfterTax = income - golds - info.Tax;
    }
    return info;
}
