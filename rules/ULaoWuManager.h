// ULaoWuManager: labour remuneration tax, forwards and back from the income after tax.
#pragma once

#include <cstdint>

#include "rules/ULaoWuTaxInfo.h"
#include "rules/ULaw2011.h"

inline constexpr int32_t LaoWuFixedFee = Fee2011.FixedFee;

// An income of exactly the fee threshold: its taxable income and its income after tax.
inline constexpr int32_t LaoWuTaxableAtThreshold = Fee2011.Threshold - Fee2011.FixedFee;
static_assert(LaoWuTaxableAtThreshold == 3200);
inline constexpr int32_t LaoWuAfterTaxAtThreshold =
    Fee2011.Threshold - static_cast<int32_t>(TableTax(Labour2011, double{LaoWuTaxableAtThreshold}));
static_assert(LaoWuAfterTaxAtThreshold == 3360);
// The share of the income that the ratio fee leaves.
inline constexpr double LaoWuIncomeShare = 1 - Fee2011.Ratio;
static_assert(LaoWuIncomeShare == 0.8);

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
