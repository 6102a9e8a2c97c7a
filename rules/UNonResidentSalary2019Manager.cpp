// UNonResidentSalary2019Manager: a non-resident's monthly wage tax under the 2019 law, final
// withholding with the 5000 deduction and no special additional deductions.
#include "rules/UNonResidentSalary2019Manager.h"

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

int TNonResidentSalary2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

TNonResidentSalary2019Info TNonResidentSalary2019Manager::Calc(double income, double golds, bool goldsDeductible) const
{
    TNonResidentSalary2019Info info;
    info.Income = income;
    info.Golds = golds;
    info.GoldsDeductible = goldsDeductible;
    info.GoldsDeducted = goldsDeductible ? golds : 0;
    info.Basic = BasicDeductionMonthly;
    const double taxable = RoundMoney(income - info.GoldsDeducted - BasicDeductionMonthly);
    if (taxable > 0) {
        const int level = ::FindLevel(MonthlyConversion, taxable);
        info.TaxableIncome = taxable;
        info.Rate = MonthlyConversion.Rates[level];
        info.Deduct = MonthlyConversion.Deducts[level];
        info.Tax = RoundMoney(TableTax(MonthlyConversion, taxable));
    }
    // Unlike the 2011 monthly page, the contributions come off the take-home pay even when no
    // tax falls due.
    info.IncomeAfterTax = RoundMoney(income - golds - info.Tax);
    return info;
}
