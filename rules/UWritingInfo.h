// UWritingInfo: the result of an author's remuneration calculation.
#pragma once

struct TWritingInfo
{
    double Income = 0;
    double DeductFee = 0;     // 800, or Income x 0.2 above 4000
    double TaxableIncome = 0; // Income - DeductFee
    double Rate = 0;          // always 0.14
    double Tax = 0;           // TaxableIncome x Rate
    double IncomeAfterTax = 0;
};
