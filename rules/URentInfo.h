// URentInfo: the result of a property rental calculation.
#pragma once

struct TRentInfo
{
    double Income = 0;
    double TaxableIncome = 0; // Income - DeductFee
    double Tax = 0;           // TaxableIncome * Rate
    double DeductFee = 0;
    double Rate = 0; // fraction: 0.2 is 20%
    double IncomeAfterTax = 0;
    bool IsHousing = false; // an individual's rental of housing
};
