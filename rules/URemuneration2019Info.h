// URemuneration2019Info: the withholding on one payment of labour remuneration, author's
// remuneration or royalties under the 2019 law.
#pragma once

#include <cstdint>

struct TRemuneration2019Info
{
    int32_t Kind = 0; // KindLabour, KindAuthor or KindRoyalty
    bool IsNonResident = false;
    double Income = 0;        // the payment
    double DeductFee = 0;     // 800, or 20 per cent of the payment
    double AuthorCut = 0;     // the 30 per cent of an author's income amount that does not count
    double TaxableIncome = 0; // never negative
    double Rate = 0;          // fraction; 0 when nothing is taxable
    int32_t Deduct = 0;
    double Tax = 0;
    double IncomeAfterTax = 0; // Income - Tax
};
