// UTransferManager: tax on income from the transfer of property, a flat rate on the whole income.
#pragma once

#include "rules/ULaw2011.h"
#include "rules/UTransferInfo.h"

class TTransferManager
{
public:
    // income is above 0; all of it is taxable.
    TTransferInfo Calc(double income) const;
};
