// UBusiness2019Manager: the year's tax on business income under the law in force from 2019, with
// the halving for individual businesses.
#include "rules/UBusiness2019Manager.h"

#include <algorithm>
#include <array>

#include "core/UNumberText.h"

namespace {

// Law of 2018, table 2 (in force from 2019-01-01): business income of a year. A level runs from
// its lower bound (exclusive) to the next level's bound (inclusive); level 4 has no top.
// Kept here, not in the header: other units keep constants of the same names.
constexpr std::array<int32_t, 5> BusinessBounds = {0, 30000, 90000, 300000, 500000};
constexpr std::array<double, 5> BusinessRates = {0.05, 0.10, 0.20, 0.30, 0.35};
constexpr std::array<int32_t, 5> BusinessDeducts = {0, 1500, 10500, 40500, 65500};
// Taken here by a person without comprehensive income (实施条例 article 15), or by choice
// (国家税务总局令第57号 article 10).
constexpr int32_t BasicDeduction = 60000;
// Individual businesses pay half the tax on the taxable income up to 2000000, 2023-01-01 to
// 2027-12-31 (财政部 税务总局公告2023年第12号); the reduction by the formula of 国家税务总局公告
// 2023年第12号 article 3.
constexpr int32_t HalfLimit = 2000000;
constexpr double HalfRatio = 0.5;

} // namespace

int TBusiness2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

double TBusiness2019Manager::TableTax(double taxable) const
{
    if (taxable <= 0) return 0;
    const int level = FindLevel(BusinessBounds, taxable);
    return RoundMoney(taxable * BusinessRates[level] - BusinessDeducts[level]);
}

TBusiness2019Info TBusiness2019Manager::Calc(double income, bool isIndividualBusiness, bool deductBasic,
                                             double deductions, double relief) const
{
    TBusiness2019Info info;
    info.Income = income;
    info.IsIndividualBusiness = isIndividualBusiness;
    info.DeductBasic = deductBasic;
    info.IncomeAfterTax = income;
    if (deductBasic) {
        info.Basic = BasicDeduction;
        info.Deductions = deductions;
    }
    const double taxable = RoundMoney(income - info.Basic - info.Deductions);
    if (taxable <= 0) return info;

    info.TaxableIncome = taxable;
    const int level = FindLevel(BusinessBounds, taxable);
    info.Rate = BusinessRates[level];
    info.Deduct = BusinessDeducts[level];
    info.TaxBefore = TableTax(taxable);
    info.Relief = std::min(relief, info.TaxBefore);
    if (isIndividualBusiness) {
        info.HalfTaxable = std::min(taxable, double(HalfLimit));
        info.HalfBaseTax = TableTax(info.HalfTaxable);
        // The other relief is shared pro rata between the halved part and the rest.
        const double half = RoundMoney((info.HalfBaseTax - info.Relief * info.HalfTaxable / taxable) * HalfRatio);
        info.HalfRelief = std::max(half, 0.0);
    }
    info.Tax = std::max(RoundMoney(info.TaxBefore - info.Relief - info.HalfRelief), 0.0);
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}
