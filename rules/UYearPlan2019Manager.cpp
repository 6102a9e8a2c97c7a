// UYearPlan2019Manager: a year of wages planned month by month, its reconciliation and its best
// split of wages and bonus.
#include "rules/UYearPlan2019Manager.h"

#include <algorithm>
#include <cmath>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"
#include "rules/USettlement2019Manager.h"
#include "rules/UWithholding2019Manager.h"
#include "rules/UYearAward2019Manager.h"

namespace {

// To cents; an overflow stays infinite so that the caller can refuse it.
double Cents(long double value)
{
    const double wide = static_cast<double>(value);
    return std::isfinite(wide) ? RoundMoney(value) : wide;
}

// The months' amounts added up from the month of joining.
struct TYearSums
{
    double Income = 0;
    double Exempt = 0;
    double Golds = 0;
    double Additional = 0;
    double Other = 0;
};

TYearSums Sums(const TYearPlan2019Input& input)
{
    long double income = 0, exempt = 0, golds = 0, additional = 0, other = 0;
    for (int m = input.JoinMonth; m <= 12; ++m) {
        const TWithholdingAmounts& month = input.Months[m - 1];
        income += month.Income;
        exempt += month.Exempt;
        golds += month.Golds;
        additional += month.Additional;
        other += month.Other;
    }
    return {Cents(income), Cents(exempt), Cents(golds), Cents(additional), Cents(other)};
}

// The reconciliation's input for taxable wages of `wages`; the other figures are the plan's.
TSettlement2019Input Reconciliation(const TYearPlan2019Input& input, const TYearSums& sums, double wages)
{
    TSettlement2019Input settlement;
    settlement.Year = input.Year;
    settlement.Wages = wages;
    settlement.Labour = input.Labour;
    settlement.Author = input.Author;
    settlement.Royalty = input.Royalty;
    settlement.Golds = sums.Golds;
    // The plan has the special additional deductions as one amount; the reconciliation only adds
    // its categories up.
    settlement.ChildEdu = sums.Additional;
    settlement.Other = sums.Other;
    return settlement;
}

double SeparateBonusTax(double bonus) { return bonus > 0 ? TYearAward2019Manager().Calc(bonus, 0, 0, 0, 0).Tax : 0; }

} // namespace

TYearPlan2019Way TYearPlan2019Manager::CalcWay(const TYearPlan2019Input& input, bool merged) const
{
    const bool hasBonus = input.Bonus > 0;
    std::array<TWithholdingAmounts, 12> amounts = input.Months;
    if (merged && hasBonus) {
        TWithholdingAmounts& month = amounts[input.BonusMonth - 1];
        month.Income = Cents(static_cast<long double>(month.Income) + input.Bonus);
    }
    for (TWithholdingAmounts& month : amounts) month.Relief = 0;

    TYearPlan2019Way way;
    way.Withholding = TWithholding2019Manager().CalcYear(input.JoinMonth, input.DeductMode, amounts);
    way.BonusTax = merged ? 0 : SeparateBonusTax(input.Bonus);
    long double afterTaxTotal = 0;
    for (int m = input.JoinMonth; m <= 12; ++m) {
        const TWithholdingAmounts& month = amounts[m - 1];
        long double afterTax = static_cast<long double>(month.Income) - month.Golds - way.Withholding.Months[m - 1].Tax;
        if (!merged && hasBonus && m == input.BonusMonth)
            afterTax += static_cast<long double>(input.Bonus) - way.BonusTax;
        way.AfterTax[m - 1] = Cents(afterTax);
        afterTaxTotal += way.AfterTax[m - 1];
    }
    way.AfterTaxTotal = Cents(afterTaxTotal);

    const TYearSums sums = Sums(input);
    TSettlement2019Input settlement = Reconciliation(
        input, sums, Cents(static_cast<long double>(sums.Income) - sums.Exempt + (merged ? input.Bonus : 0)));
    settlement.Paid = Cents(static_cast<long double>(way.Withholding.Withheld) + input.OtherWithheld);
    way.Settlement = TSettlement2019Manager().Calc(settlement);
    way.YearTax = Cents(static_cast<long double>(way.Settlement.Tax) + way.BonusTax);
    return way;
}

double TYearPlan2019Manager::SplitYearTax(const TYearPlan2019Input& input, double bonus) const
{
    const TYearSums sums = Sums(input);
    const double cash = Cents(static_cast<long double>(sums.Income) - sums.Exempt + input.Bonus);
    const TSettlement2019Info settlement =
        TSettlement2019Manager().Calc(Reconciliation(input, sums, Cents(static_cast<long double>(cash) - bonus)));
    return Cents(static_cast<long double>(settlement.Tax) + SeparateBonusTax(bonus));
}

std::vector<double> TYearPlan2019Manager::BestBonusCandidates(const TYearPlan2019Input& input) const
{
    const TYearSums sums = Sums(input);
    const double cash = Cents(static_cast<long double>(sums.Income) - sums.Exempt + input.Bonus);
    std::vector<double> candidates{0, cash};
    if (input.Bonus <= cash) candidates.push_back(input.Bonus);
    // Where the separate tax jumps: a bonus exactly on a bound still takes the lower level.
    for (const int32_t bound : MonthlyConversion.Bounds)
        if (12.0 * bound <= cash) candidates.push_back(12.0 * bound);
    // Where the comprehensive tax bends: wages W leave taxable W + income amounts − deductions.
    const TSettlement2019Info withoutWages = TSettlement2019Manager().Calc(Reconciliation(input, sums, 0));
    std::vector<double> annualBounds{0};
    annualBounds.insert(annualBounds.end(), ComprehensiveAnnual.Bounds.begin(), ComprehensiveAnnual.Bounds.end());
    for (const double bound : annualBounds) {
        const double wages =
            Cents(static_cast<long double>(bound) - withoutWages.IncomeAmount + withoutWages.DeductTotal);
        const double bonus = Cents(static_cast<long double>(cash) - wages);
        if (bonus >= 0 && bonus <= cash) candidates.push_back(bonus);
    }
    std::ranges::sort(candidates);
    const auto [first, last] = std::ranges::unique(candidates);
    candidates.erase(first, last);
    return candidates;
}

TYearPlan2019Info TYearPlan2019Manager::Calc(const TYearPlan2019Input& input) const
{
    TYearPlan2019Info info;
    const TYearSums sums = Sums(input);
    info.Wages = sums.Income;

    if (input.Bonus > 0 && input.BonusMode == TBonusMode::Auto) {
        TYearPlan2019Way separate = CalcWay(input, false);
        TYearPlan2019Way merged = CalcWay(input, true);
        info.SeparateYearTax = separate.YearTax;
        info.MergedYearTax = merged.YearTax;
        // The larger after-tax total is the smaller tax of the same cash; on a tie the separate
        // tax is final when the bonus is paid, with nothing left to the reconciliation.
        const bool mergedBetter = merged.YearTax < separate.YearTax;
        info.BonusMode = mergedBetter ? TBonusMode::Merged : TBonusMode::Separate;
        info.Plan = mergedBetter ? std::move(merged) : std::move(separate);
    } else {
        const bool mergedWay = input.BonusMode == TBonusMode::Merged;
        info.BonusMode = mergedWay ? TBonusMode::Merged : TBonusMode::Separate;
        info.Plan = CalcWay(input, mergedWay);
        if (input.Bonus > 0) {
            const TYearPlan2019Way other = CalcWay(input, !mergedWay);
            (mergedWay ? info.MergedYearTax : info.SeparateYearTax) = info.Plan.YearTax;
            (mergedWay ? info.SeparateYearTax : info.MergedYearTax) = other.YearTax;
        } else {
            info.SeparateYearTax = info.MergedYearTax = info.Plan.YearTax;
        }
    }

    // Every candidate is evaluated exactly in cents; a bonus inside a blind zone is never
    // suggested (its zone's lower end, also a candidate, leaves less tax anyway).
    info.Cash = Cents(static_cast<long double>(sums.Income) - sums.Exempt + input.Bonus);
    const TYearAward2019Manager bonusRules;
    bool found = false;
    for (const double bonus : BestBonusCandidates(input)) {
        if (bonus > 0 && bonusRules.Calc(bonus, 0, 0, 0, 0).BlindZone >= 0) continue;
        const double tax = SplitYearTax(input, bonus);
        // Candidates come in increasing order: the smaller bonus keeps a tie.
        if (!found || tax < info.BestYearTax) {
            info.BestBonus = bonus;
            info.BestYearTax = tax;
            found = true;
        }
    }
    info.Saving = std::max(Cents(static_cast<long double>(info.Plan.YearTax) - info.BestYearTax), 0.0);
    return info;
}
