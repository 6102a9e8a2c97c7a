// UOthersManager: the flat 20 per cent on the whole amount, shared by the interest, incidental
// and other taxable income pages.
#pragma once

#include "rules/UOthersInfo.h"

// 2011 law, article 3 (5): interest, dividends, incidental and other income, 20% of the whole amount.
constexpr double FlatRate = 0.2;

class TOthersManager
{
public:
    // Neither checks nor rounds: the pages read the income to cents and show the results rounded.
    TOthersInfo Calc(double income) const;
};
