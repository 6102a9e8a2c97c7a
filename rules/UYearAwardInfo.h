// UYearAwardInfo: the result of a year-end bonus calculation.
#pragma once

#include <cstdint>

struct TYearAwardInfo
{
    double Average = 0; // TaxableIncome / 12; 0 when nothing is taxable
    double YearAward = 0;
    double Tax = 0;
    double Income = 0;         // salary of the month the bonus is paid in
    double TaxableIncome = 0;  // the bonus less the month's shortfall; never negative
    double IncomeAfterTax = 0; // YearAward - Tax
    double Rate = 0;           // fraction: 0.03 is 3%
    int32_t Deduct = 0;
    double Golds = 0;
    bool IsForeign = false;
};
