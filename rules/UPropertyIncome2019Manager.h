// UPropertyIncome2019Manager: rent, dividends, incidental income and the transfer of property
// under the law in force from 2019.
#pragma once

#include "rules/UPropertyIncome2019Info.h"

class TPropertyIncome2019Manager
{
public:
    // A month's rent; only for an income above 0 and taxes and repairs of at least 0.
    TPropertyIncome2019Info Rent(double income, double taxes, double repair, bool isHousing) const;
    // Only for a dividend above 0.
    TPropertyIncome2019Info Dividend(double income, THolding holding) const;
    // Only for an income above 0.
    TPropertyIncome2019Info Incidental(double income, bool isLottery) const;
    // Only for proceeds above 0 and an original value and fees of at least 0.
    TPropertyIncome2019Info Transfer(double income, double original, double fees) const;
};
