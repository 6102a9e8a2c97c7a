// ULateFeeInfo: the result of a late-fee calculation.
#pragma once

#include <cstdint>

struct TLateFeeInfo
{
    double Tax = 0;     // tax due, as passed in
    double Total = 0;   // Tax + LateFee
    double Rate = 0;    // fraction per day: 0.0005 is 0.05%
    double LateFee = 0; // not rounded
    int32_t Days = 0;   // days overdue, as passed in
};
