// URemuneration2019Manager: withholding on labour remuneration, author's remuneration and
// royalties under the 2019 law, for residents and non-residents, and back from an after-tax amount.
#include "rules/URemuneration2019Manager.h"

#include <array>

#include "core/UNumberText.h"

namespace {

// A resident's payment of at most the threshold takes the fixed fee, a larger one the ratio of it;
// a non-resident's payment always takes the ratio.
constexpr int32_t FeeThreshold = 4000;
constexpr int32_t FixedFee = 800;
constexpr double FeeRatio = 0.2;
// Author's remuneration counts at 70 per cent of its income amount.
constexpr double AuthorCutRatio = 0.3;
// Residents' author's remuneration and royalties.
constexpr double FlatRate = 0.2;

// Withholding rate table 2 for residents' labour remuneration (SAT announcement 2018 No. 61).
// A level runs from its lower bound (exclusive) to the next level's bound (inclusive); level 2
// has no upper bound.
constexpr std::array<double, 3> LabourRates = {0.20, 0.30, 0.40};
constexpr std::array<int32_t, 3> LabourDeducts = {0, 2000, 7000};
constexpr std::array<int32_t, 3> LabourBounds = {0, 20000, 50000};

// Non-residents: the monthly conversion table (2018 law, table 3), applied to each payment.
constexpr std::array<double, 7> NonResidentRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> NonResidentDeducts = {0, 210, 1410, 2660, 4410, 7160, 15160};
constexpr std::array<int32_t, 7> NonResidentBounds = {0, 3000, 12000, 25000, 35000, 55000, 80000};

// The table a payment is taxed with: rates, quick deductions and lower bounds by level.
struct TLevelTable
{
    std::span<const double> Rates;
    std::span<const int32_t> Deducts;
    std::span<const int32_t> Bounds;
};

constexpr std::array<double, 1> FlatRates = {FlatRate};
constexpr std::array<int32_t, 1> FlatDeducts = {0};
constexpr std::array<int32_t, 1> FlatBounds = {0};

TLevelTable TableFor(int32_t kind, bool isNonResident)
{
    if (isNonResident) return {NonResidentRates, NonResidentDeducts, NonResidentBounds};
    if (kind == KindLabour) return {LabourRates, LabourDeducts, LabourBounds};
    return {FlatRates, FlatDeducts, FlatBounds};
}

// The share of the income amount that is taxed.
double TaxedShare(int32_t kind) { return kind == KindAuthor ? 1 - AuthorCutRatio : 1; }

} // namespace

int TRemuneration2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

TRemuneration2019Info TRemuneration2019Manager::Calc(int32_t kind, bool isNonResident, double income) const
{
    TRemuneration2019Info info;
    info.Kind = kind;
    info.IsNonResident = isNonResident;
    info.Income = income;
    // At 4000 both rules give 800; below 800 the fee is still 800 and nothing is taxable.
    info.DeductFee = !isNonResident && income <= FeeThreshold ? FixedFee : RoundMoney(income * FeeRatio);
    const double base = RoundMoney(income - info.DeductFee);
    if (kind == KindAuthor && base > 0) info.AuthorCut = RoundMoney(base * AuthorCutRatio);
    const double taxable = RoundMoney(base - info.AuthorCut);
    if (taxable > 0) {
        const TLevelTable table = TableFor(kind, isNonResident);
        const int level = FindLevel(table.Bounds, taxable);
        info.TaxableIncome = taxable;
        info.Rate = table.Rates[level];
        info.Deduct = table.Deducts[level];
        const double tax = taxable * info.Rate - info.Deduct;
        info.Tax = RoundMoney(tax);
    }
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

double TRemuneration2019Manager::AntiIncomeAfterTax(int32_t kind, bool isNonResident, double incomeAfterTax) const
{
    const double share = TaxedShare(kind);
    if (!isNonResident) {
        // No tax falls due up to a payment of the fixed fee.
        if (incomeAfterTax <= FixedFee) return incomeAfterTax;
        // Up to the threshold the fixed fee comes off, and only the first level can apply.
        const double income = (incomeAfterTax - FixedFee * share * FlatRate) / (1 - share * FlatRate);
        // Snapped: a candidate on the threshold carries binary noise and must count as on it.
        if (SnapToCent(income) <= FeeThreshold) return income;
    }
    // With the ratio fee the taxable income is 0.8 x share x the payment, so the after-tax amount
    // is the payment x (1 - 0.8 x share x rate) + quick deduction within a level. It rises with the
    // payment, so exactly one level's candidate lies in its own level.
    const TLevelTable table = TableFor(kind, isNonResident);
    const double taxedPart = (1 - FeeRatio) * share;
    double income = 0;
    for (std::size_t level = 0; level < table.Rates.size(); ++level) {
        income = (incomeAfterTax - table.Deducts[level]) / (1 - taxedPart * table.Rates[level]);
        const double taxable = SnapToCent(taxedPart * income);
        const bool top = level + 1 == table.Bounds.size();
        const bool inLevel = taxable > table.Bounds[level] && (top || taxable <= table.Bounds[level + 1]);
        if (inLevel && (isNonResident || SnapToCent(income) > FeeThreshold)) return income;
    }
    // Only binary noise on a bound could leave every level behind; the top level's candidate is
    // then the answer.
    return income;
}
