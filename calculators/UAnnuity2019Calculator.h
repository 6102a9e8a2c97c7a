// UAnnuity2019Calculator: an enterprise or occupational annuity drawn after retirement under the
// law in force from 2019, taxed alone by how it is drawn.
#pragma once

#include "calculators/UCalculator.h"

namespace Annuity2019 {
enum Input : std::size_t { Income, Mode, Deductible, Year };
enum Output : std::size_t { TaxableIncome, Rate, Deduct, Tax, IncomeAfterTax };
enum Entry : std::size_t { Forward };
} // namespace Annuity2019

const TCalculator& Annuity2019Calculator();
// The page's captions of the ways to draw, in the rules' order.
extern const char* const AnnuityModeCaptions[5];
