// The tax year on the current-law pages: the list each shows, the year it opens on by the clock,
// the figures at the turns of the years, the items a year did not have, and a change of year
// clearing the results as a reset does.
#include <QComboBox>
#include <QDate>
#include <QWidget>

#include "PageFixture.h"
#include "common/UClock.h"
#include "pages/UCalcForm.h"

namespace {

// The current-law pages and the first input each focuses.
const char* const Pages[] = {"TFrmSalary2019",     "TFrmYearAward2019", "TFrmRemuneration2019",
                             "TFrmSettlement2019", "TFrmBusiness2019",  "TFrmNonResidentSalary2019"};

class TaxYearPage : public PageTest
{
protected:
    void TearDown() override { SetToday(QDate()); }

    void OpenOn(const char* page, QDate today)
    {
        SetToday(today);
        Open(page);
    }
    void ChooseYear(int year) { Select("CmbTaxYear", year - 2019); }
    bool Enabled(const char* name) const { return Driver.Root()->findChild<QWidget*>(name)->isEnabled(); }
    // Every result control of the page's calculator, as one text.
    std::string Results() const
    {
        std::string all;
        for (const TCalcForm* form : TCalcForm::Of(Driver.Root()))
            for (const TOutputControl& output : form->OutputControls())
                all += Driver.Text(output.Control->objectName()).toStdString() + "|";
        return all;
    }
};

TEST_F(TaxYearPage, EveryPageListsTheYearsWithItsCaption)
{
    for (const char* page : Pages) {
        OpenOn(page, QDate(2026, 5, 20));
        const auto* years = Driver.Root()->findChild<QComboBox*>("CmbTaxYear");
        ASSERT_NE(years, nullptr) << page;
        QStringList items;
        for (int k = 0; k < years->count(); ++k) items << years->itemText(k);
        EXPECT_EQ(items.join(' ').toStdString(), "2019 2020 2021 2022 2023 2024 2025 2026 2027") << page;
        EXPECT_EQ(Text("lblTaxYear"), "纳税年度：") << page;
        EXPECT_TRUE(years->isVisible()) << page;
    }
}

// The page opens on the year of the clock, clamped into the list; the reconciliation on the year
// before, which it is made for from March to June.
TEST_F(TaxYearPage, OpensOnTheYearOfTheClock)
{
    struct Case
    {
        const char* Page;
        QDate Today;
        const char* Year;
    };
    const Case cases[] = {
        {"TFrmSalary2019", QDate(2026, 1, 1), "2026"},
        {"TFrmSalary2019", QDate(2026, 12, 31), "2026"},
        {"TFrmYearAward2019", QDate(2021, 1, 15), "2021"},
        {"TFrmBusiness2019", QDate(2018, 12, 31), "2019"},
        {"TFrmNonResidentSalary2019", QDate(2030, 6, 1), "2027"},
        {"TFrmRemuneration2019", QDate(2027, 12, 31), "2027"},
        {"TFrmSettlement2019", QDate(2026, 1, 1), "2025"},
        {"TFrmSettlement2019", QDate(2026, 3, 1), "2025"},
        {"TFrmSettlement2019", QDate(2026, 12, 31), "2025"},
        {"TFrmSettlement2019", QDate(2019, 6, 30), "2019"},
        {"TFrmSettlement2019", QDate(2020, 1, 1), "2019"},
        {"TFrmSettlement2019", QDate(2029, 3, 1), "2027"},
    };
    for (const Case& c : cases) {
        OpenOn(c.Page, c.Today);
        EXPECT_EQ(Text("CmbTaxYear"), c.Year) << c.Page << " " << c.Today.toString(Qt::ISODate).toStdString();
    }
}

// Wages of 20000 in December with one child, one infant where the year has the deduction, and
// the elderly as an only child.
TEST_F(TaxYearPage, SalaryAtTheTurnsOfTheYears)
{
    struct Case
    {
        int Year;
        bool Infant;
        const char *Special, *YearTax;
    };
    const Case cases[] = {
        {2019, false, "3000.00", "11880.00"}, {2021, false, "3000.00", "11880.00"}, {2022, true, "4000.00", "10680.00"},
        {2023, true, "7000.00", "7080.00"},   {2027, true, "7000.00", "7080.00"},
    };
    OpenOn("TFrmSalary2019", QDate(2026, 3, 10));
    for (const Case& c : cases) {
        ChooseYear(c.Year);
        Select("CmbMonth", 11);
        Set("TxtIncome", "20000");
        Select("CmbChildEdu", 1);
        if (c.Infant) Select("CmbInfantCare", 1);
        Select("CmbElderly", 1);
        Click("BtnCalc");
        EXPECT_EQ(Text("TxtSpecial"), c.Special) << c.Year;
        EXPECT_EQ(Text("TxtYearTax"), c.YearTax) << c.Year;
        EXPECT_EQ(Text("TxtCumTax"), c.YearTax) << c.Year;
        EXPECT_EQ(Text("GridMonths[11,6]"), c.YearTax) << c.Year;
    }
}

// Wages of 200000 with the year's most for elderly support, and infant care and the private
// pension where the year has them.
TEST_F(TaxYearPage, ReconciliationAtTheTurnsOfTheYears)
{
    struct Case
    {
        int Year;
        const char *Elderly, *Infant, *Pension, *Taxable, *Tax, *PensionNote;
    };
    const char* const pilot = "注：该年度个人养老金仅在先行城市实施。";
    const Case cases[] = {
        {2021, "24000", nullptr, nullptr, "116000.00", "9080.00", ""},
        {2022, "24000", "12000", "12000", "92000.00", "6680.00", pilot},
        {2023, "36000", "24000", "12000", "68000.00", "4280.00", pilot},
        {2024, "36000", "24000", "12000", "68000.00", "4280.00", ""},
    };
    OpenOn("TFrmSettlement2019", QDate(2026, 4, 1));
    for (const Case& c : cases) {
        ChooseYear(c.Year);
        EXPECT_EQ(Text("lblPensionNote"), c.PensionNote) << c.Year;
        Set("TxtWages", "200000");
        Set("TxtElderly", c.Elderly);
        if (c.Infant) Set("TxtInfantCare", c.Infant);
        if (c.Pension) Set("TxtPension", c.Pension);
        Click("BtnCalc");
        EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable) << c.Year;
        EXPECT_EQ(Text("TxtTax"), c.Tax) << c.Year;
    }
    // The standards note follows the year; the cap too.
    ChooseYear(2022);
    EXPECT_NE(Text("StaticText14").find("赡养老人每月2000元(非独生子女本人不超过1000元)"), std::string::npos);
    Set("TxtWages", "200000");
    Set("TxtElderly", "24000.01");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgElderly"), "赡养老人全年扣除不能超过24000元，请重新输入。");
    EXPECT_EQ(Focus(), "TxtElderly");
}

// Business income of 1200000 with 6000 of other relief: no halving before 2021, up to 1000000 in
// 2021 and 2022, up to 2000000 from 2023.
TEST_F(TaxYearPage, BusinessHalvingAtTheTurnsOfTheYears)
{
    struct Case
    {
        int Year;
        const char *Half, *Tax;
    };
    const Case cases[] = {{2020, "0.00", "348500.00"},
                          {2021, "139750.00", "208750.00"},
                          {2022, "139750.00", "208750.00"},
                          {2023, "174250.00", "174250.00"}};
    OpenOn("TFrmBusiness2019", QDate(2026, 4, 1));
    for (const Case& c : cases) {
        ChooseYear(c.Year);
        Set("TxtIncome", "1200000");
        Set("TxtRelief", "6000");
        Click("BtnCalc");
        EXPECT_EQ(Text("TxtHalf"), c.Half) << c.Year;
        EXPECT_EQ(Text("TxtTax"), c.Tax) << c.Year;
    }
}

// Pages whose rules did not change in 2019 to 2027 give the same figures in the first and the last.
TEST_F(TaxYearPage, UnchangedRulesInEveryYear)
{
    struct Case
    {
        const char *Page, *Input, *Amount, *Result, *Figure;
    };
    const Case cases[] = {{"TFrmYearAward2019", "TxtYearAward", "38000", "TxtTax", "3590.00"},
                          {"TFrmRemuneration2019", "TxtIncome", "10000", "TxtTax", "1600.00"},
                          {"TFrmNonResidentSalary2019", "TxtIncome", "9000", "TxtTax", "190.00"}};
    for (const Case& c : cases)
        for (const int year : {2019, 2027}) {
            OpenOn(c.Page, QDate(2026, 4, 1));
            ChooseYear(year);
            Set(c.Input, c.Amount);
            Click("BtnCalc");
            EXPECT_EQ(Text(c.Result), c.Figure) << c.Page << " " << year;
        }
}

// An item the year did not have is emptied and disabled, and the driver cannot choose it either.
TEST_F(TaxYearPage, ItemsAYearDidNotHave)
{
    OpenOn("TFrmSalary2019", QDate(2026, 3, 10));
    Select("CmbInfantCare", 2);
    Check("chbInfantCareHalf");
    Check("chbFullYearBasic");
    ChooseYear(2021);
    EXPECT_FALSE(Enabled("CmbInfantCare"));
    EXPECT_FALSE(Enabled("chbInfantCareHalf"));
    EXPECT_EQ(Text("CmbInfantCare"), "0");
    EXPECT_FALSE(Checked("chbInfantCareHalf"));
    EXPECT_TRUE(Enabled("chbFullYearBasic"));
    EXPECT_TRUE(Checked("chbFullYearBasic"));
    EXPECT_THROW(Select("CmbInfantCare", 1), EDriverError);
    EXPECT_THROW(Check("chbInfantCareHalf"), EDriverError);
    ChooseYear(2020);
    EXPECT_FALSE(Enabled("chbFullYearBasic"));
    EXPECT_FALSE(Checked("chbFullYearBasic"));
    EXPECT_THROW(Check("chbFullYearBasic"), EDriverError);
    ChooseYear(2022);
    EXPECT_TRUE(Enabled("CmbInfantCare"));
    EXPECT_TRUE(Enabled("chbInfantCareHalf"));
    EXPECT_TRUE(Enabled("chbFullYearBasic"));
    Select("CmbInfantCare", 1);
    EXPECT_EQ(Text("CmbInfantCare"), "1");

    OpenOn("TFrmSettlement2019", QDate(2026, 3, 10));
    Set("TxtInfantCare", "24000");
    Set("TxtPension", "12000");
    ChooseYear(2021);
    for (const char* name : {"TxtInfantCare", "TxtPension"}) {
        EXPECT_FALSE(Enabled(name)) << name;
        EXPECT_EQ(Text(name), "") << name;
        EXPECT_THROW(Set(name, "1"), EDriverError) << name;
    }
    // The command line: qingsuan-cli page … --set TxtPension=1 fails the same way.
    EXPECT_THROW(Driver.RunAll({{"set", "TxtPension", "1"}}), EDriverError);
    ChooseYear(2022);
    Set("TxtPension", "12000");
    EXPECT_EQ(Text("TxtPension"), "12000");
}

// A change of year clears every result and message as a reset does, and keeps what was typed.
TEST_F(TaxYearPage, ChangingTheYearClearsTheResults)
{
    struct Case
    {
        const char *Page, *Input, *Amount;
    };
    const Case cases[] = {
        {"TFrmSalary2019", "TxtIncome", "20000"},       {"TFrmYearAward2019", "TxtYearAward", "38000"},
        {"TFrmRemuneration2019", "TxtIncome", "10000"}, {"TFrmSettlement2019", "TxtWages", "200000"},
        {"TFrmBusiness2019", "TxtIncome", "100000"},    {"TFrmNonResidentSalary2019", "TxtIncome", "9000"}};
    for (const Case& c : cases) {
        OpenOn(c.Page, QDate(2026, 3, 10));
        const std::string initial = Results();
        Set(c.Input, c.Amount);
        Click("BtnCalc");
        const std::string calculated = Results();
        EXPECT_NE(calculated, initial) << c.Page;
        ChooseYear(2024);
        EXPECT_EQ(Results(), initial) << c.Page;
        const std::string amount = Text(c.Input);
        EXPECT_FALSE(amount.empty()) << c.Page;
        // The same as a reset leaves them.
        Click("BtnCalc");
        Click("BtnReset");
        EXPECT_EQ(Results(), initial) << c.Page;
        // A message goes too.
        const std::string message = std::string("TxtMsg") + (c.Input + 3);
        Set(c.Input, "abc");
        Click("BtnCalc");
        EXPECT_EQ(Text(message.c_str()), "数据无效，请重新输入。") << c.Page;
        ChooseYear(2025);
        EXPECT_EQ(Text(message.c_str()), "") << c.Page;
    }
    // The twelve months of the wage page go with the results.
    OpenOn("TFrmSalary2019", QDate(2026, 3, 10));
    Set("TxtIncome", "20000");
    Click("BtnCalc");
    EXPECT_EQ(Text("GridMonths[0,1]"), "20000.00");
    EXPECT_EQ(Driver.Row("GridMonths"), 2);
    ChooseYear(2023);
    EXPECT_EQ(Text("GridMonths[0,1]"), "");
    EXPECT_EQ(Text("GridMonths[0,0]"), "1月");
    EXPECT_EQ(Driver.Row("GridMonths"), -1);
}

} // namespace
