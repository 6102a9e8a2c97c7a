// UEquity2019Calculator: equity incentives of listed companies under the law in force from 2019:
// taxed alone on the annual table, the year's grants added up; the income may be worked out of the
// grant itself, as a reverse calculation finds an income, and then taxed.
#pragma once

#include "calculators/UCalculator.h"

namespace Equity2019 {
enum Input : std::size_t {
    Income,
    PriorIncome,
    PriorTax,
    Kind,
    Price,
    ExercisePrice,
    Shares,
    RegistrationPrice,
    ReleasePrice,
    Released,
    Paid,
    Granted,
    Year
};
enum Output : std::size_t { TotalIncome, Rate, Deduct, TotalTax, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward, FromGrant };
} // namespace Equity2019

const TCalculator& Equity2019Calculator();
