// UEarlyRetirement2019Calculator: a one-off early-retirement subsidy under the law in force from
// 2019, spread over the years to the statutory age and taxed alone on the annual table.
#pragma once

#include "calculators/UCalculator.h"

namespace EarlyRetirement2019 {
enum Input : std::size_t { Income, Years, Year };
enum Output : std::size_t { PerYear, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace EarlyRetirement2019

const TCalculator& EarlyRetirement2019Calculator();
