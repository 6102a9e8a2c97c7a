// UYearAward2019Manager: the annual one-off bonus taxed on its own with the monthly conversion
// table (to 2027-12-31), the same bonus included in the year's comprehensive income, and the
// blind zone the bonus may lie in.
#include "rules/UYearAward2019Manager.h"

#include <array>
#include <cmath>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

namespace {

// A bonus of Upper itself leaves exactly AfterTaxAtLower once its tax is in cents.
constexpr std::array<TBlindZone, 6> BonusZones = BonusBlindZones(MonthlyConversion);
static_assert(BonusZones[0].Lower == 36000 && BonusZones[0].Upper == 38566.67 &&
              BonusZones[0].AfterTaxAtLower == 34920);
static_assert(BonusZones[1].Lower == 144000 && BonusZones[1].Upper == 160500 &&
              BonusZones[1].AfterTaxAtLower == 129810);
static_assert(BonusZones[2].Lower == 300000 && BonusZones[2].Upper == 318333.33 &&
              BonusZones[2].AfterTaxAtLower == 241410);
static_assert(BonusZones[3].Lower == 420000 && BonusZones[3].Upper == 447500 &&
              BonusZones[3].AfterTaxAtLower == 317660);
static_assert(BonusZones[4].Lower == 660000 && BonusZones[4].Upper == 706538.46 &&
              BonusZones[4].AfterTaxAtLower == 466410);
static_assert(BonusZones[5].Lower == 960000 && BonusZones[5].Upper == 1120000 &&
              BonusZones[5].AfterTaxAtLower == 631160);

// Every derived amount is kept in cents. An overflow stays infinite rather than reading as 0.00,
// so the caller can refuse to show it.
double Cents(double value) { return std::isfinite(value) ? RoundMoney(value) : value; }

// Taxable income is never negative: deductions beyond the income simply leave nothing.
double Taxable(double value)
{
    const double cents = Cents(value);
    return cents > 0 ? cents : 0;
}

} // namespace

int TYearAward2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

double TYearAward2019Manager::AnnualTax(double taxable) const
{
    if (!(taxable > 0)) return 0;
    return Cents(TableTax(ComprehensiveAnnual, taxable));
}

std::string TYearAward2019Manager::BlindZoneText(int row) const
{
    if (row < 0 || row >= static_cast<int>(BonusZones.size())) return {};
    return FormatBlindZone(BonusZones[row]);
}

std::span<const TBlindZone> TYearAward2019Manager::BlindZones() const { return BonusZones; }

TYearAward2019Info TYearAward2019Manager::Calc(double yearAward, double annualIncome, double annualGolds,
                                               double annualSpecial, double annualOther) const
{
    TYearAward2019Info info;
    info.YearAward = yearAward;
    info.AnnualIncome = annualIncome;
    info.AnnualGolds = annualGolds;
    info.AnnualSpecial = annualSpecial;
    info.AnnualOther = annualOther;

    // The whole bonus at the rate and quick deduction of its twelfth's level. The level comes from
    // the unrounded average: 36000.01 / 12 shows as 3000.00 but lies above 3000.
    info.Average = yearAward / 12;
    const int level = ::FindLevel(MonthlyConversion, info.Average);
    info.Rate = MonthlyConversion.Rates[level];
    info.Deduct = MonthlyConversion.Deducts[level];
    info.Tax = Cents(yearAward * info.Rate - info.Deduct);
    info.IncomeAfterTax = Cents(yearAward - info.Tax);

    // Both taxable incomes come from the unclamped difference: deductions that exceed the other
    // wages absorb part of the bonus when it is included.
    const double deductions = BasicDeductionAnnual + annualGolds + annualSpecial + annualOther;
    info.TaxableWithout = Taxable(annualIncome - deductions);
    info.TaxableWith = Taxable(annualIncome + yearAward - deductions);
    info.TaxWithout = AnnualTax(info.TaxableWithout);
    info.TaxWith = AnnualTax(info.TaxableWith);
    info.CombinedBonusTax = Cents(info.TaxWith - info.TaxWithout);
    info.CombinedAfterTax = Cents(yearAward - info.CombinedBonusTax);
    info.SeparateTotal = Cents(info.TaxWithout + info.Tax);
    info.CombinedTotal = info.TaxWith;

    // Cent amounts, so an exact comparison is the one the user sees.
    if (info.SeparateTotal < info.CombinedTotal)
        info.BetterWay = 1;
    else if (info.CombinedTotal < info.SeparateTotal)
        info.BetterWay = 2;
    info.Saving = Cents(std::fabs(info.SeparateTotal - info.CombinedTotal));

    info.BlindZone = -1;
    for (std::size_t row = 0; row < BonusZones.size(); ++row) {
        const TBlindZone& zone = BonusZones[row];
        if (zone.Lower < yearAward && yearAward <= zone.Upper) {
            info.BlindZone = static_cast<int32_t>(row);
            info.SuggestedBonus = zone.Lower;
            info.SuggestedAfterTax = zone.AfterTaxAtLower;
            info.Gain = Cents(zone.AfterTaxAtLower - info.IncomeAfterTax);
            break;
        }
    }
    return info;
}
