// UWritingManager: author's remuneration tax, forwards and back from the tax or the income after tax.
#pragma once

#include <cstdint>

#include "rules/UWritingInfo.h"

// 20 per cent less 30 per cent of the tax (law, art. 3), on the income less the fee (art. 6): 800 up to
// the threshold, the ratio of the income above it.
constexpr double WritingRate = 0.14;
constexpr double WritingFeeRatio = 0.2;
constexpr double WritingFixedFee = 800.0;
constexpr int32_t WritingFeeThreshold = 4000;

// An income of exactly the threshold: its tax (3200 x 0.14) and its income after tax.
constexpr int32_t WritingTaxAtThreshold = 448;
constexpr int32_t WritingAfterTaxAtThreshold = 3552;
// The share of an income above the threshold that is left after tax: 1 - 0.8 x 0.14.
constexpr double WritingAfterTaxShare = 0.888;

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
