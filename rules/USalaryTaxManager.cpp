// USalaryTaxManager: monthly wage tax, forward and both reverse calculations.
#include "rules/USalaryTaxManager.h"

#include "core/UNumberText.h"

namespace {

int32_t StartPointOf(bool isForeign) { return isForeign ? StartPointForeign : StartPointChina; }

} // namespace

int GetLevelByTax(double tax)
{
    for (std::size_t level = 0; level < WageTaxAtBounds.size(); ++level)
        if (WageTaxAtBounds[level] >= tax) return static_cast<int>(level);
    return static_cast<int>(WageTaxAtBounds.size());
}

int TSalaryTaxManager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

TTaxInfo TSalaryTaxManager::Calc(bool isForeign, double income, double golds) const
{
    TTaxInfo info;
    info.Income = income;
    info.Golds = golds;
    info.IsForeign = isForeign;
    info.TaxableIncome = SnapToCent(income - golds - StartPointOf(isForeign));
    // With nothing taxable no level applies and the four results stay 0.
    if (info.TaxableIncome > 0) {
        const int level = FindLevel(WageTaxableBounds, info.TaxableIncome);
        info.Rate = WageRates[level];
        info.Deduct = WageDeducts[level];
        info.Tax = info.TaxableIncome * info.Rate - info.Deduct;
        info.IncomeAfterTax = income - golds - info.Tax;
    }
    return info;
}

double TSalaryTaxManager::AntiTax(bool isForeign, double tax, double golds) const
{
    const int level = GetLevelByTax(tax);
    const double taxableIncome = (tax + WageDeducts[level]) / WageRates[level];
    return taxableIncome + golds + StartPointOf(isForeign);
}

double TSalaryTaxManager::AntiIncomeAfterTax(bool isForeign, double incomeAfterTax, double golds) const
{
    const double startPoint = StartPointOf(isForeign);
    const double x = incomeAfterTax - startPoint;
    const int level = FindLevel(WageAfterTaxBounds, x);
    const double taxableIncome = (x - WageDeducts[level]) / (1 - WageRates[level]);
    return taxableIncome + golds + startPoint;
}
