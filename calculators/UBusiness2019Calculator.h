// UBusiness2019Calculator: the year's tax on business income under the law in force from 2019,
// with the halving for individual businesses.
#pragma once

#include "calculators/UCalculator.h"

namespace Business2019 {
enum Input : std::size_t { Income, OtherBusiness, DeductBasic, Deductions, Relief, Year };
enum Output : std::size_t {
    Income2,
    Basic,
    Deductions2,
    TaxableIncome,
    Rate,
    Deduct,
    TaxBefore,
    Relief2,
    HalfRelief,
    Tax,
    IncomeAfterTax
};
enum Entry : std::size_t { Forward };
} // namespace Business2019

const TCalculator& Business2019Calculator();
