// USettlement2019Calculator: the annual reconciliation of comprehensive income: the year's tax,
// the payment or refund, and whether the taxpayer must file.
#pragma once

#include <string>

#include "calculators/UCalculator.h"

namespace Settlement2019 {
enum Input : std::size_t {
    Wages,
    Labour,
    Author,
    Royalty,
    Golds,
    ChildEdu,
    InfantCare,
    ContEdu,
    Housing,
    Elderly,
    Medical,
    Pension,
    Other,
    Paid,
    Year
};
enum Output : std::size_t {
    GrossIncome,
    IncomeAmount,
    Basic,
    Golds2,
    MedicalDeduction,
    SpecialTotal,
    PensionDeduction,
    Other2,
    TaxableIncome,
    Rate,
    Deduct,
    Tax,
    Paid2,
    Pay,
    Refund,
    Filing, // whether the taxpayer must file, in words
};
} // namespace Settlement2019

const TCalculator& Settlement2019Calculator();

namespace Settlement2019 {
// The page's note on the standards of the tax year, in its words; the note on the private pension
// where it applied in the pilot cities only, else empty. Year FirstTaxYear to LastTaxYear.
std::string StandardsNote(int year);
std::string PensionNote(int year);
} // namespace Settlement2019
