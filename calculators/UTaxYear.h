// UTaxYear: the tax year of a current-law calculator: its standard input, one for every such
// calculator, and the year an empty text stands for, by the program's clock.
#pragma once

#include "calculators/UCalculator.h"

// Which year the input opens on: the current one, or the one before for the annual
// reconciliation, which is made from March to June of the next year.
enum class TDefaultYear { ThisYear, YearBefore };

// Key "year", caption 纳税年度, items FirstTaxYear to LastTaxYear; empty is the default year, any
// other text outside the list is refused with MsgTaxYearRange. A calculator lists it and reads it
// first with TCalcReader::TaxYear, then hands the year to its rules.
TCalcInput TaxYearInput(TDefaultYear opensOn = TDefaultYear::ThisYear);

// The item of the default year by the clock, clamped into the list: a clock before the first year
// opens on the first, after the last on the last.
std::size_t ThisTaxYearItem();
std::size_t YearBeforeTaxYearItem();

// Whether an input is a TaxYearInput.
bool IsTaxYearInput(const TCalcInput& input);
