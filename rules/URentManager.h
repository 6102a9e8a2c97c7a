// URentManager: tax on one payment of property rental, a flat rate after the fee deduction; an
// individual's rental of housing is taxed at the reduced rate.
#pragma once

#include "rules/ULaw2011.h"
#include "rules/URentInfo.h"

inline constexpr double RentFixedFee = Fee2011.FixedFee;

class TRentManager
{
public:
    // Only for an income above the fixed fee: at or below it nothing is taxable.
    TRentInfo Calc(bool isHousing, double income) const;
};
