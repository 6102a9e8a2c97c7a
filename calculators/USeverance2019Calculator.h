// USeverance2019Calculator: severance on ending an employment under the law in force from 2019:
// three times the local average wage exempt, the rest taxed alone on the annual table.
#pragma once

#include "calculators/UCalculator.h"

namespace Severance2019 {
enum Input : std::size_t { Income, Average, Golds, Year };
enum Output : std::size_t { Exempt, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Severance2019

const TCalculator& Severance2019Calculator();
