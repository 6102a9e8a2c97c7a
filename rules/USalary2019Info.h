// USalary2019Info: one month of cumulative wage withholding, and the twelve months of a year.
#pragma once

#include <array>
#include <cstdint>

struct TSalary2019Info
{
    int32_t Month = 0; // 1 to 12
    double Income = 0;
    double Golds = 0;          // special deductions: the employee's insurance and housing fund
    double SpecialMonthly = 0; // special additional deductions of each month
    double SpecialOnce = 0;    // the one-off special additional deduction, 3600 or 0
    int32_t OnceMonth = 0;     // the month from which SpecialOnce counts
    double Other = 0;
    bool FullYearBasic = false; // the whole year's 60000 from January
    double CumIncome = 0;
    double CumBasic = 0;
    double CumGolds = 0;
    double CumSpecial = 0;
    double CumOther = 0;
    double CumDeductions = 0; // CumBasic + CumGolds + CumSpecial + CumOther
    double CumTaxable = 0;    // never negative
    double Rate = 0;          // 0 when CumTaxable is 0
    int32_t Deduct = 0;       // 0 when CumTaxable is 0
    double CumTax = 0;
    double PaidBefore = 0; // the withholdings of the earlier months
    double Tax = 0;        // this month's withholding, never negative
    double IncomeAfterTax = 0;
};

struct TSalary2019YearInfo
{
    std::array<TSalary2019Info, 12> Months{}; // January first
    double YearTax = 0;
    double YearIncomeAfterTax = 0;
};
