// UWritingManager: author's remuneration tax, forwards and back from the tax or the income after tax.
#pragma once

#include <cstdint>

#include "rules/ULaw2011.h"
#include "rules/UWritingInfo.h"

inline constexpr double WritingFixedFee = Fee2011.FixedFee;

// An income of exactly the fee threshold: its tax and its income after tax.
inline constexpr int32_t WritingTaxAtThreshold =
    static_cast<int32_t>((Fee2011.Threshold - Fee2011.FixedFee) * BasisPoints(AuthorRate2011) / 10000);
static_assert(WritingTaxAtThreshold == 448);
inline constexpr int32_t WritingAfterTaxAtThreshold = Fee2011.Threshold - WritingTaxAtThreshold;
static_assert(WritingAfterTaxAtThreshold == 3552);
// The share of an income above the threshold that is left after tax.
inline constexpr double WritingAfterTaxShare = 1 - (1 - Fee2011.Ratio) * AuthorRate2011;
static_assert(WritingAfterTaxShare == 0.888);

class TWritingManager
{
public:
    // Only for an income above the fixed fee, so that the taxable income is positive.
    TWritingInfo Calc(double income) const;
    // Only for a tax above 0.
    double AntiTax(double tax) const;
    // Only for an income after tax above the fixed fee: below it no tax falls due.
    double AntiIncomeAfterTax(double incomeAfterTax) const;
};
