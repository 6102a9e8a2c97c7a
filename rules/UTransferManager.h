// UTransferManager: tax on income from the transfer of property, a flat rate on the whole income.
#pragma once

#include "rules/UTransferInfo.h"

// 2011 law, property transfer.
constexpr double TransferRate = 0.2;

class TTransferManager
{
public:
    // income is above 0; all of it is taxable.
    TTransferInfo Calc(double income) const;
};
