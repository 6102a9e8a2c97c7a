// UNonResidentSalary2019Manager: a non-resident's monthly wage tax under the 2019 law, final
// withholding with the 5000 deduction and no special additional deductions.
#include "rules/UNonResidentSalary2019Manager.h"

#include <array>

#include "core/UNumberText.h"

namespace {

// The monthly conversion table (2018 law, table 3) by the month's taxable income. A level runs
// from its lower bound (exclusive) to the next level's bound (inclusive); level 6 has no upper bound.
constexpr std::array<double, 7> NonResidentRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> NonResidentDeducts = {0, 210, 1410, 2660, 4410, 7160, 15160};
constexpr std::array<int32_t, 7> NonResidentBounds = {0, 3000, 12000, 25000, 35000, 55000, 80000};
// 2018 law, article 6(1)(2): the month's income less 5000.
constexpr int32_t MonthlyBasicDeduction = 5000;

} // namespace

int TNonResidentSalary2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

TNonResidentSalary2019Info TNonResidentSalary2019Manager::Calc(double income, double golds, bool goldsDeductible) const
{
    TNonResidentSalary2019Info info;
    info.Income = income;
    info.Golds = golds;
    info.GoldsDeductible = goldsDeductible;
    info.GoldsDeducted = goldsDeductible ? golds : 0;
    info.Basic = MonthlyBasicDeduction;
    const double taxable = RoundMoney(income - info.GoldsDeducted - MonthlyBasicDeduction);
    if (taxable > 0) {
        const int level = FindLevel(NonResidentBounds, taxable);
        info.TaxableIncome = taxable;
        info.Rate = NonResidentRates[level];
        info.Deduct = NonResidentDeducts[level];
        const double tax = taxable * info.Rate - info.Deduct;
        info.Tax = RoundMoney(tax);
    }
    // Unlike the 2011 monthly page, the contributions come off the take-home pay even when no
    // tax falls due.
    info.IncomeAfterTax = RoundMoney(income - golds - info.Tax);
    return info;
}
