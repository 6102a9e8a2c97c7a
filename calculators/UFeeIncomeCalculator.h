// UFeeIncomeCalculator: incomes taxed per payment after a fee of 800 or a fifth: labour and author's
// remuneration (with their reverse calculations), royalties and property rental.
#pragma once

#include "calculators/UCalculator.h"

namespace Labour {
enum Input : std::size_t { Income, AfterTax };
enum Output : std::size_t { Income2, DeductFee, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward, FromAfterTax };
} // namespace Labour

namespace Writing {
enum Input : std::size_t { Income, Tax, AfterTax };
enum Output : std::size_t { Income2, DeductFee, TaxableIncome, Rate, TaxOut, IncomeAfterTax };
enum Entry : std::size_t { Forward, FromTax, FromAfterTax };
} // namespace Writing

namespace Royalty {
enum Input : std::size_t { Income };
enum Output : std::size_t { Income2, DeductFee, TaxableIncome, Rate, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Royalty

namespace Rent {
enum Input : std::size_t { Income, Housing };
enum Output : std::size_t { Income2, DeductFee, TaxableIncome, Rate, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Rent

const TCalculator& LabourCalculator();
const TCalculator& WritingCalculator();
const TCalculator& RoyaltyCalculator();
const TCalculator& RentCalculator();
