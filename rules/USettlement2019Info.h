// USettlement2019Info: what the annual reconciliation of comprehensive income is given and finds.
#pragma once

#include <cstdint>

#include "rules/ULaw2018.h"

// Amounts for the whole year, each in cents and none below 0.
struct TSettlement2019Input
{
    int32_t Year = LastTaxYear; // the tax year reconciled, FirstTaxYear to LastTaxYear
    double Wages = 0;           // the four gross incomes
    double Labour = 0;
    double Author = 0;
    double Royalty = 0;
    double Golds = 0;    // special deductions (social insurance and housing fund)
    double ChildEdu = 0; // special additional deductions as claimed for the year
    double InfantCare = 0;
    double ContEdu = 0;
    double Housing = 0;
    double Elderly = 0;
    double MedicalExpense = 0; // own serious-illness expenses after reimbursement
    double PensionPaid = 0;    // private pension contributions
    double Other = 0;
    double Paid = 0; // tax prepaid in the year
};

struct TSettlement2019Info
{
    int32_t Year = LastTaxYear;
    double Wages = 0;
    double Labour = 0;
    double Author = 0;
    double Royalty = 0;
    double Golds = 0;
    double ChildEdu = 0;
    double InfantCare = 0;
    double ContEdu = 0;
    double Housing = 0;
    double Elderly = 0;
    double MedicalExpense = 0;
    double PensionPaid = 0;
    double Other = 0;
    double Paid = 0;
    double LabourAmount = 0;  // 80% of the gross
    double AuthorAmount = 0;  // 56% of the gross
    double RoyaltyAmount = 0; // 80% of the gross
    double IncomeAmount = 0;  // wages plus the three reduced amounts
    double GrossIncome = 0;   // the four gross incomes added: what the 120000 limit is tested on
    double Basic = 0;
    double Medical = 0; // the serious-illness deduction
    double SpecialTotal = 0;
    double Pension = 0; // the private pension deduction
    double DeductTotal = 0;
    double TaxableIncome = 0; // never negative
    double Rate = 0;          // fraction: 0.03 is 3%
    int32_t Deduct = 0;
    double Tax = 0;
    double Pay = 0;         // Tax - Paid when positive
    double Refund = 0;      // Paid - Tax when positive
    int32_t FilingCase = 0; // 0 to 4, see TSettlement2019Manager
};
