// UYearPlan2019Calculator: a year of wages planned month by month: each month's withholding from
// the month of joining, the year-end bonus, the annual reconciliation and the best bonus.
#pragma once

#include <iterator>

#include "calculators/UCalculator.h"
#include "core/UTranslation.h"

namespace YearPlan2019 {

// The twelve months' five amounts each, January first, follow DeductMode: Cell(month, column).
inline constexpr std::size_t Months = 12;
inline constexpr std::size_t CellColumns = 5;
enum CellColumn : std::size_t { CellIncome, CellExempt, CellGolds, CellAdditional, CellOther };

enum Input : std::size_t {
    JoinMonth,
    DeductMode,
    FirstCell,
    Bonus = FirstCell + Months * CellColumns,
    BonusMonth,
    BonusMode,
    Labour,
    Author,
    Royalty,
    OtherWithheld,
    Year
};
constexpr std::size_t Cell(int month, std::size_t column)
{
    return FirstCell + static_cast<std::size_t>(month - 1) * CellColumns + column;
}

enum Output : std::size_t {
    Wages,
    WageTax,
    BonusWay,
    BonusTax,
    AfterTax,
    TaxableIncome,
    YearTax,
    Paid,
    Refund,
    Pay,
    Filing,
    TotalTax,
    Cash,
    BestBonus,
    BestTax,
    Saving,
    BestAdvice
};

// The plan's grid: the month, then the five amounts of the month.
inline constexpr const char* PlanColumns[] = {
    QS_TR_NOOP("UYearPlan2019Calculator", "月份"),         QS_TR_NOOP("UYearPlan2019Calculator", "工资薪金收入"),
    QS_TR_NOOP("UYearPlan2019Calculator", "免税收入"),     QS_TR_NOOP("UYearPlan2019Calculator", "专项扣除(三险一金)"),
    QS_TR_NOOP("UYearPlan2019Calculator", "专项附加扣除"), QS_TR_NOOP("UYearPlan2019Calculator", "其他扣除")};
// TCalcResult::Table: twelve rows, January first, of these cells; a month before joining has
// its name only.
inline constexpr const char* TableColumns[] = {QS_TR_NOOP("UYearPlan2019Calculator", "月份"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计收入"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计减除费用"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计专项扣除"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计专项附加扣除"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计其他扣除"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计应纳税所得额"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "预扣率"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "速算扣除数"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "累计应纳税额"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "已预扣预缴税额"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "本月应预扣预缴税额"),
                                               QS_TR_NOOP("UYearPlan2019Calculator", "本月税后收入")};

// The same columns under the keys --json gives them.
inline constexpr const char* TableKeys[] = {
    "month",  "cum_income", "cum_basic",       "cum_golds", "cum_additional", "cum_other", "cum_taxable_income", "rate",
    "deduct", "cum_tax",    "withheld_before", "tax",       "after_tax"};
static_assert(std::size(TableKeys) == std::size(TableColumns));

// The list items of the choices: the deduction modes, and the bonus's ways in the order of
// TBonusMode (the page's list).
inline constexpr const char* DeductModeItems[] = {
    QS_TR_NOOP("UYearPlan2019Calculator", "按月累计"), QS_TR_NOOP("UYearPlan2019Calculator", "本年首次取得工资薪金"),
    QS_TR_NOOP("UYearPlan2019Calculator", "上年同一单位且全年工资不超过6万元")};
inline constexpr const char* BonusModeItems[] = {QS_TR_NOOP("UYearPlan2019Calculator", "单独计税"),
                                                 QS_TR_NOOP("UYearPlan2019Calculator", "并入综合所得"),
                                                 QS_TR_NOOP("UYearPlan2019Calculator", "自动选优")};
// The page starts on December and on the better of the two ways, and an empty field of a file or
// command line means the same: the calculator lists these items first.
inline constexpr int DefaultBonusMonth = 12;
inline constexpr int DefaultBonusMode = 2;

} // namespace YearPlan2019

const TCalculator& YearPlan2019Calculator();
