// UWithholding2019Manager: the one cumulative withholding of a resident's wages under the law in
// force from 2019, a month at a time. The monthly wage page, the year planner and a payroll batch
// all step through it, so their figures cannot drift apart.
//
// A month: the state to date of the months before (all zero for the first month at this
// employer), the month's number, the month of joining, the basic deduction mode and the month's
// own amounts give that month's cumulative figures, its withholding and the new state:
//
//     TWithholdingState state;                       // nothing withheld yet
//     for (int month = joinMonth; month <= 12; ++month) {
//         const TWithholdingStepInfo step =
//             TWithholding2019Manager().Step(state, month, joinMonth, mode, amounts[month - 1]);
//         …                                          // step.Taxable, step.Tax, …
//         state = step.State;
//     }
//
// which is what CalcYear does. The formulas (国家税务总局公告2018年第61号 第六条):
//     累计预扣预缴应纳税所得额 = 累计收入 − 累计免税收入 − 累计减除费用 − 累计专项扣除
//                               − 累计专项附加扣除 − 累计依法确定的其他扣除
//     本期应预扣预缴税额 = (累计预扣预缴应纳税所得额 × 预扣率 − 速算扣除数) − 累计减免税额
//                          − 累计已预扣预缴税额
// with ComprehensiveAnnual as 预扣率表一, and a negative rest withholding 0 (暂不退税): it is
// absorbed by later months or refunded at the annual reconciliation.
#pragma once

#include <array>

#include "rules/UWithholding2019Info.h"

class TWithholding2019Manager
{
public:
    // 累计减除费用 in `month` for an employee who joined in `joinMonth` (1 ≤ joinMonth ≤ month
    // ≤ 12): 5000 × the months employed (Monthly), 5000 × month (FirstJob), or 60000 (FullYear).
    // Months without wage after joining still count.
    double BasicToDate(TBasicDeductionMode mode, int joinMonth, int month) const;

    // One month. The caller guarantees 1 ≤ joinMonth ≤ month ≤ 12, a `before` that is the state
    // after the month before (or all zero), and amounts in cents, none below 0. Every amount of
    // the result is rounded to cents as it arises; an amount beyond the range of a double stays
    // infinite, so that a caller can refuse it rather than show a rounded-away 0.
    TWithholdingStepInfo Step(const TWithholdingState& before, int month, int joinMonth, TBasicDeductionMode mode,
                              const TWithholdingAmounts& amounts) const;

    // Every month from joinMonth to December, each with its own amounts (January first; the
    // amounts of the months before joining are not read).
    TWithholdingYearInfo CalcYear(int joinMonth, TBasicDeductionMode mode,
                                  const std::array<TWithholdingAmounts, 12>& amounts) const;
};
