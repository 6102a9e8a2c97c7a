// USeparateTax2019Info: payments taxed alone under the law in force from 2019, apart from the year's
// comprehensive income: severance, an early-retirement subsidy, equity incentives, annuities and a
// private pension drawn.
#pragma once

#include <cstdint>

// The rate and quick deduction of a table's level and the tax; all 0 when nothing is taxable.
struct TLevelTax
{
    double Rate = 0;
    int32_t Deduct = 0;
    double Tax = 0;
};

struct TSeverance2019Info
{
    double Income = 0;        // the payment
    double Average = 0;       // the local average annual wage of the previous year
    double Golds = 0;         // contributions paid from the payment
    double Exempt = 0;        // the smaller of Income and 3 x Average
    double TaxableIncome = 0; // Income - 3 x Average - Golds, never negative
    double Rate = 0;          // of ComprehensiveAnnual; 0 when nothing is taxable
    int32_t Deduct = 0;
    double Tax = 0;
    double IncomeAfterTax = 0; // Income - Golds - Tax
};

struct TEarlyRetirement2019Info
{
    double Income = 0; // the subsidy
    int32_t Years = 0; // whole years from retirement to the statutory age
    double PerYear = 0;
    double TaxableIncome = 0; // PerYear - the basic deduction, never negative
    double Rate = 0;
    int32_t Deduct = 0;
    double Tax = 0; // the year's tax times Years
    double IncomeAfterTax = 0;
};

struct TEquity2019Info
{
    double Income = 0;      // this grant's income
    double PriorIncome = 0; // equity income taxed earlier in the same year
    double PriorTax = 0;    // the tax paid on it
    double TotalIncome = 0; // Income + PriorIncome
    double Rate = 0;
    int32_t Deduct = 0;
    double TotalTax = 0;       // the table's tax on TotalIncome
    double Tax = 0;            // TotalTax - PriorTax, never negative
    double IncomeAfterTax = 0; // Income - Tax
};

// The kinds of equity incentive, in the order the pages list them.
enum class TEquityKind { Option, AppreciationRight, RestrictedShare, ShareAward };

// What a grant's income is worked out of; each kind reads its own fields.
struct TEquityGrant
{
    TEquityKind Kind = TEquityKind::Option;
    double Price = 0;             // market price on the exercise day, or when the award is received
    double ExercisePrice = 0;     // the option's exercise price, the right's price on the grant day
    double Shares = 0;            // shares exercised or awarded
    double RegistrationPrice = 0; // restricted shares: closing price on the registration day
    double ReleasePrice = 0;      // closing price on the day the batch is released
    double Released = 0;          // shares in the batch released
    double Paid = 0;              // the whole amount paid for the grant
    double Granted = 0;           // restricted shares granted in all
};

// How an annuity is drawn, in the order the pages list them.
enum class TAnnuityMode { Monthly, Quarterly, Annual, LumpSpecial, LumpOther };

struct TAnnuity2019Info
{
    double Income = 0;
    TAnnuityMode Mode = TAnnuityMode::Monthly;
    double Deductible = 0;    // contributions taxed before 2014
    double TaxableIncome = 0; // Income - Deductible, never negative
    double Rate = 0;
    int32_t Deduct = 0; // the table's quick deduction (a month's for a quarter)
    double Tax = 0;
    double IncomeAfterTax = 0;
};

struct TPension2019Info
{
    double Income = 0; // the amount drawn
    double Rate = 0;
    double Tax = 0;
    double IncomeAfterTax = 0;
};

// What a year's contribution to a private pension saves: the year's comprehensive income taxed
// without and with it, against the tax on drawing it later.
struct TPensionSaving2019Info
{
    double TaxableWithout = 0; // the year's comprehensive taxable income before the contribution
    double Contribution = 0;   // at most the yearly cap
    double TaxWithout = 0;
    double TaxableWith = 0;
    double TaxWith = 0;
    double Saving = 0;        // TaxWithout - TaxWith
    double WithdrawalTax = 0; // the tax on drawing the contribution
    double NetSaving = 0;     // Saving - WithdrawalTax; below 0 when contributing costs more
};
