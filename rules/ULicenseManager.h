// ULicenseManager: tax on one payment of royalties, a flat rate after the fee deduction.
#pragma once

#include "rules/ULicenseInfo.h"

// 2011 law, royalties: 800 comes off an income up to 4000, a fifth of the income above it.
constexpr double LicenseRate = 0.2;
constexpr double LicenseFeeRatio = 0.2;
constexpr double LicenseFixedFee = 800.0;
constexpr double LicenseFeeThreshold = 4000.0; // an income of exactly this takes the fixed fee

class TLicenseManager
{
public:
    // Only for an income above the fixed fee: at or below it nothing is taxable.
    TLicenseInfo Calc(double income) const;
};
