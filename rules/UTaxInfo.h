// UTaxInfo: the result of a monthly wage calculation, current or old-law rules.
#pragma once

#include <cstdint>

struct TTaxInfo
{
    double Tax = 0;
    double Income = 0;
    double TaxableIncome = 0; // Income - Golds - start point; may be zero or negative
    double IncomeAfterTax = 0;
    double Rate = 0; // fraction: 0.03 is 3%
    int32_t Deduct = 0;
    double Golds = 0;
    bool IsForeign = false;
    int32_t StartPoint = 0; // filled by the old-law rules only
};
