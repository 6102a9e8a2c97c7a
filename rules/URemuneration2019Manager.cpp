// URemuneration2019Manager: withholding on labour remuneration, author's remuneration and
// royalties under the 2019 law, for residents and non-residents, and back from an after-tax amount.
#include "rules/URemuneration2019Manager.h"

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

namespace {

// Runs run with the table a payment is taxed by: a non-resident's by the monthly conversion
// table, a resident's by the labour table or the author's and royalty rate.
template <class Run> auto WithTable(int32_t kind, bool isNonResident, Run run)
{
    if (isNonResident) return run(MonthlyConversion);
    if (kind == KindLabour) return run(LabourWithholding);
    return run(AuthorRoyaltyWithholding);
}

// The share of the income amount that is taxed.
double TaxedShare(int32_t kind) { return kind == KindAuthor ? 1 - AuthorReduction2018 : 1; }

} // namespace

int TRemuneration2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

TRemuneration2019Info TRemuneration2019Manager::Calc(int32_t kind, bool isNonResident, double income) const
{
    TRemuneration2019Info info;
    info.Kind = kind;
    info.IsNonResident = isNonResident;
    info.Income = income;
    // A resident's payment of at most the threshold takes the fixed fee, a larger one the ratio of
    // it; a non-resident's payment always takes the ratio. At 4000 both rules give 800; below 800
    // the fee is still 800 and nothing is taxable.
    info.DeductFee =
        !isNonResident && income <= Fee2018.Threshold ? Fee2018.FixedFee : RoundMoney(income * Fee2018.Ratio);
    const double base = RoundMoney(income - info.DeductFee);
    if (kind == KindAuthor && base > 0) info.AuthorCut = RoundMoney(base * AuthorReduction2018);
    const double taxable = RoundMoney(base - info.AuthorCut);
    if (taxable > 0) {
        WithTable(kind, isNonResident, [&](const auto& table) {
            const int level = ::FindLevel(table, taxable);
            info.TaxableIncome = taxable;
            info.Rate = table.Rates[level];
            info.Deduct = table.Deducts[level];
            info.Tax = RoundMoney(TableTax(table, taxable));
        });
    }
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

double TRemuneration2019Manager::AntiIncomeAfterTax(int32_t kind, bool isNonResident, double incomeAfterTax) const
{
    const double share = TaxedShare(kind);
    return WithTable(kind, isNonResident, [&](const auto& table) {
        if (!isNonResident) {
            // No tax falls due up to a payment of the fixed fee.
            if (incomeAfterTax <= Fee2018.FixedFee) return incomeAfterTax;
            // Up to the threshold the fixed fee comes off, and only the first level can apply.
            const double rate = table.Rates[0];
            const double income = (incomeAfterTax - Fee2018.FixedFee * share * rate) / (1 - share * rate);
            // Snapped: a candidate on the threshold carries binary noise and must count as on it.
            if (SnapToCent(income) <= Fee2018.Threshold) return income;
        }
        // With the ratio fee the taxable income is 0.8 x share x the payment, so the after-tax
        // amount is the payment x (1 - 0.8 x share x rate) + quick deduction within a level. It
        // rises with the payment, so exactly one level's candidate lies in its own level.
        const double taxedPart = (1 - Fee2018.Ratio) * share;
        double income = 0;
        for (std::size_t level = 0; level < table.Rates.size(); ++level) {
            income = (incomeAfterTax - table.Deducts[level]) / (1 - taxedPart * table.Rates[level]);
            const double taxable = SnapToCent(taxedPart * income);
            const bool inLevel = taxable > 0 && ::FindLevel(table, taxable) == static_cast<int>(level);
            if (inLevel && (isNonResident || SnapToCent(income) > Fee2018.Threshold)) return income;
        }
        // Only binary noise on a bound could leave every level behind; the top level's candidate is
        // then the answer.
        return income;
    });
}
