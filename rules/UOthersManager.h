// UOthersManager: the flat 20 per cent on the whole amount, shared by the interest, incidental
// and other taxable income pages.
#pragma once

#include "rules/ULaw2011.h"
#include "rules/UOthersInfo.h"

class TOthersManager
{
public:
    // Neither checks nor rounds: the pages read the income to cents and show the results rounded.
    TOthersInfo Calc(double income) const;
};
