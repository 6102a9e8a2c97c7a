// UBusiness2019Info: the year's tax on business income under the law in force from 2019.
#pragma once

#include <cstdint>

struct TBusiness2019Info
{
    int32_t Year = 0;                  // the tax year
    double Income = 0;                 // the year's income net of costs, expenses and losses
    bool IsIndividualBusiness = false; // 个体工商户: the halving applies
    bool DeductBasic = false;          // the 60000 and the deductions are taken here
    double Basic = 0;                  // 60000 when DeductBasic
    double Deductions = 0;             // special, special additional and other; 0 unless DeductBasic
    double TaxableIncome = 0;          // never negative
    double Rate = 0;                   // fraction: 0.05 is 5%; 0 when nothing is taxable
    int32_t Deduct = 0;
    double TaxBefore = 0;   // the table's tax, before reliefs
    double Relief = 0;      // other reliefs, at most TaxBefore
    double HalfTaxable = 0; // the part of the taxable income up to the year's limit (0 with no halving)
    double HalfBaseTax = 0; // the table's tax on HalfTaxable (0 with no halving)
    double HalfRelief = 0;  // the halving's reduction (0 with no halving)
    double Tax = 0;         // never negative
    double IncomeAfterTax = 0;
};
