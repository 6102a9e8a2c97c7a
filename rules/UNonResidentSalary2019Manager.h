// UNonResidentSalary2019Manager: a non-resident's monthly wage tax under the 2019 law, final
// withholding with the 5000 deduction and no special additional deductions.
#pragma once

#include <cstdint>
#include <span>

#include "rules/UNonResidentSalary2019Info.h"

class TNonResidentSalary2019Manager
{
public:
    // Only for a wage above 0 and contributions of at least 0.
    TNonResidentSalary2019Info Calc(double income, double golds, bool goldsDeductible) const;
    // The level whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
