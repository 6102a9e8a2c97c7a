// UNonResidentSalary2019Calculator: a non-resident's month of wages under the law in force from
// 2019: the 5000 deduction, the monthly table, final withholding.
#pragma once

#include "calculators/UCalculator.h"

namespace NonResidentSalary2019 {
enum Input : std::size_t { Income, Golds, GoldsDeductible, Year };
enum Output : std::size_t { Income2, Golds2, Basic, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace NonResidentSalary2019

const TCalculator& NonResidentSalary2019Calculator();
