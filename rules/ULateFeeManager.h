// ULateFeeManager: the late fee on tax paid after its deadline, a fixed share of the tax per day.
#pragma once

#include <chrono>
#include <cstdint>

#include "rules/ULateFeeInfo.h"

// In force from 2001-05-01 (tax collection law, article 32): 0.05% of the overdue tax a day.
constexpr double LateFeeRate = 0.0005;

// The dates the page's pickers take, the first day of the Gregorian calendar in Britain to the
// last four-digit year; the batch refuses a date outside them as the page cannot be given one.
constexpr std::chrono::year_month_day LateFeeFirstDate{std::chrono::year(1752), std::chrono::September,
                                                       std::chrono::day(14)};
constexpr std::chrono::year_month_day LateFeeLastDate{std::chrono::year(9999), std::chrono::December,
                                                      std::chrono::day(31)};

class TLateFeeManager
{
public:
    // days is 0 or more: the caller refuses a negative count.
    TLateFeeInfo Calc(int32_t days, double tax) const;
};
