// UWritingManager: author's remuneration tax, forwards and back from the tax or the income after tax.
#include "rules/UWritingManager.h"

#include "core/UNumberText.h"

TWritingInfo TWritingManager::Calc(double income) const
{
    TWritingInfo info;
    info.Income = income;
    info.Rate = AuthorRate2011;
    // An income of exactly the threshold keeps the fixed fee.
    info.DeductFee = income > Fee2011.Threshold ? income * Fee2011.Ratio : WritingFixedFee;
    info.TaxableIncome = SnapToCent(income - info.DeductFee);
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}

double TWritingManager::AntiTax(double tax) const
{
    const double taxableIncome = tax / AuthorRate2011;
    if (SnapToCent(tax) > WritingTaxAtThreshold) return taxableIncome / (1 - Fee2011.Ratio);
    return taxableIncome + WritingFixedFee;
}

double TWritingManager::AntiIncomeAfterTax(double incomeAfterTax) const
{
    if (SnapToCent(incomeAfterTax) > WritingAfterTaxAtThreshold) return incomeAfterTax / WritingAfterTaxShare;
    return WritingFixedFee + (incomeAfterTax - WritingFixedFee) / (1 - AuthorRate2011);
}
