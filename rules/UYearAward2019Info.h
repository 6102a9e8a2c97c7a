// UYearAward2019Info: a year-end bonus under the current law, taxed separately and compared
// with inclusion in the year's comprehensive income.
#pragma once

#include <cstdint>

struct TYearAward2019Info
{
    double YearAward = 0;
    double Average = 0; // YearAward / 12, not rounded: it only picks the level
    double Rate = 0;    // separate taxation, fraction: 0.03 is 3%
    int32_t Deduct = 0; // separate taxation, the monthly quick deduction, taken once
    double Tax = 0;     // separate taxation
    double IncomeAfterTax = 0;
    double AnnualIncome = 0;   // the year's other wages and salaries, without this bonus
    double AnnualGolds = 0;    // special deductions
    double AnnualSpecial = 0;  // special additional deductions
    double AnnualOther = 0;    // other deductions
    double TaxableWithout = 0; // comprehensive taxable income without the bonus; never negative
    double TaxWithout = 0;
    double TaxableWith = 0; // with the bonus included; never negative
    double TaxWith = 0;
    double CombinedBonusTax = 0; // TaxWith - TaxWithout: what the bonus adds when included
    double CombinedAfterTax = 0;
    double SeparateTotal = 0; // TaxWithout + Tax
    double CombinedTotal = 0; // TaxWith
    int32_t BetterWay = 0;    // 0 the same, 1 separate taxation leaves less tax, 2 inclusion does
    double Saving = 0;        // the difference of the two totals, not negative
    int32_t BlindZone = 0;    // row of the blind-zone table holding the bonus, -1 for none
    double SuggestedBonus = 0;
    double SuggestedAfterTax = 0;
    double Gain = 0; // SuggestedAfterTax - IncomeAfterTax: 0.00 at the top of a zone
};
