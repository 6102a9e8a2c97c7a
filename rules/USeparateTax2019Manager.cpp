// USeparateTax2019Manager: severance, early-retirement subsidies, equity incentives, annuities and
// private pensions under the law in force from 2019, each taxed alone.
#include "rules/USeparateTax2019Manager.h"

#include <algorithm>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

namespace {

// The rate and deduction are taken straight from the table and only the tax is rounded to cents;
// !(taxable > 0) also turns a NaN into the all-zero result.
template <std::size_t Levels> TLevelTax LevelTax(const TBracketTable<Levels>& table, double taxable)
{
    if (!(taxable > 0)) return {};
    const int level = FindLevel(table, taxable);
    return {table.Rates[level], table.Deducts[level], RoundMoney(TableTax(table, taxable))};
}

} // namespace

// ComprehensiveAnnual serves severance, early retirement, equity, annual and special lump-sum
// annuities, and the pension saving.
TLevelTax TSeparateTax2019Manager::AnnualTax(double taxable) const { return LevelTax(ComprehensiveAnnual, taxable); }

TLevelTax TSeparateTax2019Manager::MonthlyTax(double taxable) const { return LevelTax(MonthlyConversion, taxable); }

TSeverance2019Info TSeparateTax2019Manager::Severance(double income, double average, double golds) const
{
    TSeverance2019Info info;
    info.Income = income;
    info.Average = average;
    info.Golds = golds;
    // The limit is rounded to cents before use; an income at or below it gives a taxable amount
    // that the max clamps to 0, and AnnualTax then returns a zero tax.
    const double limit = RoundMoney(SeveranceExemptTimes * average);
    info.Exempt = std::min(income, limit);
    info.TaxableIncome = std::max(RoundMoney(income - limit - golds), 0.0);
    const TLevelTax tax = AnnualTax(info.TaxableIncome);
    info.Rate = tax.Rate;
    info.Deduct = tax.Deduct;
    info.Tax = tax.Tax;
    // The contributions were paid out of the payment, as the tax is.
    info.IncomeAfterTax = RoundMoney(income - golds - info.Tax);
    return info;
}

TEarlyRetirement2019Info TSeparateTax2019Manager::EarlyRetirement(double income, int years) const
{
    TEarlyRetirement2019Info info;
    info.Income = income;
    info.Years = years;
    // Years must be at least 1 or the division fails; the share per year is rounded to cents
    // before the basic deduction comes off.
    info.PerYear = RoundMoney(income / years);
    info.TaxableIncome = std::max(RoundMoney(info.PerYear - BasicDeductionAnnual), 0.0);
    const TLevelTax tax = AnnualTax(info.TaxableIncome);
    info.Rate = tax.Rate;
    info.Deduct = tax.Deduct;
    // As the circular writes it: one year's tax, unrounded, times the years.
    if (info.TaxableIncome > 0)
        info.Tax = RoundMoney((info.TaxableIncome * info.Rate - info.Deduct) * static_cast<double>(years));
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

TEquity2019Info TSeparateTax2019Manager::Equity(double income, double priorIncome, double priorTax) const
{
    TEquity2019Info info;
    info.Income = income;
    info.PriorIncome = priorIncome;
    info.PriorTax = priorTax;
    // Several grants in one year are taxed as one, less what the earlier ones paid.
    info.TotalIncome = RoundMoney(income + priorIncome);
    const TLevelTax tax = AnnualTax(info.TotalIncome);
    info.Rate = tax.Rate;
    info.Deduct = tax.Deduct;
    info.TotalTax = tax.Tax;
    info.Tax = std::max(RoundMoney(info.TotalTax - priorTax), 0.0);
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

double TSeparateTax2019Manager::EquityIncome(const TEquityGrant& grant) const
{
    switch (grant.Kind) {
    case TEquityKind::Option:
    case TEquityKind::AppreciationRight:
        // The spread per share times the shares; a market price below the exercise price gives a
        // negative income.
        return RoundMoney((grant.Price - grant.ExercisePrice) * grant.Shares);
    case TEquityKind::RestrictedShare:
        // The mean of the two days' prices for the shares released, less the part of the amount
        // paid that falls on them.
        return RoundMoney((grant.RegistrationPrice + grant.ReleasePrice) / 2 * grant.Released -
                          grant.Paid * (grant.Released / grant.Granted));
    case TEquityKind::ShareAward:
        return RoundMoney(grant.Price * grant.Shares);
    }
    // Reached only for a Kind outside the four enumerators.
    return 0;
}

TAnnuity2019Info TSeparateTax2019Manager::Annuity(TAnnuityMode mode, double income, double deductible) const
{
    TAnnuity2019Info info;
    info.Income = income;
    info.Mode = mode;
    info.Deductible = deductible;
    info.TaxableIncome = std::max(RoundMoney(income - deductible), 0.0);
    TLevelTax tax;
    switch (mode) {
    case TAnnuityMode::Monthly:
    // Monthly draws and other lump sums use the monthly table; annual draws and special lump sums
    // use the annual one.
    case TAnnuityMode::LumpOther:
        tax = MonthlyTax(info.TaxableIncome);
        break;
    case TAnnuityMode::Quarterly:
        // Spread over the quarter's months: the month's third, unrounded, finds the level, and the
        // month's tax counts three times.
        if (info.TaxableIncome > 0) {
            // For example, a quarterly 9000 gives a month of 3000, whose level sets Rate and
            // Deduct.
            const double month = info.TaxableIncome / MonthsPerQuarter;
            tax = MonthlyTax(month);
            // Replaces MonthlyTax's rounded tax with the unrounded monthly tax times three,
            // rounded once.
            tax.Tax = RoundMoney(TableTax(MonthlyConversion, month) * MonthsPerQuarter);
        }
        break;
    case TAnnuityMode::Annual:
    case TAnnuityMode::LumpSpecial:
        tax = AnnualTax(info.TaxableIncome);
        break;
    }
    info.Rate = tax.Rate;
    info.Deduct = tax.Deduct;
    info.Tax = tax.Tax;
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

TPension2019Info TSeparateTax2019Manager::Pension(double income) const
{
    TPension2019Info info;
    info.Income = income;
    info.Rate = PrivatePensionRate;
    // A flat rate on the whole amount with no deduction, so Rate is set for any income.
    info.Tax = RoundMoney(income * PrivatePensionRate);
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

TPensionSaving2019Info TSeparateTax2019Manager::PensionSaving(double taxableWithout, double contribution) const
{
    TPensionSaving2019Info info;
    info.TaxableWithout = taxableWithout;
    info.Contribution = contribution;
    info.TaxWithout = AnnualTax(taxableWithout).Tax;
    // The contribution comes straight off the taxable income, and the clamp keeps the result at 0
    // or above; the tax on drawing it comes from Pension, so NetSaving is negative when that tax
    // exceeds the tax saved.
    info.TaxableWith = std::max(RoundMoney(taxableWithout - contribution), 0.0);
    info.TaxWith = AnnualTax(info.TaxableWith).Tax;
    info.Saving = RoundMoney(info.TaxWithout - info.TaxWith);
    info.WithdrawalTax = Pension(contribution).Tax;
    info.NetSaving = RoundMoney(info.Saving - info.WithdrawalTax);
    return info;
}
