// UWithholding2019Info: the records of cumulative withholding on a resident's wages (累计预扣法,
// 国家税务总局公告2018年第61号 第六条): what an employer has added up so far in the year, one
// month's own figures, what that month withholds, and a whole year of months.
#pragma once

#include <array>
#include <cstdint>

// How the basic deduction (减除费用) adds up through the year.
enum class TBasicDeductionMode : int32_t {
    // 按月累计: 5000 for each month from the month of joining this employer to the month withheld.
    Monthly = 0,
    // 本年首次取得工资薪金: 5000 for each month from January, for a resident whose first wage
    // income of the year this is (国家税务总局公告2020年第13号).
    FirstJob = 1,
    // 上年同一单位且全年工资不超过6万元: the whole year's 60000 from the first month
    // (国家税务总局公告2020年第19号).
    FullYear = 2,
};

// The year to date at one employer (累计…), every amount in cents. All zero before the first
// month withheld; after a month, what that month's step returned as its State.
struct TWithholdingState
{
    double Income = 0;     // 累计收入
    double Exempt = 0;     // 累计免税收入
    double Basic = 0;      // 累计减除费用
    double Golds = 0;      // 累计专项扣除: the employee's insurance and housing fund
    double Additional = 0; // 累计专项附加扣除
    double Other = 0;      // 累计依法确定的其他扣除
    double Relief = 0;     // 累计减免税额
    double Withheld = 0;   // 累计已预扣预缴税额
};

// One month's own amounts (本期…), each in cents and not below 0; Exempt is part of Income.
struct TWithholdingAmounts
{
    double Income = 0;
    double Exempt = 0;
    double Golds = 0;
    double Additional = 0; // special additional deductions claimed this month, a one-off included
    double Other = 0;      // private pension, commercial health insurance, …
    double Relief = 0;     // tax reduction of the month
};

// What one month withholds, and the year to date after it.
struct TWithholdingStepInfo
{
    int32_t Month = 0;         // 1 to 12; 0 in a year's months before the month of joining
    TWithholdingState State;   // to date with this month: the next month's starting state
    double Deductions = 0;     // State.Basic + Golds + Additional + Other (累计扣除合计, exempt income apart)
    double Taxable = 0;        // 累计预扣预缴应纳税所得额, never negative
    double Rate = 0;           // 预扣率, 0 when Taxable is 0
    int32_t Deduct = 0;        // 速算扣除数, 0 when Taxable is 0
    double TaxDue = 0;         // 累计应纳税额: Taxable × Rate − Deduct, before relief
    double WithheldBefore = 0; // 累计已预扣预缴税额 of the months before
    double Tax = 0; // 本期应预扣预缴税额: TaxDue − State.Relief − WithheldBefore, never negative
};

// A year at one employer. Months before JoinMonth have no wage from it: their records stay as
// made (Month 0, every figure 0).
struct TWithholdingYearInfo
{
    int32_t JoinMonth = 1;
    TBasicDeductionMode Mode = TBasicDeductionMode::Monthly;
    std::array<TWithholdingStepInfo, 12> Months{}; // January first
    double Withheld = 0;                           // the year's withholding: December's State.Withheld
};
