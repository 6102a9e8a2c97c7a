// UYearAwardCalculator: the year-end bonus under the 2011 table, with its blind-zone warning, and an
// annual salary split into twelve monthly payments and one year-end bonus.
#pragma once

#include "calculators/UCalculator.h"

namespace YearAward {
enum Input : std::size_t { Award, Income, Golds, Foreign };
enum Output : std::size_t { Award2, TaxableIncome, StartPoint, Average, Rate, Deduct, Tax, IncomeAfterTax, Warning };
enum Entry : std::size_t { Forward };
} // namespace YearAward

namespace AnnualSalary {
enum Input : std::size_t { Annual, MonthIncome, Golds, OtherAward };
enum Output : std::size_t {
    MonthTax,
    MonthIncomeAfterTax,
    LeftAnnualSalary,
    Award, // the year-end part: what is left of the salary and the other bonus
    AwardTax,
    AwardIncomeAfterTax
};
enum Entry : std::size_t { Forward };
} // namespace AnnualSalary

const TCalculator& YearAwardCalculator();
const TCalculator& AnnualSalaryCalculator();
