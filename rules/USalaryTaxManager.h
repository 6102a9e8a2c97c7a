// USalaryTaxManager: monthly wage tax, forward and both reverse calculations.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/UTaxInfo.h"

// The wage bracket table. A level runs from its lower bound (exclusive) to the next level's
// bound (inclusive); level 6 has no upper bound.
constexpr std::array<double, 7> WageRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> WageDeducts = {0, 105, 555, 1005, 2755, 5505, 13505};
constexpr std::array<int32_t, 7> WageTaxableBounds = {0, 1500, 4500, 9000, 35000, 55000, 80000};
// The lower bounds as taxable income after tax: each bound less the tax due on it.
constexpr std::array<int32_t, 7> WageAfterTaxBounds = {0, 1455, 4155, 7755, 27255, 41255, 57505};
// The tax due on the upper bound of levels 0 to 5.
constexpr std::array<int32_t, 6> WageTaxAtBounds = {45, 345, 1245, 7745, 13745, 22495};
constexpr int32_t StartPointChina = 3500;
constexpr int32_t StartPointForeign = 4800;

// The level whose tax range holds the tax: 0 to 45 is level 0, above 22495 level 6.
int GetLevelByTax(double tax);

class TSalaryTaxManager
{
public:
    TTaxInfo Calc(bool isForeign, double income, double golds) const;
    double AntiTax(bool isForeign, double tax, double golds) const;
    // Only for an after-tax amount above the start point: below it no tax falls due.
    double AntiIncomeAfterTax(bool isForeign, double incomeAfterTax, double golds) const;
    // The level whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
