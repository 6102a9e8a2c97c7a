// USettlement2019Manager: the annual reconciliation of a resident's comprehensive income under the
// law in force from 2019: the tax of the year, the refund or payment, and whether to file.
#pragma once

#include <cstdint>
#include <span>

#include "rules/USettlement2019Info.h"

// Yearly caps of the special additional deductions typed as one amount (国发〔2023〕13号):
// continuing education 400 x 12 for a degree plus 3600 for a certificate; housing the larger of
// loan interest (12000) and rent (18000), never both in one year; elderly support 3000 x 12.
constexpr int32_t ContEduCap = 8400;
constexpr int32_t HousingCap = 18000;
constexpr int32_t ElderlyCap = 36000;

// Filing cases (国家税务总局令第57号 article 6, with the amounts of 财政部 税务总局公告2023年第32号
// for comprehensive income obtained 2024-01-01 to 2027-12-31), tested in this order.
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
    // The caller guarantees every input in cents and not below 0, at least one income above 0
    // and the three caps above.
    TSettlement2019Info Calc(const TSettlement2019Input& input) const;
    // The level whose lower bound lies strictly below the value: the first bound at or above the
    // value gives its index minus 1; a value above every bound gives the last index.
    int FindLevel(std::span<const int32_t> bounds, double value) const;
};
