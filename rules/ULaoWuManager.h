// ULaoWuManager: labour remuneration tax, forwards and back from the income after tax.
#pragma once

#include <array>
#include <cstdint>

#include "rules/ULaoWuTaxInfo.h"

// Below the threshold the fixed fee comes off the income, from the threshold on the ratio of it.
constexpr int32_t LaoWuFeeThreshold = 4000;
constexpr int32_t LaoWuFixedFee = 800;
constexpr double LaoWuFeeRatio = 0.2;

// Labour remuneration: 20 per cent, raised by half on taxable income above 20000 and doubled above
// 50000 (implementing regulations, art. 11), as rates with quick deductions. A level runs from the
// previous bound (exclusive) to its own bound (inclusive); level 2 has no upper bound.
constexpr std::array<double, 3> LaoWuRates = {0.2, 0.3, 0.4};
constexpr std::array<int32_t, 3> LaoWuDeducts = {0, 2000, 7000};
constexpr std::array<int32_t, 2> LaoWuTaxableBounds = {20000, 50000};

// An income of exactly the threshold: its income after tax and its taxable income.
constexpr int32_t LaoWuAfterTaxAtThreshold = 3360;
constexpr int32_t LaoWuTaxableAtThreshold = 3200;
// The share of the income that the ratio fee leaves.
constexpr double LaoWuIncomeShare = 0.8;

class TLaoWuManager
{
public:
    // Only for an income above the fixed fee, so that the taxable income is positive.
    TLaoWuTaxInfo Calc(double income) const;
    // 0, 1 or 2; a bound belongs to the lower level.
    int GetLevel(double taxableIncome) const;
    // Only for an income after tax above the fixed fee: below it no tax falls due.
    double AntiTaxableIncome(double incomeAfterTax) const;
    double AntiIncome(double taxableIncome) const;
};
