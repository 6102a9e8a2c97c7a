// Cumulative wage withholding and the special additional deductions, from worked examples.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/USalary2019Manager.h"
#include "rules/USpecialDeduction2019Manager.h"

namespace {

// Any year from 2023 on: the raised standards.
constexpr int StandardsOf2023 = 2026;

// One withholding case. A year of equal monthly amounts goes in. One month's row and the year's
// totals are checked.
struct WithholdCase
{
    const char* Name;
    // Golds, SpecialMonthly and Other are monthly amounts added into the cumulative deductions.
    // SpecialOnce is a single amount. For example, CertificateInJuneMay gives 75000 − 25000 basic
    // − 10000 − 20000 − 5000 = 15000 taxable.
    double Income, Golds, SpecialMonthly, SpecialOnce;
    // The month from which SpecialOnce counts. Rows with no one-off amount pass 1.
    int OnceMonth;
    double Other;
    // The existing FullYearBasic comment gives the case. In October 60000 of income against 60000
    // of basic and 5000 of Golds leaves nothing taxable. In December 72000 − 60000 − 6000 leaves
    // 6000.
    bool FullYearBasic;
    // The month checked, 1 to 12. It indexes Months at Month − 1.
    int Month;
    // PaidBefore is the withholding of the earlier months. Tax is CumTax less PaidBefore, but
    // never below zero. In CertificateInJuneNoRefund, 432 against 450 gives 0.
    const char *Taxable, *Rate, *Deduct, *CumTax, *PaidBefore, *Tax, *AfterTax, *YearTax, *DecemberCumTax;
};

class Withhold : public ::testing::TestWithParam<WithholdCase>
{
};

TEST_P(Withhold, MonthAndYear)
{
    const WithholdCase& c = GetParam();
    // CalcYear builds all twelve months at once. Calc, below, builds only the month asked for.
    const TSalary2019YearInfo year = TSalary2019Manager().CalcYear(c.Income, c.Golds, c.SpecialMonthly, c.SpecialOnce,
                                                                   c.OnceMonth, c.Other, c.FullYearBasic);
    // Months is zero-based, so January is Months[0] and December is Months[11].
    const TSalary2019Info& info = year.Months[c.Month - 1];
    EXPECT_EQ(info.Month, c.Month);
    EXPECT_EQ(FormatMoney(info.CumTaxable), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.CumTax), c.CumTax);
    EXPECT_EQ(FormatMoney(info.PaidBefore), c.PaidBefore);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    EXPECT_EQ(FormatMoney(year.YearTax), c.YearTax);
    // December's cumulative tax can sit below YearTax. In the CertificateInDecember rows, 165 was
    // withheld in all, but the year's tax is 72.
    EXPECT_EQ(FormatMoney(year.Months[11].CumTax), c.DecemberCumTax);
    // Calc gives the same month as CalcYear.
    const TSalary2019Info single = TSalary2019Manager().Calc(c.Month, c.Income, c.Golds, c.SpecialMonthly,
                                                             c.SpecialOnce, c.OnceMonth, c.Other, c.FullYearBasic);
    // Only the month's tax and cumulative tax are compared, as text.
    EXPECT_EQ(FormatMoney(single.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(single.CumTax), c.CumTax);
}

// For BureauJanuary, 30000 − 5000 − 4500 − 2000 = 18500, and 3% of that is 555. In February the
// cumulative 37000 passes 36000, so 10% less 2520 gives 1180. Less the 555 paid, February's tax is
// 625.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Withhold,
    ::testing::Values(
        // The tax bureau's own example: 30000 wages, 4500 special, 2000 special additional.
        WithholdCase{"BureauJanuary", 30000, 4500, 2000, 0, 1, 0, false, 1, "18500.00", "3%", "0.00", "555.00", "0.00",
                     "555.00", "24945.00", "27480.00", "27480.00"},
        WithholdCase{"BureauFebruary", 30000, 4500, 2000, 0, 1, 0, false, 2, "37000.00", "10%", "2520.00", "1180.00",
                     "555.00", "625.00", "24875.00", "27480.00", "27480.00"},
        WithholdCase{"BureauMarch", 30000, 4500, 2000, 0, 1, 0, false, 3, "55500.00", "10%", "2520.00", "3030.00",
                     "1180.00", "1850.00", "23650.00", "27480.00", "27480.00"},
        WithholdCase{"BureauAugustLevelChanges", 30000, 4500, 2000, 0, 1, 0, false, 8, "148000.00", "20%", "16920.00",
                     "12680.00", "10430.00", "2250.00", "23250.00", "27480.00", "27480.00"},
        WithholdCase{"Wage20000August", 20000, 4500, 0, 0, 1, 0, false, 8, "84000.00", "10%", "2520.00", "5880.00",
                     "4830.00", "1050.00", "14450.00", "10080.00", "10080.00"},
        WithholdCase{"Wage20000WithSpecial", 20000, 4500, 2000, 0, 1, 0, false, 8, "68000.00", "10%", "2520.00",
                     "4280.00", "3430.00", "850.00", "14650.00", "7680.00", "7680.00"},
        WithholdCase{"Wage20000January", 20000, 3500, 0, 0, 1, 0, false, 1, "11500.00", "3%", "0.00", "345.00", "0.00",
                     "345.00", "16155.00", "11280.00", "11280.00"},
        WithholdCase{"Wage50000CentGolds", 50000, 6527.71, 0, 0, 1, 0, false, 1, "38472.29", "10%", "2520.00",
                     "1327.23", "0.00", "1327.23", "42145.06", "85580.24", "85580.24"},
        // Built from cents, the taxable income lands on 36000.00 and keeps 3%; a cent more takes 10%.
        WithholdCase{"ExactlyOnTheBound", 47527.71, 6527.71, 0, 0, 1, 0, false, 1, "36000.00", "3%", "0.00", "1080.00",
                     "0.00", "1080.00", "39920.00", "76680.00", "76680.00"},
        WithholdCase{"CentAboveTheBound", 47527.72, 6527.71, 0, 0, 1, 0, false, 1, "36000.01", "10%", "2520.00",
                     "1080.00", "0.00", "1080.00", "39920.01", "76680.04", "76680.04"},
        WithholdCase{"NothingTaxable", 5000, 500, 0, 0, 1, 0, false, 12, "0.00", "0%", "0.00", "0.00", "0.00", "0.00",
                     "4500.00", "0.00", "0.00"},
        // The certificate counted from January: nothing taxable in January, taxed from February.
        WithholdCase{"CertificateFromJanuary", 15000, 2000, 4000, 3600, 1, 1000, false, 1, "0.00", "0%", "0.00", "0.00",
                     "0.00", "0.00", "13000.00", "972.00", "972.00"},
        WithholdCase{"CertificateFromJanuaryFebruary", 15000, 2000, 4000, 3600, 1, 1000, false, 2, "2400.00", "3%",
                     "0.00", "72.00", "0.00", "72.00", "12928.00", "972.00", "972.00"},
        WithholdCase{"CertificateFromJanuaryMarch", 15000, 2000, 4000, 3600, 1, 1000, false, 3, "5400.00", "3%", "0.00",
                     "162.00", "72.00", "90.00", "12910.00", "972.00", "972.00"},
        WithholdCase{"CertificateInJuneMay", 15000, 2000, 4000, 3600, 6, 1000, false, 5, "15000.00", "3%", "0.00",
                     "450.00", "360.00", "90.00", "12910.00", "972.00", "972.00"},
        WithholdCase{"CertificateInJuneNoRefund", 15000, 2000, 4000, 3600, 6, 1000, false, 6, "14400.00", "3%", "0.00",
                     "432.00", "450.00", "0.00", "13000.00", "972.00", "972.00"},
        WithholdCase{"CertificateInJuneJulyAbsorbs", 15000, 2000, 4000, 3600, 6, 1000, false, 7, "17400.00", "3%",
                     "0.00", "522.00", "450.00", "72.00", "12928.00", "972.00", "972.00"},
        // Claimed in December the rest is never absorbed: the year's withholding exceeds the tax of
        // the year by the 93.00 refunded at the reconciliation.
        WithholdCase{"CertificateInDecemberNovember", 6000, 500, 0, 3600, 12, 0, false, 11, "5500.00", "3%", "0.00",
                     "165.00", "150.00", "15.00", "5485.00", "165.00", "72.00"},
        WithholdCase{"CertificateInDecemberCarry", 6000, 500, 0, 3600, 12, 0, false, 12, "2400.00", "3%", "0.00",
                     "72.00", "165.00", "0.00", "5500.00", "165.00", "72.00"},
        WithholdCase{"NoCertificateDecember", 6000, 500, 0, 0, 1, 0, false, 12, "6000.00", "3%", "0.00", "180.00",
                     "165.00", "15.00", "5485.00", "180.00", "180.00"},
        // The 60000 from January defers the withholding and leaves the year's tax unchanged.
        WithholdCase{"FullYearBasicOctober", 6000, 500, 0, 0, 1, 0, true, 10, "0.00", "0%", "0.00", "0.00", "0.00",
                     "0.00", "5500.00", "180.00", "180.00"},
        WithholdCase{"FullYearBasicNovember", 6000, 500, 0, 0, 1, 0, true, 11, "500.00", "3%", "0.00", "15.00", "0.00",
                     "15.00", "5485.00", "180.00", "180.00"},
        WithholdCase{"FullYearBasicDecember", 6000, 500, 0, 0, 1, 0, true, 12, "6000.00", "3%", "0.00", "180.00",
                     "15.00", "165.00", "5335.00", "180.00", "180.00"},
        // Cumulative tax rounded to cents each month; the twelve still add up to December's.
        WithholdCase{"CentWageJuly", 10000.01, 0, 0, 0, 1, 0, false, 7, "35000.07", "3%", "0.00", "1050.00", "900.00",
                     "150.00", "9850.01", "3480.01", "3480.01"},
        WithholdCase{"CentWageAugust", 10000.01, 0, 0, 0, 1, 0, false, 8, "40000.08", "10%", "2520.00", "1480.01",
                     "1050.00", "430.01", "9570.00", "3480.01", "3480.01"},
        WithholdCase{"CentWageSeptember", 10000.01, 0, 0, 0, 1, 0, false, 9, "45000.09", "10%", "2520.00", "1980.01",
                     "1480.01", "500.00", "9500.01", "3480.01", "3480.01"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The same 75.00 every month when the year never leaves the first level.
TEST(Withhold, SteadyFirstLevel)
{
    // Each month's taxable income is 10000 − 5000 − 1500 − 1000 = 2500. Twelve months reach only
    // 30000, under 36000, so every month is 3% of 2500.
    const TSalary2019YearInfo year = TSalary2019Manager().CalcYear(10000, 1500, 1000, 0, 1, 0, false);
    const char* const taxable[] = {"2500.00",  "5000.00",  "7500.00",  "10000.00", "12500.00", "15000.00",
                                   "17500.00", "20000.00", "22500.00", "25000.00", "27500.00", "30000.00"};
    // Checks each cumulative step and the flat tax, so a month that slipped to another level would
    // show.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(FormatMoney(year.Months[i].CumTaxable), taxable[i]) << "month " << i + 1;
        EXPECT_EQ(FormatMoney(year.Months[i].Tax), "75.00") << "month " << i + 1;
        EXPECT_EQ(FormatMoney(year.Months[i].IncomeAfterTax), "8425.00") << "month " << i + 1;
    }
    EXPECT_EQ(FormatMoney(year.YearTax), "900.00");
}

// The cumulative columns of the bureau's example through the year, and the year's totals.
TEST(Withhold, BureauYear)
{
    // December's deductions add up: 60000 basic + 54000 + 24000 = 138000 against 360000 of income,
    // which leaves 222000 taxable.
    const TSalary2019YearInfo year = TSalary2019Manager().CalcYear(30000, 4500, 2000, 0, 1, 0, false);
    const TSalary2019Info& december = year.Months[11];
    EXPECT_EQ(FormatMoney(december.CumIncome), "360000.00");
    EXPECT_EQ(FormatMoney(december.CumBasic), "60000.00");
    EXPECT_EQ(FormatMoney(december.CumGolds), "54000.00");
    EXPECT_EQ(FormatMoney(december.CumSpecial), "24000.00");
    EXPECT_EQ(FormatMoney(december.CumDeductions), "138000.00");
    // Index 8 is September. Its cumulative 166500 at 20% less 16920 gives 16380. Less August's
    // 12680, that is 3700.
    EXPECT_EQ(FormatMoney(year.Months[8].Tax), "3700.00");
    EXPECT_EQ(FormatMoney(year.YearTax), "27480.00");
    EXPECT_EQ(FormatMoney(year.YearIncomeAfterTax), "278520.00");
}

// The one-off deduction counts from its month on, in every later month of the year.
TEST(Withhold, OnceCountsFromItsMonth)
{
    // Months[4] is May. May gives 5 × 4000 = 20000. June adds the 3600 once: 24000 + 3600.
    // December gives 48000 + 3600 = 51600.
    const TSalary2019YearInfo year = TSalary2019Manager().CalcYear(15000, 2000, 4000, 3600, 6, 1000, false);
    EXPECT_EQ(FormatMoney(year.Months[4].CumSpecial), "20000.00");
    EXPECT_EQ(FormatMoney(year.Months[5].CumSpecial), "27600.00");
    EXPECT_EQ(FormatMoney(year.Months[11].CumSpecial), "51600.00");
    EXPECT_EQ(FormatMoney(year.Months[11].CumOther), "12000.00");
}

// FindLevel returns a zero-based level. An amount exactly on a bound stays in the lower level, and
// one cent more moves it up.
TEST(Withhold, FindLevel)
{
    const TSalary2019Manager rules;
    EXPECT_EQ(rules.FindLevel(WithholdBounds, 0.01), 0);
    EXPECT_EQ(rules.FindLevel(WithholdBounds, 36000), 0);
    EXPECT_EQ(rules.FindLevel(WithholdBounds, 36000.01), 1);
    EXPECT_EQ(rules.FindLevel(WithholdBounds, 960000), 5);
    EXPECT_EQ(rules.FindLevel(WithholdBounds, 960000.01), 6);
}

// One set of special additional deductions under the raised standards. Monthly is the sum of the
// five monthly categories: in WorkedExample, 2000 + 2000 + 400 + 1500 + 1000 = 6900.
struct DeductionCase
{
    const char* Name;
    int ChildCount;
    // With ChildHalf set, each child counts half. Two children at half give 2000, and
    // NineChildrenFull gives 18000 for nine at full.
    bool ChildHalf;
    // The same halving holds for infants: three at half give 3000.
    int InfantCount;
    bool InfantHalf, DegreeEdu, CertEdu;
    // In these rows HousingKind 1 gives 1000, 2 gives 500, 3 gives 1500, 4 gives 1100 and 5 gives
    // 800. ElderlyKind 1 gives 3000 and 0 gives nothing.
    int HousingKind, ElderlyKind;
    // Under ElderlyKind 2 the share is taken as given, down to a single cent in RentSmallCity.
    double ElderlyShare;
    const char *ChildEdu, *InfantCare, *Degree, *Housing, *Elderly, *Monthly, *Once;
};

class SpecialDeduction : public ::testing::TestWithParam<DeductionCase>
{
};

TEST_P(SpecialDeduction, Categories)
{
    const DeductionCase& c = GetParam();
    // StandardsOf2023 passes the year, and the year decides which monthly standards apply.
    const TSpecialDeduction2019Info info =
        TSpecialDeduction2019Manager().Calc(StandardsOf2023, c.ChildCount, c.ChildHalf, c.InfantCount, c.InfantHalf,
                                            c.DegreeEdu, c.CertEdu, c.HousingKind, c.ElderlyKind, c.ElderlyShare);
    EXPECT_EQ(FormatMoney(info.ChildEdu), c.ChildEdu);
    EXPECT_EQ(FormatMoney(info.InfantCare), c.InfantCare);
    EXPECT_EQ(FormatMoney(info.DegreeEdu), c.Degree);
    EXPECT_EQ(FormatMoney(info.Housing), c.Housing);
    EXPECT_EQ(FormatMoney(info.Elderly), c.Elderly);
    EXPECT_EQ(FormatMoney(info.Monthly), c.Monthly);
    EXPECT_EQ(FormatMoney(info.Once), c.Once);
    // The same expected value is used for both fields, so in these rows the one-off total must
    // equal the CertEdu amount.
    EXPECT_EQ(FormatMoney(info.CertEdu), c.Once);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, SpecialDeduction,
    ::testing::Values(DeductionCase{"WorkedExample", 2, true, 1, false, true, false, 3, 2, 1000, "2000.00", "2000.00",
                                    "400.00", "1500.00", "1000.00", "6900.00", "0.00"},
                      DeductionCase{"Nothing", 0, false, 0, false, false, false, 0, 0, 0, "0.00", "0.00", "0.00",
                                    "0.00", "0.00", "0.00", "0.00"},
                      DeductionCase{"NineChildrenFull", 9, false, 3, true, false, true, 1, 1, 0, "18000.00", "3000.00",
                                    "0.00", "1000.00", "3000.00", "25000.00", "3600.00"},
                      DeductionCase{"LoanHalvesAndCentShare", 1, true, 0, false, false, false, 2, 2, 1500, "1000.00",
                                    "0.00", "0.00", "500.00", "1500.00", "3000.00", "0.00"},
                      // The share is ignored unless the kind is 2.
                      DeductionCase{"RentLargeCityShareIgnored", 0, false, 0, false, false, false, 4, 0, 800, "0.00",
                                    "0.00", "0.00", "1100.00", "0.00", "1100.00", "0.00"},
                      DeductionCase{"RentSmallCity", 0, false, 0, false, false, false, 5, 2, 0.01, "0.00", "0.00",
                                    "0.00", "800.00", "0.01", "800.01", "0.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
