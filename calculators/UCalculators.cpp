// UCalculators: the list of every calculator.
#include "calculators/UCalculators.h"

#include "calculators/USalary2019Calculator.h"
#include "calculators/USalaryCalculator.h"
#include "calculators/USettlement2019Calculator.h"
#include "calculators/UYearAward2019Calculator.h"

const std::vector<const TCalculator*>& Calculators()
{
    static const std::vector<const TCalculator*> calculators{
        &Salary2019Calculator(),
        &YearAward2019Calculator(),
        &Settlement2019Calculator(),
        &SalaryCalculator(),
        &SalaryOldCalculator(),
    };
    return calculators;
}

const TCalculator* FindCalculator(std::string_view name)
{
    for (const TCalculator* calculator : Calculators())
        if (name == calculator->Name) return calculator;
    return nullptr;
}
