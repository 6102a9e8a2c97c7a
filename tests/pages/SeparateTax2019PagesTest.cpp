// The current-law pages of payments taxed alone and of property and incidental income, as the user
// drives them: how each shows itself, a calculation, a refused field and the reset; the equity
// page's grant section and the private pension page's saving section.
#include <QComboBox>
#include <QWidget>

#include "PageFixture.h"
#include "calculators/UAnnuity2019Calculator.h"
#include "calculators/UEarlyRetirement2019Calculator.h"
#include "calculators/UEquity2019Calculator.h"
#include "calculators/UPropertyIncome2019Calculator.h"
#include "core/UMessages.h"

namespace {

struct PageCase
{
    const char* ClassName;
    const char* Title;
    const char* Help;
    const char* Note;
};

// PrintTo lets the test framework name a page case by its class name in failure output.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.ClassName; }

const PageCase Pages[] = {
    {"TFrmSeverance2019", "   解除劳动关系一次性补偿(2019起)", "021.htm", ""},
    {"TFrmEarlyRetirement2019", "   提前退休一次性补贴", "022.htm", ""},
    {"TFrmEquity2019", "   上市公司股权激励", "023.htm", "  本页上市公司股权激励单独计税政策执行至2027年12月31日"},
    {"TFrmAnnuity2019", "   企业年金、职业年金", "024.htm", ""},
    {"TFrmPension2019", "   个人养老金", "025.htm", ""},
    {"TFrmRent2019", "   财产租赁所得(2019起)", "026.htm", ""},
    {"TFrmDividend2019", "   股息、红利所得(2019起)", "027.htm", ""},
    {"TFrmIncidental2019", "   偶然所得(2019起)", "028.htm", ""},
    {"TFrmTransfer2019", "   财产转让所得(2019起)", "029.htm", ""},
};

class ShowsItself : public PageTest, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(ShowsItself, TitleFocusStatusAndHelp)
{
    Open(GetParam().ClassName);
    ExpectSkeleton(GetParam().Title, "TxtIncome", GetParam().Note);
    // A freshly opened page shows a rate of "0%" and an empty tax.
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Text("TxtTax"), "");
    Click("BtnHelp");
    EXPECT_EQ(Driver.Recorded().Opened.last(), GetParam().Help);
}

// The test names drop the first four characters of the class name, so "TFrmSeverance2019" is
// reported as "Severance2019".
INSTANTIATE_TEST_SUITE_P(Pages, ShowsItself, ::testing::ValuesIn(Pages),
                         [](const auto& p) { return std::string(p.param.ClassName + 4); });

// A user's steps: "Name=text" types into an edit, "Name#n" picks item n of a list, "Name+" ticks a
// box; then a button is clicked and named controls show texts.
struct Flow
{
    const char* Name;
    const char* ClassName;
    std::vector<const char*> Steps;
    const char* Button;
    std::vector<std::pair<const char*, const char*>> Shown;
};

void PrintTo(const Flow& c, std::ostream* os) { *os << c.Name; }

class StepsTest : public PageTest
{
protected:
    void Do(const std::vector<const char*>& steps)
    {
        // Each step is copied into a std::string before it is split. "=" is looked for first, so a
        // step such as "TxtGolds=" sets an empty text. The "#" form needs a number after it, since
        // std::stoi throws otherwise. Any other step drops its last character, the "+", and ticks
        // the named box.
        for (const std::string step : steps) {
            if (const auto at = step.find('='); at != std::string::npos)
                Set(step.substr(0, at).c_str(), step.substr(at + 1).c_str());
            else if (const auto hash = step.find('#'); hash != std::string::npos)
                Select(step.substr(0, hash).c_str(), std::stoi(step.substr(hash + 1)));
            else
                Check(step.substr(0, step.size() - 1).c_str());
        }
    }
};

class PageFlow : public StepsTest, public ::testing::WithParamInterface<Flow>
{
};

TEST_P(PageFlow, ShowsTheResults)
{
    const Flow& c = GetParam();
    Open(c.ClassName);
    Do(c.Steps);
    Click(c.Button);
    for (const auto& [name, text] : c.Shown) EXPECT_EQ(Text(name), text) << name;
}

// Severance: 3 × 120000 = 360000 is shown as exempt, and 400000 − 360000 = 40000 is taxed at 10% −
// 2520 = 1480. EarlyRetirement: the per-year amount of 100000 means 200000 is spread over two
// years; 40000 × 10% − 2520 = 1480, and two years give 2960. Equity: 200000 × 20% − 16920 = 23080,
// less the earlier 7480, leaves 15600. AnnuityQuarterly: 9000.01 / 3 is just over 3000, and 3000 ×
// 10% − 210 = 90 times three gives 270.
INSTANTIATE_TEST_SUITE_P(
    Examples, PageFlow,
    ::testing::Values(
        Flow{"Severance",
             "TFrmSeverance2019",
             {"TxtIncome=400000", "TxtAverage=120000", "TxtGolds="},
             "BtnCalc",
             {{"TxtIncome", "400000.00"},
              {"TxtAverage", "120000.00"},
              {"TxtGolds", "0.00"},
              {"TxtExempt", "360000.00"},
              {"TxtTaxableIncome", "40000.00"},
              {"TxtRate", "10%"},
              {"TxtDeduct", "2520.00"},
              {"TxtTax", "1480.00"},
              {"TxtIncomeAfterTax", "398520.00"}}},
        Flow{"EarlyRetirement",
             "TFrmEarlyRetirement2019",
             {"TxtIncome=200000", "CmbYears#1"},
             "BtnCalc",
             {{"TxtPerYear", "100000.00"},
              {"TxtTaxableIncome", "40000.00"},
              {"TxtRate", "10%"},
              {"TxtDeduct", "2520.00"},
              {"TxtTax", "2960.00"},
              {"TxtIncomeAfterTax", "197040.00"}}},
        Flow{"Equity",
             "TFrmEquity2019",
             {"TxtIncome=100000", "TxtPriorIncome=100000", "TxtPriorTax=7480"},
             "BtnCalc",
             {{"TxtTotalIncome", "200000.00"},
              {"TxtRate", "20%"},
              {"TxtDeduct", "16920.00"},
              {"TxtTotalTax", "23080.00"},
              {"TxtTax", "15600.00"},
              {"TxtIncomeAfterTax", "84400.00"}}},
        Flow{"AnnuityQuarterly",
             "TFrmAnnuity2019",
             {"TxtIncome=9000.01", "CmbMode#1"},
             "BtnCalc",
             {{"TxtDeductible", "0.00"},
              {"TxtTaxableIncome", "9000.01"},
              {"TxtRate", "10%"},
              {"TxtDeduct", "210.00"},
              {"TxtTax", "270.00"},
              {"TxtIncomeAfterTax", "8730.01"}}},
        Flow{"AnnuityLumpOther",
             "TFrmAnnuity2019",
             {"TxtIncome=100000", "CmbMode#4"},
             "BtnCalc",
             {{"TxtRate", "45%"}, {"TxtDeduct", "15160.00"}, {"TxtTax", "29840.00"}}},
        Flow{"Pension",
             "TFrmPension2019",
             {"TxtIncome=12000"},
             "BtnCalc",
             {{"TxtRate", "3%"}, {"TxtTax", "360.00"}, {"TxtIncomeAfterTax", "11640.00"}, {"TxtSaving", "0.00"}}},
        Flow{"PensionSaving",
             "TFrmPension2019",
             {"TxtTaxable=200000", "TxtContribution=12000"},
             "BtnCalcSaving",
             {{"TxtTaxable", "200000.00"},
              {"TxtTaxWithout", "23080.00"},
              {"TxtTaxableWith", "188000.00"},
              {"TxtTaxWith", "20680.00"},
              {"TxtSaving", "2400.00"},
              {"TxtWithdrawalTax", "360.00"},
              {"TxtNetSaving", "2040.00"},
              {"TxtTax", ""},
              {"TxtRate", "0%"}}},
        Flow{"RentHousing",
             "TFrmRent2019",
             {"TxtIncome=5000", "TxtTaxes=200", "TxtRepair=1000", "chbHousing+"},
             "BtnCalc",
             {{"TxtTaxableIncome", "3200.00"},
              {"TxtRate", "10%"},
              {"TxtTax", "320.00"},
              {"TxtIncomeAfterTax", "4680.00"}}},
        Flow{"RentBaseCentAbove4000",
             "TFrmRent2019",
             {"TxtIncome=4000.01", "TxtTaxes=", "TxtRepair="},
             "BtnCalc",
             {{"TxtTaxes", "0.00"}, {"TxtTaxableIncome", "3200.01"}, {"TxtRate", "20%"}, {"TxtTax", "640.00"}}},
        Flow{"DividendUpToAYear",
             "TFrmDividend2019",
             {"TxtIncome=10000", "CmbHolding#1"},
             "BtnCalc",
             {{"TxtTaxableIncome", "5000.00"},
              {"TxtRate", "20%"},
              {"TxtTax", "1000.00"},
              {"TxtIncomeAfterTax", "9000.00"}}},
        Flow{"DividendOverAYear",
             "TFrmDividend2019",
             {"TxtIncome=10000", "CmbHolding#2"},
             "BtnCalc",
             {{"TxtTaxableIncome", "0.00"}, {"TxtRate", "20%"}, {"TxtTax", "0.00"}}},
        Flow{"LotteryAtTheLimit",
             "TFrmIncidental2019",
             {"TxtIncome=10000", "chbLottery+"},
             "BtnCalc",
             {{"TxtTaxableIncome", "0.00"}, {"TxtRate", "20%"}, {"TxtTax", "0.00"}, {"TxtIncomeAfterTax", "10000.00"}}},
        Flow{"LotteryCentAbove",
             "TFrmIncidental2019",
             {"TxtIncome=10000.01", "chbLottery+"},
             "BtnCalc",
             {{"TxtTaxableIncome", "10000.01"}, {"TxtTax", "2000.00"}, {"TxtIncomeAfterTax", "8000.01"}}},
        Flow{"Transfer",
             "TFrmTransfer2019",
             {"TxtIncome=1000000", "TxtOriginal=600000", "TxtFees=50000"},
             "BtnCalc",
             {{"TxtTaxableIncome", "350000.00"},
              {"TxtRate", "20%"},
              {"TxtTax", "70000.00"},
              {"TxtIncomeAfterTax", "930000.00"}}}),
    [](const auto& p) { return std::string(p.param.Name); });

// A refused field: its message, the focus on it with its text selected, the results of the run
// before kept.
struct Stop
{
    const char* Name;
    const char* ClassName;
    std::vector<const char*> Good; // a calculation that runs first
    std::vector<const char*> Bad;  // what is typed then
    const char* Button;
    const char* Field;
    const char* Message;
    const char* Kept;              // a result of the run before, which stays
    const char* KeptIn = "TxtTax"; // where it is shown
};

void PrintTo(const Stop& c, std::ostream* os) { *os << c.Name; }

class PageStop : public StepsTest, public ::testing::WithParamInterface<Stop>
{
};

TEST_P(PageStop, MessageAtTheField)
{
    const Stop& c = GetParam();
    Open(c.ClassName);
    Do(c.Good);
    Click(c.Button);
    Do(c.Bad);
    Click(c.Button);
    const std::string field = c.Field;
    // The message label's name is the field's name with its first three characters, "Txt",
    // replaced by "TxtMsg": TxtGolds gives TxtMsgGolds. Every Field therefore has to start with
    // "Txt".
    EXPECT_EQ(Text(("TxtMsg" + field.substr(3)).c_str()), c.Message);
    EXPECT_EQ(Focus(), field);
    // The refused field holds the focus with its whole text selected.
    EXPECT_EQ(Selection(), Text(c.Field));
    EXPECT_EQ(Text(c.KeptIn), c.Kept);
}

// The kept values come from the good runs. The equity tax on 100000 alone is 10000 − 2520 = 7480.
// The annuity's is 3000 × 3% = 90. The rent's is (4000 − 800) × 20% = 640. A text of a single
// space counts as empty, and 0.004 rounds to zero before the above-zero check.
INSTANTIATE_TEST_SUITE_P(Faults, PageStop,
                         ::testing::Values(Stop{"SeveranceGoldsAboveIncome",
                                                "TFrmSeverance2019",
                                                {"TxtIncome=400000", "TxtAverage=120000"},
                                                {"TxtGolds=400000.01"},
                                                "BtnCalc",
                                                "TxtGolds",
                                                MsgSeveranceGolds,
                                                "1480.00"},
                                           Stop{"SeveranceAverageEmpty",
                                                "TFrmSeverance2019",
                                                {"TxtIncome=400000", "TxtAverage=120000"},
                                                {"TxtAverage="},
                                                "BtnCalc",
                                                "TxtAverage",
                                                MsgEmpty,
                                                "1480.00"},
                                           Stop{"EarlyRetirementIncomeZero",
                                                "TFrmEarlyRetirement2019",
                                                {"TxtIncome=200000", "CmbYears#1"},
                                                {"TxtIncome=0.004"},
                                                "BtnCalc",
                                                "TxtIncome",
                                                MsgAboveZero,
                                                "2960.00"},
                                           Stop{"EquityPriorTaxTooLarge",
                                                "TFrmEquity2019",
                                                {"TxtIncome=100000"},
                                                {"TxtPriorTax=7480.01"},
                                                "BtnCalc",
                                                "TxtPriorTax",
                                                MsgPriorTaxTooLarge,
                                                "7480.00"},
                                           Stop{"AnnuityDeductibleNegative",
                                                "TFrmAnnuity2019",
                                                {"TxtIncome=3000"},
                                                {"TxtDeductible=-1"},
                                                "BtnCalc",
                                                "TxtDeductible",
                                                MsgNotBelowZero,
                                                "90.00"},
                                           Stop{"PensionSavingCap",
                                                "TFrmPension2019",
                                                {"TxtTaxable=200000", "TxtContribution=12000"},
                                                {"TxtContribution=12000.01"},
                                                "BtnCalcSaving",
                                                "TxtContribution",
                                                MsgPensionContributionCap,
                                                "2040.00",
                                                "TxtNetSaving"},
                                           Stop{"RentTaxesLetters",
                                                "TFrmRent2019",
                                                {"TxtIncome=4000"},
                                                {"TxtTaxes=1a"},
                                                "BtnCalc",
                                                "TxtTaxes",
                                                MsgInvalid,
                                                "640.00"},
                                           Stop{"DividendIncomeEmpty",
                                                "TFrmDividend2019",
                                                {"TxtIncome=10000"},
                                                {"TxtIncome= "},
                                                "BtnCalc",
                                                "TxtIncome",
                                                MsgEmpty,
                                                "2000.00"},
                                           Stop{"IncidentalIncomeNegative",
                                                "TFrmIncidental2019",
                                                {"TxtIncome=100"},
                                                {"TxtIncome=-100"},
                                                "BtnCalc",
                                                "TxtIncome",
                                                MsgAboveZero,
                                                "20.00"},
                                           Stop{"TransferOriginalEmpty",
                                                "TFrmTransfer2019",
                                                {"TxtIncome=1000", "TxtOriginal=0"},
                                                {"TxtOriginal="},
                                                "BtnCalc",
                                                "TxtOriginal",
                                                MsgEmpty,
                                                "200.00"}),
                         [](const auto& p) { return std::string(p.param.Name); });

// The lists show the calculator's captions, so that what the page hands over is read.
TEST(SeparateTax2019Lists, ShowTheCalculatorsCaptions)
{
    // Each call opens its own page driver. If the list is missing, an empty vector is returned, so
    // the comparison fails instead of dereferencing a null box.
    const auto items = [](const char* page, const char* list) {
        TPageDriver driver;
        driver.Open(page);
        const auto* box = driver.Root()->findChild<QComboBox*>(list);
        std::vector<std::string> shown;
        if (box)
            for (int i = 0; i < box->count(); ++i) shown.push_back(box->itemText(i).toStdString());
        return shown;
    };
    const auto strings = [](auto begin, auto end) { return std::vector<std::string>(begin, end); };
    EXPECT_EQ(items("TFrmAnnuity2019", "CmbMode"),
              strings(std::begin(AnnuityModeCaptions), std::end(AnnuityModeCaptions)));
    EXPECT_EQ(items("TFrmDividend2019", "CmbHolding"), strings(std::begin(HoldingCaptions), std::end(HoldingCaptions)));
    // The early-retirement and equity lists are compared with the Items of the calculators' own
    // inputs. The other two are compared with caption arrays.
    const auto& years = EarlyRetirement2019Calculator().Inputs[EarlyRetirement2019::Years].Items;
    EXPECT_EQ(items("TFrmEarlyRetirement2019", "CmbYears"), strings(years.begin(), years.end()));
    const auto& kinds = Equity2019Calculator().Inputs[Equity2019::Kind].Items;
    EXPECT_EQ(items("TFrmEquity2019", "CmbKind"), strings(kinds.begin(), kinds.end()));
}

class Equity2019Page : public PageTest
{
protected:
    void SetUp() override { Open("TFrmEquity2019"); }

    bool Shown(const char* name) const
    {
        // EXPECT_NE records a missing widget as a failure. Shown is then false, so the caller's
        // check also fails rather than crashing.
        const auto* widget = Driver.Root()->findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        // Visible means visible relative to the page's root, and the widget must also be enabled.
        return widget && widget->isVisibleTo(Driver.Root()) && widget->isEnabled();
    }

    QStringList KeyboardOrder() const
    {
        QStringList order;
        QWidget* widget = Driver.Root()->findChild<QWidget*>("TxtIncome");
        // The walk follows the focus chain from TxtIncome until it comes back to TxtIncome. It
        // keeps only tab-focusable, visible and enabled widgets, in the order the Tab key would
        // reach them.
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(Driver.Root()) && widget->isEnabled())
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget->objectName() != "TxtIncome");
        return order;
    }
};

// Each kind shows its own fields under its own captions and formula; the others are hidden and
// left out of the keyboard order.
TEST_F(Equity2019Page, EachKindShowsItsOwnFields)
{
    const struct
    {
        int Kind;
        std::vector<const char*> Shown, Hidden;
    } kinds[] = {
        {0,
         {"lblPrice", "TxtPrice", "lblExercisePrice", "TxtExercisePrice", "TxtShares", "StaticText14"},
         {"lblPriceRight", "TxtRegistrationPrice", "TxtPaid", "TxtGranted", "StaticText15", "StaticText16"}},
        {1,
         {"lblPriceRight", "TxtPrice", "lblExercisePriceRight", "TxtExercisePrice", "TxtShares", "StaticText15"},
         {"lblPrice", "lblExercisePrice", "TxtReleased", "StaticText14"}},
        {2,
         {"TxtRegistrationPrice", "TxtReleasePrice", "TxtReleased", "TxtPaid", "TxtGranted", "StaticText16"},
         {"TxtPrice", "TxtExercisePrice", "TxtShares", "lblPrice", "StaticText14"}},
        {3,
         {"lblPriceAward", "TxtPrice", "lblSharesAward", "TxtShares", "StaticText17"},
         {"TxtExercisePrice", "lblPrice", "lblShares", "TxtRegistrationPrice", "StaticText14"}},
    };
    for (const auto& kind : kinds) {
        // Switching the kind swaps which controls show. Each kind's shown and hidden lists are
        // checked after every switch.
        Select("CmbKind", kind.Kind);
        for (const char* name : kind.Shown) EXPECT_TRUE(Shown(name)) << kind.Kind << " " << name;
        for (const char* name : kind.Hidden) EXPECT_FALSE(Shown(name)) << kind.Kind << " " << name;
    }
    Select("CmbKind", 0);
    // With options chosen again, the hidden grant fields of the other kinds must be absent from
    // the tab order.
    EXPECT_EQ(KeyboardOrder(),
              (QStringList{"TxtIncome", "TxtPriorIncome", "TxtPriorTax", "BtnCalc", "BtnReset", "BtnHelp", "CmbKind",
                           "TxtPrice", "TxtExercisePrice", "TxtShares", "BtnCalcGrant", "TxtTax", "BtnCopyTax",
                           "TxtIncomeAfterTax", "BtnCopyIncome", "chbShowSteps", "CmbTaxYear"}));
}

// The grant's income goes into the income's edit and is taxed with the year's earlier grants.
TEST_F(Equity2019Page, GrantIncomeIsWrittenAndTaxed)
{
    Set("TxtPriorIncome", "100000");
    Set("TxtPriorTax", "7480");
    Select("CmbKind", 2);
    Set("TxtRegistrationPrice", "10");
    Set("TxtReleasePrice", "14");
    Set("TxtReleased", "5000");
    Set("TxtPaid", "20000");
    Set("TxtGranted", "10000");
    // 50000 equals (10 + 14) / 2 × 5000 − 20000 × 5000 / 10000 = 60000 − 10000. The released count
    // stays "5000" with no decimals, while the payment becomes "20000.00". With the earlier 100000
    // the total is 150000, and 150000 × 20% − 16920 = 13080; less the earlier 7480 that leaves
    // 5600. The focus goes to the first grant field.
    Click("BtnCalcGrant");
    EXPECT_EQ(Text("TxtIncome"), "50000.00");
    EXPECT_EQ(Text("TxtReleased"), "5000");
    EXPECT_EQ(Text("TxtPaid"), "20000.00");
    EXPECT_EQ(Text("TxtTotalIncome"), "150000.00");
    EXPECT_EQ(Text("TxtRate"), "20%");
    EXPECT_EQ(Text("TxtTotalTax"), "13080.00");
    EXPECT_EQ(Text("TxtTax"), "5600.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "44400.00");
    EXPECT_EQ(Focus(), "TxtRegistrationPrice");
    // More released than granted cannot be right.
    Set("TxtReleased", "10001");
    // Enter in the last grant field runs the grant calculation again, which stops at the released
    // count and leaves the earlier tax.
    Enter("TxtGranted");
    EXPECT_EQ(Text("TxtMsgReleased"), MsgReleasedAboveGranted);
    EXPECT_EQ(Focus(), "TxtReleased");
    EXPECT_EQ(Text("TxtTax"), "5600.00");
}

TEST_F(Equity2019Page, OptionUnderWaterAndEnterInTheIncome)
{
    Set("TxtPrice", "5");
    Set("TxtExercisePrice", "6");
    Set("TxtShares", "1000");
    // A market price of 5 is below the exercise price of 6, so there is no income: a message shows
    // and the income stays empty.
    Enter("TxtShares");
    EXPECT_EQ(Text("TxtMsgPrice"), MsgEquityNoIncome);
    EXPECT_EQ(Text("TxtIncome"), "");
    Select("CmbKind", 1);
    // Changing the kind puts the message back to three spaces.
    EXPECT_EQ(Text("TxtMsgPrice"), "   ");
    // Enter in the income runs the main calculation: 100000 × 10% − 2520 = 7480.
    Type("TxtIncome", "100000\n");
    EXPECT_EQ(Text("TxtTax"), "7480.00");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(Equity2019Page, ResetReturnsToOptions)
{
    Select("CmbKind", 2);
    Set("TxtRegistrationPrice", "10");
    Set("TxtIncome", "100000");
    Set("TxtPriorTax", "5");
    Click("BtnCalc");
    Click("BtnReset");
    // The reset brings back the first kind and its fields, and it empties the hidden grant fields
    // too.
    EXPECT_EQ(Text("CmbKind"), "股票期权");
    EXPECT_TRUE(Shown("TxtPrice"));
    EXPECT_FALSE(Shown("TxtRegistrationPrice"));
    EXPECT_EQ(Text("TxtRegistrationPrice"), "");
    for (const char* name : {"TxtPriorIncome", "TxtPriorTax", "TxtTotalIncome", "TxtDeduct", "TxtTotalTax"})
        EXPECT_EQ(Text(name), "0.00") << name;
    for (const char* name : {"TxtIncome", "TxtTax", "TxtIncomeAfterTax"}) EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Text("TxtRate"), "0%");
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST(Pension2019Page, EnterRunsItsOwnSectionAndResetClearsBoth)
{
    TPageDriver driver;
    driver.Open("TFrmPension2019");
    driver.Set("TxtTaxable", "48000");
    driver.Set("TxtContribution", "12000");
    // Enter in the contribution runs only the saving section. Without it, 48000 × 10% − 2520 =
    // 2280; with it, 36000 × 3% = 1080. That saves 1200, and less 360 on withdrawal leaves 840.
    // The focus moves to TxtTaxable and the main tax stays empty.
    driver.Enter("TxtContribution");
    EXPECT_EQ(driver.Text("TxtNetSaving").toStdString(), "840.00");
    EXPECT_EQ(driver.FocusName().toStdString(), "TxtTaxable");
    EXPECT_EQ(driver.Text("TxtTax").toStdString(), "");
    // The main calculation then leaves the saving result alone: 1000 × 3% = 30.
    driver.Type("TxtIncome", "1000\n");
    EXPECT_EQ(driver.Text("TxtTax").toStdString(), "30.00");
    EXPECT_EQ(driver.Text("TxtNetSaving").toStdString(), "840.00");
    driver.Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtTax", "TxtTaxable", "TxtContribution"})
        EXPECT_EQ(driver.Text(name).toStdString(), "") << name;
    for (const char* name : {"TxtTaxWithout", "TxtSaving", "TxtNetSaving"})
        EXPECT_EQ(driver.Text(name).toStdString(), "0.00") << name;
    EXPECT_EQ(driver.Text("TxtRate").toStdString(), "0%");
    EXPECT_EQ(driver.FocusName().toStdString(), "TxtIncome");
}

TEST(Severance2019Page, ResetAndCopy)
{
    TPageDriver driver;
    driver.Open("TFrmSeverance2019");
    // 500000 − 3 × 120000 = 140000 is taxable, 140000 × 10% − 2520 = 11480, leaving 488520.
    driver.Set("TxtIncome", "500000");
    driver.Set("TxtAverage", "120000");
    driver.Click("BtnCalc");
    driver.Click("BtnCopyTax");
    ASSERT_TRUE(driver.Recorded().Clipboard);
    EXPECT_EQ(driver.Recorded().Clipboard->toStdString(), "11480.00");
    driver.Click("BtnCopyIncome");
    EXPECT_EQ(driver.Recorded().Clipboard->toStdString(), "488520.00");
    driver.Set("TxtGolds", "-1");
    driver.Click("BtnCalc");
    // The reset clears the contributions message and writes the contributions back as "0.00".
    driver.Click("BtnReset");
    for (const char* name : {"TxtIncome", "TxtAverage", "TxtTax", "TxtIncomeAfterTax", "TxtMsgGolds"})
        EXPECT_EQ(driver.Text(name).toStdString(), "") << name;
    for (const char* name : {"TxtGolds", "TxtExempt", "TxtTaxableIncome", "TxtDeduct"})
        EXPECT_EQ(driver.Text(name).toStdString(), "0.00") << name;
    EXPECT_EQ(driver.FocusName().toStdString(), "TxtIncome");
}

} // namespace
