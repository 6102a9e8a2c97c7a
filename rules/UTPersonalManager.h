// UTPersonalManager: tax on the production and business income of an individual business.
#pragma once

#include <array>
#include <cstdint>

#include "rules/UTPersonalInfo.h"

// 2011 law, table 3 (as amended 2011-06-30, in force from 2011-09-01): annual taxable income of
// an individual business. PersonalBounds[k] is the upper bound (inclusive) of level k; level 4
// lies above the last bound and has no upper end.
constexpr std::array<int32_t, 4> PersonalBounds = {15000, 30000, 60000, 100000};
constexpr std::array<double, 5> PersonalRates = {0.05, 0.10, 0.20, 0.30, 0.35};
constexpr std::array<double, 5> PersonalDeducts = {0, 750, 3750, 9750, 14750};

class TPersonalManager
{
public:
    TPersonalInfo Calc(double income) const;
    // The level 0 to 4 of a taxable income; a bound belongs to the lower level.
    int GetLevel(double taxableIncome) const;
};
