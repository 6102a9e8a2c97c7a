// UContractCalculator: the year's income from the contracted or leased operation of an
// enterprise, less a monthly expense for each month of operation, on the 2011 five-level table.
#pragma once

#include "calculators/UCalculator.h"

namespace Contract {
enum Input : std::size_t { Income, Months };
enum Output : std::size_t { Income2, Months2, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
} // namespace Contract

const TCalculator& ContractCalculator();
