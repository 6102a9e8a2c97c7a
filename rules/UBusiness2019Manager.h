// UBusiness2019Manager: the year's tax on business income under the law in force from 2019, with
// the halving for individual businesses.
#pragma once

#include <cstdint>
#include <span>

#include "rules/UBusiness2019Info.h"

class TBusiness2019Manager
{
public:
    // By the rules of the tax year (FirstTaxYear to LastTaxYear): an individual business is halved
    // in the years of HalvingLimit. income is above 0; deductions and relief are 0 or more; all in
    // cents. deductions count only with deductBasic.
    TBusiness2019Info Calc(int year, double income, bool isIndividualBusiness, bool deductBasic, double deductions,
                           double relief) const;
    // The table's tax in cents; 0 for nothing taxable.
    double TableTax(double taxable) const;
    // The level whose lower bound lies strictly below the value: the first bound at or above the
    // value gives its index minus 1; a value above every bound gives the last index.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
