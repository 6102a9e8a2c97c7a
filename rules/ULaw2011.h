// ULaw2011: the individual income tax law as revised 2011 (in force 2011-09-01) with its
// implementing regulations and circulars, and the earlier wage table of the old-law page: the
// tables, fee rule, rates and fixed amounts the 2011-era pages use.
#pragma once

#include <cstdint>

#include "core/UTranslation.h"
#include "rules/UTaxTable.h"

// Tables are laid out a row per field, as the law prints them.
// clang-format off

// Monthly wages: a row is a level of the month's taxable income (the wage less contributions less
// the deduction below), from the previous bound (exclusive) to its own bound (inclusive). Wages
// paid from 2018-10-01 took the 2018 rates (财税〔2018〕98号).
inline constexpr TBracketTable<7> Wage2011{
    .Bounds = {1500, 4500, 9000, 35000, 55000, 80000},
    .Rates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45},
    .Deducts = {0, 105, 555, 1005, 2755, 5505, 13505},
    .Source = QS_TR_NOOP("ULaw2011", "个人所得税法(2011修正) 附表一"),
    .From = 2011'09'01,
    .To = 2018'09'30};
static_assert(QuickDeductsFollowBounds(Wage2011));

// 第六条第一款第一项: taken off each month's wage; 实施条例(2011修订) 第二十九条: the additional
// deduction of a foreign national.
inline constexpr int32_t WageDeduction2011 = 3500;
inline constexpr int32_t ForeignAddition2011 = 1300;
inline constexpr int32_t ForeignWageDeduction2011 = WageDeduction2011 + ForeignAddition2011;
static_assert(ForeignWageDeduction2011 == 4800);

// The earlier monthly wage table with its deduction of 2000: rows and bounds as above.
inline constexpr TBracketTable<9> OldWage{
    .Bounds = {500, 2000, 5000, 20000, 40000, 60000, 80000, 100000},
    .Rates = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45},
    .Deducts = {0, 25, 125, 375, 1375, 3375, 6375, 10375, 15375},
    .Source = QS_TR_NOOP("ULaw2011", "个人所得税法(2007修正) 附表一"),
    .From = 2008'03'01,
    .To = 2011'08'31};
static_assert(QuickDeductsFollowBounds(OldWage));

// 个人所得税法(2007修正) 第六条第一款第一项; 实施条例(2008修订) 第二十九条.
inline constexpr int32_t OldWageDeduction = 2000;
inline constexpr int32_t OldForeignAddition = 2800;
inline constexpr int32_t OldForeignWageDeduction = OldWageDeduction + OldForeignAddition;
static_assert(OldForeignWageDeduction == 4800);

// Labour remuneration, 20 per cent raised by half on taxable income above 20000 and doubled above
// 50000, as rates with quick deductions: a row is a level of one payment's taxable income, from
// the previous bound (exclusive) to its own bound (inclusive).
inline constexpr TBracketTable<3> Labour2011{
    .Bounds = {20000, 50000},
    .Rates = {0.20, 0.30, 0.40},
    .Deducts = {0, 2000, 7000},
    .Source = QS_TR_NOOP("ULaw2011", "个人所得税法(2011修正) 第三条第四项; 实施条例(2011修订) 第十一条"),
    .From = 2011'09'01,
    .To = 2018'12'31};
static_assert(QuickDeductsFollowBounds(Labour2011));

// Business income of an individual business, and income from the contracted or leased operation
// of an enterprise: a row is a level of the year's taxable income, from the previous bound
// (exclusive) to its own bound (inclusive). Income from 2018-10-01 took the 2018 rates
// (财税〔2018〕98号).
inline constexpr TBracketTable<5> Business2011{
    .Bounds = {15000, 30000, 60000, 100000},
    .Rates = {0.05, 0.10, 0.20, 0.30, 0.35},
    .Deducts = {0, 750, 3750, 9750, 14750},
    .Source = QS_TR_NOOP("ULaw2011", "个人所得税法(2011修正) 附表二"),
    .From = 2011'09'01,
    .To = 2018'09'30};
static_assert(QuickDeductsFollowBounds(Business2011));

// 实施条例(2011修订) 第十八条: the necessary expense of a contracted or leased operation, a month.
inline constexpr int32_t ContractExpense2011 = 3500;

// Labour remuneration, author's remuneration, royalties and property rental, each payment.
inline constexpr TFeeRule Fee2011{
    .Threshold = 4000,
    .FixedFee = 800,
    .Ratio = 0.2,
    .Source = QS_TR_NOOP("ULaw2011", "个人所得税法(2011修正) 第六条第一款第四项"),
    .From = 2011'09'01,
    .To = 2018'12'31};
// A payment of exactly the threshold takes the same fee by either rule.
static_assert(Fee2011.Threshold * Fee2011.Ratio == Fee2011.FixedFee);

// 第三条第五项: royalties, interest, dividends, property rental and transfer, incidental and other
// income.
inline constexpr double FlatRate2011 = 0.2;
// 第三条第三项: author's remuneration, 20 per cent less 30 per cent of the tax.
inline constexpr double AuthorReduction2011 = 0.3;
inline constexpr double AuthorRate2011 = FlatRate2011 - FlatRate2011 * AuthorReduction2011;
static_assert(AuthorRate2011 == 0.14);
// 财税〔2008〕24号: an individual's rental of housing, from 2008-03-01.
inline constexpr double HousingRentRate = 0.1;

// Severance compensation (财税〔2001〕157号, 国税发〔1999〕178号): up to this many times the local
// average annual wage it is free of tax; the rest is spread over the years of service, at most 12.
inline constexpr int32_t SeveranceExemptFactor = 3;
inline constexpr int32_t SeveranceMostYears = 12;

// clang-format on
