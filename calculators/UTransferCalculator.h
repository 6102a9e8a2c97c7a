// UTransferCalculator: income from the transfer of property, taxed whole at a flat rate.
#pragma once

#include "calculators/UCalculator.h"

namespace Transfer {
enum Input : std::size_t { Income };
enum Output : std::size_t { Income2, TaxableIncome, Rate, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Transfer

const TCalculator& TransferCalculator();
