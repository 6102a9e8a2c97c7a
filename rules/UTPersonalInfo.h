// UTPersonalInfo: the result of an individual business income calculation.
#pragma once

struct TPersonalInfo
{
    double Income = 0;        // income net of costs, expenses and losses
    double TaxableIncome = 0; // equal to Income: nothing further comes off
    double Tax = 0;
    double Rate = 0;           // fraction: 0.05 is 5%
    double Deduct = 0;         // quick deduction of the level
    double IncomeAfterTax = 0; // Income - Tax
};
