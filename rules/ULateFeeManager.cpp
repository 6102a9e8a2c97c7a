// ULateFeeManager: the late fee on tax paid after its deadline, a fixed share of the tax per day.
#include "rules/ULateFeeManager.h"

TLateFeeInfo TLateFeeManager::Calc(int32_t days, double tax) const
{
    TLateFeeInfo info;
    info.Tax = tax;
    info.Rate = LateFeeRate;
    info.Days = days;
    // Days x tax x rate, in that order, at extended precision, then stored: 25 days on 3.60 is
    // then a hair above 0.045 and shows 0.05, where a double product falls a hair below it.
    info.LateFee = static_cast<double>(static_cast<long double>(days) * tax * LateFeeRate);
    info.Total = info.Tax + info.LateFee;
    return info;
}
