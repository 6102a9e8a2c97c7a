// Year-end bonus rules: brackets by the monthly average, the month's shortfall, blind zones.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UYearAwardManager.h"

namespace {

// One row of the table: the four inputs handed to Calc and the six figures expected back, each
// written as the text the formatters produce, so every figure is checked to the cent.
struct AwardCase
{
    // Becomes the test's name through CaseName, so it must be unique within its instantiation and
    // hold only letters, digits and underscores.
    const char* Name;
    // Switches to the foreign start point. The rows show 4800 against 3500 for residents:
    // ForeignNoSalary taxes 24000 − 4800 = 19200.
    bool IsForeign;
    // YearAward is the bonus, Income the month's salary and Golds its contributions. When Income −
    // Golds falls below the start point, the gap comes off the bonus. In ShortfallTakenFromBonus,
    // 3500 − 3000 = 500 leaves 23500 taxable.
    double YearAward, Income, Golds;
    // Average is the taxable bonus over twelve, and it picks Rate and Deduct. Then Tax = taxable ×
    // Rate − Deduct and AfterTax = bonus − Tax. For example, 24000 × 10% − 105 = 2295 and 24000 −
    // 2295 = 21705. AfterTax starts from the whole bonus, so 23500 taxable still gives 24000 −
    // 2245.
    const char *Taxable, *Average, *Rate, *Deduct, *Tax, *AfterTax;
};

// Holds no state of its own; each run builds its own TYearAwardManager.
class AwardCalc : public ::testing::TestWithParam<AwardCase>
{
};

TEST_P(AwardCalc, ShownFigures)
{
    const AwardCase& c = GetParam();
    // The arguments go in the order IsForeign, bonus, salary, contributions, matching GetBlindZone
    // below.
    const TYearAwardInfo info = TYearAwardManager().Calc(c.IsForeign, c.YearAward, c.Income, c.Golds);
    // Comparing formatted text instead of doubles ignores binary residue, such as 18000.12 / 12
    // not being exactly 1500.01 in binary.
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatMoney(info.Average), c.Average);
    // A taxable bonus of zero shows the rate as "0%", as in BonusEqualsShortfall.
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
}

// Names each instantiated test after its row instead of its index.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// OneYuanMore against AverageAt1500 shows the jump these tests guard. One more yuan moves the
// average to 1500.08 and the rate from 3% to 10%. Tax goes from 540 to 1695.10, so the amount kept
// falls from 17460 to 16305.90. TopBracket: 1000000 × 45% − 13505 = 436495.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AwardCalc,
    ::testing::Values(
        AwardCase{"GoldsDoNotTouchBonus", false, 24000, 5000, 500, "24000.00", "2000.00", "10%", "105.00", "2295.00",
                  "21705.00"},
        AwardCase{"ShortfallTakenFromBonus", false, 24000, 3000, 0, "23500.00", "1958.33", "10%", "105.00", "2245.00",
                  "21755.00"},
        AwardCase{"AverageAt1500", false, 18000, 5000, 0, "18000.00", "1500.00", "3%", "0.00", "540.00", "17460.00"},
        AwardCase{"OneYuanMore", false, 18001, 5000, 0, "18001.00", "1500.08", "10%", "105.00", "1695.10", "16305.90"},
        AwardCase{"BonusEqualsShortfall", false, 500, 3000, 0, "0.00", "0.00", "0%", "0.00", "0.00", "500.00"},
        AwardCase{"ForeignShortfall", true, 1000, 4000, 0, "200.00", "16.67", "3%", "0.00", "6.00", "994.00"},
        AwardCase{"TopBracket", false, 1000000, 8000, 1000, "1000000.00", "83333.33", "45%", "13505.00", "436495.00",
                  "563505.00"}),
    CaseName);

// Each bracket bound of the average, and one cent of average (12 cents of bonus) above it.
INSTANTIATE_TEST_SUITE_P(AverageBounds, AwardCalc,
                         ::testing::Values(AwardCase{"CentAbove1500", false, 18000.12, 5000, 0, "18000.12", "1500.01",
                                                     "10%", "105.00", "1695.01", "16305.11"},
                                           AwardCase{"At4500", false, 54000, 5000, 0, "54000.00", "4500.00", "10%",
                                                     "105.00", "5295.00", "48705.00"},
                                           AwardCase{"CentAbove4500", false, 54000.12, 5000, 0, "54000.12", "4500.01",
                                                     "20%", "555.00", "10245.02", "43755.10"},
                                           AwardCase{"At9000", false, 108000, 5000, 0, "108000.00", "9000.00", "20%",
                                                     "555.00", "21045.00", "86955.00"},
                                           AwardCase{"CentAbove9000", false, 108000.12, 5000, 0, "108000.12", "9000.01",
                                                     "25%", "1005.00", "25995.03", "82005.09"},
                                           AwardCase{"At35000", false, 420000, 5000, 0, "420000.00", "35000.00", "25%",
                                                     "1005.00", "103995.00", "316005.00"},
                                           AwardCase{"CentAbove35000", false, 420000.12, 5000, 0, "420000.12",
                                                     "35000.01", "30%", "2755.00", "123245.04", "296755.08"},
                                           AwardCase{"At55000", false, 660000, 5000, 0, "660000.00", "55000.00", "30%",
                                                     "2755.00", "195245.00", "464755.00"},
                                           AwardCase{"CentAbove55000", false, 660000.12, 5000, 0, "660000.12",
                                                     "55000.01", "35%", "5505.00", "225495.04", "434505.08"},
                                           AwardCase{"At80000", false, 960000, 5000, 0, "960000.00", "80000.00", "35%",
                                                     "5505.00", "330495.00", "629505.00"},
                                           AwardCase{"CentAbove80000", false, 960000.12, 5000, 0, "960000.12",
                                                     "80000.01", "45%", "13505.00", "418495.05", "541505.07"},
                                           AwardCase{"FarAboveTopBound", false, 12000000, 5000, 0, "12000000.00",
                                                     "1000000.00", "45%", "13505.00", "5386495.00", "6613505.00"}),
                         CaseName);

// The month's salary less contributions against the start point.
INSTANTIATE_TEST_SUITE_P(Shortfall, AwardCalc,
                         ::testing::Values(AwardCase{"SalaryAtStartPoint", false, 24000, 3500, 0, "24000.00", "2000.00",
                                                     "10%", "105.00", "2295.00", "21705.00"},
                                           AwardCase{"SalaryCentBelowStartPoint", false, 24000, 3499.99, 0, "23999.99",
                                                     "2000.00", "10%", "105.00", "2295.00", "21705.00"},
                                           AwardCase{"GoldsBringSalaryToStartPoint", false, 24000, 5000, 1500,
                                                     "24000.00", "2000.00", "10%", "105.00", "2295.00", "21705.00"},
                                           AwardCase{"GoldsCentBelowStartPoint", false, 24000, 5000, 1500.01,
                                                     "23999.99", "2000.00", "10%", "105.00", "2295.00", "21705.00"},
                                           AwardCase{"ForeignSalaryAtStartPoint", true, 24000, 4800, 0, "24000.00",
                                                     "2000.00", "10%", "105.00", "2295.00", "21705.00"},
                                           // The taxable bonus is 18000.00 to the cent, whatever the binary sum says.
                                           AwardCase{"CentsOnTheBound", false, 19480.33, 2060.28, 40.61, "18000.00",
                                                     "1500.00", "3%", "0.00", "540.00", "18940.33"},
                                           AwardCase{"ResidentNoSalary", false, 24000, 0, 0, "20500.00", "1708.33",
                                                     "10%", "105.00", "1945.00", "22055.00"},
                                           AwardCase{"ForeignNoSalary", true, 24000, 0, 0, "19200.00", "1600.00", "10%",
                                                     "105.00", "1815.00", "22185.00"},
                                           AwardCase{"BonusBelowShortfall", false, 300, 3000, 0, "0.00", "0.00", "0%",
                                                     "0.00", "0.00", "300.00"},
                                           AwardCase{"ZeroBonus", false, 0, 5000, 0, "0.00", "0.00", "0%", "0.00",
                                                     "0.00", "0.00"}),
                         CaseName);

// Each bracket is open below and closed above: 1500 stays in level 0 and 1500.01 moves to 1. An
// average of 0 gives −1, no bracket, which agrees with the 0% rows. Every value above 80000 is
// level 6.
TEST(AwardFindLevel, LowerBoundExcludedUpperIncluded)
{
    // Declared const, so FindLevel has to be callable on a const manager.
    const TYearAwardManager rules;
    // Pairs of average and expected level; 1e9 checks that the top level has no upper end.
    const std::pair<double, int> cases[] = {{0, -1},    {0.01, 0},    {1500, 0},     {1500.01, 1},
                                            {4500, 1},  {4500.01, 2}, {9000, 2},     {35000, 3},
                                            {55000, 4}, {80000, 5},   {80000.01, 6}, {1e9, 6}};
    // The loop gives every check the same source line, so the value is streamed to say which
    // average failed.
    for (const auto& [value, level] : cases) EXPECT_EQ(rules.FindLevel(AwardAverageBounds, value), level) << value;
}

// The same four inputs as AwardCase, with the interval text GetBlindZone should give. An empty
// string means the taxable bonus lies in no zone.
struct ZoneCase
{
    const char* Name;
    bool IsForeign;
    double YearAward, Income, Golds;
    // Written as (lower,upper]. The lower end is 12 × an average bound, e.g. 18000 = 12 × 1500.
    // The upper end shows cents only when it has them, as in 60187.50 against 114600.
    const char* Zone;
};

class AwardBlindZone : public ::testing::TestWithParam<ZoneCase>
{
};

TEST_P(AwardBlindZone, IntervalText)
{
    const ZoneCase& c = GetParam();
    // The zone is judged on the taxable bonus, and the interval stays in taxable terms. For
    // example, 19783.33 with a salary of 3000 loses 500 and lands on 19283.33, inside.
    // CentsOnTheLowerBound expects no zone, just as Calc's CentsOnTheBound reads 18000.00 and 3%,
    // so both treat that sum as 18000 to the cent.
    EXPECT_EQ(TYearAwardManager().GetBlindZone(c.IsForeign, c.YearAward, c.Income, c.Golds), c.Zone);
}

// A salary of 5000 leaves the bonus whole, so each edge is met by the bonus itself.
INSTANTIATE_TEST_SUITE_P(
    Edges, AwardBlindZone,
    ::testing::Values(ZoneCase{"Row1LowerExcluded", false, 18000, 5000, 0, ""},
                      ZoneCase{"Row1CentAboveLower", false, 18000.01, 5000, 0, "(18000,19283.33]"},
                      ZoneCase{"Row1UpperIncluded", false, 19283.33, 5000, 0, "(18000,19283.33]"},
                      ZoneCase{"Row1CentAboveUpper", false, 19283.34, 5000, 0, ""},
                      ZoneCase{"Row2LowerExcluded", false, 54000, 5000, 0, ""},
                      ZoneCase{"Row2CentAboveLower", false, 54000.01, 5000, 0, "(54000,60187.50]"},
                      ZoneCase{"Row2UpperIncluded", false, 60187.5, 5000, 0, "(54000,60187.50]"},
                      ZoneCase{"Row2CentAboveUpper", false, 60187.51, 5000, 0, ""},
                      ZoneCase{"Row3LowerExcluded", false, 108000, 5000, 0, ""},
                      ZoneCase{"Row3CentAboveLower", false, 108000.01, 5000, 0, "(108000,114600]"},
                      ZoneCase{"Row3UpperIncluded", false, 114600, 5000, 0, "(108000,114600]"},
                      ZoneCase{"Row3CentAboveUpper", false, 114600.01, 5000, 0, ""},
                      ZoneCase{"Row4LowerExcluded", false, 420000, 5000, 0, ""},
                      ZoneCase{"Row4CentAboveLower", false, 420000.01, 5000, 0, "(420000,447500]"},
                      ZoneCase{"Row4UpperIncluded", false, 447500, 5000, 0, "(420000,447500]"},
                      ZoneCase{"Row4CentAboveUpper", false, 447500.01, 5000, 0, ""},
                      ZoneCase{"Row5LowerExcluded", false, 660000, 5000, 0, ""},
                      ZoneCase{"Row5CentAboveLower", false, 660000.01, 5000, 0, "(660000,706538.46]"},
                      ZoneCase{"Row5UpperIncluded", false, 706538.46, 5000, 0, "(660000,706538.46]"},
                      ZoneCase{"Row5CentAboveUpper", false, 706538.47, 5000, 0, ""},
                      ZoneCase{"Row6LowerExcluded", false, 960000, 5000, 0, ""},
                      ZoneCase{"Row6CentAboveLower", false, 960000.01, 5000, 0, "(960000,1120000]"},
                      ZoneCase{"Row6UpperIncluded", false, 1120000, 5000, 0, "(960000,1120000]"},
                      ZoneCase{"Row6CentAboveUpper", false, 1120000.01, 5000, 0, ""},
                      ZoneCase{"BetweenZones", false, 30000, 5000, 0, ""},
                      ZoneCase{"FarAboveLastZone", false, 12000000, 5000, 0, ""}),
    CaseName);

// The zone is judged on the taxable bonus, after the month's shortfall comes off.
INSTANTIATE_TEST_SUITE_P(
    AfterShortfall, AwardBlindZone,
    ::testing::Values(ZoneCase{"TypedInZoneTaxableBelow", false, 18400, 3000, 0, ""},
                      ZoneCase{"TaxableAtLower", false, 18500, 3000, 0, ""},
                      ZoneCase{"TaxableCentAboveLower", false, 18500.01, 3000, 0, "(18000,19283.33]"},
                      ZoneCase{"TypedAboveZoneTaxableAtUpper", false, 19783.33, 3000, 0, "(18000,19283.33]"},
                      ZoneCase{"TaxableCentAboveUpper", false, 19783.34, 3000, 0, ""},
                      ZoneCase{"GoldsMakeShortfall", false, 60687.5, 5000, 2000, "(54000,60187.50]"},
                      ZoneCase{"GoldsShortfallCentAbove", false, 60687.51, 5000, 2000, ""},
                      ZoneCase{"ForeignNoSalaryInZone", true, 22800.01, 0, 0, "(18000,19283.33]"},
                      ZoneCase{"ForeignNoSalaryAtLower", true, 22800, 0, 0, ""},
                      // 19480.33 less the shortfall of 2060.28 - 40.61 lands a hair above 18000 in binary.
                      ZoneCase{"CentsOnTheLowerBound", false, 19480.33, 2060.28, 40.61, ""},
                      ZoneCase{"ForeignTopZoneUpper", true, 1124800, 0, 0, "(960000,1120000]"},
                      ZoneCase{"ForeignAboveTopZone", true, 1124800.01, 0, 0, ""},
                      ZoneCase{"WorkedExampleTopZone", false, 1000000, 8000, 1000, "(960000,1120000]"},
                      ZoneCase{"NothingTaxable", false, 500, 3000, 0, ""}),
    CaseName);

} // namespace
