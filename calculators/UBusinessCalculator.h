// UBusinessCalculator: the year's income of an individual business, net of costs, on the 2011
// five-level table.
#pragma once

#include "calculators/UCalculator.h"

namespace Business {
enum Input : std::size_t { Income };
enum Output : std::size_t { Income2, TaxableIncome, Deduct, Rate, Tax, IncomeAfterTax };
} // namespace Business

const TCalculator& BusinessCalculator();
