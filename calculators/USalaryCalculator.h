// USalaryCalculator: monthly wages under the 2011 table, forwards and back from the tax or the
// income after tax.
#pragma once

#include "calculators/UCalculator.h"

namespace Salary {
enum Input : std::size_t { Income, Golds, Foreign, Tax, AfterTax };
enum Output : std::size_t { Income2, Golds2, StartPoint, TaxableIncome, Rate, Deduct, TaxOut, IncomeAfterTax };
enum Entry : std::size_t { Forward, FromTax, FromAfterTax };
} // namespace Salary

const TCalculator& SalaryCalculator();
// The same for the old-law table (start point 2000), forwards only.
const TCalculator& SalaryOldCalculator();
