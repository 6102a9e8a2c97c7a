// URemuneration2019Manager: withholding on labour remuneration, author's remuneration and
// royalties under the 2019 law, for residents and non-residents, and back from an after-tax amount.
#pragma once

#include <cstdint>
#include <span>

#include "rules/URemuneration2019Info.h"

constexpr int32_t KindLabour = 0;
constexpr int32_t KindAuthor = 1;
constexpr int32_t KindRoyalty = 2;

class TRemuneration2019Manager
{
public:
    // Only for a payment above 0.
    TRemuneration2019Info Calc(int32_t kind, bool isNonResident, double income) const;
    // The payment that leaves this after-tax amount (above 0), not rounded; infinite when the
    // amount is beyond any payment's.
    double AntiIncomeAfterTax(int32_t kind, bool isNonResident, double incomeAfterTax) const;
    // The level whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
