// UMakeUpCalculator: severance compensation, taxed on the part above three average annual wages.
#pragma once

#include "calculators/UCalculator.h"

namespace Severance {
enum Input : std::size_t { Income, Average, Golds, Years };
enum Output : std::size_t { Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Severance

const TCalculator& SeveranceCalculator();
