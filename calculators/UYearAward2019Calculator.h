// UYearAward2019Calculator: the year-end bonus under the current law: separate taxation, the
// comparison with inclusion in comprehensive income, the conclusion and the blind-zone advice.
#pragma once

#include "calculators/UCalculator.h"

namespace YearAward2019 {
enum Input : std::size_t { YearAward, AnnualIncome, AnnualGolds, AnnualSpecial, AnnualOther, Year };
enum Output : std::size_t {
    YearAward2,
    Average,
    Rate,
    Deduct,
    Tax,
    IncomeAfterTax,
    TaxableWithout,
    TaxWithout,
    TaxableWith,
    TaxWith,
    CombinedBonusTax,
    CombinedAfterTax,
    SeparateTotal,
    CombinedTotal,
    Better,    // which way leaves less tax for the year, in words
    BlindZone, // the advice for a bonus in a blind zone; empty for none
};
} // namespace YearAward2019

const TCalculator& YearAward2019Calculator();
