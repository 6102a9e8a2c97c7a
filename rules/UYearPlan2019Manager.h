// UYearPlan2019Manager: a year of wages planned month by month under the law in force from 2019:
// each month's withholding by the one cumulative withholding, the year-end bonus taxed separately
// or merged, the annual reconciliation that follows, and the best split of wages and bonus.
#pragma once

#include <vector>

#include "rules/UYearPlan2019Info.h"

class TYearPlan2019Manager
{
public:
    // The caller guarantees the input's amounts in cents and not below 0, exempt income not above
    // its month's income, JoinMonth 1 to 12 and, with a bonus, BonusMonth from JoinMonth to 12.
    TYearPlan2019Info Calc(const TYearPlan2019Input& input) const;

    // The year with the bonus taxed separately or merged into its month's wage.
    TYearPlan2019Way CalcWay(const TYearPlan2019Input& input, bool merged) const;

    // The tax of the year (reconciliation and separate bonus tax) when `bonus` of the plan's cash
    // (its wages less exempt income, plus its bonus) is paid as a separately taxed bonus and the
    // rest as wages; 0 ≤ bonus ≤ the cash.
    double SplitYearTax(const TYearPlan2019Input& input, double bonus) const;

    // The bonuses at which the tax of a split can be least: 0, the whole cash, the entered bonus,
    // each bound of the monthly conversion table × 12 up to the cash, and each bonus that leaves the
    // annual comprehensive taxable income on a bound of the annual table (0 included). Both taxes
    // are piecewise linear in the bonus, the separate one jumping up just above its bounds, so the
    // least tax over every bonus lies at one of them.
    std::vector<double> BestBonusCandidates(const TYearPlan2019Input& input) const;
};
