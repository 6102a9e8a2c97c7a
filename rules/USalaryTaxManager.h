// USalaryTaxManager: monthly wage tax, forward and both reverse calculations.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/ULaw2011.h"
#include "rules/UTaxInfo.h"

inline constexpr int32_t StartPointChina = WageDeduction2011;
inline constexpr int32_t StartPointForeign = ForeignWageDeduction2011;

// The wage table's bounds as lower bounds, 0 first, for FindLevel.
inline constexpr std::array<int32_t, 7> WageTaxableBounds = LowerBounds(Wage2011);
// The tax due on the upper bound of levels 0 to 5.
inline constexpr std::array<int32_t, 6> WageTaxAtBounds = TaxAtBounds(Wage2011);
static_assert(WageTaxAtBounds == std::array<int32_t, 6>{45, 345, 1245, 7745, 13745, 22495});
// The upper bounds of levels 0 to 5 as taxable income after tax: each bound less its tax.
inline constexpr std::array<int32_t, 6> WageAfterTaxBounds = AfterTaxBounds(Wage2011);
static_assert(WageAfterTaxBounds == std::array<int32_t, 6>{1455, 4155, 7755, 27255, 41255, 57505});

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
