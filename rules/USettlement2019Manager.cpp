// USettlement2019Manager: the annual reconciliation of a resident's comprehensive income under the
// law in force from 2019: the tax of the year, the refund or payment, and whether to file.
#include "rules/USettlement2019Manager.h"

#include <algorithm>
#include <cmath>

#include "core/UNumberText.h"

namespace {

// Labour remuneration and royalties count at their income amount, the gross less the fee ratio;
// author's remuneration at 70 per cent of that.
constexpr double RemunerationRatio = 1 - Fee2018.Ratio;
static_assert(RemunerationRatio == 0.8);
constexpr double AuthorRatio = RemunerationRatio - RemunerationRatio * AuthorReduction2018;
static_assert(AuthorRatio == 0.56);

// Every derived amount is held in cents. A sum beyond the range of a double stays infinite, so
// that the page can refuse it instead of showing a rounded-away 0.
double Cents(double value) { return std::isfinite(value) ? RoundMoney(value) : value; }

} // namespace

int TSettlement2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    return FindLevelByLowerBounds(bounds, value);
}

TSettlement2019Info TSettlement2019Manager::Calc(const TSettlement2019Input& input) const
{
    TSettlement2019Info info;
    info.Year = input.Year;
    info.Wages = input.Wages;
    info.Labour = input.Labour;
    info.Author = input.Author;
    info.Royalty = input.Royalty;
    info.Golds = input.Golds;
    info.ChildEdu = input.ChildEdu;
    info.InfantCare = input.InfantCare;
    info.ContEdu = input.ContEdu;
    info.Housing = input.Housing;
    info.Elderly = input.Elderly;
    info.MedicalExpense = input.MedicalExpense;
    info.PensionPaid = input.PensionPaid;
    info.Other = input.Other;
    info.Paid = input.Paid;

    info.LabourAmount = Cents(input.Labour * RemunerationRatio);
    info.AuthorAmount = Cents(input.Author * AuthorRatio);
    info.RoyaltyAmount = Cents(input.Royalty * RemunerationRatio);
    info.IncomeAmount = Cents(input.Wages + info.LabourAmount + info.AuthorAmount + info.RoyaltyAmount);
    info.GrossIncome = Cents(input.Wages + input.Labour + input.Author + input.Royalty);

    info.Basic = BasicDeductionAnnual;
    info.Medical = std::clamp(Cents(input.MedicalExpense - MedicalThreshold), 0.0, double(MedicalCap));
    info.SpecialTotal =
        Cents(input.ChildEdu + input.InfantCare + input.ContEdu + input.Housing + input.Elderly + info.Medical);
    info.Pension = std::min(input.PensionPaid, AmountIn(PensionCap, input.Year));
    info.DeductTotal = Cents(info.Basic + input.Golds + info.SpecialTotal + info.Pension + input.Other);

    const double taxable = Cents(info.IncomeAmount - info.DeductTotal);
    if (taxable > 0) {
        info.TaxableIncome = taxable;
        const int level = ::FindLevel(ComprehensiveAnnual, taxable);
        info.Rate = ComprehensiveAnnual.Rates[level];
        info.Deduct = ComprehensiveAnnual.Deducts[level];
        info.Tax = Cents(TableTax(ComprehensiveAnnual, taxable));
    }
    info.Pay = std::max(Cents(info.Tax - input.Paid), 0.0);
    info.Refund = std::max(Cents(input.Paid - info.Tax), 0.0);

    // Every amount is in cents, so the limits compare exactly.
    if (info.Tax == input.Paid)
        info.FilingCase = FilingNone;
    else if (info.Tax < input.Paid)
        info.FilingCase = FilingRefund;
    else if (info.GrossIncome <= AmountIn(NoFilingIncomeLimit, input.Year))
        info.FilingCase = FilingSmallIncome;
    else if (info.Pay <= AmountIn(NoFilingTaxLimit, input.Year))
        info.FilingCase = FilingSmallBalance;
    else
        info.FilingCase = FilingRequired;
    return info;
}
