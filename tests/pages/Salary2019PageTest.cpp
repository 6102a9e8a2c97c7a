// The cumulative wage withholding page as the user drives it.
#include <QComboBox>
#include <QDate>
#include <QScrollArea>
#include <QTableWidget>
#include <QWidget>

#include "PageFixture.h"
#include "calculators/USalary2019Calculator.h"
#include "common/UClock.h"

namespace {

// Drives the cumulative wage withholding page through the fixture's Driver as a user would: it
// sets edits, chooses list items, checks boxes and clicks buttons, then reads back texts, focus,
// selection and grid cells. Each test starts from the page opened on a fixed today in March, so
// the month list shows 3 and the grid's current row counts months from 0. Results() folds the
// fifteen result fields, the 12 by 9 grid and its current row into one string, so two snapshots
// compared show whether any result moved. InitialResults() spells that snapshot out for a fresh or
// reset page. Two parameterised suites run whole calculations and input faults through this same
// fixture.
class Salary2019Page : public PageTest
{
protected:
    void SetUp() override
    {
        // The month list starts at the month of the date the program takes as today.
        SetToday(QDate(2026, 3, 10));
        Open("TFrmSalary2019");
    }
    // Passes a null QDate in place of the fixed March date, so that date is not left set for the
    // tests that follow.
    void TearDown() override { SetToday(QDate()); }

    std::string Cell(int row, int column) const
    {
        // Both indexes start at 0: row 0 is January ("1月"), column 0 the month label, column 6 the
        // cumulative tax and column 7 the month's own tax, as the flow test reads them.
        return Driver.Text(QStringLiteral("GridMonths[%1,%2]").arg(row).arg(column)).toStdString();
    }
    // Looks the widget up by object name under the driver's root, so the name must match a child
    // of the page.
    bool Enabled(const char* name) const { return Driver.Root()->findChild<QWidget*>(name)->isEnabled(); }
    // Every result label, the two result edits and the grid, as one text, to show that nothing moved.
    std::string Results() const
    {
        std::string all;
        for (const char* name : {"TxtSpecial", "TxtCumIncome", "TxtCumBasic", "TxtCumGolds", "TxtCumSpecial",
                                 "TxtCumOther", "TxtTaxableIncome", "TxtRate", "TxtDeduct", "TxtCumTax",
                                 "TxtPaidBefore", "TxtTax", "TxtIncomeAfterTax", "TxtYearTax", "TxtYearAfterTax"})
            all += Text(name) + "|";
        // Twelve rows by nine columns, the same shape the bureau example checks cell by cell.
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 9; ++column) all += Cell(row, column) + "|";
        // The grid's current row ends the snapshot, so moving the selection alone also counts as a
        // change; InitialResults expects -1 here.
        return all + std::to_string(Driver.Row("GridMonths"));
    }
    std::string InitialResults() const
    {
        // The two result edits, TxtTax and TxtIncomeAfterTax, start empty; every label starts at
        // 0.00 and the rate at 0%.
        std::string all = "0.00|0.00|0.00|0.00|0.00|0.00|0.00|0%|0.00|0.00|0.00|||0.00|0.00|";
        // Before any calculation a row holds only its month label and eight empty cells, each
        // followed by a separator.
        for (int row = 0; row < 12; ++row) all += std::to_string(row + 1) + "月||||||||" + "|";
        return all + "-1";
    }
};

TEST_F(Salary2019Page, Skeleton)
{
    ExpectSkeleton("   工资薪金所得(累计预扣法)", "TxtIncome");
    // The month list's default follows the fixed today of SetUp.
    EXPECT_EQ(Text("CmbMonth"), "3");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    EXPECT_EQ(Text("TxtOther"), "0.00");
    EXPECT_EQ(Text("CmbHousing"), "无");
    EXPECT_EQ(Text("CmbCertMonth"), "1");
    // Both stay disabled until their controls ask for them: the certificate box and the "非独生子女"
    // elderly item.
    EXPECT_FALSE(Enabled("CmbCertMonth"));
    EXPECT_FALSE(Enabled("TxtElderlyShare"));
    EXPECT_EQ(Results(), InitialResults());
    Click("BtnHelp");
    // Help is checked through what the driver recorded as opened, not through a visible window.
    EXPECT_EQ(Driver.Recorded().Opened.last(), "014.htm");
}

// The page is taller than the panel: it scrolls up and down, and every control lies wholly inside
// the scrolled area's visible width.
TEST_F(Salary2019Page, EverythingWithinTheScrolledWidth)
{
    const auto* scroll = Driver.Root()->findChild<QScrollArea*>("ScrollMain");
    ASSERT_NE(scroll, nullptr);
    const QWidget* panel = scroll->widget();
    EXPECT_EQ(panel->objectName(), "Panel5");
    // A panel no wider than the viewport means the page never needs to scroll sideways.
    EXPECT_LE(panel->width(), scroll->viewport()->width());
    // Only direct children of the panel are checked, each against the panel's own rectangle; a
    // failure names the control that sticks out.
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(panel->rect().contains(control->geometry())) << control->objectName().toStdString();
}

// Tab walks the controls in this order; disabled ones are skipped.
TEST_F(Salary2019Page, KeyboardOrder)
{
    // Walks the focus chain once round, starting and ending at CmbMonth, and keeps the widgets Tab
    // would actually stop on.
    const auto tabOrder = [this] {
        QStringList names;
        QWidget* first = Driver.Root()->findChild<QWidget*>("CmbMonth");
        QWidget* widget = first;
        do {
            // Qt's internal helper widgets carry "qt_" names and are left out, as are disabled or
            // hidden ones.
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible() &&
                !widget->objectName().startsWith("qt_"))
                names << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first && names.size() < 30);
        return names.join(' ').toStdString();
    };
    EXPECT_EQ(tabOrder(),
              "CmbMonth TxtIncome TxtGolds CmbChildEdu chbChildEduHalf CmbInfantCare chbInfantCareHalf "
              "chbDegreeEdu chbCertEdu CmbHousing CmbElderly TxtOther chbFullYearBasic BtnCalc BtnReset "
              "TxtTax BtnCopyTax TxtIncomeAfterTax BtnCopyIncome GridMonths BtnHelp chbShowSteps CmbTaxYear");
    // Checking the certificate box and choosing elderly item 2 enable CmbCertMonth and
    // TxtElderlyShare, which then join the order right after the control that enabled them.
    Check("chbCertEdu");
    Select("CmbElderly", 2);
    EXPECT_EQ(tabOrder(), "CmbMonth TxtIncome TxtGolds CmbChildEdu chbChildEduHalf CmbInfantCare chbInfantCareHalf "
                          "chbDegreeEdu chbCertEdu CmbCertMonth CmbHousing CmbElderly TxtElderlyShare TxtOther "
                          "chbFullYearBasic BtnCalc BtnReset TxtTax BtnCopyTax TxtIncomeAfterTax BtnCopyIncome "
                          "GridMonths BtnHelp chbShowSteps CmbTaxYear");
}

// The tax bureau's example in March: every figure of the month, the year and the twelve months.
TEST_F(Salary2019Page, BureauExampleMonthYearAndGrid)
{
    // Worked for March: cumulative income 3 × 30000 = 90000, basic 3 × 5000 = 15000, insurance 3 ×
    // 4500 = 13500 and children 3 × 2000 = 6000 leave 55500 taxable.
    Set("TxtIncome", "30000");
    Set("TxtGolds", "4500");
    Select("CmbChildEdu", 1);
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtSpecial"), "2000.00");
    EXPECT_EQ(Text("TxtCumIncome"), "90000.00");
    EXPECT_EQ(Text("TxtCumBasic"), "15000.00");
    EXPECT_EQ(Text("TxtCumGolds"), "13500.00");
    EXPECT_EQ(Text("TxtCumSpecial"), "6000.00");
    EXPECT_EQ(Text("TxtCumOther"), "0.00");
    EXPECT_EQ(Text("TxtTaxableIncome"), "55500.00");
    EXPECT_EQ(Text("TxtRate"), "10%");
    EXPECT_EQ(Text("TxtDeduct"), "2520.00");
    // 55500 falls in the 10% band: 55500 × 10% − 2520 = 3030.
    EXPECT_EQ(Text("TxtCumTax"), "3030.00");
    EXPECT_EQ(Text("TxtPaidBefore"), "1180.00");
    // The month's tax is the cumulative tax less February's 1180: 3030 − 1180 = 1850, and 30000 −
    // 4500 − 1850 = 23650 is left after tax.
    EXPECT_EQ(Text("TxtTax"), "1850.00");
    EXPECT_EQ(Text("TxtIncomeAfterTax"), "23650.00");
    // The year's tax equals December's cumulative tax, 27480, and 360000 − 12 × 4500 − 27480 =
    // 278520 is the year after tax.
    EXPECT_EQ(Text("TxtYearTax"), "27480.00");
    EXPECT_EQ(Text("TxtYearAfterTax"), "278520.00");
    EXPECT_EQ(Text("TxtGolds"), "4500.00");
    EXPECT_EQ(Focus(), "TxtIncome");
    // After a calculation focus goes back to the income edit with its written-back text selected.
    EXPECT_EQ(Selection(), "30000.00");
    // Row 2 is March, since rows count from January at 0.
    EXPECT_EQ(Driver.Row("GridMonths"), 2);

    // August is the first month past the 10% band: 148000 × 20% − 16920 = 12680.
    const char* const grid[12][9] = {
        {"1月", "30000.00", "11500.00", "18500.00", "3%", "0.00", "555.00", "555.00", "24945.00"},
        {"2月", "60000.00", "23000.00", "37000.00", "10%", "2520.00", "1180.00", "625.00", "24875.00"},
        {"3月", "90000.00", "34500.00", "55500.00", "10%", "2520.00", "3030.00", "1850.00", "23650.00"},
        {"4月", "120000.00", "46000.00", "74000.00", "10%", "2520.00", "4880.00", "1850.00", "23650.00"},
        {"5月", "150000.00", "57500.00", "92500.00", "10%", "2520.00", "6730.00", "1850.00", "23650.00"},
        {"6月", "180000.00", "69000.00", "111000.00", "10%", "2520.00", "8580.00", "1850.00", "23650.00"},
        {"7月", "210000.00", "80500.00", "129500.00", "10%", "2520.00", "10430.00", "1850.00", "23650.00"},
        {"8月", "240000.00", "92000.00", "148000.00", "20%", "16920.00", "12680.00", "2250.00", "23250.00"},
        {"9月", "270000.00", "103500.00", "166500.00", "20%", "16920.00", "16380.00", "3700.00", "21800.00"},
        {"10月", "300000.00", "115000.00", "185000.00", "20%", "16920.00", "20080.00", "3700.00", "21800.00"},
        {"11月", "330000.00", "126500.00", "203500.00", "20%", "16920.00", "23780.00", "3700.00", "21800.00"},
        {"12月", "360000.00", "138000.00", "222000.00", "20%", "16920.00", "27480.00", "3700.00", "21800.00"}};
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(Cell(row, column), grid[row][column]) << "row " << row << ", column " << column;
}

// One whole calculation: the inputs as the page takes them, with list choices given as item
// indexes, and the texts expected back. The instantiation fills it by position, so field order
// matters.
struct Salary2019Flow
{
    const char* Name;
    const char *Income, *Golds, *Other;
    int Month; // item of CmbMonth
    int Children, Infants;
    bool ChildHalf, InfantHalf, Degree;
    int CertMonth; // item of CmbCertMonth; -1: no certificate
    int Housing, Elderly;
    const char* Share;
    bool FullYearBasic;
    // Expected texts: Special is the month's special deduction and CumSpecial the year-to-date
    // total, certificate included. YearTax is the year's total withholding, and DecemberCumTax is
    // grid cell (11, 6).
    const char *Special, *CumSpecial, *Taxable, *Rate, *CumTax, *PaidBefore, *Tax, *AfterTax, *YearTax, *DecemberCumTax;
};

class Salary2019PageCalc : public Salary2019Page, public ::testing::WithParamInterface<Salary2019Flow>
{
};

TEST_P(Salary2019PageCalc, ShowsTheMonthAndTheYear)
{
    const Salary2019Flow& c = GetParam();
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    Set("TxtOther", c.Other);
    Select("CmbMonth", c.Month);
    Select("CmbChildEdu", c.Children);
    Select("CmbInfantCare", c.Infants);
    if (c.ChildHalf) Check("chbChildEduHalf");
    if (c.InfantHalf) Check("chbInfantCareHalf");
    if (c.Degree) Check("chbDegreeEdu");
    // The certificate month list can only be chosen after the box is checked, since it stays
    // disabled until then.
    if (c.CertMonth >= 0) {
        Check("chbCertEdu");
        Select("CmbCertMonth", c.CertMonth);
    }
    Select("CmbHousing", c.Housing);
    Select("CmbElderly", c.Elderly);
    // The share is typed only for item 2, the one choice that enables its edit.
    if (c.Elderly == 2) Set("TxtElderlyShare", c.Share);
    if (c.FullYearBasic) Check("chbFullYearBasic");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtSpecial"), c.Special);
    EXPECT_EQ(Text("TxtCumSpecial"), c.CumSpecial);
    // OnTheBoundFromCents: 47527.71 − 5000 − 6527.71 comes to exactly 36000.00, which still takes
    // 3%, giving 1080.
    EXPECT_EQ(Text("TxtTaxableIncome"), c.Taxable);
    // DeductionsAboveTheWage: 11 × (5000 − 500) = 49500 is below 11 × 5000 basic, so taxable stays
    // 0.00 and the rate shows 0%.
    EXPECT_EQ(Text("TxtRate"), c.Rate);
    // FullYearBasicNovember: the full 60000 basic applies in November, so 66000 − 60000 − 5500
    // leaves 500, and 3% of it is 15.
    EXPECT_EQ(Text("TxtCumTax"), c.CumTax);
    // CertificateInJune: by May, 5 × (15000 − 5000 − 2000 − 4000 − 1000) = 15000 at 3% gives 450
    // paid, more than June's 432, so June withholds 0.00.
    EXPECT_EQ(Text("TxtPaidBefore"), c.PaidBefore);
    EXPECT_EQ(Text("TxtTax"), c.Tax);
    EXPECT_EQ(Text("TxtIncomeAfterTax"), c.AfterTax);
    // CertificateInDecember: the year's total, 165, is what January to November withheld, more
    // than December's cumulative 72. The year total is therefore not always December's cell.
    EXPECT_EQ(Text("TxtYearTax"), c.YearTax);
    EXPECT_EQ(Cell(11, 6), c.DecemberCumTax);
    // The current month's row shows the same tax as the month's result edit.
    EXPECT_EQ(Cell(c.Month, 7), c.Tax);
    EXPECT_EQ(Driver.Row("GridMonths"), c.Month);
    EXPECT_EQ(Focus(), "TxtIncome");
}

// EveryCategory worked: 30000 − 5000 − 4500 − 6900 special = 13600 taxable, and 3% of it is 408.
// CertificateInJune: the special is 1000 housing plus 3000 elderly = 4000. Six months of it plus
// the 3600 certificate give 27600. So 90000 − 30000 − 12000 − 27600 − 6000 other = 14400, at 3% =
// 432.
INSTANTIATE_TEST_SUITE_P(
    Flows, Salary2019PageCalc,
    ::testing::Values(
        // Two children at 50%, one infant in full, degree study, rent in a capital, a share of 1000.
        Salary2019Flow{"EveryCategory", "30000",    "4500", "0",      0,      2,        1,          true,
                       false,           true,       -1,     3,        2,      "1000",   false,      "6900.00",
                       "6900.00",       "13600.00", "3%",   "408.00", "0.00", "408.00", "25092.00", "15720.00",
                       "15720.00"},
        // The 3600 claimed in June: no withholding in June, the year's total unchanged.
        Salary2019Flow{"CertificateInJune",
                       "15000",
                       "2000",
                       "1000",
                       5,
                       0,
                       0,
                       false,
                       false,
                       false,
                       5,
                       1,
                       1,
                       "",
                       false,
                       "4000.00",
                       "27600.00",
                       "14400.00",
                       "3%",
                       "432.00",
                       "450.00",
                       "0.00",
                       "13000.00",
                       "972.00",
                       "972.00"},
        // Claimed in December: the year's withholding exceeds December's cumulative tax.
        Salary2019Flow{"CertificateInDecember",
                       "6000",
                       "500",
                       "0",
                       11,
                       0,
                       0,
                       false,
                       false,
                       false,
                       11,
                       0,
                       0,
                       "",
                       false,
                       "0.00",
                       "3600.00",
                       "2400.00",
                       "3%",
                       "72.00",
                       "165.00",
                       "0.00",
                       "5500.00",
                       "165.00",
                       "72.00"},
        Salary2019Flow{"FullYearBasicNovember",
                       "6000",
                       "500",
                       "",
                       10,
                       0,
                       0,
                       false,
                       false,
                       false,
                       -1,
                       0,
                       0,
                       "",
                       true,
                       "0.00",
                       "0.00",
                       "500.00",
                       "3%",
                       "15.00",
                       "0.00",
                       "15.00",
                       "5485.00",
                       "180.00",
                       "180.00"},
        Salary2019Flow{"DeductionsAboveTheWage",
                       "5000",
                       "500",
                       "0",
                       11,
                       0,
                       0,
                       false,
                       false,
                       false,
                       -1,
                       0,
                       0,
                       "",
                       false,
                       "0.00",
                       "0.00",
                       "0.00",
                       "0%",
                       "0.00",
                       "0.00",
                       "0.00",
                       "4500.00",
                       "0.00",
                       "0.00"},
        Salary2019Flow{"OnTheBoundFromCents",
                       "47527.71",
                       "6527.71",
                       "0",
                       0,
                       0,
                       0,
                       false,
                       false,
                       false,
                       -1,
                       0,
                       0,
                       "",
                       false,
                       "0.00",
                       "0.00",
                       "36000.00",
                       "3%",
                       "1080.00",
                       "0.00",
                       "1080.00",
                       "39920.00",
                       "76680.00",
                       "76680.00"},
        // Half of two infants, a shared loan and the largest share.
        Salary2019Flow{"HalvesLoanAndLargestShare",
                       "20000",
                       "0",
                       "0",
                       0,
                       0,
                       2,
                       false,
                       true,
                       false,
                       -1,
                       2,
                       2,
                       "1500",
                       false,
                       "4000.00",
                       "4000.00",
                       "11000.00",
                       "3%",
                       "330.00",
                       "0.00",
                       "330.00",
                       "19670.00",
                       "10680.00",
                       "10680.00"}),
    [](const auto& p) { return std::string(p.param.Name); });

// The page hands the calculator its lists' texts, which the calculator knows by its own items: an
// item missing there would be refused, one out of order would count as another. The grid shows the
// calculator's table under the calculator's column names.
TEST_F(Salary2019Page, ListsAndGridAsTheCalculatorNamesThem)
{
    using namespace Salary2019;
    // Each list is paired with the calculator input whose items it must match in text and in
    // order.
    const std::pair<const char*, Input> lists[] = {{"CmbMonth", Month},           {"CmbChildEdu", ChildEdu},
                                                   {"CmbInfantCare", InfantCare}, {"CmbCertMonth", CertMonth},
                                                   {"CmbHousing", Housing},       {"CmbElderly", Elderly}};
    for (const auto& [name, input] : lists) {
        const auto* list = Driver.Root()->findChild<QComboBox*>(name);
        ASSERT_NE(list, nullptr) << name;
        QStringList shown, known;
        for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        // The expected items come from a fresh calculator, so any change to the calculator's lists
        // shows up here.
        for (const char* item : Salary2019Calculator().Inputs[input].Items) known << QString::fromUtf8(item);
        EXPECT_EQ(shown, known) << name;
    }
    const auto* grid = Driver.Root()->findChild<QTableWidget*>("GridMonths");
    ASSERT_NE(grid, nullptr);
    QStringList headers, columns;
    // The grid's header texts must equal TableColumns one for one, in the same order.
    for (int column = 0; column < grid->columnCount(); ++column) headers << grid->horizontalHeaderItem(column)->text();
    for (const char* column : TableColumns) columns << QString::fromUtf8(column);
    EXPECT_EQ(headers, columns);
}

TEST_F(Salary2019Page, HousingItems)
{
    Set("TxtIncome", "10000");
    // Expected monthly housing deduction for each housing item, from item 0 ("无") on.
    const char* const amounts[] = {"0.00", "1000.00", "500.00", "1500.00", "1100.00", "800.00"};
    for (int item = 0; item < 6; ++item) {
        Select("CmbHousing", item);
        Click("BtnCalc");
        EXPECT_EQ(Text("TxtSpecial"), amounts[item]) << "item " << item;
    }
}

// One faulty input: the four edit texts to type, and the field, message and selection expected
// once the calculation stops.
struct Salary2019Fault
{
    const char* Name;
    const char *Income, *Golds, *Share, *Other; // Share nullptr: elderly left at "无"
    const char *Field, *Message, *Selected;     // Selected nullptr: the field's whole text
};

class Salary2019PageFault : public Salary2019Page, public ::testing::WithParamInterface<Salary2019Fault>
{
};

// A fault shows its message by its field, focuses and selects it, and leaves every result as it was.
TEST_P(Salary2019PageFault, StopsAtTheField)
{
    const Salary2019Fault& c = GetParam();
    // A valid calculation comes first, so the snapshot holds real results that the fault must
    // leave untouched.
    Set("TxtIncome", "30000");
    Click("BtnCalc");
    const std::string before = Results();
    Set("TxtIncome", c.Income);
    Set("TxtGolds", c.Golds);
    if (c.Share) {
        Select("CmbElderly", 2);
        Set("TxtElderlyShare", c.Share);
    }
    Set("TxtOther", c.Other);
    Click("BtnCalc");
    const std::string field = c.Field;
    // Only the fault's field shows its message: the label name is "TxtMsg" plus the field name
    // after its "Txt", so "TxtIncome" maps to "TxtMsgIncome". Every other label must stay empty.
    for (const char* label : {"TxtMsgIncome", "TxtMsgGolds", "TxtMsgElderlyShare", "TxtMsgOther"})
        EXPECT_EQ(Text(label), "TxtMsg" + field.substr(3) == label ? c.Message : "") << label;
    EXPECT_EQ(Focus(), c.Field);
    // A nullptr Selected means the whole text as the edit now reads, since for those rows the
    // amounts were already rewritten.
    EXPECT_EQ(Selection(), c.Selected ? c.Selected : Text(c.Field));
    EXPECT_EQ(Results(), before);
}

// Income is checked first, so IncomeBeforeShare reports the empty income and not the empty share.
// The overflow rows rely on twelve times 9e307 exceeding the largest double.
INSTANTIATE_TEST_SUITE_P(
    Messages, Salary2019PageFault,
    ::testing::Values(
        Salary2019Fault{"IncomeEmpty", " ", "0", nullptr, "0", "TxtIncome", "数据为空，请重新输入。", " "},
        Salary2019Fault{"IncomeInvalid", "12a", "0", nullptr, "0", "TxtIncome", "数据无效，请重新输入。", "12a"},
        Salary2019Fault{"IncomeLoneDot", ".", "0", nullptr, "0", "TxtIncome", "数据应大于0，请重新输入。", "."},
        Salary2019Fault{"IncomeBelowHalfCent", "0.004", "0", nullptr, "0", "TxtIncome", "数据应大于0，请重新输入。",
                        "0.004"},
        // Checked first: a later fault stays unreported.
        Salary2019Fault{"IncomeBeforeShare", "", "0", "", "0", "TxtIncome", "数据为空，请重新输入。", ""},
        Salary2019Fault{"GoldsInvalid", "10000", "1e", nullptr, "0", "TxtGolds", "数据无效，请重新输入。", "1e"},
        Salary2019Fault{"GoldsBelowZero", "10000", "-1", nullptr, "0", "TxtGolds", "数据不能小于0，请重新输入。", "-1"},
        Salary2019Fault{"ShareEmpty", "10000", "0", "", "0", "TxtElderlyShare", "数据为空，请重新输入。", ""},
        Salary2019Fault{"ShareInvalid", "10000", "0", "abc", "0", "TxtElderlyShare", "数据无效，请重新输入。", "abc"},
        Salary2019Fault{"ShareZero", "10000", "0", "0.004", "0", "TxtElderlyShare", "数据应大于0，请重新输入。",
                        "0.004"},
        // Refused as typed, not written back.
        Salary2019Fault{"ShareAboveTheMost", "10000", "0", "1500.005", "0", "TxtElderlyShare",
                        "非独生子女每月分摊额不能超过1500元，请重新输入。", "1500.005"},
        Salary2019Fault{"OtherInvalid", "10000", "0", nullptr, "--1", "TxtOther", "数据无效，请重新输入。", "--1"},
        Salary2019Fault{"OtherBelowZero", "10000", "0", nullptr, "-0.01", "TxtOther", "数据不能小于0，请重新输入。",
                        "-0.01"},
        // Amounts that are each in range but whose year overflows; they were written back already.
        Salary2019Fault{"IncomeYearOverflows", "9e307", "0", nullptr, "0", "TxtIncome", "数据无效，请重新输入。",
                        nullptr},
        Salary2019Fault{"GoldsYearOverflows", "9e307", "9e307", nullptr, "0", "TxtGolds", "数据无效，请重新输入。",
                        nullptr},
        // The employee's own contributions come out of the wage: never an after-tax wage below 0.
        Salary2019Fault{"GoldsAboveTheWage", "3000", "3000.01", nullptr, "0", "TxtGolds",
                        "三险一金不能大于收入，请重新输入。", nullptr}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(Salary2019Page, InputsWrittenBack)
{
    // Spaces are trimmed and the amount is rounded to cents, " 10000.005 " becoming 10000.01.
    // Empty insurance and other edits read as 0.00.
    Set("TxtIncome", " 10000.005 ");
    Set("TxtGolds", "");
    Set("TxtOther", "");
    Select("CmbElderly", 2);
    // 1500 is the highest share the page takes, so it passes with no message.
    Set("TxtElderlyShare", "1500");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtIncome"), "10000.01");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    EXPECT_EQ(Text("TxtOther"), "0.00");
    EXPECT_EQ(Text("TxtElderlyShare"), "1500.00");
    EXPECT_EQ(Text("TxtSpecial"), "1500.00");
    EXPECT_EQ(Text("TxtMsgElderlyShare"), "");
}

// The share is read only while "非独生子女" is chosen; leaving it disables, empties and quiets the edit.
TEST_F(Salary2019Page, ElderlyShareFollowsTheList)
{
    Set("TxtIncome", "10000");
    Select("CmbElderly", 2);
    EXPECT_TRUE(Enabled("TxtElderlyShare"));
    // 1500.01 is over the 1500 limit and is refused with the limit message.
    Set("TxtElderlyShare", "1500.01");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtMsgElderlyShare"), "非独生子女每月分摊额不能超过1500元，请重新输入。");
    // Going back to item 0 disables the share edit, empties it and clears its message.
    Select("CmbElderly", 0);
    EXPECT_FALSE(Enabled("TxtElderlyShare"));
    EXPECT_EQ(Text("TxtElderlyShare"), "");
    EXPECT_EQ(Text("TxtMsgElderlyShare"), "");
    Click("BtnCalc");
    EXPECT_EQ(Text("TxtSpecial"), "0.00");
    // Choosing again changes no result until the next calculation.
    const std::string before = Results();
    Select("CmbElderly", 1);
    EXPECT_FALSE(Enabled("TxtElderlyShare"));
    EXPECT_EQ(Results(), before);
    Click("BtnCalc");
    // Item 1 takes no share and adds 3000 a month.
    EXPECT_EQ(Text("TxtSpecial"), "3000.00");
}

TEST_F(Salary2019Page, CertificateMonthFollowsTheBox)
{
    Set("TxtIncome", "15000");
    Click("BtnCalc");
    const std::string before = Results();
    Check("chbCertEdu");
    EXPECT_TRUE(Enabled("CmbCertMonth"));
    // Choosing a certificate month only changes the input; results stay as they were until the
    // next calculation.
    Select("CmbCertMonth", 5);
    EXPECT_EQ(Results(), before);
    // Unchecking goes through Driver.Apply directly, and it must disable the list, put it back to
    // "1" and still leave the results alone.
    Driver.Apply({"uncheck", "chbCertEdu", {}});
    EXPECT_FALSE(Enabled("CmbCertMonth"));
    EXPECT_EQ(Text("CmbCertMonth"), "1");
    EXPECT_EQ(Results(), before);
}

TEST_F(Salary2019Page, ResetRestoresEverything)
{
    Set("TxtIncome", "30000");
    Set("TxtGolds", "4500");
    Set("TxtOther", "100");
    Select("CmbMonth", 7);
    Select("CmbChildEdu", 2);
    Select("CmbInfantCare", 1);
    for (const char* box : {"chbChildEduHalf", "chbInfantCareHalf", "chbDegreeEdu", "chbCertEdu", "chbFullYearBasic"})
        Check(box);
    Select("CmbCertMonth", 4);
    Select("CmbHousing", 5);
    Select("CmbElderly", 2);
    Set("TxtElderlyShare", "800");
    Click("BtnCalc");
    // A second calculation with bad insurance leaves a message showing, so reset is seen to clear
    // it.
    Set("TxtGolds", "x");
    Click("BtnCalc");
    Click("BtnReset");
    EXPECT_EQ(Text("TxtMsgGolds"), "");
    EXPECT_EQ(Text("TxtIncome"), "");
    EXPECT_EQ(Text("TxtGolds"), "0.00");
    EXPECT_EQ(Text("TxtOther"), "0.00");
    EXPECT_EQ(Text("CmbMonth"), "3");
    EXPECT_EQ(Text("CmbChildEdu"), "0");
    EXPECT_EQ(Text("CmbInfantCare"), "0");
    for (const char* box : {"chbChildEduHalf", "chbInfantCareHalf", "chbDegreeEdu", "chbCertEdu", "chbFullYearBasic"})
        EXPECT_FALSE(Checked(box)) << box;
    EXPECT_EQ(Text("CmbCertMonth"), "1");
    EXPECT_FALSE(Enabled("CmbCertMonth"));
    EXPECT_EQ(Text("CmbHousing"), "无");
    EXPECT_EQ(Text("CmbElderly"), "无");
    EXPECT_EQ(Text("TxtElderlyShare"), "");
    EXPECT_FALSE(Enabled("TxtElderlyShare"));
    // Reset brings every result back to the state of a freshly opened page.
    EXPECT_EQ(Results(), InitialResults());
    EXPECT_EQ(Focus(), "TxtIncome");
}

TEST_F(Salary2019Page, EnterRunsTheCalculationFromEachInput)
{
    Select("CmbElderly", 2);
    Set("TxtElderlyShare", "1000");
    Set("TxtIncome", "10000");
    // For each edit the page is reset and refilled, so each Enter starts from the same inputs.
    // 10000 − 5000 − 1000 share = 4000, at 3% = 120.
    for (const char* edit : {"TxtIncome", "TxtGolds", "TxtElderlyShare", "TxtOther"}) {
        Click("BtnReset");
        Select("CmbElderly", 2);
        Set("TxtElderlyShare", "1000");
        Set("TxtIncome", "10000");
        Enter(edit);
        EXPECT_EQ(Text("TxtTax"), "120.00") << edit;
        EXPECT_EQ(Text("TxtMsgIncome"), "") << edit;
    }
    // The result edits take numbers only, and Enter there calculates nothing.
    Click("BtnReset");
    Set("TxtIncome", "10000");
    // The tax edit keeps only digits and a single dot, "1a2.3.4" becoming 12.34. Enter there runs
    // no calculation, so the income edit keeps its unrounded "10000".
    Type("TxtTax", "1a2.3.4\n");
    EXPECT_EQ(Text("TxtTax"), "12.34");
    EXPECT_EQ(Text("TxtIncome"), "10000");
    // Five backspaces clear "10000". The message shown is the one for a lone dot, so only "."
    // remains once Enter calculates.
    Type("TxtIncome", "\b\b\b\b\b.x.\n");
    EXPECT_EQ(Text("TxtMsgIncome"), "数据应大于0，请重新输入。");
}

TEST_F(Salary2019Page, CopyButtons)
{
    Set("TxtIncome", "30000");
    Set("TxtGolds", "4500");
    Select("CmbMonth", 1);
    // February: 60000 − 10000 − 9000 = 41000 at 10% less 2520 is 1580. January withheld 615, so
    // February's tax is 965, leaving 30000 − 4500 − 965 = 24535.
    Click("BtnCalc");
    Click("BtnCopyTax");
    EXPECT_EQ(Driver.Recorded().Clipboard, QString("965.00"));
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard, QString("24535.00"));
    // The copy button takes the edit's text as it stands, even after the user has emptied it.
    Set("TxtIncomeAfterTax", "");
    Click("BtnCopyIncome");
    EXPECT_EQ(Driver.Recorded().Clipboard, QString(""));
}

} // namespace
