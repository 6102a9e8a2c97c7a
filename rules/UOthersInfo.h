// UOthersInfo: the result of a flat-rate calculation (interest, incidental and other income).
#pragma once

struct TOthersInfo
{
    double Tax = 0; // TaxableIncome x Rate, not rounded
    double Income = 0;
    double TaxableIncome = 0;  // equal to Income: nothing comes off
    double IncomeAfterTax = 0; // Income - Tax
    double Rate = 0;           // FlatRate2011
};
