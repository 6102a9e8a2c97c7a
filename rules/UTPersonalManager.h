// UTPersonalManager: tax on the production and business income of an individual business.
#pragma once

#include "rules/ULaw2011.h"
#include "rules/UTPersonalInfo.h"

class TPersonalManager
{
public:
    TPersonalInfo Calc(double income) const;
    // The level 0 to 4 of a taxable income; a bound belongs to the lower level.
    int GetLevel(double taxableIncome) const;
};
