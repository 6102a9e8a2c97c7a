// UMakeUpManager: tax on severance compensation above three times the local average annual wage.
#pragma once

#include <cstdint>

#include "rules/ULaw2011.h"
#include "rules/UMakeUpInfo.h"

inline constexpr int32_t MakeUpMostYears = SeveranceMostYears;

class TMakeUpManager
{
public:
    // years is 1 to 12: the caller caps longer service at 12.
    TMakeUpInfo Calc(int32_t years, double income, double averageWage, double golds) const;
};
