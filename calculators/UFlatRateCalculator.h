// UFlatRateCalculator: the flat 20 per cent on the whole amount of interest and dividends, of
// incidental income and of other income determined to be taxable; they differ in their names and
// in how the income is checked.
#pragma once

#include "calculators/UCalculator.h"

namespace FlatRateIncome {
enum Input : std::size_t { Income };
enum Output : std::size_t { Income2, TaxableIncome, Rate, Tax, IncomeAfterTax };
} // namespace FlatRateIncome

const TCalculator& InterestCalculator();
const TCalculator& IncidentalCalculator();
const TCalculator& OthersCalculator();
