// ULateFeeManager: the late fee on tax paid after its deadline, a fixed share of the tax per day.
#pragma once

#include <cstdint>

#include "rules/ULateFeeInfo.h"

// In force from 2001-05-01 (tax collection law, article 32): 0.05% of the overdue tax a day.
constexpr double LateFeeRate = 0.0005;

class TLateFeeManager
{
public:
    // days is 0 or more: the caller refuses a negative count.
    TLateFeeInfo Calc(int32_t days, double tax) const;
};
