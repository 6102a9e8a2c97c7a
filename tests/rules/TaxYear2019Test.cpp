// The rules of the current law by tax year, at the turns of the years where a standard changed:
// infant care from 2022, the raised deductions from 2023, the business halving from 2021 and its
// higher limit from 2023, the private pension from 2022.
#include <gtest/gtest.h>

#include <string>

#include "core/UNumberText.h"
#include "rules/UBusiness2019Manager.h"
#include "rules/USettlement2019Manager.h"
#include "rules/USpecialDeduction2019Manager.h"

namespace {

// One row of the deduction table: the family inputs of a year and the four figures expected as
// FormatMoney text. In every row Monthly is ChildEdu, InfantCare and Elderly plus 1400, e.g. 4000
// + 2000 + 3000 + 1400 = 10400 for 2023.
struct DeductionYearCase
{
    const char* Name;
    int Year, Children, Infants, ElderlyKind;
    // Share reaches only the elderly figure. With ElderlyKind 2 the Elderly amount equals it: 1000
    // in 2022 and 1500 in 2023. With kind 1 it is 2000, and 3000 from 2023.
    double Share;
    const char *ChildEdu, *InfantCare, *Elderly, *Monthly;
};

class DeductionByYear : public ::testing::TestWithParam<DeductionYearCase>
{
};

TEST_P(DeductionByYear, Standards)
{
    const DeductionYearCase& c = GetParam();
    // Only the year, children, infants, elderly kind and share come from the row. The other
    // arguments are the same in every case, so any change in the figures comes from those inputs
    // alone.
    const TSpecialDeduction2019Info info = TSpecialDeduction2019Manager().Calc(
        c.Year, c.Children, false, c.Infants, false, true, false, 1, c.ElderlyKind, c.Share);
    EXPECT_EQ(FormatMoney(info.ChildEdu), c.ChildEdu);
    EXPECT_EQ(FormatMoney(info.InfantCare), c.InfantCare);
    EXPECT_EQ(FormatMoney(info.Elderly), c.Elderly);
    // Degree and housing loan: 400 and 1000 in every year.
    EXPECT_EQ(FormatMoney(info.Monthly), c.Monthly);
}

// The rows sit on each side of the year turns. 2019 and 2021 give equal figures, and 2022 first
// gives infant care at 1000. 2023 doubles child education to 2000 a child and infant care to 2000,
// and raises elderly to 3000. 2027 still gives the 2023 figures.
INSTANTIATE_TEST_SUITE_P(
    Years, DeductionByYear,
    ::testing::Values(
        DeductionYearCase{"First2019", 2019, 2, 0, 1, 0, "2000.00", "0.00", "2000.00", "5400.00"},
        DeductionYearCase{"Last2021", 2021, 2, 0, 1, 0, "2000.00", "0.00", "2000.00", "5400.00"},
        DeductionYearCase{"InfantsFrom2022", 2022, 2, 1, 1, 0, "2000.00", "1000.00", "2000.00", "6400.00"},
        DeductionYearCase{"ShareOf2022", 2022, 1, 1, 2, 1000, "1000.00", "1000.00", "1000.00", "4400.00"},
        DeductionYearCase{"RaisedFrom2023", 2023, 2, 1, 1, 0, "4000.00", "2000.00", "3000.00", "10400.00"},
        DeductionYearCase{"ShareOf2023", 2023, 1, 1, 2, 1500, "2000.00", "2000.00", "1500.00", "6900.00"},
        DeductionYearCase{"Last2027", 2027, 2, 1, 1, 0, "4000.00", "2000.00", "3000.00", "10400.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// HalfBaseTax is the table tax on the income capped at the year's halving limit, Half is the
// relief, and Tax is what stays payable, all as FormatMoney text.
struct HalvingYearCase
{
    const char* Name;
    int Year;
    double Income;
    bool IsIndividual;
    const char *HalfBaseTax, *Half, *Tax;
};

class HalvingByYear : public ::testing::TestWithParam<HalvingYearCase>
{
};

// With 6000 of other relief: the 2021 example 1200000 → 139750 and the 2023 example 2400000 →
// 314750 of the bureaus' guidance; the table tax is 354500 and 774500.
TEST_P(HalvingByYear, ReliefOfTheYear)
{
    const HalvingYearCase& c = GetParam();
    // The last argument is the 6000 of other relief. The false and zero before it are the same in
    // every row.
    const TBusiness2019Info info = TBusiness2019Manager().Calc(c.Year, c.Income, c.IsIndividual, false, 0, 6000);
    EXPECT_EQ(FormatMoney(info.HalfBaseTax), c.HalfBaseTax);
    EXPECT_EQ(FormatMoney(info.HalfRelief), c.Half);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
}

// For 2022 at 2400000, the tax on the first 1000000 is 284500. The other relief is apportioned as
// 6000 × 1000000 / 2400000 = 2500, so the relief is (284500 − 2500) / 2 = 141000 and the tax is
// 774500 − 6000 − 141000 = 627500. Below the limit the whole 6000 comes off first, as at 800000:
// (214500 − 6000) / 2 = 104250. Before 2021, and for a non-individual, the relief is 0.
INSTANTIATE_TEST_SUITE_P(
    Years, HalvingByYear,
    ::testing::Values(HalvingYearCase{"None2019", 2019, 1200000, true, "0.00", "0.00", "348500.00"},
                      HalvingYearCase{"None2020", 2020, 1200000, true, "0.00", "0.00", "348500.00"},
                      HalvingYearCase{"UpTo1000000In2021", 2021, 1200000, true, "284500.00", "139750.00", "208750.00"},
                      HalvingYearCase{"UpTo1000000In2022", 2022, 2400000, true, "284500.00", "141000.00", "627500.00"},
                      HalvingYearCase{"WholeBelowTheLimit2022", 2022, 800000, true, "214500.00", "104250.00",
                                      "104250.00"},
                      HalvingYearCase{"UpTo2000000In2023", 2023, 1200000, true, "354500.00", "174250.00", "174250.00"},
                      HalvingYearCase{"Example2023", 2023, 2400000, true, "634500.00", "314750.00", "453750.00"},
                      HalvingYearCase{"NotIndividual2023", 2023, 2400000, false, "0.00", "0.00", "768500.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// Filing is compared as a plain integer with the filing case. The pension rows expect 4, and the
// other rows use the named constants.
struct SettlementYearCase
{
    const char* Name;
    int Year;
    double Wages, Pension, Paid;
    const char *PensionDeduction, *Tax;
    int32_t Filing;
};

class SettlementByYear : public ::testing::TestWithParam<SettlementYearCase>
{
};

// The pension from 2022 (its cap the same in pilot years and after); the no-filing limits the
// same in every year.
TEST_P(SettlementByYear, PensionAndFiling)
{
    const SettlementYearCase& c = GetParam();
    // Only the year, wages, pension paid and tax already paid are set. The other members are left
    // to their initializers.
    const TSettlement2019Info info =
        TSettlement2019Manager().Calc({.Year = c.Year, .Wages = c.Wages, .PensionPaid = c.Pension, .Paid = c.Paid});
    EXPECT_EQ(info.Year, c.Year);
    EXPECT_EQ(FormatMoney(info.Pension), c.PensionDeduction);
    EXPECT_EQ(FormatMoney(info.Tax), c.Tax);
    EXPECT_EQ(info.FilingCase, c.Filing);
}

// At 200000 of wages the pension is cut to 12000 whether 15000 or 12000.01 was paid. The taxable
// 128000 is then taxed 12800 − 2520 = 10280. At 120000 the tax is 3480 and no filing is needed,
// yet one cent more requires filing though the tax shown is unchanged. With 11080 paid against
// 11480, the 400 balance gives FilingSmallBalance.
INSTANTIATE_TEST_SUITE_P(
    Years, SettlementByYear,
    ::testing::Values(
        SettlementYearCase{"Pension2022", 2022, 200000, 15000, 0, "12000.00", "10280.00", 4},
        SettlementYearCase{"Pension2024", 2024, 200000, 12000.01, 0, "12000.00", "10280.00", 4},
        SettlementYearCase{"SmallIncome2019", 2019, 120000, 0, 0, "0.00", "3480.00", FilingSmallIncome},
        SettlementYearCase{"SmallIncome2023", 2023, 120000, 0, 0, "0.00", "3480.00", FilingSmallIncome},
        SettlementYearCase{"CentMore2020", 2020, 120000.01, 0, 0, "0.00", "3480.00", FilingRequired},
        SettlementYearCase{"Balance400In2021", 2021, 200000, 0, 11080, "0.00", "11480.00", FilingSmallBalance},
        SettlementYearCase{"Balance400In2027", 2027, 200000, 0, 11080, "0.00", "11480.00", FilingSmallBalance}),
    [](const auto& p) { return std::string(p.param.Name); });

} // namespace
