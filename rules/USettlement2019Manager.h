// USettlement2019Manager: the annual reconciliation of a resident's comprehensive income under the
// law in force from 2019: the tax of the year, the refund or payment, and whether to file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "rules/ULaw2018.h"
#include "rules/USettlement2019Info.h"

// Yearly caps of the special additional deductions typed as one amount: continuing education
// twelve months for a degree plus the certificate; housing the larger of loan interest and rent,
// never both in one year; elderly support twelve months as an only child.
inline constexpr int32_t ContEduCap = static_cast<int32_t>(12 * DegreeEduMonthly + CertEduOnce);
static_assert(ContEduCap == 8400);
inline constexpr int32_t HousingCap = static_cast<int32_t>(12 * std::ranges::max(HousingAmounts));
static_assert(HousingCap == 18000);
// The elderly cap follows the year's standard.
constexpr int32_t ElderlyCap(int year) { return static_cast<int32_t>(12 * AmountIn(ElderlyOnlyChild, year)); }
static_assert(ElderlyCap(2022) == 24000 && ElderlyCap(2023) == 36000);

// Filing cases (国家税务总局令第57号 article 6, with the year's NoFilingIncomeLimit and
// NoFilingTaxLimit), tested in this order.
enum TFilingCase : int32_t {
    FilingNone = 0,         // tax equals the tax prepaid
    FilingRefund = 1,       // a refund, which may be waived
    FilingSmallIncome = 2,  // tax to pay, gross income not above 120000
    FilingSmallBalance = 3, // tax to pay not above 400
    FilingRequired = 4,
};

class TSettlement2019Manager
{
public:
    // By the rules of the input's tax year. The caller guarantees every input in cents and not
    // below 0, at least one income above 0, the three caps above, and no infant care or private
    // pension in a year before InfantCareRule or PensionRule.
    TSettlement2019Info Calc(const TSettlement2019Input& input) const;
    // The level whose lower bound lies strictly below the value: the first bound at or above the
    // value gives its index minus 1; a value above every bound gives the last index.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
