// UYearAward2019Manager: the annual one-off bonus taxed on its own with the monthly conversion
// table (to 2027-12-31), the same bonus included in the year's comprehensive income, and the
// blind zone the bonus may lie in.
#include "rules/UYearAward2019Manager.h"

#include <array>
#include <cmath>

#include "core/UNumberText.h"

namespace {

// 财政部 税务总局公告2023年第30号 (continuing 财税〔2018〕164号): the bonus divided by 12 is looked up
// in the monthly conversion table of comprehensive income. A level runs from its lower bound
// (exclusive) to the next level's bound (inclusive); level 6 has no upper bound.
constexpr std::array<double, 7> BonusRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> BonusDeducts = {0, 210, 1410, 2660, 4410, 7160, 15160};
constexpr std::array<int32_t, 7> BonusBounds = {0, 3000, 12000, 25000, 35000, 55000, 80000};

// Individual income tax law (2018), table 1: comprehensive income of a resident, per year.
// Levels and bounds as above.
constexpr std::array<int32_t, 7> AnnualBounds = {0, 36000, 144000, 300000, 420000, 660000, 960000};
constexpr std::array<double, 7> AnnualRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> AnnualDeducts = {0, 2520, 16920, 31920, 52920, 85920, 181920};
constexpr int32_t BasicDeduction = 60000;

// A blind zone: bonuses above Lower (12 times a monthly bound) up to and including Upper, the
// break-even amount rounded to cents, which leave less after tax than a bonus of exactly Lower.
// A bonus of Upper itself leaves exactly AfterTaxAtLower once its tax is in cents.
struct TBonusBlindZone
{
    int32_t Lower = 0;
    double Upper = 0;
    double AfterTaxAtLower = 0; // Lower less its own tax
    const char* Text = "";
};

constexpr std::array<TBonusBlindZone, 6> BlindZones = {{
    {36000, 38566.67, 34920.00, "(36000,38566.67]"},
    {144000, 160500, 129810.00, "(144000,160500]"},
    {300000, 318333.33, 241410.00, "(300000,318333.33]"},
    {420000, 447500, 317660.00, "(420000,447500]"},
    {660000, 706538.46, 466410.00, "(660000,706538.46]"},
    {960000, 1120000, 631160.00, "(960000,1120000]"},
}};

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
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

double TYearAward2019Manager::AnnualTax(double taxable) const
{
    if (!(taxable > 0)) return 0;
    const int level = FindLevel(AnnualBounds, taxable);
    return Cents(taxable * AnnualRates[level] - AnnualDeducts[level]);
}

std::string TYearAward2019Manager::BlindZoneText(int row) const
{
    if (row < 0 || row >= static_cast<int>(BlindZones.size())) return {};
    return BlindZones[row].Text;
}

TYearAward2019Info TYearAward2019Manager::Calc(double yearAward, double annualIncome, double annualGolds,
                                               double annualSpecial, double annualOther) const
{
    TYearAward2019Info info;
    info.YearAward = yearAward;
    info.AnnualIncome = annualIncome;
    info.AnnualGolds = annualGolds;
    info.AnnualSpecial = annualSpecial;
    info.AnnualOther = annualOther;

    // The level comes from the unrounded average: 36000.01 / 12 shows as 3000.00 but lies above 3000.
    info.Average = yearAward / 12;
    const int level = FindLevel(BonusBounds, info.Average);
    info.Rate = BonusRates[level];
    info.Deduct = BonusDeducts[level];
    info.Tax = Cents(yearAward * info.Rate - info.Deduct);
    info.IncomeAfterTax = Cents(yearAward - info.Tax);

    // Both taxable incomes come from the unclamped difference: deductions that exceed the other
    // wages absorb part of the bonus when it is included.
    const double deductions = BasicDeduction + annualGolds + annualSpecial + annualOther;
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
    for (std::size_t row = 0; row < BlindZones.size(); ++row) {
        const TBonusBlindZone& zone = BlindZones[row];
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
