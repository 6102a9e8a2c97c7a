// USalaryTaxManager: monthly wage tax, forward and both reverse calculations.
#include "rules/USalaryTaxManager.h"

#include "core/UNumberText.h"

namespace {

// The monthly amount taken off before tax, chosen by residence; Calc subtracts it and both reverse
// calculations add the same figure back.
int32_t StartPointOf(bool isForeign) { return isForeign ? StartPointForeign : StartPointChina; }

} // namespace

// Searches the tax due at each level's upper bound instead of the income bounds, so a tax amount
// alone gives the level it was charged at.
int GetLevelByTax(double tax) { return FindLevel(WageTaxAtBounds, tax); }

int TSalaryTaxManager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

TTaxInfo TSalaryTaxManager::Calc(bool isForeign, double income, double golds) const
{
    TTaxInfo info;
    info.Income = income;
    info.Golds = golds;
    info.IsForeign = isForeign;
    // Stored even when 0 or below, so a caller can see how far the income falls short of the start
    // point.
    info.TaxableIncome = SnapToCent(income - golds - StartPointOf(isForeign));
    // With nothing taxable no level applies and the four results stay 0.
    if (info.TaxableIncome > 0) {
        // The :: prefix reaches the free FindLevel that takes the table, not this class's member
        // that takes a span of bounds.
        const int level = ::FindLevel(Wage2011, info.TaxableIncome);
        info.Rate = Wage2011.Rates[level];
        info.Deduct = Wage2011.Deducts[level];
        info.Tax = TableTax(Wage2011, info.TaxableIncome);
        info.IncomeAfterTax = income - golds - info.Tax;
    }
    return info;
}

double TSalaryTaxManager::AntiTax(bool isForeign, double tax, double golds) const
{
    const int level = GetLevelByTax(tax);
    // Inverts tax = taxable × rate − deduct for the level found, then adds back the contributions
    // and the start point to give the gross income.
    const double taxableIncome = (tax + Wage2011.Deducts[level]) / Wage2011.Rates[level];
    return taxableIncome + golds + StartPointOf(isForeign);
}

double TSalaryTaxManager::AntiIncomeAfterTax(bool isForeign, double incomeAfterTax, double golds) const
{
    const double startPoint = StartPointOf(isForeign);
    const double x = incomeAfterTax - startPoint;
    const int level = ::FindLevel(WageAfterTaxBounds, x);
    // After tax the taxable part is taxable × (1 − rate) + deduct, so this solves for taxable; for
    // example, an x of 1455 is level 0's upper bound, the 1500 bound less its 45 tax.
    const double taxableIncome = (x - Wage2011.Deducts[level]) / (1 - Wage2011.Rates[level]);
    return taxableIncome + golds + startPoint;
}
