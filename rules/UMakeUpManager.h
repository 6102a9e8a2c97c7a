// UMakeUpManager: tax on severance compensation above three times the local average annual wage.
#pragma once

#include <cstdint>

#include "rules/UMakeUpInfo.h"

// Compensation up to this many times the average annual wage is free of tax.
constexpr int32_t MakeUpExemptFactor = 3;
// Longer service counts as this many years.
constexpr int32_t MakeUpMostYears = 12;

class TMakeUpManager
{
public:
    // years is 1 to 12: the caller caps longer service at 12.
    TMakeUpInfo Calc(int32_t years, double income, double averageWage, double golds) const;
};
