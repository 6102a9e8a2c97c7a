// UPropertyIncome2019Calculator: rent, dividends, incidental income and the transfer of property
// under the law in force from 2019: a flat rate on the taxable part, which each works out its own way.
#pragma once

#include "calculators/UCalculator.h"

namespace PropertyIncome2019 {
enum Output : std::size_t { TaxableIncome, Rate, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace PropertyIncome2019

namespace Rent2019 {
enum Input : std::size_t { Income, Taxes, Repair, Housing, Year };
}
namespace Dividend2019 {
enum Input : std::size_t { Income, Holding, Year };
}
namespace Incidental2019 {
enum Input : std::size_t { Income, Lottery, Year };
}
namespace Transfer2019 {
enum Input : std::size_t { Income, Original, Fees, Year };
}

const TCalculator& Rent2019Calculator();
const TCalculator& Dividend2019Calculator();
const TCalculator& Incidental2019Calculator();
const TCalculator& Transfer2019Calculator();
// The page's captions of the holding periods, in the rules' order.
extern const char* const HoldingCaptions[4];
