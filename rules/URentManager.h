// URentManager: tax on one payment of property rental, a flat rate after the fee deduction.
#pragma once

#include "rules/URentInfo.h"

// 2011 law, property rental: 800 comes off an income up to 4000, a fifth of the income above it;
// an individual's rental of housing is taxed at the reduced rate.
constexpr double RentRate = 0.2;
constexpr double RentHousingRate = 0.1;
constexpr double RentFeeRatio = 0.2;
constexpr double RentFixedFee = 800.0;
constexpr double RentFeeThreshold = 4000.0; // an income of exactly this takes the fixed fee

class TRentManager
{
public:
    // Only for an income above the fixed fee: at or below it nothing is taxable.
    TRentInfo Calc(bool isHousing, double income) const;
};
