// USalaryOldManager: monthly wage tax under the earlier nine-bracket rules.
#pragma once

#include <cstdint>

#include "rules/ULaw2011.h"
#include "rules/UTaxInfo.h"

inline constexpr int32_t OldStartPointChina = OldWageDeduction;
inline constexpr int32_t OldStartPointForeign = OldForeignWageDeduction;

class TSalaryOldManager
{
public:
    TTaxInfo Calc(bool isForeign, double income, double golds) const;
};
