// UPension2019Calculator: a private pension under the law in force from 2019: 3 per cent on what is
// drawn, and what a year's contribution saves against that.
#pragma once

#include "calculators/UCalculator.h"

namespace Pension2019 {
enum Input : std::size_t { Income, Year };
enum Output : std::size_t { Rate, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Pension2019

namespace PensionSaving2019 {
enum Input : std::size_t { Taxable, Contribution, Year };
enum Output : std::size_t { TaxWithout, TaxableWith, TaxWith, Saving, WithdrawalTax, NetSaving };
enum Entry : std::size_t { Forward };
} // namespace PensionSaving2019

const TCalculator& Pension2019Calculator();
const TCalculator& PensionSaving2019Calculator();
