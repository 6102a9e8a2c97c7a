// URemuneration2019Calculator: withholding on one payment of labour remuneration, author's
// remuneration or royalties under the law in force from 2019, forwards and back from the income
// after tax.
#pragma once

#include "calculators/UCalculator.h"

namespace Remuneration2019 {
enum Input : std::size_t { Income, Kind, NonResident, AfterTax, Year };
enum Output : std::size_t { Income2, Fee, AuthorCut, TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward, FromAfterTax };
} // namespace Remuneration2019

const TCalculator& Remuneration2019Calculator();
