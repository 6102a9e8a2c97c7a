// USalary2019Manager: a resident's wage tax withheld by the cumulative method, month by month
// through the year.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/ULaw2018.h"
#include "rules/USalary2019Info.h"

// The withholding table's bounds as lower bounds, 0 first, for FindLevel.
inline constexpr std::array<int32_t, 7> WithholdBounds = LowerBounds(ComprehensiveAnnual);

class TSalary2019Manager
{
public:
    // Every month of the year, with the same monthly figures from January on. The caller
    // guarantees an income above 0, other amounts of 0 or more, all in cents, and a onceMonth of
    // 1 to 12 (of no effect when specialOnce is 0).
    TSalary2019YearInfo CalcYear(double income, double golds, double specialMonthly, double specialOnce, int onceMonth,
                                 double other, bool fullYearBasic) const;
    // The record of one month (1 to 12) of CalcYear.
    TSalary2019Info Calc(int month, double income, double golds, double specialMonthly, double specialOnce,
                         int onceMonth, double other, bool fullYearBasic) const;
    // The level whose lower bound lies strictly below the value; the last for a value above every
    // bound.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
