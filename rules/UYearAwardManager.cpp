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

// What the month's salary after contributions falls short of the start point; 0 for none.
double Shortfall(bool isForeign, double income, double golds)
{
    const double startPoint = isForeign ? AwardStartPointForeign : AwardStartPointChina;
    const double net = income - golds;
    return startPoint > net ? SnapToCent(startPoint - net) : 0;
}

} // namespace

int TYearAwardManager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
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
        const int level = ::FindLevel(Wage2011, info.Average);
        info.Rate = Wage2011.Rates[level];
        info.Deduct = Wage2011.Deducts[level];
        info.Tax = info.TaxableIncome * info.Rate - info.Deduct;
        info.IncomeAfterTax = yearAward - info.Tax;
    }
    return info;
}

std::string TYearAwardManager::GetBlindZone(bool isForeign, double yearAward, double income, double golds) const
{
    const double taxable = TaxableBonus(isForeign, yearAward, income, golds);
    for (const TBlindZone& zone : BlindZones)
        if (zone.Lower < taxable && taxable <= zone.Upper) return FormatBlindZone(zone);
    return {};
}

std::array<TBlindZone, BlindZones.size()> TYearAwardManager::GetBonusBlindZones(bool isForeign, double income,
                                                                                double golds) const
{
    const double shortfall = Shortfall(isForeign, income, golds);
    std::array<TBlindZone, BlindZones.size()> zones = BlindZones;
    for (TBlindZone& zone : zones) {
        zone.Lower = SnapToCent(zone.Lower + shortfall);
        zone.Upper = SnapToCent(zone.Upper + shortfall);
        zone.AfterTaxAtLower = SnapToCent(zone.AfterTaxAtLower + shortfall);
    }
    return zones;
}
