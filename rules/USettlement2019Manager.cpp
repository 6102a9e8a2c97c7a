// USettlement2019Manager: the annual reconciliation of a resident's comprehensive income under the
// law in force from 2019: the tax of the year, the refund or payment, and whether to file.
#include "rules/USettlement2019Manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/UNumberText.h"

namespace {

// Law of 2018, table 1 (in force from 2019-01-01): comprehensive income of a year. A level runs
// from its lower bound (exclusive) to the next level's bound (inclusive); level 6 has no top.
// Kept here, not in the header: other units keep tables of the same names.
constexpr std::array<int32_t, 7> AnnualBounds = {0, 36000, 144000, 300000, 420000, 660000, 960000};
constexpr std::array<double, 7> AnnualRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> AnnualDeducts = {0, 2520, 16920, 31920, 52920, 85920, 181920};
constexpr int32_t BasicDeduction = 60000;
// Labour remuneration and royalties count at 80% of the gross, author's remuneration at 80% of 70%.
constexpr double RemunerationRatio = 0.8;
constexpr double AuthorRatio = 0.56;
// Serious illness (国发〔2018〕41号 article 11): own expenses above 15000, at most 80000.
constexpr int32_t MedicalThreshold = 15000;
constexpr int32_t MedicalCap = 80000;
// Private pension contributions deductible a year (财政部 税务总局公告2024年第21号).
constexpr int32_t PensionCap = 12000;
constexpr int32_t NoFilingIncomeLimit = 120000;
constexpr int32_t NoFilingTaxLimit = 400;

// Every derived amount is held in cents. A sum beyond the range of a double stays infinite, so
// that the page can refuse it instead of showing a rounded-away 0.
double Cents(double value) { return std::isfinite(value) ? RoundMoney(value) : value; }

} // namespace

int TSettlement2019Manager::FindLevel(std::span<const int32_t> bounds, double value) const
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i) - 1;
    return static_cast<int>(bounds.size()) - 1;
}

TSettlement2019Info TSettlement2019Manager::Calc(const TSettlement2019Input& input) const
{
    TSettlement2019Info info;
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

    info.Basic = BasicDeduction;
    info.Medical = std::clamp(Cents(input.MedicalExpense - MedicalThreshold), 0.0, double(MedicalCap));
    info.SpecialTotal =
        Cents(input.ChildEdu + input.InfantCare + input.ContEdu + input.Housing + input.Elderly + info.Medical);
    info.Pension = std::min(input.PensionPaid, double(PensionCap));
    info.DeductTotal = Cents(info.Basic + input.Golds + info.SpecialTotal + info.Pension + input.Other);

    const double taxable = Cents(info.IncomeAmount - info.DeductTotal);
    if (taxable > 0) {
        info.TaxableIncome = taxable;
        const int level = FindLevel(AnnualBounds, taxable);
        info.Rate = AnnualRates[level];
        info.Deduct = AnnualDeducts[level];
        info.Tax = Cents(taxable * info.Rate - info.Deduct);
    }
    info.Pay = std::max(Cents(info.Tax - input.Paid), 0.0);
    info.Refund = std::max(Cents(input.Paid - info.Tax), 0.0);

    // Every amount is in cents, so the limits compare exactly.
    if (info.Tax == input.Paid)
        info.FilingCase = FilingNone;
    else if (info.Tax < input.Paid)
        info.FilingCase = FilingRefund;
    else if (info.GrossIncome <= NoFilingIncomeLimit)
        info.FilingCase = FilingSmallIncome;
    else if (info.Pay <= NoFilingTaxLimit)
        info.FilingCase = FilingSmallBalance;
    else
        info.FilingCase = FilingRequired;
    return info;
}
