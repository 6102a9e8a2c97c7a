// Payments taxed alone and property income under the law in force from 2019, as every front end
// sees them: input texts in, the shown texts or the refusal out. Cases sit on each bound and its
// next cent, and carry the published hand checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/UAnnuity2019Calculator.h"
#include "calculators/UEarlyRetirement2019Calculator.h"
#include "calculators/UEquity2019Calculator.h"
#include "calculators/UPension2019Calculator.h"
#include "calculators/UPropertyIncome2019Calculator.h"
#include "calculators/USeverance2019Calculator.h"
#include "core/UMessages.h"

namespace {

struct ShownCase
{
    const char* Name;
    std::vector<const char*> Inputs; // aligned with the calculator's inputs
    std::vector<const char*> Values; // every result, in the order of its outputs
    // Passed to Run: 0 for income typed directly, Equity2019::FromGrant to find the income from
    // the grant fields.
    std::size_t Entry = 0;
};

// gtest finds this overload through argument-dependent lookup, so a failing case prints its name
// instead of the struct's raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.Name; }

// Copies the given texts and leaves the rest as empty views. Any text beyond the calculator's
// input count is ignored, which ExpectShown's ASSERT_LE prevents from happening silently. The
// views point at string literals, so they stay valid through the run.
TCalcResult RunTexts(const TCalculator& calculator, std::size_t entry, const std::vector<const char*>& inputs)
{
    std::vector<std::string_view> texts(calculator.Inputs.size());
    for (std::size_t i = 0; i < inputs.size() && i < texts.size(); ++i) texts[i] = inputs[i];
    TCalcResult result;
    calculator.Run(entry, texts, result);
    return result;
}

void ExpectShown(const TCalculator& calculator, const ShownCase& c)
{
    ASSERT_LE(c.Inputs.size(), calculator.Inputs.size());
    const TCalcResult result = RunTexts(calculator, c.Entry, c.Inputs);
    // A refusal ends the case at once, with the calculator's message, before anything is compared
    // against an empty result.
    ASSERT_FALSE(result.Refused()) << result.Message;
    // The count is checked first, so an added or removed output fails here rather than showing up
    // as every later value being wrong.
    ASSERT_EQ(result.Values.size(), c.Values.size());
    for (std::size_t k = 0; k < c.Values.size(); ++k)
        EXPECT_EQ(result.Values[k], c.Values[k]) << calculator.Outputs[k].Key;
}

// Names each instance after its case; gtest requires these names to be distinct and made of
// letters, digits and underscores.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// Inputs: income, average, golds. Results: exempt, taxable, rate, deduct, tax, after tax.
class Severance : public ::testing::TestWithParam<ShownCase>
{
};
// Three times the average, 3 × 120000 = 360000, is exempt. For 400000, the remaining 40000 × 10% −
// 2520 = 1480, leaving 400000 − 1480 = 398520.
TEST_P(Severance, Shown) { ExpectShown(Severance2019Calculator(), GetParam()); }
// GoldsComeOff: 40000 − 4000 = 36000 at 3% is 1080, leaving 400000 − 4000 − 1080.
// GoldsAboveTheTaxablePart leaves 400000 − 50000. CentIntoLevel3: 144000.01 × 20% − 16920 =
// 11880.002, shown as 11880.00. TopLevel: 1970000 × 45% − 181920 = 704580.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Severance,
    ::testing::Values(ShownCase{"HandCheck400000",
                                {"400000", "120000", ""},
                                {"360000.00", "40000.00", "10%", "2520.00", "1480.00", "398520.00"}},
                      ShownCase{"HandCheck500000",
                                {"500000", "120000", ""},
                                {"360000.00", "140000.00", "10%", "2520.00", "11480.00", "488520.00"}},
                      ShownCase{"BelowThreeTimesAllExempt",
                                {"100000", "120000", "0"},
                                {"100000.00", "0.00", "0%", "0.00", "0.00", "100000.00"}},
                      ShownCase{"AtThreeTimesAverage",
                                {"360000", "120000", ""},
                                {"360000.00", "0.00", "0%", "0.00", "0.00", "360000.00"}},
                      ShownCase{"CentAboveThreeTimes",
                                {"360000.01", "120000", ""},
                                {"360000.00", "0.01", "3%", "0.00", "0.00", "360000.01"}},
                      // The contributions paid from it come off the taxable part and the money kept.
                      ShownCase{"GoldsComeOff",
                                {"400000", "120000", "4000"},
                                {"360000.00", "36000.00", "3%", "0.00", "1080.00", "394920.00"}},
                      ShownCase{"GoldsAboveTheTaxablePart",
                                {"400000", "120000", "50000"},
                                {"360000.00", "0.00", "0%", "0.00", "0.00", "350000.00"}},
                      ShownCase{"TopOfLevel2",
                                {"504000", "120000", ""},
                                {"360000.00", "144000.00", "10%", "2520.00", "11880.00", "492120.00"}},
                      ShownCase{"CentIntoLevel3",
                                {"504000.01", "120000", ""},
                                {"360000.00", "144000.01", "20%", "16920.00", "11880.00", "492120.01"}},
                      ShownCase{"TopLevel",
                                {"2000000", "10000", ""},
                                {"30000.00", "1970000.00", "45%", "181920.00", "704580.00", "1295420.00"}}),
    CaseName);

// Inputs: income, years. Results: per year, taxable per year, rate, deduct, tax, after tax.
class EarlyRetirement : public ::testing::TestWithParam<ShownCase>
{
};
// The income is split evenly over the years, 60000 of each year's share is exempt, and the tax on
// one share is multiplied back: 200000 / 2 = 100000, 40000 × 10% − 2520 = 1480, and × 2 = 2960.
TEST_P(EarlyRetirement, Shown) { ExpectShown(EarlyRetirement2019Calculator(), GetParam()); }
// FiftyYears: 3600000 / 50 = 72000, 12000 × 3% = 360 a year, × 50 = 18000. The refusals below
// limit years to whole numbers from 1 to 50.
INSTANTIATE_TEST_SUITE_P(
    Bounds, EarlyRetirement,
    ::testing::Values(
        ShownCase{"HandCheck", {"200000", "2"}, {"100000.00", "40000.00", "10%", "2520.00", "2960.00", "197040.00"}},
        ShownCase{"PerYearAt60000", {"120000", "2"}, {"60000.00", "0.00", "0%", "0.00", "0.00", "120000.00"}},
        ShownCase{"PerYearCentAbove60000", {"60000.01", "1"}, {"60000.01", "0.01", "3%", "0.00", "0.00", "60000.01"}},
        ShownCase{"PerYearAt96000", {"192000", "2"}, {"96000.00", "36000.00", "3%", "0.00", "2160.00", "189840.00"}},
        ShownCase{"PerYearCentAbove96000",
                  {"96000.01", "1"},
                  {"96000.01", "36000.01", "10%", "2520.00", "1080.00", "94920.01"}},
        ShownCase{
            "PerYearAt204000", {"408000", "2"}, {"204000.00", "144000.00", "10%", "2520.00", "23760.00", "384240.00"}},
        // The year's tax, 11880.002, is multiplied before it is rounded, as the circular writes it.
        ShownCase{"PerYearCentAbove204000",
                  {"612000.03", "3"},
                  {"204000.01", "144000.01", "20%", "16920.00", "35640.01", "576360.02"}},
        // The share of a year is rounded to cents; an empty list is its first item, one year.
        ShownCase{"ShareRoundedToCents", {"100000", "3"}, {"33333.33", "0.00", "0%", "0.00", "0.00", "100000.00"}},
        ShownCase{
            "EmptyYearsIsOne", {"100000", ""}, {"100000.00", "40000.00", "10%", "2520.00", "1480.00", "98520.00"}},
        ShownCase{"FiftyYears", {"3600000", "50"}, {"72000.00", "12000.00", "3%", "0.00", "18000.00", "3582000.00"}}),
    CaseName);

// Inputs: income, prior income, prior tax, then the grant. Results: total, rate, deduct, total tax,
// tax, after tax.
std::vector<const char*> Grant(const char* kind, std::vector<const char*> fields)
{
    // Income, prior income and prior tax are left empty so that the income comes from the grant;
    // the fields follow the kind in the calculator's input order.
    std::vector<const char*> inputs{"", "", "", kind};
    inputs.insert(inputs.end(), fields.begin(), fields.end());
    return inputs;
}

class Equity : public ::testing::TestWithParam<ShownCase>
{
};
// The hand check: 100000 × 10% − 2520 = 7480.
TEST_P(Equity, Shown) { ExpectShown(Equity2019Calculator(), GetParam()); }
// SecondGrantOfTheYear: 200000 × 20% − 16920 = 23080 for the year, less 7480 already paid, gives
// 15600. Option: (15 − 5) × 10000 = 100000. RestrictedShares: (10 + 14) / 2 × 5000 − 20000 × 5000
// / 10000 = 50000. ShareAward: 20 × 500 = 10000.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Equity,
    ::testing::Values(
        ShownCase{"HandCheck", {"100000"}, {"100000.00", "10%", "2520.00", "7480.00", "7480.00", "92520.00"}},
        ShownCase{"TotalAt36000", {"36000"}, {"36000.00", "3%", "0.00", "1080.00", "1080.00", "34920.00"}},
        ShownCase{
            "TotalCentAbove36000", {"36000.01"}, {"36000.01", "10%", "2520.00", "1080.00", "1080.00", "34920.01"}},
        ShownCase{"PriorGrantTotalAt36000",
                  {"16000", "20000", "600"},
                  {"36000.00", "3%", "0.00", "1080.00", "480.00", "15520.00"}},
        ShownCase{"PriorGrantTotalCentAbove36000",
                  {"16000.01", "20000", "600"},
                  {"36000.01", "10%", "2520.00", "1080.00", "480.00", "15520.01"}},
        ShownCase{"TotalAt144000", {"144000"}, {"144000.00", "10%", "2520.00", "11880.00", "11880.00", "132120.00"}},
        ShownCase{"TotalCentAbove144000",
                  {"144000.01"},
                  {"144000.01", "20%", "16920.00", "11880.00", "11880.00", "132120.01"}},
        ShownCase{"PriorGrantTotalAt144000",
                  {"44000", "100000", "7480"},
                  {"144000.00", "10%", "2520.00", "11880.00", "4400.00", "39600.00"}},
        ShownCase{"PriorGrantTotalCentAbove144000",
                  {"44000.01", "100000", "7480"},
                  {"144000.01", "20%", "16920.00", "11880.00", "4400.00", "39600.01"}},
        ShownCase{"SecondGrantOfTheYear",
                  {"100000", "100000", "7480"},
                  {"200000.00", "20%", "16920.00", "23080.00", "15600.00", "84400.00"}},
        ShownCase{
            "PriorTaxAllOfTheTotal", {"1", "35999", "1080"}, {"36000.00", "3%", "0.00", "1080.00", "0.00", "1.00"}},
        // From the grant: the income found is taxed as if typed.
        ShownCase{"Option",
                  Grant("股票期权", {"15", "5", "10000"}),
                  {"100000.00", "10%", "2520.00", "7480.00", "7480.00", "92520.00"},
                  Equity2019::FromGrant},
        ShownCase{"AppreciationRight",
                  Grant("股票增值权", {"12.5", "10", "4000"}),
                  {"10000.00", "3%", "0.00", "300.00", "300.00", "9700.00"},
                  Equity2019::FromGrant},
        ShownCase{"RestrictedShares",
                  Grant("限制性股票", {"", "", "", "10", "14", "5000", "20000", "10000"}),
                  {"50000.00", "10%", "2520.00", "2480.00", "2480.00", "47520.00"},
                  Equity2019::FromGrant},
        ShownCase{"RestrictedSharesAllReleased",
                  Grant("限制性股票", {"", "", "", "8", "9", "100", "0", "100"}),
                  {"850.00", "3%", "0.00", "25.50", "25.50", "824.50"},
                  Equity2019::FromGrant},
        ShownCase{"ShareAward",
                  Grant("股权奖励", {"20", "", "500"}),
                  {"10000.00", "3%", "0.00", "300.00", "300.00", "9700.00"},
                  Equity2019::FromGrant}),
    CaseName);

// Inputs: income, mode, deductible. Results: taxable, rate, deduct, tax, after tax. Each way to
// draw at 3000, 9000 and 36000 and a cent above, the words and the captions alike.
class Annuity : public ::testing::TestWithParam<ShownCase>
{
};
// An empty mode behaves as monthly. Quarterly is taxed per month: 36000 / 3 = 12000, 12000 × 10% −
// 210 = 990, and × 3 = 2970. Annual and lump-special use the yearly table on the whole, as their
// 10% and 2520 show.
TEST_P(Annuity, Shown) { ExpectShown(Annuity2019Calculator(), GetParam()); }
// Lump-other uses the monthly table on the whole amount: 100000 × 45% − 15160 = 29840. The
// deductible comes off before the tax and not from what is kept: 5000 − 2000 = 3000, 90 tax, 4910
// kept. A deductible above the income shows 0%.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Annuity,
    ::testing::Values(
        ShownCase{"MonthlyAt3000", {"3000", "monthly"}, {"3000.00", "3%", "0.00", "90.00", "2910.00"}},
        ShownCase{"MonthlyCentAbove3000", {"3000.01", "按月领取"}, {"3000.01", "10%", "210.00", "90.00", "2910.01"}},
        ShownCase{"MonthlyAt9000", {"9000", ""}, {"9000.00", "10%", "210.00", "690.00", "8310.00"}},
        ShownCase{"MonthlyAt36000", {"36000", "monthly"}, {"36000.00", "30%", "4410.00", "6390.00", "29610.00"}},
        ShownCase{"QuarterlyAt3000", {"3000", "quarterly"}, {"3000.00", "3%", "0.00", "90.00", "2910.00"}},
        ShownCase{"QuarterlyAt9000", {"9000", "按季领取"}, {"9000.00", "3%", "0.00", "270.00", "8730.00"}},
        ShownCase{
            "QuarterlyCentAbove9000", {"9000.01", "quarterly"}, {"9000.01", "10%", "210.00", "270.00", "8730.01"}},
        ShownCase{"QuarterlyAt36000", {"36000", "quarterly"}, {"36000.00", "10%", "210.00", "2970.00", "33030.00"}},
        ShownCase{"QuarterlyCentAbove36000",
                  {"36000.01", "quarterly"},
                  {"36000.01", "20%", "1410.00", "2970.00", "33030.01"}},
        ShownCase{"AnnualAt3000", {"3000", "annual"}, {"3000.00", "3%", "0.00", "90.00", "2910.00"}},
        ShownCase{"AnnualAt9000", {"9000", "annual"}, {"9000.00", "3%", "0.00", "270.00", "8730.00"}},
        ShownCase{"AnnualAt36000", {"36000", "按年领取"}, {"36000.00", "3%", "0.00", "1080.00", "34920.00"}},
        ShownCase{
            "AnnualCentAbove36000", {"36000.01", "annual"}, {"36000.01", "10%", "2520.00", "1080.00", "34920.01"}},
        ShownCase{"LumpSpecialAt3000", {"3000", "lump-special"}, {"3000.00", "3%", "0.00", "90.00", "2910.00"}},
        ShownCase{"LumpSpecialAt9000", {"9000", "lump-special"}, {"9000.00", "3%", "0.00", "270.00", "8730.00"}},
        ShownCase{"LumpSpecialAt36000",
                  {"36000", "一次性领取(出境定居或继承)"},
                  {"36000.00", "3%", "0.00", "1080.00", "34920.00"}},
        ShownCase{"LumpSpecialCentAbove36000",
                  {"36000.01", "lump-special"},
                  {"36000.01", "10%", "2520.00", "1080.00", "34920.01"}},
        ShownCase{"LumpOtherAt3000", {"3000", "lump-other"}, {"3000.00", "3%", "0.00", "90.00", "2910.00"}},
        ShownCase{"LumpOtherCentAbove3000",
                  {"3000.01", "一次性领取(其他原因)"},
                  {"3000.01", "10%", "210.00", "90.00", "2910.01"}},
        ShownCase{"LumpOtherAt9000", {"9000", "lump-other"}, {"9000.00", "10%", "210.00", "690.00", "8310.00"}},
        ShownCase{"LumpOtherAt36000", {"36000", "lump-other"}, {"36000.00", "30%", "4410.00", "6390.00", "29610.00"}},
        // The same lump sum by its reason: the annual table, or the monthly one on the whole.
        ShownCase{
            "LumpSpecial100000", {"100000", "lump-special"}, {"100000.00", "10%", "2520.00", "7480.00", "92520.00"}},
        ShownCase{
            "LumpOther100000", {"100000", "lump-other"}, {"100000.00", "45%", "15160.00", "29840.00", "70160.00"}},
        ShownCase{"DeductibleComesOff", {"5000", "monthly", "2000"}, {"3000.00", "3%", "0.00", "90.00", "4910.00"}},
        ShownCase{"DeductibleCoversAll", {"3000", "annual", "3000.01"}, {"0.00", "0%", "0.00", "0.00", "3000.00"}}),
    CaseName);

// Private pension drawn: rate, tax, after tax; and what a contribution saves: tax without, taxable
// with, tax with, saving, tax on drawing it, net saving.
class Pension : public ::testing::TestWithParam<ShownCase>
{
};
// A flat 3%: 1234.56 gives 37.0368, shown as 37.04; 0.01 gives 0.0003, shown as 0.00.
TEST_P(Pension, Shown) { ExpectShown(Pension2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Cases, Pension,
                         ::testing::Values(ShownCase{"HandCheck", {"12000"}, {"3%", "360.00", "11640.00"}},
                                           ShownCase{"SmallestAmount", {"0.01"}, {"3%", "0.00", "0.01"}},
                                           ShownCase{"AmountWithCents", {"1234.56"}, {"3%", "37.04", "1197.52"}}),
                         CaseName);

class PensionSaving : public ::testing::TestWithParam<ShownCase>
{
};
// At20Percent: 200000 × 20% − 16920 = 23080 without the contribution, 188000 × 20% − 16920 = 20680
// with it. That saves 2400, less 12000 × 3% = 360 due on drawing, for 2040 net.
TEST_P(PensionSaving, Shown) { ExpectShown(PensionSaving2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Cases, PensionSaving,
    ::testing::Values(
        ShownCase{
            "At20Percent", {"200000", "12000"}, {"23080.00", "188000.00", "20680.00", "2400.00", "360.00", "2040.00"}},
        // At 3 per cent the saving and the tax on drawing cancel; with nothing taxable it only costs.
        ShownCase{"At3Percent", {"36000", "12000"}, {"1080.00", "24000.00", "720.00", "360.00", "360.00", "0.00"}},
        ShownCase{"NothingTaxable", {"0", "12000"}, {"0.00", "0.00", "0.00", "0.00", "360.00", "-360.00"}},
        ShownCase{
            "AcrossTheBound", {"48000", "12000"}, {"2280.00", "36000.00", "1080.00", "1200.00", "360.00", "840.00"}},
        ShownCase{
            "ContributionAboveIncome", {"5000", "12000"}, {"150.00", "0.00", "0.00", "150.00", "360.00", "-210.00"}}),
    CaseName);

// Inputs: income, taxes, repair, housing. Results: taxable, rate, tax, after tax.
class Rent : public ::testing::TestWithParam<ShownCase>
{
};
// After taxes and repair, 4000 or less loses a fixed 800, anything above loses 20%: 4000.01 × 80%
// = 3200.008, shown as 3200.01. Repair counts up to 800. The housing flag, "1", "0", "是" or empty,
// chooses 10% or 20%. Only the tax comes off what is kept.
TEST_P(Rent, Shown) { ExpectShown(Rent2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Bounds, Rent,
    ::testing::Values(
        ShownCase{"BaseAt4000", {"4000"}, {"3200.00", "20%", "640.00", "3360.00"}},
        ShownCase{"BaseCentAbove4000", {"4000.01"}, {"3200.01", "20%", "640.00", "3360.01"}},
        ShownCase{"BaseAt4000AfterDeductions", {"5000", "200", "800", "1"}, {"3200.00", "10%", "320.00", "4680.00"}},
        ShownCase{"RepairCappedAt800", {"5000", "200", "1000", "1"}, {"3200.00", "10%", "320.00", "4680.00"}},
        ShownCase{"RepairBelowCap", {"5000", "200", "799.99", "1"}, {"3200.01", "10%", "320.00", "4680.00"}},
        ShownCase{"AtTheFixedFee", {"800", "", "", "0"}, {"0.00", "20%", "0.00", "800.00"}},
        ShownCase{"BelowTheFixedFee", {"500", "", "", "是"}, {"0.00", "10%", "0.00", "500.00"}},
        ShownCase{"TaxesAboveTheRent", {"1000", "2000"}, {"0.00", "20%", "0.00", "1000.00"}},
        ShownCase{"HousingAt10Percent", {"10000", "", "", "1"}, {"8000.00", "10%", "800.00", "9200.00"}}),
    CaseName);

// Inputs: income, holding. Results: taxable, rate, tax, after tax.
class Dividend : public ::testing::TestWithParam<ShownCase>
{
};
// "1m", "unlisted" and an empty holding tax the whole income, "1y" half and "over1y" none, always
// at 20%; the captions are accepted like the keys. 100.02 halves to 50.01, and × 20% = 10.002,
// shown as 10.00.
TEST_P(Dividend, Shown) { ExpectShown(Dividend2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Periods, Dividend,
    ::testing::Values(ShownCase{"UpToAMonth", {"10000", "1m"}, {"10000.00", "20%", "2000.00", "8000.00"}},
                      ShownCase{"EmptyIsUpToAMonth", {"10000", ""}, {"10000.00", "20%", "2000.00", "8000.00"}},
                      ShownCase{"UpToAYear", {"10000", "1y"}, {"5000.00", "20%", "1000.00", "9000.00"}},
                      ShownCase{"UpToAYearByCaption",
                                {"10000", "持股1个月以上至1年(含1年)"},
                                {"5000.00", "20%", "1000.00", "9000.00"}},
                      ShownCase{"OverAYear", {"10000", "over1y"}, {"0.00", "20%", "0.00", "10000.00"}},
                      ShownCase{"OverAYearByCaption", {"10000", "持股1年以上"}, {"0.00", "20%", "0.00", "10000.00"}},
                      ShownCase{"Unlisted", {"10000", "unlisted"}, {"10000.00", "20%", "2000.00", "8000.00"}},
                      ShownCase{"HalfRoundedToCents", {"100.02", "1y"}, {"50.01", "20%", "10.00", "90.02"}}),
    CaseName);

// Inputs: income, lottery. Results: taxable, rate, tax, after tax.
class Incidental : public ::testing::TestWithParam<ShownCase>
{
};
TEST_P(Incidental, Shown) { ExpectShown(Incidental2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Bounds, Incidental,
    ::testing::Values(ShownCase{"LotteryAt10000", {"10000", "1"}, {"0.00", "20%", "0.00", "10000.00"}},
                      ShownCase{"LotteryCentAbove10000", {"10000.01", "1"}, {"10000.01", "20%", "2000.00", "8000.01"}},
                      ShownCase{"OtherPrizeAt10000", {"10000", "0"}, {"10000.00", "20%", "2000.00", "8000.00"}},
                      ShownCase{
                          "LargeLotteryTaxedWhole", {"50000", "是"}, {"50000.00", "20%", "10000.00", "40000.00"}}),
    CaseName);

// Inputs: income, original, fees. Results: taxable, rate, tax, after tax.
class Transfer : public ::testing::TestWithParam<ShownCase>
{
};
// Income less original value and fees, not below zero: 1000000 − 600000 − 50000 = 350000, × 20% =
// 70000. Empty fees count as none, but an empty original value is refused.
TEST_P(Transfer, Shown) { ExpectShown(Transfer2019Calculator(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Cases, Transfer,
    ::testing::Values(ShownCase{"Gain", {"1000000", "600000", "50000"}, {"350000.00", "20%", "70000.00", "930000.00"}},
                      ShownCase{"Loss", {"500000", "600000", ""}, {"0.00", "20%", "0.00", "500000.00"}},
                      ShownCase{"BreakEven", {"650000", "600000", "50000"}, {"0.00", "20%", "0.00", "650000.00"}},
                      ShownCase{
                          "CentAboveBreakEven", {"650000.01", "600000", "50000"}, {"0.01", "20%", "0.00", "650000.01"}},
                      ShownCase{"NoOriginalValue", {"1000", "0"}, {"1000.00", "20%", "200.00", "800.00"}}),
    CaseName);

// A refusal: the page's message at the input it stops at, no figures.
struct StopCase
{
    const char* Name;
    // A function pointer lets one list mix calculators; each is fetched only when its case runs.
    const TCalculator& (*Calculator)();
    std::size_t Entry;
    std::vector<const char*> Inputs;
    // An input index of that calculator, cast to int to compare with MessageAt.
    std::size_t At;
    const char* Message;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.Name; }

class Refused : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(Refused, MessageAtTheInput)
{
    const StopCase& c = GetParam();
    // Each case runs at its own entry, so the grant refusals are checked through the grant path.
    const TCalcResult result = RunTexts(c.Calculator(), c.Entry, c.Inputs);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.MessageAt, static_cast<int>(c.At));
    EXPECT_TRUE(result.Values.empty());
}

// EquityPriorTaxAboveTotalTax: 36000 owes 1080, below the 1080.01 paid.
// EquityReleaseBelowThePricePaid: (1 + 1) / 2 × 100 − 1000 is below zero, flagged at
// RegistrationPrice. EquityGrantPriorTaxAboveTotalTax: the award's 10 × 100 = 1000 owes 30, below
// the 1000 already paid.
INSTANTIATE_TEST_SUITE_P(
    Faults, Refused,
    ::testing::Values(
        StopCase{"SeveranceIncomeEmpty", Severance2019Calculator, 0, {"", "120000"}, Severance2019::Income, MsgEmpty},
        StopCase{
            "SeveranceAverageZero", Severance2019Calculator, 0, {"400000", "0"}, Severance2019::Average, MsgAboveZero},
        StopCase{"SeveranceGoldsNegative",
                 Severance2019Calculator,
                 0,
                 {"400000", "120000", "-1"},
                 Severance2019::Golds,
                 MsgNotBelowZero},
        StopCase{"SeveranceGoldsAboveIncome",
                 Severance2019Calculator,
                 0,
                 {"400000", "120000", "400000.01"},
                 Severance2019::Golds,
                 MsgSeveranceGolds},
        StopCase{"EarlyRetirementYearsZero",
                 EarlyRetirement2019Calculator,
                 0,
                 {"200000", "0"},
                 EarlyRetirement2019::Years,
                 MsgInvalid},
        StopCase{"EarlyRetirementYears51",
                 EarlyRetirement2019Calculator,
                 0,
                 {"200000", "51"},
                 EarlyRetirement2019::Years,
                 MsgInvalid},
        StopCase{"EarlyRetirementYearsNotWhole",
                 EarlyRetirement2019Calculator,
                 0,
                 {"200000", "2.5"},
                 EarlyRetirement2019::Years,
                 MsgInvalid},
        StopCase{"EarlyRetirementIncomeLetters",
                 EarlyRetirement2019Calculator,
                 0,
                 {"2e", "2"},
                 EarlyRetirement2019::Income,
                 MsgInvalid},
        // More paid before than the whole year's grants owe.
        StopCase{"EquityPriorTaxAboveTotalTax",
                 Equity2019Calculator,
                 0,
                 {"36000", "", "1080.01"},
                 Equity2019::PriorTax,
                 MsgPriorTaxTooLarge},
        StopCase{"EquityPriorIncomeNegative",
                 Equity2019Calculator,
                 0,
                 {"36000", "-5"},
                 Equity2019::PriorIncome,
                 MsgNotBelowZero},
        StopCase{"EquityReleasedAboveGranted", Equity2019Calculator, Equity2019::FromGrant,
                 Grant("限制性股票", {"", "", "", "10", "14", "10001", "20000", "10000"}), Equity2019::Released,
                 MsgReleasedAboveGranted},
        StopCase{"EquityOptionUnderWater", Equity2019Calculator, Equity2019::FromGrant,
                 Grant("股票期权", {"5", "6", "1000"}), Equity2019::Price, MsgEquityNoIncome},
        StopCase{"EquityReleaseBelowThePricePaid", Equity2019Calculator, Equity2019::FromGrant,
                 Grant("限制性股票", {"", "", "", "1", "1", "100", "1000", "100"}), Equity2019::RegistrationPrice,
                 MsgEquityNoIncome},
        StopCase{"EquityExercisePriceEmpty", Equity2019Calculator, Equity2019::FromGrant,
                 Grant("股票增值权", {"12", "", "100"}), Equity2019::ExercisePrice, MsgEmpty},
        StopCase{"EquityKindUnknown", Equity2019Calculator, Equity2019::FromGrant, Grant("期权", {"12", "1", "100"}),
                 Equity2019::Kind, MsgInvalid},
        // The grant's income is taxed as typed, prior tax checks included.
        StopCase{"EquityGrantPriorTaxAboveTotalTax",
                 Equity2019Calculator,
                 Equity2019::FromGrant,
                 {"", "", "1000", "股权奖励", "10", "", "100"},
                 Equity2019::PriorTax,
                 MsgPriorTaxTooLarge},
        StopCase{"AnnuityModeUnknown", Annuity2019Calculator, 0, {"3000", "weekly"}, Annuity2019::Mode, MsgInvalid},
        StopCase{"AnnuityDeductibleLetters",
                 Annuity2019Calculator,
                 0,
                 {"3000", "", "x"},
                 Annuity2019::Deductible,
                 MsgInvalid},
        StopCase{"PensionZero", Pension2019Calculator, 0, {"0"}, Pension2019::Income, MsgAboveZero},
        StopCase{"SavingAboveTheYearlyCap",
                 PensionSaving2019Calculator,
                 0,
                 {"200000", "12000.01"},
                 PensionSaving2019::Contribution,
                 MsgPensionContributionCap},
        StopCase{
            "SavingTaxableEmpty", PensionSaving2019Calculator, 0, {"", "12000"}, PensionSaving2019::Taxable, MsgEmpty},
        StopCase{"RentRepairNegative", Rent2019Calculator, 0, {"5000", "", "-0.01"}, Rent2019::Repair, MsgNotBelowZero},
        StopCase{"RentHousingNotAFlag", Rent2019Calculator, 0, {"5000", "", "", "2"}, Rent2019::Housing, MsgInvalid},
        StopCase{
            "DividendHoldingUnknown", Dividend2019Calculator, 0, {"10000", "2y"}, Dividend2019::Holding, MsgInvalid},
        StopCase{"IncidentalIncomeEmpty", Incidental2019Calculator, 0, {"", "1"}, Incidental2019::Income, MsgEmpty},
        StopCase{"TransferOriginalEmpty", Transfer2019Calculator, 0, {"1000", ""}, Transfer2019::Original, MsgEmpty},
        StopCase{"TransferFeesNegative",
                 Transfer2019Calculator,
                 0,
                 {"1000", "0", "-1"},
                 Transfer2019::Fees,
                 MsgNotBelowZero}),
    [](const auto& p) { return std::string(p.param.Name); });

// Found from the grant, the income is shown in its edit and the grant's first field takes the
// focus; a price is shown back as money, a count of shares as it was typed.
TEST(EquityGrant, WritesTheIncomeBack)
{
    // The same grant as the RestrictedShares case, whose income is 50000.
    const TCalcResult result = RunTexts(Equity2019Calculator(), Equity2019::FromGrant,
                                        Grant("限制性股票", {"", "", "", "10", "14", "5000", "20000", "10000"}));
    ASSERT_FALSE(result.Refused()) << result.Message;
    // WriteBack is indexed by input and holds a value only where the calculator fills that edit,
    // so each is asserted before it is dereferenced.
    ASSERT_TRUE(result.WriteBack[Equity2019::Income]);
    EXPECT_DOUBLE_EQ(*result.WriteBack[Equity2019::Income], 50000);
    EXPECT_EQ(result.FocusAt, Equity2019::RegistrationPrice);
    ASSERT_TRUE(result.WriteBack[Equity2019::Paid]);
    EXPECT_DOUBLE_EQ(*result.WriteBack[Equity2019::Paid], 20000);
    // The released count, typed as 5000, is left as typed and not written back.
    EXPECT_FALSE(result.WriteBack[Equity2019::Released]);
}

} // namespace
