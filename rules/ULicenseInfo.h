// ULicenseInfo: the result of a royalty calculation.
#pragma once

struct TLicenseInfo
{
    double Income = 0;
    double Tax = 0;           // TaxableIncome * Rate
    double TaxableIncome = 0; // Income - DeductFee
    double IncomeAfterTax = 0;
    double Rate = 0; // fraction: 0.2 is 20%
    double DeductFee = 0;
};
