// Year-end bonus under the current law: separate taxation by the monthly conversion table, the
// comparison with inclusion in comprehensive income, and the six blind zones with their advice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/UNumberText.h"
#include "rules/UYearAward2019Manager.h"

namespace {

// Names each instantiated case by its Name field; every suite below shares it.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// One separate-taxation row: the bonus and its expected figures as text. Zone and Gain are empty
// when the bonus lies in no blind zone, and an empty Gain is checked as 0.00.
struct SeparateCase
{
    const char* Name;
    double YearAward;
    const char *Average, *Rate, *Deduct, *Tax, *AfterTax, *Zone, *Gain;
};

class Award2019Separate : public ::testing::TestWithParam<SeparateCase>
{
};

// No comparison input: the bonus alone.
TEST_P(Award2019Separate, ShownFigures)
{
    const SeparateCase& c = GetParam();
    const TYearAward2019Manager manager;
    // Average is the bonus over twelve, and Rate and Deduct come from the level that average
    // picks. For example, 38000 / 12 = 3166.67 is above 3000, giving 10% less 210, a tax of 3800 −
    // 210 = 3590.
    const TYearAward2019Info info = manager.Calc(c.YearAward, 0, 0, 0, 0);
    EXPECT_EQ(info.YearAward, c.YearAward);
    EXPECT_EQ(FormatMoney(info.Average), c.Average);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    EXPECT_EQ(manager.BlindZoneText(info.BlindZone), c.Zone);
    // A negative BlindZone index stands for no zone and must match an empty expected text.
    EXPECT_EQ(info.BlindZone < 0, *c.Zone == '\0');
    // Gain is how much less a bonus in a zone leaves than the zone's lower bound does. At 38000
    // the 34410 left is 510 below the 34920 left by 36000.
    EXPECT_EQ(FormatMoney(info.Gain), *c.Gain ? c.Gain : "0.00");
    // Every derived amount is held in cents, so what is shown is what is stored.
    EXPECT_EQ(info.Tax, RoundMoney(info.Tax));
    EXPECT_EQ(info.IncomeAfterTax, RoundMoney(info.IncomeAfterTax));
    EXPECT_EQ(info.Gain, RoundMoney(info.Gain));
}

// The first zone ends where bonus × 0.9 + 210 reaches the 34920 left at 36000, that is 38566.67.
// One cent above 36000 pays 3600.001 − 210 = 3390.00, leaving 32610.01, so the gain is 2309.99. At
// the top level 12000000 / 12 = 1000000 gives 5400000 − 15160 = 5384840 with no zone.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Award2019Separate,
    ::testing::Values(
        SeparateCase{"FirstLevel", 24000, "2000.00", "3%", "0.00", "720.00", "23280.00", "", ""},
        SeparateCase{"AtFirstBound", 36000, "3000.00", "3%", "0.00", "1080.00", "34920.00", "", ""},
        SeparateCase{"CentAboveFirstBound", 36000.01, "3000.00", "10%", "210.00", "3390.00", "32610.01",
                     "(36000,38566.67]", "2309.99"},
        SeparateCase{"PublicBlindZoneExample", 38000, "3166.67", "10%", "210.00", "3590.00", "34410.00",
                     "(36000,38566.67]", "510.00"},
        SeparateCase{"CentBelowFirstUpper", 38566.66, "3213.89", "10%", "210.00", "3646.67", "34919.99",
                     "(36000,38566.67]", "0.01"},
        SeparateCase{"AtFirstUpper", 38566.67, "3213.89", "10%", "210.00", "3646.67", "34920.00", "(36000,38566.67]",
                     "0.00"},
        SeparateCase{"CentAboveFirstUpper", 38566.68, "3213.89", "10%", "210.00", "3646.67", "34920.01", "", ""},
        SeparateCase{"PublicSecondLevel", 60000, "5000.00", "10%", "210.00", "5790.00", "54210.00", "", ""},
        SeparateCase{"AtSecondBound", 144000, "12000.00", "10%", "210.00", "14190.00", "129810.00", "", ""},
        SeparateCase{"CentAboveSecondBound", 144000.01, "12000.00", "20%", "1410.00", "27390.00", "116610.01",
                     "(144000,160500]", "13199.99"},
        SeparateCase{"AtSecondUpper", 160500, "13375.00", "20%", "1410.00", "30690.00", "129810.00", "(144000,160500]",
                     "0.00"},
        SeparateCase{"CentAboveSecondUpper", 160500.01, "13375.00", "20%", "1410.00", "30690.00", "129810.01", "", ""},
        SeparateCase{"CentAboveThirdBound", 300000.01, "25000.00", "25%", "2660.00", "72340.00", "227660.01",
                     "(300000,318333.33]", "13749.99"},
        SeparateCase{"AtThirdUpper", 318333.33, "26527.78", "25%", "2660.00", "76923.33", "241410.00",
                     "(300000,318333.33]", "0.00"},
        SeparateCase{"CentAboveFourthBound", 420000.01, "35000.00", "30%", "4410.00", "121590.00", "298410.01",
                     "(420000,447500]", "19249.99"},
        SeparateCase{"AtFourthUpper", 447500, "37291.67", "30%", "4410.00", "129840.00", "317660.00", "(420000,447500]",
                     "0.00"},
        SeparateCase{"CentAboveFifthBound", 660000.01, "55000.00", "35%", "7160.00", "223840.00", "436160.01",
                     "(660000,706538.46]", "30249.99"},
        // The average's double lies just below 58878.205, so it shows 58878.20.
        SeparateCase{"AtFifthUpper", 706538.46, "58878.20", "35%", "7160.00", "240128.46", "466410.00",
                     "(660000,706538.46]", "0.00"},
        SeparateCase{"CentAboveSixthBound", 960000.01, "80000.00", "45%", "15160.00", "416840.00", "543160.01",
                     "(960000,1120000]", "87999.99"},
        SeparateCase{"InsideSixthZone", 1000000, "83333.33", "45%", "15160.00", "434840.00", "565160.00",
                     "(960000,1120000]", "66000.00"},
        SeparateCase{"AtSixthUpper", 1120000, "93333.33", "45%", "15160.00", "488840.00", "631160.00",
                     "(960000,1120000]", "0.00"},
        SeparateCase{"CentAboveSixthUpper", 1120000.01, "93333.33", "45%", "15160.00", "488840.00", "631160.01", "",
                     ""},
        SeparateCase{"TopLevelHasNoCeiling", 12000000, "1000000.00", "45%", "15160.00", "5384840.00", "6615160.00", "",
                     ""}),
    CaseName);

// Exactly at a bound the lower level applies and no zone; one cent below each upper bound the
// bonus still leaves one cent less than at the bound.
INSTANTIATE_TEST_SUITE_P(
    ZoneEdges, Award2019Separate,
    ::testing::Values(
        SeparateCase{"AtThirdBound", 300000, "25000.00", "20%", "1410.00", "58590.00", "241410.00", "", ""},
        SeparateCase{"AtFourthBound", 420000, "35000.00", "25%", "2660.00", "102340.00", "317660.00", "", ""},
        SeparateCase{"AtFifthBound", 660000, "55000.00", "30%", "4410.00", "193590.00", "466410.00", "", ""},
        SeparateCase{"AtSixthBound", 960000, "80000.00", "35%", "7160.00", "328840.00", "631160.00", "", ""},
        SeparateCase{"CentBelowSecondUpper", 160499.99, "13375.00", "20%", "1410.00", "30690.00", "129809.99",
                     "(144000,160500]", "0.01"},
        SeparateCase{"CentBelowThirdUpper", 318333.32, "26527.78", "25%", "2660.00", "76923.33", "241409.99",
                     "(300000,318333.33]", "0.01"},
        SeparateCase{"CentBelowFourthUpper", 447499.99, "37291.67", "30%", "4410.00", "129840.00", "317659.99",
                     "(420000,447500]", "0.01"},
        SeparateCase{"CentBelowFifthUpper", 706538.45, "58878.20", "35%", "7160.00", "240128.46", "466409.99",
                     "(660000,706538.46]", "0.01"},
        SeparateCase{"CentBelowSixthUpper", 1119999.99, "93333.33", "45%", "15160.00", "488840.00", "631159.99",
                     "(960000,1120000]", "0.01"},
        SeparateCase{"OneCent", 0.01, "0.00", "3%", "0.00", "0.00", "0.01", "", ""}),
    CaseName);

// The first zone gives index 0 and the sixth gives 5. SuggestedBonus is the zone's lower bound,
// and SuggestedAfterTax is what that bound leaves: 36000 − 1080 = 34920, and 960000 − (336000 −
// 7160) = 631160.
TEST(Award2019Advice, SuggestsTheLowerBoundAndItsAfterTax)
{
    const TYearAward2019Info inZone = TYearAward2019Manager().Calc(38000, 0, 0, 0, 0);
    EXPECT_EQ(inZone.BlindZone, 0);
    EXPECT_EQ(FormatMoney(inZone.SuggestedBonus), "36000.00");
    EXPECT_EQ(FormatMoney(inZone.SuggestedAfterTax), "34920.00");
    const TYearAward2019Info lastZone = TYearAward2019Manager().Calc(1000000, 0, 0, 0, 0);
    EXPECT_EQ(lastZone.BlindZone, 5);
    EXPECT_EQ(FormatMoney(lastZone.SuggestedBonus), "960000.00");
    EXPECT_EQ(FormatMoney(lastZone.SuggestedAfterTax), "631160.00");

    // Outside any zone the index is −1, every advice field and the gain are zero, and the zone
    // text is empty.
    const TYearAward2019Info none = TYearAward2019Manager().Calc(60000, 0, 0, 0, 0);
    EXPECT_EQ(none.BlindZone, -1);
    EXPECT_EQ(none.SuggestedBonus, 0);
    EXPECT_EQ(none.SuggestedAfterTax, 0);
    EXPECT_EQ(none.Gain, 0);
    EXPECT_EQ(TYearAward2019Manager().BlindZoneText(-1), "");
}

// The Without figures are the year's comprehensive income without the bonus, and the With figures
// include it. CombinedBonusTax is TaxWith − TaxWithout, CombinedAfterTax is the bonus less that,
// and SeparateTotal is TaxWithout plus the separate tax. BetterWay is 1 when separate is lower, 2
// when inclusion is lower and 0 on a tie; Saving is the difference of the totals.
struct CompareCase
{
    const char* Name;
    double YearAward, Income, Golds, Special, Other;
    const char *Tax, *TaxableWithout, *TaxWithout, *TaxableWith, *TaxWith, *CombinedBonusTax, *CombinedAfterTax,
        *SeparateTotal, *CombinedTotal;
    int BetterWay;
    const char* Saving;
};

class Award2019Compare : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(Award2019Compare, BothWaysForTheYear)
{
    const CompareCase& c = GetParam();
    // The arguments are the bonus, then the year's income, golds, special and other deductions.
    // The Annual fields must echo them unchanged.
    const TYearAward2019Info info = TYearAward2019Manager().Calc(c.YearAward, c.Income, c.Golds, c.Special, c.Other);
    EXPECT_EQ(info.AnnualIncome, c.Income);
    EXPECT_EQ(info.AnnualGolds, c.Golds);
    EXPECT_EQ(info.AnnualSpecial, c.Special);
    EXPECT_EQ(info.AnnualOther, c.Other);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.TaxableWithout), c.TaxableWithout);
    EXPECT_EQ(FormatMoney(info.TaxWithout), c.TaxWithout);
    EXPECT_EQ(FormatMoney(info.TaxableWith), c.TaxableWith);
    EXPECT_EQ(FormatMoney(info.TaxWith), c.TaxWith);
    EXPECT_EQ(FormatMoney(info.CombinedBonusTax), c.CombinedBonusTax);
    EXPECT_EQ(FormatMoney(info.CombinedAfterTax), c.CombinedAfterTax);
    EXPECT_EQ(FormatMoney(info.SeparateTotal), c.SeparateTotal);
    EXPECT_EQ(FormatMoney(info.CombinedTotal), c.CombinedTotal);
    EXPECT_EQ(info.BetterWay, c.BetterWay);
    EXPECT_EQ(FormatMoney(info.Saving), c.Saving);
    EXPECT_EQ(info.Saving, RoundMoney(info.Saving));
}

// In PublicSeparateWins, 240000 − 54000 − 60000 = 126000 is taxed 10080. Adding the 60000 bonus
// gives 186000, taxed 37200 − 16920 = 20280, so inclusion costs 10200 for the bonus against 5790
// separately. Separate then saves 20280 − 15870 = 4410. With no wages, 100000 of bonus included
// leaves 40000 taxed 1480, below the 9790 charged separately.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Award2019Compare,
    ::testing::Values(
        CompareCase{"PublicSeparateWins", 60000, 240000, 54000, 0, 0, "5790.00", "126000.00", "10080.00", "186000.00",
                    "20280.00", "10200.00", "49800.00", "15870.00", "20280.00", 1, "4410.00"},
        CompareCase{"BlindZoneBonusStillSeparate", 38000, 240000, 54000, 0, 0, "3590.00", "126000.00", "10080.00",
                    "164000.00", "15880.00", "5800.00", "32200.00", "13670.00", "15880.00", 1, "2210.00"},
        CompareCase{"LowWagesInclusionWins", 10000, 96000, 10452, 54000, 12000, "300.00", "0.00", "0.00", "0.00",
                    "0.00", "0.00", "10000.00", "300.00", "0.00", 2, "300.00"},
        CompareCase{"HighWagesSeparateWins", 50000, 600000, 65772, 54000, 12000, "4790.00", "408228.00", "70137.00",
                    "458228.00", "84548.40", "14411.40", "35588.60", "74927.00", "84548.40", 1, "9621.40"},
        // Wages 10000 less deductions 61000 leave -51000, which absorbs the whole bonus.
        CompareCase{"DeductionsAbsorbTheBonus", 32000, 10000, 1000, 0, 0, "960.00", "0.00", "0.00", "0.00", "0.00",
                    "0.00", "32000.00", "960.00", "0.00", 2, "960.00"},
        CompareCase{"ExactTie", 24000, 60000, 0, 0, 0, "720.00", "0.00", "0.00", "24000.00", "720.00", "720.00",
                    "23280.00", "720.00", "720.00", 0, "0.00"},
        CompareCase{"BonusAloneSmall", 24000, 0, 0, 0, 0, "720.00", "0.00", "0.00", "0.00", "0.00", "0.00", "24000.00",
                    "720.00", "0.00", 2, "720.00"},
        CompareCase{"BonusAloneLarge", 100000, 0, 0, 0, 0, "9790.00", "0.00", "0.00", "40000.00", "1480.00", "1480.00",
                    "98520.00", "9790.00", "1480.00", 2, "8310.00"},
        CompareCase{"BothAcrossLevels", 300000, 500000, 60000, 36000, 0, "58590.00", "344000.00", "54080.00",
                    "644000.00", "140280.00", "86200.00", "213800.00", "112670.00", "140280.00", 1, "27610.00"}),
    CaseName);

struct AnnualTaxCase
{
    const char* Name;
    double Taxable;
    const char* Tax;
};

class Award2019AnnualTax : public ::testing::TestWithParam<AnnualTaxCase>
{
};

TEST_P(Award2019AnnualTax, InCents)
{
    EXPECT_EQ(FormatMoney(TYearAward2019Manager().AnnualTax(GetParam().Taxable)), GetParam().Tax);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Award2019AnnualTax,
                         ::testing::Values(AnnualTaxCase{"Nothing", 0, "0.00"},
                                           AnnualTaxCase{"AtFirstBound", 36000, "1080.00"},
                                           AnnualTaxCase{"CentAboveFirstBound", 36000.01, "1080.00"},
                                           AnnualTaxCase{"AtSecondBound", 144000, "11880.00"},
                                           AnnualTaxCase{"CentAboveSecondBound", 144000.01, "11880.00"},
                                           AnnualTaxCase{"CentAboveTopBound", 960000.01, "250080.00"}),
                         CaseName);

// An overflow must not read as 0.00: it stays infinite for the page to refuse.
TEST(Award2019Overflow, StaysInfinite)
{
    // 1e308 of bonus plus 1e308 of income exceeds the largest double, so the taxable income with
    // the bonus is infinite. The tax on it must stay infinite, not be rounded or clamped to zero.
    const TYearAward2019Info info = TYearAward2019Manager().Calc(1e308, 1e308, 0, 0, 0);
    EXPECT_TRUE(std::isinf(info.TaxableWith));
    EXPECT_TRUE(std::isinf(info.TaxWith));
}

} // namespace
