// UFrmSalary2019: cumulative withholding of a month's wages and the twelve months of the year.
#include "pages/UFrmSalary2019.h"

#include <QHeaderView>
#include <algorithm>

#include "common/UClock.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/USalary2019Manager.h"
#include "rules/USpecialDeduction2019Manager.h"

namespace {

// Written back only once the upper limit has passed too.
const TAmountCheck ShareCheck{
    .EmptyMessage = MsgEmpty, .InvalidMessage = MsgInvalid, .RangeMessage = MsgAboveZero, .WriteBack = false};
constexpr int ElderlyShareKind = 2;

QString RateText(double rate) { return QString::fromStdString(FormatRate(rate)); }
QString MoneyText(double value) { return QString::fromStdString(FormatMoney(value)); }

// All nine columns fit the page for amounts of up to nine characters; a column with longer ones
// widens to show them whole and the grid scrolls sideways.
void FitColumns(QTableWidget* grid, bool toContents)
{
    constexpr int Widths[] = {36, 72, 72, 72, 40, 72, 72, 70, 70};
    constexpr int CellPadding = 12;
    for (int column = 0; column < grid->columnCount(); ++column) {
        int width = Widths[column];
        if (toContents)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (const QTableWidgetItem* item = grid->item(row, column))
                    width = std::max(width, grid->fontMetrics().horizontalAdvance(item->text()) + CellPadding);
        grid->setColumnWidth(column, width);
    }
}

// The grid's cells exist only once a calculation has filled them.
void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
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
    ui.CmbMonth->setCurrentIndex(Today().month() - 1);
    // Long headers wrap onto a second line so that all nine columns fit the page's width.
    QHeaderView* header = ui.GridMonths->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setFixedHeight(40);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    ui.GridMonths->setSortingEnabled(false);
    header->setStretchLastSection(true);
    FitColumns(ui.GridMonths, false);
    for (int row = 0; row < ui.GridMonths->rowCount(); ++row)
        ui.GridMonths->item(row, 0)->setTextAlignment(Qt::AlignCenter);

    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalary2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalary2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSalary2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmSalary2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSalary2019::BtnHelpClick);
    connect(ui.CmbElderly, &QComboBox::currentIndexChanged, this, &TFrmSalary2019::CmbElderlyChange);
    // Follows the box however it changes, so the month list is enabled exactly while it is ticked.
    connect(ui.chbCertEdu, &QCheckBox::toggled, this, &TFrmSalary2019::chbCertEduClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtElderlyShare, ui.TxtOther, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds, ui.TxtElderlyShare, ui.TxtOther},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmSalary2019::ClearMessages() { ::ClearMessages(this); }

void TFrmSalary2019::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const int elderlyKind = ui.CmbElderly->currentIndex();
    double share = 0;
    if (elderlyKind == ElderlyShareKind) {
        const auto typed = ReadAmount(ui.TxtElderlyShare, ui.TxtMsgElderlyShare, ShareCheck);
        if (!typed) return;
        if (*typed > ElderlyShareMax) return StopAt(ui.TxtElderlyShare, ui.TxtMsgElderlyShare, MsgElderlyShareMost);
        ShowMoney(ui.TxtElderlyShare, *typed);
        share = *typed;
    }
    const auto other = ReadAmount(ui.TxtOther, ui.TxtMsgOther, OptionalNotBelowZero);
    if (!other) return;

    const TSpecialDeduction2019Info special = TSpecialDeduction2019Manager().Calc(
        ui.CmbChildEdu->currentIndex(), ui.chbChildEduHalf->isChecked(), ui.CmbInfantCare->currentIndex(),
        ui.chbInfantCareHalf->isChecked(), ui.chbDegreeEdu->isChecked(), ui.chbCertEdu->isChecked(),
        ui.CmbHousing->currentIndex(), elderlyKind, share);
    const TSalary2019YearInfo year =
        TSalary2019Manager().CalcYear(*income, *golds, special.Monthly, special.Once,
                                      ui.CmbCertMonth->currentIndex() + 1, *other, ui.chbFullYearBasic->isChecked());
    // December holds the largest cumulative amounts: an amount too large for a double shows there first.
    const TSalary2019Info& december = year.Months[11];
    if (!RequireFinite({december.CumGolds}, ui.TxtGolds, ui.TxtMsgGolds, MsgInvalid)) return;
    if (!RequireFinite({december.CumOther}, ui.TxtOther, ui.TxtMsgOther, MsgInvalid)) return;
    if (!RequireFinite({december.CumIncome, december.CumDeductions, december.CumTaxable, december.CumTax,
                        december.IncomeAfterTax, year.YearTax, year.YearIncomeAfterTax},
                       ui.TxtIncome, ui.TxtMsgIncome, MsgInvalid))
        return;

    const int chosen = ui.CmbMonth->currentIndex();
    ShowResults(year.Months[chosen], year);
    FillGrid(year, chosen);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmSalary2019::ShowResults(const TSalary2019Info& info, const TSalary2019YearInfo& year)
{
    ShowMoney(ui.TxtSpecial, info.SpecialMonthly);
    ShowMoney(ui.TxtCumIncome, info.CumIncome);
    ShowMoney(ui.TxtCumBasic, info.CumBasic);
    ShowMoney(ui.TxtCumGolds, info.CumGolds);
    ShowMoney(ui.TxtCumSpecial, info.CumSpecial);
    ShowMoney(ui.TxtCumOther, info.CumOther);
    ShowMoney(ui.TxtTaxableIncome, info.CumTaxable);
    ui.TxtRate->setText(RateText(info.Rate));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtCumTax, info.CumTax);
    ShowMoney(ui.TxtPaidBefore, info.PaidBefore);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ShowMoney(ui.TxtYearTax, year.YearTax);
    ShowMoney(ui.TxtYearAfterTax, year.YearIncomeAfterTax);
}

void TFrmSalary2019::FillGrid(const TSalary2019YearInfo& year, int chosen)
{
    for (int row = 0; row < 12; ++row) {
        const TSalary2019Info& month = year.Months[row];
        SetCell(ui.GridMonths, row, 1, MoneyText(month.CumIncome));
        SetCell(ui.GridMonths, row, 2, MoneyText(month.CumDeductions));
        SetCell(ui.GridMonths, row, 3, MoneyText(month.CumTaxable));
        SetCell(ui.GridMonths, row, 4, RateText(month.Rate));
        SetCell(ui.GridMonths, row, 5, MoneyText(month.Deduct));
        SetCell(ui.GridMonths, row, 6, MoneyText(month.CumTax));
        SetCell(ui.GridMonths, row, 7, MoneyText(month.Tax));
        SetCell(ui.GridMonths, row, 8, MoneyText(month.IncomeAfterTax));
    }
    FitColumns(ui.GridMonths, true);
    ui.GridMonths->selectRow(chosen);
}

void TFrmSalary2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    ui.TxtOther->setText(QStringLiteral("0.00"));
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
    CmbElderlyChange();
    for (QLabel* label :
         {ui.TxtSpecial, ui.TxtCumIncome, ui.TxtCumBasic, ui.TxtCumGolds, ui.TxtCumSpecial, ui.TxtCumOther,
          ui.TxtTaxableIncome, ui.TxtDeduct, ui.TxtCumTax, ui.TxtPaidBefore, ui.TxtYearTax, ui.TxtYearAfterTax})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.GridMonths->clearSelection();
    for (int row = 0; row < ui.GridMonths->rowCount(); ++row)
        for (int column = 1; column < ui.GridMonths->columnCount(); ++column)
            delete ui.GridMonths->takeItem(row, column);
    ui.GridMonths->setCurrentItem(nullptr);
    FitColumns(ui.GridMonths, false);
    ui.TxtIncome->setFocus();
}

void TFrmSalary2019::CmbElderlyChange()
{
    const bool share = ui.CmbElderly->currentIndex() == ElderlyShareKind;
    ui.TxtElderlyShare->setEnabled(share);
    if (!share) {
        ui.TxtElderlyShare->clear();
        ui.TxtMsgElderlyShare->clear();
    }
}

void TFrmSalary2019::chbCertEduClick()
{
    const bool ticked = ui.chbCertEdu->isChecked();
    ui.CmbCertMonth->setEnabled(ticked);
    if (!ticked) ui.CmbCertMonth->setCurrentIndex(0);
}

void TFrmSalary2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSalary2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmSalary2019::BtnHelpClick() { TUtils::ShellOpen("014.htm"); }

void TFrmSalary2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSalary2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
