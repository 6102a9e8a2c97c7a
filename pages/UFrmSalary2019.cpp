// UFrmSalary2019: cumulative withholding of a month's wages and the twelve months of the year.
#include "pages/UFrmSalary2019.h"

#include <QHeaderView>
#include <algorithm>

#include "calculators/USalary2019Calculator.h"
#include "common/UApplication.h"
#include "common/UClock.h"
#include "common/UUtils.h"

namespace {

// The item of CmbElderly whose share is typed in TxtElderlyShare.
constexpr int ElderlyShareKind = 2;

// All nine columns fit the page for amounts of up to nine characters; a column with longer ones
// widens to show them whole and the grid scrolls sideways.
void FitColumns(QTableWidget* grid, bool toContents)
{
    // One minimum width in pixels per column, in the grid's column order.
    constexpr int Widths[] = {36, 72, 72, 72, 40, 72, 72, 70, 70};
    constexpr int CellPadding = 12;
    for (int column = 0; column < grid->columnCount(); ++column) {
        // A column is never narrower than HeaderWordWidth gives for its header.
        int width = std::max(Widths[column], HeaderWordWidth(grid, column));
        // With contents, each cell's text width plus 12 pixels of padding can widen the column.
        // For example, a 90-pixel amount in column 1 gives 102, which beats 72, so that column
        // becomes 102 wide.
        if (toContents)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (const QTableWidgetItem* item = grid->item(row, column))
                    width = std::max(width, grid->fontMetrics().horizontalAdvance(item->text()) + CellPadding);
        // Widths are set one column at a time, because the header's resize mode is Fixed and
        // nothing sizes them automatically.
        grid->setColumnWidth(column, width);
    }
}

// The grid's cells exist only once a calculation has filled them.
void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    // A cell absent so far is created right-aligned, and later fills reuse it, keeping that
    // alignment.
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

TFrmSalary2019::TFrmSalary2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    // Month indexes run from 0 while month() runs from 1 to 12: in March, index 2 is chosen.
    ui.CmbMonth->setCurrentIndex(Today().month() - 1);
    // Long headers wrap onto a second line so that all nine columns fit the page's width.
    QHeaderView* header = ui.GridMonths->horizontalHeader();
    // Word wrap together with the fixed 40-pixel height lets a long header take two lines.
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setFixedHeight(40);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    // Fixed sections, with moving, clicking and sorting off, keep the twelve rows and nine columns
    // in the order FillGrid writes them.
    header->setSectionResizeMode(QHeaderView::Fixed);
    ui.GridMonths->setSortingEnabled(false);
    header->setStretchLastSection(true);
    // The cells are still empty here, so only the minimum and header widths count.
    FitColumns(ui.GridMonths, false);
    // FitHeaderHeight runs only when the language is not "zh".
    if (CurrentLanguage() != QLatin1String("zh")) FitHeaderHeight(ui.GridMonths);
    // This reads the column-0 items that hold the month names, which the ui file provides, and
    // centres them; FillGrid and ClearGrid never touch column 0.
    for (int row = 0; row < ui.GridMonths->rowCount(); ++row)
        ui.GridMonths->item(row, 0)->setTextAlignment(Qt::AlignCenter);

    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalary2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalary2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSalary2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmSalary2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSalary2019::BtnHelpClick);
    // Index changes made by the program, as in a reset, also reach CmbElderlyChange.
    connect(ui.CmbElderly, &QComboBox::currentIndexChanged, this, &TFrmSalary2019::CmbElderlyChange);
    // Follows the box however it changes, so the month list is enabled exactly while it is ticked.
    connect(ui.chbCertEdu, &QCheckBox::toggled, this, &TFrmSalary2019::chbCertEduClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtElderlyShare, ui.TxtOther, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds, ui.TxtElderlyShare, ui.TxtOther},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Salary2019;
    // The grid is not bound here: Run returns its twelve rows in result.Table, and BtnCalcClick
    // writes them.
    Form = MakeCalcForm(Salary2019Calculator(),
                        {{Month, ui.CmbMonth},
                         {Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {ChildEdu, ui.CmbChildEdu},
                         {ChildEduHalf, ui.chbChildEduHalf},
                         {InfantCare, ui.CmbInfantCare},
                         {InfantCareHalf, ui.chbInfantCareHalf},
                         {DegreeEdu, ui.chbDegreeEdu},
                         {CertEdu, ui.chbCertEdu},
                         {CertMonth, ui.CmbCertMonth},
                         {Housing, ui.CmbHousing},
                         {Elderly, ui.CmbElderly},
                         {ElderlyShare, ui.TxtElderlyShare, ui.TxtMsgElderlyShare},
                         {Other, ui.TxtOther, ui.TxtMsgOther},
                         {FullYearBasic, ui.chbFullYearBasic},
                         {Year, ui.CmbTaxYear}},
                        {{SpecialMonthly, ui.TxtSpecial},
                         {CumIncome, ui.TxtCumIncome},
                         {CumBasic, ui.TxtCumBasic},
                         {CumGolds, ui.TxtCumGolds},
                         {CumSpecial, ui.TxtCumSpecial},
                         {CumOther, ui.TxtCumOther},
                         {CumTaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {CumTax, ui.TxtCumTax},
                         {PaidBefore, ui.TxtPaidBefore},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax},
                         {YearTax, ui.TxtYearTax},
                         {YearIncomeAfterTax, ui.TxtYearAfterTax}});
    // A grid worked out for one tax year is emptied as soon as another year is chosen, so it never
    // stands beside the wrong year.
    Form->OnYearChanged([this] { ClearGrid(); });
}

void TFrmSalary2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks and calculates the month, the year and the twelve rows; the page
// carries texts and marks the chosen month's row.
void TFrmSalary2019::BtnCalcClick()
{
    ClearMessages();
    // Run(0) is this page's one mode. The reference is read right away, before anything else can
    // run.
    const TCalcResult& result = Form->Run(0);
    // A refused run leaves the grid as it was. The month index doubles as the row to select, since
    // the rows are the months in order.
    if (!result.Refused()) FillGrid(result.Table, ui.CmbMonth->currentIndex());
}

void TFrmSalary2019::FillGrid(const std::vector<std::vector<std::string>>& table, int chosen)
{
    // The first column keeps the month names the grid starts with.
    for (int row = 0; row < ui.GridMonths->rowCount(); ++row)
        for (int column = 1; column < ui.GridMonths->columnCount(); ++column)
            SetCell(ui.GridMonths, row, column, QString::fromStdString(table[row][column]));
    // Now that the cells hold text, widths follow the longest amount in each column.
    FitColumns(ui.GridMonths, true);
    // Selecting the row marks the chosen month among the twelve.
    ui.GridMonths->selectRow(chosen);
}

void TFrmSalary2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    ui.TxtOther->setText(QStringLiteral("0.00"));
    // The month returns to today's, as at start, through the same index-from-month rule.
    ui.CmbMonth->setCurrentIndex(Today().month() - 1);
    ui.CmbChildEdu->setCurrentIndex(0);
    ui.CmbInfantCare->setCurrentIndex(0);
    for (QCheckBox* box :
         {ui.chbChildEduHalf, ui.chbInfantCareHalf, ui.chbDegreeEdu, ui.chbCertEdu, ui.chbFullYearBasic})
        box->setChecked(false);
    // Unticking the certificate box disables the month list and puts it back on "1".
    chbCertEduClick();
    ui.CmbHousing->setCurrentIndex(0);
    ui.CmbElderly->setCurrentIndex(0);
    // For the same reason: setCurrentIndex(0) signals only when the index changes, so the share
    // edit's state is applied here in any case.
    CmbElderlyChange();
    for (QLabel* label :
         {ui.TxtSpecial, ui.TxtCumIncome, ui.TxtCumBasic, ui.TxtCumGolds, ui.TxtCumSpecial, ui.TxtCumOther,
          ui.TxtTaxableIncome, ui.TxtDeduct, ui.TxtCumTax, ui.TxtPaidBefore, ui.TxtYearTax, ui.TxtYearAfterTax})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The tax year is left as chosen, so OnYearChanged does not fire, and the grid is emptied here
    // instead.
    ClearGrid();
    ui.TxtIncome->setFocus();
}

void TFrmSalary2019::ClearGrid()
{
    // Selection is cleared first so that no row stays marked after its cells go.
    ui.GridMonths->clearSelection();
    for (int row = 0; row < ui.GridMonths->rowCount(); ++row)
        for (int column = 1; column < ui.GridMonths->columnCount(); ++column)
            delete ui.GridMonths->takeItem(row, column);
    ui.GridMonths->setCurrentItem(nullptr);
    // With no contents left, widths shrink back to the minimum and header widths.
    FitColumns(ui.GridMonths, false);
}

void TFrmSalary2019::CmbElderlyChange()
{
    // Only ElderlyShareKind (item 2) takes a typed share.
    const bool share = ui.CmbElderly->currentIndex() == ElderlyShareKind;
    ui.TxtElderlyShare->setEnabled(share);
    // For any other kind the share and its message are wiped, so no stale amount or warning stays
    // in the disabled edit.
    if (!share) {
        ui.TxtElderlyShare->clear();
        ui.TxtMsgElderlyShare->clear();
    }
}

void TFrmSalary2019::chbCertEduClick()
{
    const bool ticked = ui.chbCertEdu->isChecked();
    ui.CmbCertMonth->setEnabled(ticked);
    // Unticked, the month list goes back to item 0 as well as being disabled.
    if (!ticked) ui.CmbCertMonth->setCurrentIndex(0);
}

void TFrmSalary2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSalary2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmSalary2019::BtnHelpClick() { TUtils::OpenHelp("014.htm"); }

void TFrmSalary2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter, and the key-down handler below runs the calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSalary2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in any of the four input edits runs the calculation, the same as the button.
    if (key == 13) BtnCalcClick();
}
