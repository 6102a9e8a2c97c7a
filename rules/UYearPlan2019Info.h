// UYearPlan2019Info: what the year planner of wages is given and finds: each month's own wage
// figures from the month of joining, a year-end bonus, other comprehensive income; the months'
// withholding, the annual reconciliation it leads to, and the split of wages and bonus that
// leaves the least tax.
#pragma once

#include <array>
#include <cstdint>

#include "rules/ULaw2018.h"
#include "rules/USettlement2019Info.h"
#include "rules/UWithholding2019Info.h"

// How the annual one-off bonus is taxed.
enum class TBonusMode : int32_t {
    Separate = 0, // 单独计税, with the monthly conversion table (to 2027-12-31)
    Merged = 1,   // 并入综合所得: part of its month's wage for withholding
    Auto = 2,     // the one of the two that leaves less tax for the year
};

// Every amount in cents and not below 0.
struct TYearPlan2019Input
{
    int32_t JoinMonth = 1; // months before it have no wage from this employer
    TBasicDeductionMode DeductMode = TBasicDeductionMode::Monthly;
    // January first; Relief is not used. The months before JoinMonth are not read.
    std::array<TWithholdingAmounts, 12> Months{};
    double Bonus = 0;
    int32_t BonusMonth = 12; // JoinMonth to 12 when there is a bonus
    TBonusMode BonusMode = TBonusMode::Auto;
    // Other comprehensive income of the year, gross, and the tax withheld on it.
    double Labour = 0;
    double Author = 0;
    double Royalty = 0;
    double OtherWithheld = 0;
    int32_t Year = LastTaxYear; // the tax year, for the reconciliation's standards
};

// The year as planned with the bonus taxed one way.
struct TYearPlan2019Way
{
    TWithholdingYearInfo Withholding;  // the merged bonus is part of its month's income
    std::array<double, 12> AfterTax{}; // 本月税后收入; 0 before the month of joining
    double BonusTax = 0;               // separately: the bonus's own tax; merged: 0
    TSettlement2019Info Settlement;    // the annual reconciliation
    double YearTax = 0;                // Settlement.Tax + BonusTax: all the tax of the year
    double AfterTaxTotal = 0;          // the twelve AfterTax added
};

struct TYearPlan2019Info
{
    TBonusMode BonusMode = TBonusMode::Separate; // as taxed: Auto resolved to one of the two
    TYearPlan2019Way Plan;                       // the plan with the bonus taxed that way
    double Wages = 0;                            // the months' wages, exempt income included, no bonus
    // Both ways' tax of the year, for a bonus above 0 (else both are the plan's).
    double SeparateYearTax = 0;
    double MergedYearTax = 0;
    // The best split of the same cash between the year's wages and a separately taxed bonus.
    double Cash = 0;        // the months' wages less exempt income, plus the bonus
    double BestBonus = 0;   // never inside a blind zone; the smaller on a tie
    double BestYearTax = 0; // the tax of the year at BestBonus
    double Saving = 0;      // Plan.YearTax − BestYearTax, not below 0
};
