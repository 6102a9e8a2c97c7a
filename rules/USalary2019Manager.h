// USalary2019Manager: a resident's wage tax withheld by the cumulative method, month by month
// through the year.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/USalary2019Info.h"

// Withholding rate table 1 for residents' wages (国家税务总局公告2018年第61号, equal to the
// law's comprehensive income table). A level runs from its lower bound (exclusive) to the next
// level's bound (inclusive) of the cumulative taxable income; level 6 has no upper bound.
constexpr std::array<double, 7> WithholdRates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
constexpr std::array<int32_t, 7> WithholdDeducts = {0, 2520, 16920, 31920, 52920, 85920, 181920};
constexpr std::array<int32_t, 7> WithholdBounds = {0, 36000, 144000, 300000, 420000, 660000, 960000};
// Basic deduction: 5000 for each month to date, or the whole year's 60000 from January for an
// employee with low wages the year before (国家税务总局公告2020年第19号).
constexpr int32_t MonthlyBasicDeduction = 5000;
constexpr int32_t FullYearBasicDeduction = 60000;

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
