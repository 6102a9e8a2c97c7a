// UCompanyManager: tax on income from the contracted or leased operation of an enterprise.
#pragma once

#include <array>
#include <cstdint>

#include "rules/UCompanyInfo.h"

// 2011 implementing regulations, article 18 (in force from 2011-09-01): the necessary expense
// deducted for each month of operation.
constexpr int32_t CompanyMonthExpense = 3500;
// 2011 law, table 3 (as amended 2011-06-30, in force from 2011-09-01): annual taxable income of
// a contracted or leased operation. CompanyBounds[k] is the upper bound (inclusive) of level k;
// level 4 lies above the last bound and has no upper end.
constexpr std::array<int32_t, 4> CompanyBounds = {15000, 30000, 60000, 100000};
constexpr std::array<double, 5> CompanyRates = {0.05, 0.10, 0.20, 0.30, 0.35};
constexpr std::array<int32_t, 5> CompanyDeducts = {0, 750, 3750, 9750, 14750};

class TCompanyManager
{
public:
    // months is 1 to 12. An income up to months x the monthly expense is not taxed: every
    // amount but Income, IncomeAfterTax (= Income) and Months stays 0.
    TCompanyInfo Calc(int32_t months, double income) const;
};
