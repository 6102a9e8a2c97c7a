// UCalculators: the list of every calculator.
#include "calculators/UCalculators.h"

#include "calculators/UFeeIncomeCalculator.h"
#include "calculators/UMakeUpCalculator.h"
#include "calculators/USalaryCalculator.h"
#include "calculators/UTransferCalculator.h"
#include "calculators/UYearAwardCalculator.h"

const std::vector<const TCalculator*>& Calculators()
{
    static const std::vector<const TCalculator*> calculators{
        &SalaryCalculator(),
        &SalaryOldCalculator(),
        &YearAwardCalculator(),
        &AnnualSalaryCalculator(),
        &SeveranceCalculator(),
        &LabourCalculator(),
        &WritingCalculator(),
        &RoyaltyCalculator(),
        &RentCalculator(),
        &TransferCalculator(),
    };
    return calculators;
}

const TCalculator* FindCalculator(std::string_view name)
{
    for (const TCalculator* calculator : Calculators())
        if (name == calculator->Name) return calculator;
    return nullptr;
}
