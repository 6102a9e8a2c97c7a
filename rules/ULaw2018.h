// ULaw2018: the individual income tax law as revised 2018 (in force 2019-01-01) with the
// regulations, announcements and circulars the current-law pages apply: the tables, deductions,
// fee rule, special additional deductions and reliefs, and the dates of the reliefs.
#pragma once

#include <array>
#include <cstdint>

#include "core/UTranslation.h"
#include "rules/UTaxTable.h"

// Tables are laid out a row per field, as the law prints them.
// clang-format off

// A resident's comprehensive income of a year, and the cumulative withholding on wages by the
// same table (国家税务总局公告2018年第61号 预扣率表一): a row is a level of the taxable income, from
// the previous bound (exclusive) to its own bound (inclusive).
inline constexpr TBracketTable<7> ComprehensiveAnnual{
    .Bounds = {36000, 144000, 300000, 420000, 660000, 960000},
    .Rates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45},
    .Deducts = {0, 2520, 16920, 31920, 52920, 85920, 181920},
    .Source = QS_TR_NOOP("ULaw2018", "个人所得税法(2018修正) 附表一"),
    .From = 2019'01'01,
    .To = OpenEnded};
static_assert(QuickDeductsFollowBounds(ComprehensiveAnnual));

// The same table converted to months: a bonus taxed on its own, by its twelfth, and a
// non-resident's wages, labour and author's remuneration and royalties. Rows and bounds as above.
inline constexpr TBracketTable<7> MonthlyConversion{
    .Bounds = {3000, 12000, 25000, 35000, 55000, 80000},
    .Rates = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45},
    .Deducts = {0, 210, 1410, 2660, 4410, 7160, 15160},
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 附件; 国家税务总局公告2018年第61号 税率表三"),
    .From = 2019'01'01,
    .To = OpenEnded};
static_assert(QuickDeductsFollowBounds(MonthlyConversion));
static_assert(IsMonthlyOf(MonthlyConversion, ComprehensiveAnnual));

// A resident's labour remuneration, by the income amount of one payment. Rows and bounds as above.
inline constexpr TBracketTable<3> LabourWithholding{
    .Bounds = {20000, 50000},
    .Rates = {0.20, 0.30, 0.40},
    .Deducts = {0, 2000, 7000},
    .Source = QS_TR_NOOP("ULaw2018", "国家税务总局公告2018年第61号 预扣率表二"),
    .From = 2019'01'01,
    .To = OpenEnded};
static_assert(QuickDeductsFollowBounds(LabourWithholding));

// A resident's author's remuneration and royalties: one level, the whole income amount.
inline constexpr TBracketTable<1> AuthorRoyaltyWithholding{
    .Bounds = {},
    .Rates = {0.20},
    .Deducts = {0},
    .Source = QS_TR_NOOP("ULaw2018", "国家税务总局公告2018年第61号 第八条"),
    .From = 2019'01'01,
    .To = OpenEnded};

// Business income of a year. Rows and bounds as above.
inline constexpr TBracketTable<5> BusinessAnnual{
    .Bounds = {30000, 90000, 300000, 500000},
    .Rates = {0.05, 0.10, 0.20, 0.30, 0.35},
    .Deducts = {0, 1500, 10500, 40500, 65500},
    .Source = QS_TR_NOOP("ULaw2018", "个人所得税法(2018修正) 附表二"),
    .From = 2019'01'01,
    .To = OpenEnded};
static_assert(QuickDeductsFollowBounds(BusinessAnnual));

// 第六条第一款第一项: a resident's comprehensive income, a year. 第六条第一款第二项: a
// non-resident's wages, a month; the cumulative withholding takes it for each month to date
// (国家税务总局公告2018年第61号 第六条).
inline constexpr int32_t BasicDeductionAnnual = 60000;
inline constexpr int32_t BasicDeductionMonthly = 5000;
static_assert(12 * BasicDeductionMonthly == BasicDeductionAnnual);

// Labour remuneration, author's remuneration and royalties: the income amount is the payment less
// 20 per cent; a resident's payment of at most 4000 has 800 taken off instead when withheld.
inline constexpr TFeeRule Fee2018{
    .Threshold = 4000,
    .FixedFee = 800,
    .Ratio = 0.2,
    .Source = QS_TR_NOOP("ULaw2018", "个人所得税法(2018修正) 第六条第二款; 国家税务总局公告2018年第61号 第八条"),
    .From = 2019'01'01,
    .To = OpenEnded};
// A payment of exactly the threshold takes the same fee by either rule.
static_assert(Fee2018.Threshold * Fee2018.Ratio == Fee2018.FixedFee);
// 第六条第二款: author's remuneration counts at 70 per cent of its income amount.
inline constexpr double AuthorReduction2018 = 0.3;

// The tax years the current-law calculators take: from the first year of the law to the last
// year of the reliefs that run to 2027-12-31 (SeparateBonusRule below).
inline constexpr int FirstTaxYear = 2019;
inline constexpr int LastTaxYear = 2027;

// Special additional deductions, a month, in yuan, by tax year. A deduction without a row for a
// year did not exist in it.
inline constexpr std::array<TDatedAmount, 2> ChildEduPerChild{{
    {.Value = 1000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2018〕41号 第五条"), .From = 2019'01'01, .To = 2022'12'31},
    {.Value = 2000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2023〕13号"), .From = 2023'01'01, .To = OpenEnded}}};
static_assert(CoversTaxYears(ChildEduPerChild, FirstTaxYear, LastTaxYear));
// Children under 3, from 2022-01-01 on.
inline constexpr std::array<TDatedAmount, 2> InfantCarePerChild{{
    {.Value = 1000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2022〕8号"), .From = 2022'01'01, .To = 2022'12'31},
    {.Value = 2000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2023〕13号"), .From = 2023'01'01, .To = OpenEnded}}};
static_assert(CoversTaxYears(InfantCarePerChild, 2022, LastTaxYear));
inline constexpr TDatedRule InfantCareRule{
    .Source = InfantCarePerChild.front().Source, .From = InfantCarePerChild.front().From, .To = OpenEnded};
// Parents may split a child's deduction, each taking half.
inline constexpr double HalfShare = 0.5;
// An only child takes the whole amount; siblings share it, no one taking more than the share.
inline constexpr std::array<TDatedAmount, 2> ElderlyOnlyChild{{
    {.Value = 2000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2018〕41号 第二十二条"), .From = 2019'01'01, .To = 2022'12'31},
    {.Value = 3000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2023〕13号"), .From = 2023'01'01, .To = OpenEnded}}};
static_assert(CoversTaxYears(ElderlyOnlyChild, FirstTaxYear, LastTaxYear));
inline constexpr std::array<TDatedAmount, 2> ElderlyShareMax{{
    {.Value = 1000, .Source = QS_TR_NOOP("ULaw2018", "国发〔2018〕41号 第二十二条"), .From = 2019'01'01, .To = 2022'12'31},
    {.Value = 1500, .Source = QS_TR_NOOP("ULaw2018", "国发〔2023〕13号"), .From = 2023'01'01, .To = OpenEnded}}};
static_assert(CoversTaxYears(ElderlyShareMax, FirstTaxYear, LastTaxYear));

// The same in every tax year 2019 to 2027 (国发〔2018〕41号; 国发〔2023〕13号 raised only the three
// above).
// 第八条: a degree course, a month, at most 48 months; once, in the year the professional
// certificate is obtained.
inline constexpr double DegreeEduMonthly = 400;
inline constexpr double CertEduOnce = 3600;
// 第十四条, 第十七条: one list for loan interest and rent, which a household cannot claim in the
// same year: none; loan, own; loan, each spouse half of a pre-marriage home; rent by size of the
// city.
inline constexpr std::array<double, 6> HousingAmounts = {0, 1000, 500, 1500, 1100, 800};
// 第十一条: serious illness, a year: own expenses above 15000, at most 80000.
inline constexpr int32_t MedicalThreshold = 15000;
inline constexpr int32_t MedicalCap = 80000;

// Private pension contributions deductible a year: from 2022 in the pilot cities only, from 2024
// everywhere.
inline constexpr std::array<TDatedAmount, 2> PensionCap{{
    {.Value = 12000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2022年第34号"), .From = 2022'01'01, .To = 2023'12'31},
    {.Value = 12000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2024年第21号"), .From = 2024'01'01, .To = OpenEnded}}};
static_assert(CoversTaxYears(PensionCap, 2022, LastTaxYear));
inline constexpr TDatedRule PensionRule{
    .Source = PensionCap.front().Source, .From = PensionCap.front().From, .To = OpenEnded};
inline constexpr TDatedRule PensionPilotRule{
    .Source = PensionCap.front().Source, .From = PensionCap.front().From, .To = PensionCap.front().To};

// The whole year's basic deduction from January for an employee who was with the same employer,
// withheld every month, all the previous year with wages of at most 60000.
inline constexpr TDatedRule FullYearBasicRule{.Source = QS_TR_NOOP("ULaw2018", "国家税务总局公告2020年第19号"), .From = 2021'01'01, .To = OpenEnded};
// The basic deduction from January for a resident whose first wage of the year this is; from July
// 2020, so in 2020 only for a first wage from July on.
inline constexpr TDatedRule FirstJobBasicRule{.Source = QS_TR_NOOP("ULaw2018", "国家税务总局公告2020年第13号"), .From = 2020'07'01, .To = OpenEnded};

// An annual one-off bonus may be taxed on its own with MonthlyConversion, in every tax year to
// 2027, each period by its own announcement.
inline constexpr std::array<TDatedRule, 3> SeparateBonusPeriods{{
    {.Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第一条第(一)项"), .From = 2019'01'01, .To = 2021'12'31},
    {.Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2021年第42号"), .From = 2022'01'01, .To = 2023'12'31},
    {.Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2023年第30号"), .From = 2024'01'01, .To = 2027'12'31}}};
inline constexpr TDatedRule SeparateBonusRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第一条第(一)项; 财政部 税务总局公告2021年第42号; 财政部 税务总局公告2023年第30号"),
    .From = SeparateBonusPeriods.front().From,
    .To = SeparateBonusPeriods.back().To};
static_assert(CoversTaxYears(SeparateBonusPeriods, FirstTaxYear, LastTaxYear));
static_assert(SeparateBonusRule.To == LastDayOf(LastTaxYear));

// No annual reconciliation is needed for comprehensive income of at most 120000 or tax to pay of
// at most 400 (the filing cases of 国家税务总局令第57号 第六条): the same limits in every tax year,
// each period by its own announcement.
inline constexpr std::array<TDatedAmount, 3> NoFilingIncomeLimit{{
    {.Value = 120000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2019年第94号"), .From = 2019'01'01, .To = 2020'12'31},
    {.Value = 120000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2021年第42号"), .From = 2021'01'01, .To = 2023'12'31},
    {.Value = 120000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2023年第32号"), .From = 2024'01'01, .To = 2027'12'31}}};
inline constexpr std::array<TDatedAmount, 3> NoFilingTaxLimit{{
    {.Value = 400, .Source = NoFilingIncomeLimit[0].Source, .From = 2019'01'01, .To = 2020'12'31},
    {.Value = 400, .Source = NoFilingIncomeLimit[1].Source, .From = 2021'01'01, .To = 2023'12'31},
    {.Value = 400, .Source = NoFilingIncomeLimit[2].Source, .From = 2024'01'01, .To = 2027'12'31}}};
static_assert(CoversTaxYears(NoFilingIncomeLimit, FirstTaxYear, LastTaxYear));
static_assert(CoversTaxYears(NoFilingTaxLimit, FirstTaxYear, LastTaxYear));
// The status note names the end of the current period.
inline constexpr TDatedRule NoFilingRule{.Source = NoFilingIncomeLimit.back().Source,
                                         .From = NoFilingIncomeLimit.back().From,
                                         .To = NoFilingIncomeLimit.back().To};

// Individual businesses pay half the tax on the taxable income up to the limit, the reduction by
// the formula of 国家税务总局公告2021年第8号 and 2023年第12号 (第三条); no halving before 2021.
inline constexpr std::array<TDatedAmount, 2> HalvingLimit{{
    {.Value = 1000000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2021年第12号 第二条"), .From = 2021'01'01, .To = 2022'12'31},
    {.Value = 2000000, .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2023年第12号"), .From = 2023'01'01, .To = 2027'12'31}}};
static_assert(CoversTaxYears(HalvingLimit, 2021, LastTaxYear));
inline constexpr double HalvingRatio = 0.5;
// The status note names the end of the current period.
inline constexpr TDatedRule HalvingRule{
    .Source = HalvingLimit.back().Source, .From = HalvingLimit.back().From, .To = HalvingLimit.back().To};

// Payments taxed alone, not added to the year's comprehensive income.

// Severance on ending an employment (解除劳动关系一次性补偿收入): the part up to this many times the
// local average annual wage of the previous year is exempt; the rest, less the contributions paid
// from it (财税〔2001〕157号 第三条), is taxed alone on ComprehensiveAnnual.
inline constexpr int32_t SeveranceExemptTimes = 3;
inline constexpr TDatedRule SeveranceRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第五条第(一)项; 财税〔2001〕157号"), .From = 2019'01'01, .To = OpenEnded};

// An early-retirement subsidy is spread evenly over the whole years from retirement to the statutory
// age; each year's share less the basic deduction (费用扣除标准, BasicDeductionAnnual) is taxed on
// ComprehensiveAnnual, and the year's tax is multiplied by the years again.
inline constexpr TDatedRule EarlyRetirementRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第五条第(二)项"), .From = 2019'01'01, .To = OpenEnded};

// Stock options, appreciation rights, restricted shares and share awards of listed companies are
// taxed alone on ComprehensiveAnnual; several in one year are added up and taxed as one. The
// income of a batch of restricted shares: 国税函〔2009〕461号 第三条.
inline constexpr TDatedRule EquityIncentiveRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第二条; 财政部 税务总局公告2023年第25号"), .From = 2019'01'01, .To = 2027'12'31};

// An enterprise or occupational annuity drawn after retirement is taxed alone: monthly on
// MonthlyConversion, quarterly by the month's third of it, yearly on ComprehensiveAnnual; a lump
// sum on settling abroad or paid to an heir on ComprehensiveAnnual, any other lump sum whole on
// MonthlyConversion. Contributions taxed before 2014 come off first (财税〔2013〕103号 第三条).
inline constexpr int32_t MonthsPerQuarter = 3;
inline constexpr TDatedRule AnnuityRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2018〕164号 第四条; 财税〔2013〕103号"), .From = 2019'01'01, .To = OpenEnded};

// A private pension drawn is taxed at this rate alone; its contributions come off comprehensive
// income up to PensionCap a year.
inline constexpr double PrivatePensionRate = 0.03;
inline constexpr TDatedRule PrivatePensionRule{
    .Source = QS_TR_NOOP("ULaw2018", "财政部 税务总局公告2022年第34号"), .From = 2022'01'01, .To = OpenEnded};

// Property and incidental income.

// 第三条第(三)项: interest, dividends, rent, the transfer of property and incidental income.
inline constexpr double PropertyRate2018 = 0.20;

// Rent of one month (实施条例 第十四条): 800 off an amount up to 4000, 20 per cent off a larger one,
// after the taxes paid on the letting and the repairs (国税发〔1994〕89号 第十九条).
inline constexpr TFeeRule RentFee2018{
    .Threshold = 4000,
    .FixedFee = 800,
    .Ratio = 0.2,
    .Source = QS_TR_NOOP("ULaw2018", "个人所得税法(2018修正) 第六条第一款第(四)项"),
    .From = 2019'01'01,
    .To = OpenEnded};
static_assert(RentFee2018.Threshold * RentFee2018.Ratio == RentFee2018.FixedFee);
// Repairs borne by the landlord, at most this much a month; the rest comes off in later months.
inline constexpr int32_t RentRepairMonthlyCap = 800;
// Housing let by an individual.
inline constexpr double HousingRentRate2018 = 0.10;
inline constexpr TDatedRule HousingRentRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2008〕24号 第二条第(一)项"), .From = 2008'03'01, .To = OpenEnded};

// Dividends of listed (and NEEQ) shares: the taxable share of the dividend by how long the shares
// were held: up to a month, over a month up to a year, over a year. A dividend of other shares is
// taxable whole.
inline constexpr std::array<double, 3> DividendTaxableShares = {1.0, 0.5, 0.0};
inline constexpr TDatedRule DividendRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税〔2015〕101号; 财政部 税务总局 证监会公告2019年第78号"), .From = 2015'09'08, .To = OpenEnded};

// A sports or welfare lottery prize up to this amount is exempt; a larger one is taxed whole.
inline constexpr int32_t LotteryExemptLimit = 10000;
inline constexpr TDatedRule LotteryRule{
    .Source = QS_TR_NOOP("ULaw2018", "财税字〔1998〕12号; 国税发〔1994〕127号"), .From = 1998'04'01, .To = OpenEnded};

// clang-format on
