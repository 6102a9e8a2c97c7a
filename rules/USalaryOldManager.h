// USalaryOldManager: monthly wage tax under the earlier nine-bracket rules.
#pragma once

#include <array>
#include <cstdint>

#include "rules/UTaxInfo.h"

// The old-law bracket table. OldUpperBounds[k] is the upper bound (inclusive) of bracket k on
// the monthly taxable income; bracket 8 lies above the last bound and has no upper end.
constexpr std::array<int32_t, 8> OldUpperBounds = {500, 2000, 5000, 20000, 40000, 60000, 80000, 100000};
constexpr std::array<double, 9> OldRates = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45};
constexpr std::array<int32_t, 9> OldDeducts = {0, 25, 125, 375, 1375, 3375, 6375, 10375, 15375};
constexpr int32_t OldStartPointChina = 2000;
constexpr int32_t OldStartPointForeign = 4800;

class TSalaryOldManager
{
public:
    TTaxInfo Calc(bool isForeign, double income, double golds) const;
};
