// UTransferInfo: the result of a property transfer calculation.
#pragma once

struct TTransferInfo
{
    double Income = 0;        // proceeds less the property's original value and expenses
    double TaxableIncome = 0; // the income itself: nothing more comes off
    double Tax = 0;           // TaxableIncome * Rate
    double IncomeAfterTax = 0;
    double Rate = 0; // fraction: 0.2 is 20%
};
