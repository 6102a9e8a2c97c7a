// UYearAward2019Manager: the annual one-off bonus taxed on its own with the monthly conversion
// table (to 2027-12-31), the same bonus included in the year's comprehensive income, and the
// blind zone the bonus may lie in.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rules/UTaxTable.h"
#include "rules/UYearAward2019Info.h"

class TYearAward2019Manager
{
public:
    // The bonus above 0, the others 0 or more, all in cents.
    TYearAward2019Info Calc(double yearAward, double annualIncome, double annualGolds, double annualSpecial,
                            double annualOther) const;
    // The level whose lower bound lies strictly below the value; -1 for a value <= 0.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
    // The comprehensive-table tax of a taxable income, in cents; 0 for 0.
    double AnnualTax(double taxable) const;
    // "(36000,38566.67]" and so on; the empty text for -1.
    std::string BlindZoneText(int row) const;
    // The blind zones of the bonus, lowest first.
    std::span<const TBlindZone> BlindZones() const;
};
