// ULaoWuManager: labour remuneration tax, forwards and back from the income after tax.
#include "rules/ULaoWuManager.h"

#include "core/UNumberText.h"

TLaoWuTaxInfo TLaoWuManager::Calc(double income) const
{
    TLaoWuTaxInfo info;
    info.Income = income;
    // An income of exactly the threshold takes the ratio, which gives the fixed fee too.
    info.DeductFee = income < Fee2011.Threshold ? Fee2011.FixedFee : income * Fee2011.Ratio;
    info.TaxableIncome = SnapToCent(income - info.DeductFee);
    const int level = GetLevel(info.TaxableIncome);
    info.Rate = Labour2011.Rates[level];
    info.Deduct = Labour2011.Deducts[level];
    info.Tax = TableTax(Labour2011, info.TaxableIncome);
    info.IncomeAfterTax = income - info.Tax;
    return info;
}

// A reverse candidate on a bound carries binary noise; it must land where the bound does.
int TLaoWuManager::GetLevel(double taxableIncome) const { return FindLevel(Labour2011, SnapToCent(taxableIncome)); }

double TLaoWuManager::AntiTaxableIncome(double incomeAfterTax) const
{
    if (SnapToCent(incomeAfterTax) <= LaoWuAfterTaxAtThreshold)
        return (incomeAfterTax - LaoWuFixedFee) / LaoWuIncomeShare;
    // With the ratio fee the income is T / 0.8, so A = T x (1.25 - r) + d for a level's r and d.
    // The income after tax rises with T, so exactly one level's candidate lies in that level.
    double taxableIncome = 0;
    for (std::size_t level = 0; level < Labour2011.Rates.size(); ++level) {
        taxableIncome = (incomeAfterTax - Labour2011.Deducts[level]) * LaoWuIncomeShare /
                        (1 - Labour2011.Rates[level] * LaoWuIncomeShare);
        if (GetLevel(taxableIncome) == static_cast<int>(level)) break;
    }
    return taxableIncome;
}

double TLaoWuManager::AntiIncome(double taxableIncome) const
{
    if (SnapToCent(taxableIncome) > LaoWuTaxableAtThreshold) return taxableIncome / LaoWuIncomeShare;
    return taxableIncome + LaoWuFixedFee;
}
