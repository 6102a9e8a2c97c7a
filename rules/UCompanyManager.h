// UCompanyManager: tax on income from the contracted or leased operation of an enterprise.
#pragma once

#include <cstdint>

#include "rules/UCompanyInfo.h"
#include "rules/ULaw2011.h"

// The necessary expense deducted for each month of operation.
inline constexpr int32_t CompanyMonthExpense = ContractExpense2011;

class TCompanyManager
{
public:
    // months is 1 to 12. An income up to months x the monthly expense is not taxed: every
    // amount but Income, IncomeAfterTax (= Income) and Months stays 0.
    TCompanyInfo Calc(int32_t months, double income) const;
};
