// UPropertyIncome2019Info: rent, dividends, incidental income and the transfer of property under
// the law in force from 2019, each taxed at a flat rate on its taxable part.
#pragma once

// How long listed shares were held before the dividend, in the order the pages list them; a
// dividend of shares not listed is taxed whole.
enum class THolding { UpToAMonth, UpToAYear, OverAYear, Unlisted };

struct TPropertyIncome2019Info
{
    double Income = 0;
    double TaxableIncome = 0; // never negative
    double Rate = 0;          // the flat rate, shown even when nothing is taxable
    double Tax = 0;
    double IncomeAfterTax = 0; // Income - Tax
};
