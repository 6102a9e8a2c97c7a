// USalary2019Calculator: a resident's wage tax withheld by the cumulative method in a chosen month,
// with the special additional deductions by category, the year's totals and the twelve months.
#pragma once

#include "calculators/UCalculator.h"
#include "core/UTranslation.h"

namespace Salary2019 {
enum Input : std::size_t {
    Month,
    Income,
    Golds,
    ChildEdu,
    ChildEduHalf,
    InfantCare,
    InfantCareHalf,
    DegreeEdu,
    CertEdu,
    CertMonth,
    Housing,
    Elderly,
    ElderlyShare,
    Other,
    FullYearBasic,
    Year
};
enum Output : std::size_t {
    SpecialMonthly,
    CumIncome,
    CumBasic,
    CumGolds,
    CumSpecial,
    CumOther,
    CumTaxableIncome,
    Rate,
    Deduct,
    CumTax,
    PaidBefore,
    Tax,
    IncomeAfterTax,
    YearTax,
    YearIncomeAfterTax
};
// TCalcResult::Table: twelve rows, January first, of these cells.
inline constexpr const char* TableColumns[] = {
    QS_TR_NOOP("USalary2019Calculator", "月份"),           QS_TR_NOOP("USalary2019Calculator", "累计收入"),
    QS_TR_NOOP("USalary2019Calculator", "累计扣除合计"),   QS_TR_NOOP("USalary2019Calculator", "累计应纳税所得额"),
    QS_TR_NOOP("USalary2019Calculator", "预扣率"),         QS_TR_NOOP("USalary2019Calculator", "速算扣除数"),
    QS_TR_NOOP("USalary2019Calculator", "累计应预扣税额"), QS_TR_NOOP("USalary2019Calculator", "本月预扣税额"),
    QS_TR_NOOP("USalary2019Calculator", "税后工资")};
} // namespace Salary2019

const TCalculator& Salary2019Calculator();
