// UBusiness2019Manager: the year's tax on business income under the law in force from 2019, with
// the halving for individual businesses.
#include "rules/UBusiness2019Manager.h"

#include <algorithm>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

int TBusiness2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

double TBusiness2019Manager::TableTax(double taxable) const
{
    if (taxable <= 0) return 0;
    return RoundMoney(::TableTax(BusinessAnnual, taxable));
}

TBusiness2019Info TBusiness2019Manager::Calc(int year, double income, bool isIndividualBusiness, bool deductBasic,
                                             double deductions, double relief) const
{
    TBusiness2019Info info;
    info.Year = year;
    info.Income = income;
    info.IsIndividualBusiness = isIndividualBusiness;
    info.DeductBasic = deductBasic;
    info.IncomeAfterTax = income;
    // The basic deduction is taken here by a person without comprehensive income (实施条例 article
    // 15), or by choice (国家税务总局令第57号 article 10).
    if (deductBasic) {
        info.Basic = BasicDeductionAnnual;
        info.Deductions = deductions;
    }
    const double taxable = RoundMoney(income - info.Basic - info.Deductions);
    if (taxable <= 0) return info;

    info.TaxableIncome = taxable;
    const int level = ::FindLevel(BusinessAnnual, taxable);
    info.Rate = BusinessAnnual.Rates[level];
    info.Deduct = BusinessAnnual.Deducts[level];
    info.TaxBefore = TableTax(taxable);
    info.Relief = std::min(relief, info.TaxBefore);
    if (const TDatedAmount* limit = FindForYear(HalvingLimit, year); isIndividualBusiness && limit) {
        info.HalfTaxable = std::min(taxable, limit->Value);
        info.HalfBaseTax = TableTax(info.HalfTaxable);
        // The other relief is shared pro rata between the halved part and the rest.
        const double half = RoundMoney((info.HalfBaseTax - info.Relief * info.HalfTaxable / taxable) * HalvingRatio);
        info.HalfRelief = std::max(half, 0.0);
    }
    info.Tax = std::max(RoundMoney(info.TaxBefore - info.Relief - info.HalfRelief), 0.0);
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}
