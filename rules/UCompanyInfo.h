// UCompanyInfo: the result of a contracted or leased operation calculation.
#pragma once

#include <cstdint>

struct TCompanyInfo
{
    double Income = 0; // total income of the tax year
    double Tax = 0;
    double TaxableIncome = 0;  // Income - Months x the monthly expense; 0 when that is not above 0
    double Rate = 0;           // fraction: 0.05 is 5%
    double IncomeAfterTax = 0; // Income - Tax
    int32_t Months = 0;        // months of operation, 1 to 12
    int32_t Deduct = 0;        // quick deduction of the level, whole yuan
};
