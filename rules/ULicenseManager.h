// ULicenseManager: tax on one payment of royalties, a flat rate after the fee deduction.
#pragma once

#include "rules/ULaw2011.h"
#include "rules/ULicenseInfo.h"

inline constexpr double LicenseFixedFee = Fee2011.FixedFee;

class TLicenseManager
{
public:
    // Only for an income above the fixed fee: at or below it nothing is taxable.
    TLicenseInfo Calc(double income) const;
};
