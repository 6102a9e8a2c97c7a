// Annual reconciliation of comprehensive income: the year's tax, refund or payment, filing case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/UNumberText.h"
#include "rules/USettlement2019Manager.h"

namespace {

// One row of the annual reconciliation: the input, built with designated initializers so that
// omitted fields start at zero, and the figures expected back as formatted text.
struct SettlementCase
{
    const char* Name;
    TSettlement2019Input Input;
    const char *Gross, *IncomeAmount, *Deductions, *Taxable, *Rate, *Deduct, *Tax, *Pay, *Refund;
    // Expected filing case as a plain integer; the meaning of each value follows from the rows and
    // is set out at the check below.
    int FilingCase;
};

// Holds no state; each test takes its data from the row parameter.
class SettlementCalc : public ::testing::TestWithParam<SettlementCase>
{
};

// Each row checks the whole chain from gross income to balance. The income amount keeps wages
// whole, takes labour and royalty income at 80% and author income at 80% x 70%. So PlusLabour gets
// 240000 + 30000 x 80% = 264000, Author 130000 + 5000 x 56% = 132800 and Royalty 100000 + 20000 x
// 80% = 116000.
TEST_P(SettlementCalc, ShownFigures)
{
    const SettlementCase& c = GetParam();
    // A fresh manager for each row, so no state is shared between rows.
    const TSettlement2019Info info = TSettlement2019Manager().Calc(c.Input);
    // Gross income is the plain sum of the incomes before any reduction; the no-filing limit is
    // tested against this figure.
    EXPECT_EQ(FormatMoney(info.GrossIncome), c.Gross);
    EXPECT_EQ(FormatMoney(info.IncomeAmount), c.IncomeAmount);
    // Deductions add the basic 60000, the contributions and each special item. In
    // MedicalAndPension that is 60000 + 30000 + (50000 - 15000) + 12000 = 137000, with the 15000
    // pension cut to 12000. In MedicalAboveCap the 100000 expense gives only the 80000 cap.
    EXPECT_EQ(FormatMoney(info.DeductTotal), c.Deductions);
    // Taxable income is the income amount less the deductions, shown as 0.00 when negative, as in
    // DeductionsAboveIncome, where 65000 of deductions meet 50000 of income.
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    // Annual tax is the taxable income times the rate less the deduction: OneEmployer gives 126000
    // x 10% - 2520 = 10080, ChildForTheYear gives 222000 x 20% - 16920 = 27480, and
    // HighIncomeWithPension gives 408228 x 25% - 31920 = 70137.
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    // Pay and Refund are the two sides of the tax less Paid, and in every row at most one of them
    // is non-zero. For example, PlusLabour's 13080 tax against 15280 prepaid refunds 2200, while
    // GrossAt120000 has nothing prepaid and owes the whole 3480.
    EXPECT_EQ(FormatMoney(info.Pay), c.Pay);
    EXPECT_EQ(FormatMoney(info.Refund), c.Refund);
    // In these rows, 0 goes with a zero balance and 1 with a refund. With an amount due, 2 means a
    // gross of at most 120000, 3 means at most 400 is due, and 4 covers the rest: 120000.01 gives
    // 4, and so does GrossAboveAmountBelow, whose gross is 122000 although its income amount is
    // 119600. A balance of 400 gives 3; 400.01 gives 4.
    EXPECT_EQ(info.FilingCase, c.FilingCase);
}

// Names each row after its Name field; the CapCase suite below reuses it because it reads only
// that field, so names must stay distinct within each instantiation.
const auto CaseName = [](const auto& p) { return std::string(p.param.Name); };

// The prepaid taxes are the withholding of the same figures during the year.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SettlementCalc,
    ::testing::Values(
        SettlementCase{"OneEmployer",
                       {.Wages = 240000, .Golds = 54000, .Paid = 10080},
                       "240000.00",
                       "240000.00",
                       "114000.00",
                       "126000.00",
                       "10%",
                       "2520.00",
                       "10080.00",
                       "0.00",
                       "0.00",
                       0},
        SettlementCase{"ChildForTheYear",
                       {.Wages = 360000, .Golds = 54000, .ChildEdu = 24000, .Paid = 27480},
                       "360000.00",
                       "360000.00",
                       "138000.00",
                       "222000.00",
                       "20%",
                       "16920.00",
                       "27480.00",
                       "0.00",
                       "0.00",
                       0},
        SettlementCase{"PlusLabour",
                       {.Wages = 240000, .Labour = 30000, .Golds = 54000, .Paid = 15280},
                       "270000.00",
                       "264000.00",
                       "114000.00",
                       "150000.00",
                       "20%",
                       "16920.00",
                       "13080.00",
                       "0.00",
                       "2200.00",
                       1},
        SettlementCase{"ChildAndLabour",
                       {.Wages = 100000, .Labour = 10000, .Golds = 10000, .ChildEdu = 24000, .Paid = 1780},
                       "110000.00",
                       "108000.00",
                       "94000.00",
                       "14000.00",
                       "3%",
                       "0.00",
                       "420.00",
                       "0.00",
                       "1360.00",
                       1},
        SettlementCase{"Author",
                       {.Wages = 130000, .Author = 5000, .Golds = 20000, .ChildEdu = 24000, .Paid = 1340},
                       "135000.00",
                       "132800.00",
                       "104000.00",
                       "28800.00",
                       "3%",
                       "0.00",
                       "864.00",
                       "0.00",
                       "476.00",
                       1},
        SettlementCase{"Royalty",
                       {.Wages = 100000, .Royalty = 20000, .Golds = 10000, .Paid = 4100},
                       "120000.00",
                       "116000.00",
                       "70000.00",
                       "46000.00",
                       "10%",
                       "2520.00",
                       "2080.00",
                       "0.00",
                       "2020.00",
                       1},
        SettlementCase{"MedicalAndPension",
                       {.Wages = 200000, .Golds = 30000, .MedicalExpense = 50000, .PensionPaid = 15000, .Paid = 5000},
                       "200000.00",
                       "200000.00",
                       "137000.00",
                       "63000.00",
                       "10%",
                       "2520.00",
                       "3780.00",
                       "0.00",
                       "1220.00",
                       1},
        SettlementCase{"MedicalAboveCap",
                       {.Wages = 300000, .Golds = 30000, .MedicalExpense = 100000, .Paid = 25080},
                       "300000.00",
                       "300000.00",
                       "170000.00",
                       "130000.00",
                       "10%",
                       "2520.00",
                       "10480.00",
                       "0.00",
                       "14600.00",
                       1},
        SettlementCase{
            "HighIncomeWithPension",
            {.Wages = 600000, .Golds = 65772, .Housing = 18000, .Elderly = 36000, .PensionPaid = 12000, .Paid = 70137},
            "600000.00",
            "600000.00",
            "191772.00",
            "408228.00",
            "25%",
            "31920.00",
            "70137.00",
            "0.00",
            "0.00",
            0},
        SettlementCase{"DeductionsAboveIncome",
                       {.Wages = 50000, .Golds = 5000},
                       "50000.00",
                       "50000.00",
                       "65000.00",
                       "0.00",
                       "0%",
                       "0.00",
                       "0.00",
                       "0.00",
                       "0.00",
                       0}),
    CaseName);

// The no-filing limits, tested on the gross incomes and on the balance in cents.
INSTANTIATE_TEST_SUITE_P(FilingLimits, SettlementCalc,
                         ::testing::Values(SettlementCase{"GrossAt120000",
                                                          {.Wages = 120000},
                                                          "120000.00",
                                                          "120000.00",
                                                          "60000.00",
                                                          "60000.00",
                                                          "10%",
                                                          "2520.00",
                                                          "3480.00",
                                                          "3480.00",
                                                          "0.00",
                                                          2},
                                           SettlementCase{"GrossCentAbove120000",
                                                          {.Wages = 120000.01},
                                                          "120000.01",
                                                          "120000.01",
                                                          "60000.00",
                                                          "60000.01",
                                                          "10%",
                                                          "2520.00",
                                                          "3480.00",
                                                          "3480.00",
                                                          "0.00",
                                                          4},
                                           // The income amount (119600) is below the limit, the gross is not.
                                           SettlementCase{"GrossAboveAmountBelow",
                                                          {.Wages = 110000, .Labour = 12000, .Paid = 1920},
                                                          "122000.00",
                                                          "119600.00",
                                                          "60000.00",
                                                          "59600.00",
                                                          "10%",
                                                          "2520.00",
                                                          "3440.00",
                                                          "1520.00",
                                                          "0.00",
                                                          4},
                                           SettlementCase{
                                               "SmallBalance",
                                               {.Wages = 400000, .Labour = 4000, .Golds = 40000, .Paid = 43720},
                                               "404000.00",
                                               "403200.00",
                                               "100000.00",
                                               "303200.00",
                                               "25%",
                                               "31920.00",
                                               "43880.00",
                                               "160.00",
                                               "0.00",
                                               3},
                                           SettlementCase{"BalanceAt400",
                                                          {.Wages = 200000, .Paid = 11080},
                                                          "200000.00",
                                                          "200000.00",
                                                          "60000.00",
                                                          "140000.00",
                                                          "10%",
                                                          "2520.00",
                                                          "11480.00",
                                                          "400.00",
                                                          "0.00",
                                                          3},
                                           SettlementCase{"BalanceCentAbove400",
                                                          {.Wages = 200000, .Paid = 11079.99},
                                                          "200000.00",
                                                          "200000.00",
                                                          "60000.00",
                                                          "140000.00",
                                                          "10%",
                                                          "2520.00",
                                                          "11480.00",
                                                          "400.01",
                                                          "0.00",
                                                          4},
                                           SettlementCase{"TwoEmployers156000",
                                                          {.Wages = 156000, .Paid = 1080},
                                                          "156000.00",
                                                          "156000.00",
                                                          "60000.00",
                                                          "96000.00",
                                                          "10%",
                                                          "2520.00",
                                                          "7080.00",
                                                          "6000.00",
                                                          "0.00",
                                                          4}),
                         CaseName);

// A certificate claimed in December is withheld against from that month only: the year's
// withholding comes to 165.00, the tax of the year to 72.00, and the reconciliation refunds the
// difference.
TEST(Settlement2019, CertificateInDecemberRefundsWhatWasOverWithheld)
{
    // Deductions of 60000 + 6000 + 3600 leave 72000 - 69600 = 2400 taxable, and 3% of that is the
    // tax.
    const TSettlement2019Info info =
        TSettlement2019Manager().Calc({.Wages = 72000, .Golds = 6000, .ContEdu = 3600, .Paid = 165});
    EXPECT_EQ(FormatMoney(info.DeductTotal), "69600.00");
    EXPECT_EQ(FormatMoney(info.TaxableIncome), "2400.00");
    EXPECT_EQ(FormatRate(info.Rate), "3%");
    EXPECT_EQ(FormatMoney(info.Tax), "72.00");
    EXPECT_EQ(FormatMoney(info.Pay), "0.00");
    EXPECT_EQ(FormatMoney(info.Refund), "93.00");
    // Paid exceeds the tax by 165 - 72 = 93, so nothing is due and FilingRefund is chosen.
    EXPECT_EQ(info.FilingCase, FilingRefund);
}

// Every field different, so an input that lands in the wrong place changes a figure.
TEST(Settlement2019, EveryInputInItsPlace)
{
    // The income amount is 200000 + 10000 x 80% + 5000 x 56% + 2000 x 80% = 212400, while the
    // gross, taken before these reductions, is 217000.
    const TSettlement2019Info info = TSettlement2019Manager().Calc({.Wages = 200000,
                                                                    .Labour = 10000,
                                                                    .Author = 5000,
                                                                    .Royalty = 2000,
                                                                    .Golds = 9000,
                                                                    .ChildEdu = 24000,
                                                                    .InfantCare = 6000,
                                                                    .ContEdu = 4800,
                                                                    .Housing = 12000,
                                                                    .Elderly = 18000,
                                                                    .MedicalExpense = 20000,
                                                                    .PensionPaid = 3000,
                                                                    .Other = 1000,
                                                                    .Paid = 4000});
    // Reading each input back from the result checks that Calc copies every input field into the
    // info, in the same order as the typed values below.
    const double copied[] = {info.Wages,          info.Labour,      info.Author,  info.Royalty, info.Golds,
                             info.ChildEdu,       info.InfantCare,  info.ContEdu, info.Housing, info.Elderly,
                             info.MedicalExpense, info.PensionPaid, info.Other,   info.Paid};
    const double typed[] = {200000, 10000, 5000, 2000, 9000, 24000, 6000, 4800, 12000, 18000, 20000, 3000, 1000, 4000};
    // The loop bound of 14 must match both arrays; a new field has to be added to each array and
    // the bound raised with them.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(copied[i], typed[i]) << "field " << i;
    EXPECT_EQ(FormatMoney(info.LabourAmount), "8000.00");
    EXPECT_EQ(FormatMoney(info.AuthorAmount), "2800.00");
    EXPECT_EQ(FormatMoney(info.RoyaltyAmount), "1600.00");
    EXPECT_EQ(FormatMoney(info.IncomeAmount), "212400.00");
    EXPECT_EQ(FormatMoney(info.GrossIncome), "217000.00");
    EXPECT_EQ(FormatMoney(info.Basic), "60000.00");
    // Medical is the 20000 expense less the 15000 threshold.
    EXPECT_EQ(FormatMoney(info.Medical), "5000.00");
    // SpecialTotal is the five special items plus the medical deduction, 24000 + 6000 + 4800 +
    // 12000 + 18000 + 5000 = 69800. The 9000 in contributions is kept out of it.
    EXPECT_EQ(FormatMoney(info.SpecialTotal), "69800.00");
    EXPECT_EQ(FormatMoney(info.Pension), "3000.00");
    // DeductTotal adds Basic, Golds, SpecialTotal, Pension and Other: 60000 + 9000 + 69800 + 3000
    // + 1000 = 142800, leaving 212400 - 142800 = 69600 taxable.
    EXPECT_EQ(FormatMoney(info.DeductTotal), "142800.00");
    EXPECT_EQ(FormatMoney(info.TaxableIncome), "69600.00");
    // 69600 x 10% - 2520 = 4440, and against the 4000 paid the balance due is 440.
    EXPECT_EQ(FormatMoney(info.Tax), "4440.00");
    EXPECT_EQ(FormatMoney(info.Pay), "440.00");
    // 440 is above the 400 small-balance limit and the gross of 217000 is above 120000, so neither
    // no-filing case applies.
    EXPECT_EQ(info.FilingCase, FilingRequired);
}

// One medical and pension pair with the deductions expected as formatted text.
struct CapCase
{
    const char* Name;
    double MedicalExpense, PensionPaid;
    const char *Medical, *Pension;
};

class SettlementCaps : public ::testing::TestWithParam<CapCase>
{
};

TEST_P(SettlementCaps, MedicalAndPensionDeductions)
{
    const CapCase& c = GetParam();
    // Wages are fixed at 200000 and every other input stays zero, so only the two capped
    // deductions vary between rows.
    const TSettlement2019Info info = TSettlement2019Manager().Calc(
        {.Wages = 200000, .MedicalExpense = c.MedicalExpense, .PensionPaid = c.PensionPaid});
    // The medical deduction is the expense above 15000, capped at 80000, and 0 when the expense
    // does not exceed 15000.
    EXPECT_EQ(FormatMoney(info.Medical), c.Medical);
    // The pension deduction is the amount paid, capped at 12000.
    EXPECT_EQ(FormatMoney(info.Pension), c.Pension);
}

// 15000.01 leaves 0.01 deductible, 95000 is the expense at which 95000 - 15000 reaches the 80000
// cap, and 12000.01 of pension is cut back to 12000.
INSTANTIATE_TEST_SUITE_P(Edges, SettlementCaps,
                         ::testing::Values(CapCase{"AtThreshold", 15000, 12000, "0.00", "12000.00"},
                                           CapCase{"CentAboveThreshold", 15000.01, 12000.01, "0.01", "12000.00"},
                                           CapCase{"AtCap", 95000, 0.01, "80000.00", "0.01"},
                                           CapCase{"AboveCap", 95000.01, 0, "80000.00", "0.00"},
                                           CapCase{"BelowThreshold", 14999.99, 0, "0.00", "0.00"}),
                         CaseName);

// Incomes that add up beyond the range of a double stay infinite instead of rounding to 0.
TEST(Settlement2019, OverflowingIncomesAreNotRoundedAway)
{
    // In IEEE double arithmetic, 1e308 + 1e308 exceeds the largest finite value and becomes
    // positive infinity.
    const TSettlement2019Info info = TSettlement2019Manager().Calc({.Wages = 1e308, .Labour = 1e308});
    EXPECT_TRUE(std::isinf(info.GrossIncome));
}

} // namespace
