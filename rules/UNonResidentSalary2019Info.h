// UNonResidentSalary2019Info: a non-resident's month of wages under the 2019 law.
#pragma once

#include <cstdint>

struct TNonResidentSalary2019Info
{
    double Income = 0; // the month's wage
    double Golds = 0;  // contributions as passed in
    bool GoldsDeductible = false;
    double GoldsDeducted = 0; // Golds when deductible, else 0
    double Basic = 0;         // the monthly deduction, 5000
    double TaxableIncome = 0; // never negative
    double Rate = 0;          // fraction; 0 when nothing is taxable
    int32_t Deduct = 0;
    double Tax = 0;
    double IncomeAfterTax = 0; // Income - Golds - Tax
};
