// UMakeUpInfo: the result of a severance compensation calculation.
#pragma once

struct TMakeUpInfo
{
    double Tax = 0;
    double Income = 0;         // the compensation
    double IncomeAfterTax = 0; // Income - Tax
};
