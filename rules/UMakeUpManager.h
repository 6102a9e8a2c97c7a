// UMakeUpManager: tax on severance compensation above three times the local average annual wage.
#pragma once

#include <cstdint>

#include "rules/UMakeUpInfo.h"

// Compensation up to this many times the average annual wage is free of tax.
constexpr int32_t MakeUpExemptFactor = 3;
// The resident start point, added to the monthly amount so that the wage rules, which take it
// off again, tax the monthly amount itself.
constexpr int32_t MakeUpStartPoint = 3500;

class TMakeUpManager
{
public:
    // years is 1 to 12: the caller caps longer service at 12.
    TMakeUpInfo Calc(int32_t years, double income, double averageWage, double golds) const;
};
