// ULaoWuTaxInfo: the result of a labour remuneration calculation.
#pragma once

#include <cstdint>

struct TLaoWuTaxInfo
{
    double Tax = 0;
    double Income = 0;
    double DeductFee = 0;     // 800, or Income x 0.2 from 4000 on
    double TaxableIncome = 0; // Income - DeductFee
    double IncomeAfterTax = 0;
    double Rate = 0; // fraction: 0.2 is 20%
    int32_t Deduct = 0;
};
