// UYearAwardManager: year-end bonus tax, and the blind zone a taxable bonus may fall in.
#include "rules/UYearAwardManager.h"

#include "core/UNumberText.h"

namespace {

// The bonus less what the month's salary after contributions falls short of the start point;
// negative when the shortfall exceeds the bonus. A salary exactly at the start point takes nothing.
double TaxableBonus(bool isForeign, double yearAward, double income, double golds)
{
    const double startPoint = isForeign ? AwardStartPointForeign : AwardStartPointChina;
    const double net = income - golds;
    return SnapToCent(startPoint > net ? yearAward - (startPoint - net) : yearAward);
}

} // namespace

int TYearAwardManager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

TYearAwardInfo TYearAwardManager::Calc(bool isForeign, double yearAward, double income, double golds) const
{
    TYearAwardInfo info;
    info.YearAward = yearAward;
    info.Income = income;
    info.Golds = golds;
    info.IsForeign = isForeign;
    info.IncomeAfterTax = yearAward;
    const double taxable = TaxableBonus(isForeign, yearAward, income, golds);
    // With nothing taxable no bracket applies: the taxable bonus shows 0, not the negative rest.
    if (taxable > 0) {
        info.TaxableIncome = taxable;
        info.Average = taxable / 12;
        const int level = FindLevel(AwardAverageBounds, info.Average);
        info.Rate = AwardRates[level];
        info.Deduct = AwardDeducts[level];
        info.Tax = info.TaxableIncome * info.Rate - info.Deduct;
        info.IncomeAfterTax = yearAward - info.Tax;
    }
    return info;
}

std::string TYearAwardManager::GetBlindZone(bool isForeign, double yearAward, double income, double golds) const
{
    const double taxable = TaxableBonus(isForeign, yearAward, income, golds);
    for (const TBlindZone& zone : BlindZones)
        if (zone.Lower < taxable && taxable <= zone.Upper) return zone.Text;
    return {};
}
