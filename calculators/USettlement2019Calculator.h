// USettlement2019Calculator: the annual reconciliation of comprehensive income: the year's tax,
// the payment or refund, and whether the taxpayer must file.
#pragma once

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
    Paid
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
