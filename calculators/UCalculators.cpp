// UCalculators: the list of every calculator.
#include "calculators/UCalculators.h"

#include "calculators/UAnnuity2019Calculator.h"
#include "calculators/UBusiness2019Calculator.h"
#include "calculators/UBusinessCalculator.h"
#include "calculators/UCapitalsCalculator.h"
#include "calculators/UContractCalculator.h"
#include "calculators/UContributionsCalculator.h"
#include "calculators/UEarlyRetirement2019Calculator.h"
#include "calculators/UEquity2019Calculator.h"
#include "calculators/UFeeIncomeCalculator.h"
#include "calculators/UFlatRateCalculator.h"
#include "calculators/ULateFeeCalculator.h"
#include "calculators/UMakeUpCalculator.h"
#include "calculators/UNonResidentSalary2019Calculator.h"
#include "calculators/UPension2019Calculator.h"
#include "calculators/UPropertyIncome2019Calculator.h"
#include "calculators/URemuneration2019Calculator.h"
#include "calculators/USalary2019Calculator.h"
#include "calculators/USalaryCalculator.h"
#include "calculators/USettlement2019Calculator.h"
#include "calculators/USeverance2019Calculator.h"
#include "calculators/UTransferCalculator.h"
#include "calculators/UYearAward2019Calculator.h"
#include "calculators/UYearAwardCalculator.h"
#include "calculators/UYearPlan2019Calculator.h"

// Built once, on the first call; the order of this list is the order --help shows.
const std::vector<const TCalculator*>& Calculators()
{
    static const std::vector<const TCalculator*> calculators{
        // The law in force since 2019.
        &Salary2019Calculator(),
        &YearPlan2019Calculator(),
        &YearAward2019Calculator(),
        &Remuneration2019Calculator(),
        &Settlement2019Calculator(),
        &Business2019Calculator(),
        &NonResidentSalary2019Calculator(),
        // Payments taxed alone, and property and incidental income.
        &Severance2019Calculator(),
        &EarlyRetirement2019Calculator(),
        &Equity2019Calculator(),
        &Annuity2019Calculator(),
        &Pension2019Calculator(),
        &PensionSaving2019Calculator(),
        &Rent2019Calculator(),
        &Dividend2019Calculator(),
        &Incidental2019Calculator(),
        &Transfer2019Calculator(),
        // The 2011 law, and the table before it.
        &SalaryCalculator(),
        &YearAwardCalculator(),
        &AnnualSalaryCalculator(),
        &SalaryOldCalculator(),
        &SeveranceCalculator(),
        &LabourCalculator(),
        &WritingCalculator(),
        &RoyaltyCalculator(),
        &RentCalculator(),
        &TransferCalculator(),
        &BusinessCalculator(),
        &ContractCalculator(),
        &OthersCalculator(),
        &InterestCalculator(),
        &IncidentalCalculator(),
        // Tools beside the tax.
        &LateFeeCalculator(),
        &ContributionsCalculator(),
        &CapitalsCalculator(),
    };
    return calculators;
}

// A linear search by exact name; nullptr when no calculator has it.
const TCalculator* FindCalculator(std::string_view name)
{
    for (const TCalculator* calculator : Calculators())
        if (name == calculator->Name) return calculator;
    return nullptr;
}

// The Law texts are compared by content, not by pointer. Any law other than CurrentLaw, NoLaw
// included, falls into the second group. Members keep the order of Calculators().
std::vector<TLawGroup> CalculatorsByLaw()
{
    // Two headings, as the menus have them: the tools beside the tax stand with the 2011 pages.
    std::vector<TLawGroup> groups{{CurrentLaw, {}}, {Law2011, {}}};
    for (const TCalculator* calculator : Calculators())
        groups[std::string_view(calculator->Law) == CurrentLaw ? 0 : 1].Members.push_back(calculator);
    return groups;
}
