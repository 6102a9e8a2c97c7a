// USeparateTax2019Manager: payments taxed alone under the law in force from 2019, each on its own
// table and apart from the year's comprehensive income.
#pragma once

#include "rules/USeparateTax2019Info.h"

class TSeparateTax2019Manager
{
public:
    // Only for an income above 0, an average wage above 0 and contributions of at least 0.
    TSeverance2019Info Severance(double income, double average, double golds) const;
    // Only for a subsidy above 0 and years of at least 1.
    TEarlyRetirement2019Info EarlyRetirement(double income, int years) const;
    // Only for an income above 0 and prior amounts of at least 0.
    TEquity2019Info Equity(double income, double priorIncome, double priorTax) const;
    // A grant's income by the rule of its kind, to cents; 0 or below when the grant yields nothing.
    double EquityIncome(const TEquityGrant& grant) const;
    // Only for an amount above 0 and a deductible part of at least 0.
    TAnnuity2019Info Annuity(TAnnuityMode mode, double income, double deductible) const;
    // Only for an amount above 0.
    TPension2019Info Pension(double income) const;
    // Only for a taxable income of at least 0 and a contribution above 0.
    TPensionSaving2019Info PensionSaving(double taxableWithout, double contribution) const;

    // The comprehensive-income table's level and tax on a year's taxable income, the tax to cents.
    TLevelTax AnnualTax(double taxable) const;
    // The monthly conversion table's level and tax on a month's taxable income.
    TLevelTax MonthlyTax(double taxable) const;
};
