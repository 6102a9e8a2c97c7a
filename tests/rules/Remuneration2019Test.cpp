// Labour, author's and royalty withholding under the 2019 law: the worked examples forwards and
// back, for residents and non-residents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/UNumberText.h"
#include "rules/URemuneration2019Manager.h"

namespace {

// One forward example. Kind, residency and payment go in. Each string is the expected figure as
// FormatMoney or FormatRate writes it, so a case fails only on what the page would show, never on
// floating-point noise below a cent.
struct RemunerationCase
{
    // Becomes the test name through the name lambda of each instantiation, so it must be unique
    // within its suite and use only letters, digits and underscores, as gtest requires of
    // parameter names.
    const char* Name;
    // One of KindLabour, KindAuthor or KindRoyalty. It is passed straight to Calc and then read
    // back off the record.
    int32_t Kind;
    // Selects the schedule. In the rows below, residents get a fee of a flat 800 up to a payment
    // of 4000 and a fifth above it. Non-residents get a fee of a fifth from the first yuan and a
    // level table that starts at 3%.
    bool IsNonResident;
    // Checked with EXPECT_EQ against the record's Income, so Calc must return the payment exactly
    // as given, not rounded.
    double Income;
    // Taxable is payment less Fee less Cut. Tax is taxable times Rate less Deduct. Cut is nonzero
    // only for author's remuneration. For example, Author3000 gives 3000 − 800 = 2200, a cut of
    // 660 (30% of 2200), taxable 1540, and 20% of that is a tax of 308.
    const char *Fee, *Cut, *Taxable, *Rate, *Deduct, *Tax, *AfterTax;
};

// Empty fixture. It only binds the parameter type for TEST_P and for the instantiations below.
class Remuneration2019Calc : public ::testing::TestWithParam<RemunerationCase>
{
};

// Runs every row of both the Residents and NonResidents suites.
TEST_P(Remuneration2019Calc, ShownFigures)
{
    const RemunerationCase& c = GetParam();
    // Calc is called on a temporary manager, one per case.
    const TRemuneration2019Info info = TRemuneration2019Manager().Calc(c.Kind, c.IsNonResident, c.Income);
    // The record must echo its inputs, so a caller can show them next to the results.
    EXPECT_EQ(info.Kind, c.Kind);
    EXPECT_EQ(info.IsNonResident, c.IsNonResident);
    EXPECT_EQ(info.Income, c.Income);
    // Each amount is compared as two-decimal text. A stored 640.002 and a stored 640.00 both pass
    // as "640.00".
    EXPECT_EQ(FormatMoney(info.DeductFee), c.Fee);
    EXPECT_EQ(FormatMoney(info.AuthorCut), c.Cut);
    EXPECT_EQ(FormatMoney(info.TaxableIncome), c.Taxable);
    // The rate is compared as percent text. Where nothing is taxable the rows expect "0%", not the
    // schedule's first rate.
    EXPECT_EQ(FormatRate(info.Rate), c.Rate);
    EXPECT_EQ(FormatMoney(info.Deduct), c.Deduct);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    // After-tax is the payment less the tax, never the payment less the fee. LabourBelowFixedFee
    // keeps the full 500 although the fee shown is 800.
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTax);
    // Every derived amount is held in whole cents, so what is shown is what was stored.
    for (const double amount : {info.DeductFee, info.AuthorCut, info.TaxableIncome, info.Tax, info.IncomeAfterTax})
        EXPECT_EQ(amount, RoundMoney(amount));
}

// Named booleans let the rows read as residency instead of bare true and false.
constexpr bool Resident = false;
constexpr bool NonResident = true;

// Each resident bound is tested on the bound and one cent above: the 800 fixed fee, the 4000 fee
// switch, and taxable 20000 and 50000. For example, LabourCentIntoLevel1 gives 25000.01 less a
// fifth (5000.00) = 20000.01. At 30% that is 6000.003, less 2000 gives 4000.00, the same tax as
// one cent lower.
INSTANTIATE_TEST_SUITE_P(Residents, Remuneration2019Calc,
                         ::testing::Values(
                             // The fixed fee is shown even where it is more than the payment.
                             RemunerationCase{"LabourBelowFixedFee", KindLabour, Resident, 500, "800.00", "0.00",
                                              "0.00", "0%", "0.00", "0.00", "500.00"},
                             RemunerationCase{"LabourFixedFee", KindLabour, Resident, 800, "800.00", "0.00", "0.00",
                                              "0%", "0.00", "0.00", "800.00"},
                             RemunerationCase{"LabourCentAboveFixedFee", KindLabour, Resident, 800.01, "800.00", "0.00",
                                              "0.01", "20%", "0.00", "0.00", "800.01"},
                             RemunerationCase{"Labour2000", KindLabour, Resident, 2000, "800.00", "0.00", "1200.00",
                                              "20%", "0.00", "240.00", "1760.00"},
                             RemunerationCase{"Labour3000", KindLabour, Resident, 3000, "800.00", "0.00", "2200.00",
                                              "20%", "0.00", "440.00", "2560.00"},
                             RemunerationCase{"LabourThreshold", KindLabour, Resident, 4000, "800.00", "0.00",
                                              "3200.00", "20%", "0.00", "640.00", "3360.00"},
                             RemunerationCase{"LabourCentAboveThreshold", KindLabour, Resident, 4000.01, "800.00",
                                              "0.00", "3200.01", "20%", "0.00", "640.00", "3360.01"},
                             RemunerationCase{"Labour10000", KindLabour, Resident, 10000, "2000.00", "0.00", "8000.00",
                                              "20%", "0.00", "1600.00", "8400.00"},
                             RemunerationCase{"LabourTopOfLevel0", KindLabour, Resident, 25000, "5000.00", "0.00",
                                              "20000.00", "20%", "0.00", "4000.00", "21000.00"},
                             RemunerationCase{"LabourCentIntoLevel1", KindLabour, Resident, 25000.01, "5000.00", "0.00",
                                              "20000.01", "30%", "2000.00", "4000.00", "21000.01"},
                             RemunerationCase{"Labour30000", KindLabour, Resident, 30000, "6000.00", "0.00", "24000.00",
                                              "30%", "2000.00", "5200.00", "24800.00"},
                             RemunerationCase{"LabourTopOfLevel1", KindLabour, Resident, 62500, "12500.00", "0.00",
                                              "50000.00", "30%", "2000.00", "13000.00", "49500.00"},
                             RemunerationCase{"LabourCentIntoLevel2", KindLabour, Resident, 62500.01, "12500.00",
                                              "0.00", "50000.01", "40%", "7000.00", "13000.00", "49500.01"},
                             RemunerationCase{"Labour70000", KindLabour, Resident, 70000, "14000.00", "0.00",
                                              "56000.00", "40%", "7000.00", "15400.00", "54600.00"},
                             RemunerationCase{"AuthorFixedFee", KindAuthor, Resident, 800, "800.00", "0.00", "0.00",
                                              "0%", "0.00", "0.00", "800.00"},
                             RemunerationCase{"Author3000", KindAuthor, Resident, 3000, "800.00", "660.00", "1540.00",
                                              "20%", "0.00", "308.00", "2692.00"},
                             RemunerationCase{"AuthorThreshold", KindAuthor, Resident, 4000, "800.00", "960.00",
                                              "2240.00", "20%", "0.00", "448.00", "3552.00"},
                             RemunerationCase{"Author10000", KindAuthor, Resident, 10000, "2000.00", "2400.00",
                                              "5600.00", "20%", "0.00", "1120.00", "8880.00"},
                             // Author's remuneration stays at the flat rate however large.
                             RemunerationCase{"Author40000", KindAuthor, Resident, 40000, "8000.00", "9600.00",
                                              "22400.00", "20%", "0.00", "4480.00", "35520.00"},
                             RemunerationCase{"Royalty3000", KindRoyalty, Resident, 3000, "800.00", "0.00", "2200.00",
                                              "20%", "0.00", "440.00", "2560.00"},
                             RemunerationCase{"Royalty10000", KindRoyalty, Resident, 10000, "2000.00", "0.00",
                                              "8000.00", "20%", "0.00", "1600.00", "8400.00"},
                             RemunerationCase{"Royalty70000", KindRoyalty, Resident, 70000, "14000.00", "0.00",
                                              "56000.00", "20%", "0.00", "11200.00", "58800.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// Non-resident labour bounds fall at taxable 3000, 25000 and 80000. For example, Labour4000 gives
// 4000 less a fifth = 3200. At 10% that is 320, less 210 gives 110. Labour500 gives 400 taxable at
// 3% = 12.00, with no fixed fee to absorb it.
INSTANTIATE_TEST_SUITE_P(NonResidents, Remuneration2019Calc,
                         ::testing::Values(
                             // No fixed fee: small payments are taxed too.
                             RemunerationCase{"Labour500", KindLabour, NonResident, 500, "100.00", "0.00", "400.00",
                                              "3%", "0.00", "12.00", "488.00"},
                             RemunerationCase{"Labour800", KindLabour, NonResident, 800, "160.00", "0.00", "640.00",
                                              "3%", "0.00", "19.20", "780.80"},
                             RemunerationCase{"LabourTopOfLevel0", KindLabour, NonResident, 3750, "750.00", "0.00",
                                              "3000.00", "3%", "0.00", "90.00", "3660.00"},
                             RemunerationCase{"LabourCentIntoLevel1", KindLabour, NonResident, 3750.01, "750.00",
                                              "0.00", "3000.01", "10%", "210.00", "90.00", "3660.01"},
                             RemunerationCase{"Labour4000", KindLabour, NonResident, 4000, "800.00", "0.00", "3200.00",
                                              "10%", "210.00", "110.00", "3890.00"},
                             RemunerationCase{"Labour10000", KindLabour, NonResident, 10000, "2000.00", "0.00",
                                              "8000.00", "10%", "210.00", "590.00", "9410.00"},
                             RemunerationCase{"Labour20000", KindLabour, NonResident, 20000, "4000.00", "0.00",
                                              "16000.00", "20%", "1410.00", "1790.00", "18210.00"},
                             RemunerationCase{"LabourTopOfLevel2", KindLabour, NonResident, 31250, "6250.00", "0.00",
                                              "25000.00", "20%", "1410.00", "3590.00", "27660.00"},
                             RemunerationCase{"LabourCentIntoLevel3", KindLabour, NonResident, 31250.01, "6250.00",
                                              "0.00", "25000.01", "25%", "2660.00", "3590.00", "27660.01"},
                             RemunerationCase{"LabourTopOfLevel5", KindLabour, NonResident, 100000, "20000.00", "0.00",
                                              "80000.00", "35%", "7160.00", "20840.00", "79160.00"},
                             RemunerationCase{"LabourCentIntoLevel6", KindLabour, NonResident, 100000.01, "20000.00",
                                              "0.00", "80000.01", "45%", "15160.00", "20840.00", "79160.01"},
                             RemunerationCase{"Author10000", KindAuthor, NonResident, 10000, "2000.00", "2400.00",
                                              "5600.00", "10%", "210.00", "350.00", "9650.00"},
                             RemunerationCase{"Author20000", KindAuthor, NonResident, 20000, "4000.00", "4800.00",
                                              "11200.00", "10%", "210.00", "910.00", "19090.00"},
                             RemunerationCase{"Royalty10000", KindRoyalty, NonResident, 10000, "2000.00", "0.00",
                                              "8000.00", "10%", "210.00", "590.00", "9410.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// One reverse example. An after-tax amount goes in. The expected payment, the tax on that payment
// rounded to cents, and its after-tax amount are given as text.
struct ReverseCase
{
    const char* Name;
    int32_t Kind;
    bool IsNonResident;
    // The target handed to AntiIncomeAfterTax. Every row gives it in whole cents.
    double AfterTax;
    // AfterTaxShown is kept apart from AfterTax because the found payment can land on a half cent.
    // Rounding it then moves the forward result by a cent, as in NonResidentOneCentOff.
    const char *Income, *Tax, *AfterTaxShown;
};

class Remuneration2019Reverse : public ::testing::TestWithParam<ReverseCase>
{
};

// The payment found, rounded to cents as the page writes it, and the forward calculation of it.
TEST_P(Remuneration2019Reverse, PaymentFoundAndForwardAgain)
{
    const ReverseCase& c = GetParam();
    // One manager serves both directions, so the reverse and the forward results come from the
    // same rules.
    const TRemuneration2019Manager rules;
    // Solves for the payment whose after-tax amount is the target, using the same kind and
    // residency.
    const double income = rules.AntiIncomeAfterTax(c.Kind, c.IsNonResident, c.AfterTax);
    // Only the value to the cent must match. The raw result may carry sub-cent digits, as in
    // NonResidentSmall: solving P − 0.03 × 0.8 × P = 100 gives 102.459..., shown as 102.46.
    EXPECT_EQ(FormatMoney(income), c.Income);
    // Calc gets the payment rounded to cents, as a user would type it back from the page, not the
    // raw solution.
    const TRemuneration2019Info info = rules.Calc(c.Kind, c.IsNonResident, RoundMoney(income));
    // For NonResidentSmall, 102.46 × 0.8 = 81.968. At 3% that is 2.459, shown as 2.46, leaving
    // 100.00 after tax.
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(FormatMoney(info.IncomeAfterTax), c.AfterTaxShown);
}

// ResidentFixedFeeSegment targets 900, inside the flat-fee segment. There P − 0.2 × (P − 800) =
// 900 gives P = 925 and a tax of 25. The Threshold and Level rows reverse the forward rows of the
// same payments.
INSTANTIATE_TEST_SUITE_P(
    Segments, Remuneration2019Reverse,
    ::testing::Values(
        ReverseCase{"ResidentBelowFixedFee", KindLabour, Resident, 500, "500.00", "0.00", "500.00"},
        ReverseCase{"ResidentFixedFee", KindLabour, Resident, 800, "800.00", "0.00", "800.00"},
        ReverseCase{"ResidentFixedFeeSegment", KindLabour, Resident, 900, "925.00", "25.00", "900.00"},
        ReverseCase{"ResidentThreshold", KindLabour, Resident, 3360, "4000.00", "640.00", "3360.00"},
        ReverseCase{"ResidentCentAboveThreshold", KindLabour, Resident, 3360.01, "4000.01", "640.00", "3360.01"},
        ReverseCase{"ResidentLevel0", KindLabour, Resident, 8400, "10000.00", "1600.00", "8400.00"},
        ReverseCase{"ResidentTopOfLevel0", KindLabour, Resident, 21000, "25000.00", "4000.00", "21000.00"},
        ReverseCase{"ResidentCentIntoLevel1", KindLabour, Resident, 21000.01, "25000.01", "4000.00", "21000.01"},
        ReverseCase{"ResidentLevel1", KindLabour, Resident, 24800, "30000.00", "5200.00", "24800.00"},
        ReverseCase{"ResidentTopOfLevel1", KindLabour, Resident, 49500, "62500.00", "13000.00", "49500.00"},
        ReverseCase{"ResidentLevel2", KindLabour, Resident, 54600, "70000.00", "15400.00", "54600.00"},
        ReverseCase{"AuthorFixedFee", KindAuthor, Resident, 800, "800.00", "0.00", "800.00"},
        ReverseCase{"AuthorFixedFeeSegment", KindAuthor, Resident, 2692, "3000.00", "308.00", "2692.00"},
        ReverseCase{"AuthorThreshold", KindAuthor, Resident, 3552, "4000.00", "448.00", "3552.00"},
        ReverseCase{"AuthorRatioFee", KindAuthor, Resident, 8880, "10000.00", "1120.00", "8880.00"},
        ReverseCase{"RoyaltyRatioFee", KindRoyalty, Resident, 8400, "10000.00", "1600.00", "8400.00"},
        ReverseCase{"NonResidentSmall", KindLabour, NonResident, 100, "102.46", "2.46", "100.00"},
        // The payment lies on a half cent and rounds up; its after-tax amount is then one cent more.
        ReverseCase{"NonResidentOneCentOff", KindLabour, NonResident, 805.81, "825.63", "19.81", "805.82"},
        ReverseCase{"NonResidentLevel1", KindLabour, NonResident, 9410, "10000.00", "590.00", "9410.00"},
        ReverseCase{"NonResidentLevel2", KindLabour, NonResident, 18210, "20000.00", "1790.00", "18210.00"},
        ReverseCase{"NonResidentAuthor", KindAuthor, NonResident, 19090, "20000.00", "910.00", "19090.00"},
        ReverseCase{"NonResidentRoyalty", KindRoyalty, NonResident, 9410, "10000.00", "590.00", "9410.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Every cent of after-tax amount across the fixed-fee segment, the threshold and the level bounds
// comes back: exactly for a resident, within a cent for a non-resident, whose payment found can
// lie on a half cent. A wrong segment or level would miss by far more.
TEST(Remuneration2019Reverse, RoundTripAcrossBounds)
{
    // One manager is reused across all the round trips.
    const TRemuneration2019Manager rules;
    // One span of ten yuan: the targets run from From up to From + 10.00 in one-cent steps.
    struct Span
    {
        int32_t Kind;
        bool IsNonResident;
        double From;
    };
    // Each From lies just below a bound so that its span crosses it. For resident labour, 799.50
    // crosses 800 and 3355 crosses 3360, the after-tax amount of a 4000 payment. 20995 crosses
    // 21000 and 49495 crosses 49500. For non-resident labour, 3655 crosses 3660 and 79155 crosses
    // 79160, while 0.01 starts at the first cent.
    const Span spans[] = {{KindLabour, Resident, 799.50},      {KindLabour, Resident, 3355.00},
                          {KindLabour, Resident, 20995.00},    {KindLabour, Resident, 49495.00},
                          {KindAuthor, Resident, 3547.00},     {KindRoyalty, Resident, 3355.00},
                          {KindLabour, NonResident, 0.01},     {KindLabour, NonResident, 3655.00},
                          {KindLabour, NonResident, 79155.00}, {KindAuthor, NonResident, 5025.00}};
    // Ten spans of 1001 cents each give 10010 round trips.
    for (const Span& span : spans)
        for (int cent = 0; cent <= 1000; ++cent) {
            // The target is built from the cent count, not by adding 0.01 again and again, and
            // then rounded. Each target is therefore a whole-cent value with no drift built up
            // along the span.
            const double afterTax = RoundMoney(span.From + cent / 100.0L);
            const double income = rules.AntiIncomeAfterTax(span.Kind, span.IsNonResident, afterTax);
            // The payment is rounded before the forward calculation, as in the parameterised
            // reverse test.
            const double shown = rules.Calc(span.Kind, span.IsNonResident, RoundMoney(income)).IncomeAfterTax;
            // 0.010001 allows one cent plus floating-point slack, and nothing more.
            if (span.IsNonResident)
                EXPECT_NEAR(shown, afterTax, 0.010001) << span.Kind << ' ' << afterTax;
            else
                EXPECT_EQ(FormatMoney(shown), FormatMoney(afterTax)) << span.Kind << ' ' << afterTax;
        }
}

// An after-tax amount near the largest double has no finite payment. The reverse must return a
// non-finite value rather than an ordinary number.
TEST(Remuneration2019Reverse, HugeAmountHasNoPayment)
{
    // Checks the non-resident labour schedule and the resident author schedule.
    EXPECT_FALSE(std::isfinite(TRemuneration2019Manager().AntiIncomeAfterTax(KindLabour, NonResident, 1.7e308)));
    EXPECT_FALSE(std::isfinite(TRemuneration2019Manager().AntiIncomeAfterTax(KindAuthor, Resident, 1.7e308)));
}

} // namespace
