// UFrmSettlement2019: the annual reconciliation page: the year's tax on comprehensive income, the
// refund or payment, and whether the taxpayer must file.
#include "pages/UFrmSettlement2019.h"

#include "calculators/USettlement2019Calculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmSettlement2019::TFrmSettlement2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Focus starts on TxtWages, the first of the amounts, and the page is given NoFilingRuleNote.
    SetupPage(ui.TxtWages, NoFilingRuleNote);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSettlement2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyTaxClick);
    connect(ui.BtnCopyPay, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyPayClick);
    connect(ui.BtnCopyRefund, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyRefundClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSettlement2019::BtnHelpClick);
    // The fourteen typed amounts, listed once so that the key filter and Enter bindings cover the
    // same edits.
    const auto inputs = {ui.TxtWages,    ui.TxtLabour,     ui.TxtAuthor,  ui.TxtRoyalty, ui.TxtGolds,
                         ui.TxtChildEdu, ui.TxtInfantCare, ui.TxtContEdu, ui.TxtHousing, ui.TxtElderly,
                         ui.TxtMedical,  ui.TxtPension,    ui.TxtOther,   ui.TxtPaid};
    BindKeyPress(inputs, [this](QLineEdit* edit, char16_t& key) { TxtWagesKeyPress(edit, key); });
    // The three result edits take the filter only; they have no key-down binding, so Enter in them
    // does nothing.
    BindKeyPress({ui.TxtTax, ui.TxtPay, ui.TxtRefund},
                 [this](QLineEdit* edit, char16_t& key) { TxtWagesKeyPress(edit, key); });
    BindKeyDown(inputs, [this](QLineEdit* edit, int key) { TxtWagesKeyDown(edit, key); });
    using namespace Settlement2019;
    // Every amount input has its own message label, so a check names the exact field it refuses.
    // The tax year is read from CmbTaxYear.
    Form = MakeCalcForm(Settlement2019Calculator(),
                        {{Wages, ui.TxtWages, ui.TxtMsgWages},
                         {Labour, ui.TxtLabour, ui.TxtMsgLabour},
                         {Author, ui.TxtAuthor, ui.TxtMsgAuthor},
                         {Royalty, ui.TxtRoyalty, ui.TxtMsgRoyalty},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {ChildEdu, ui.TxtChildEdu, ui.TxtMsgChildEdu},
                         {InfantCare, ui.TxtInfantCare, ui.TxtMsgInfantCare},
                         {ContEdu, ui.TxtContEdu, ui.TxtMsgContEdu},
                         {Housing, ui.TxtHousing, ui.TxtMsgHousing},
                         {Elderly, ui.TxtElderly, ui.TxtMsgElderly},
                         {Medical, ui.TxtMedical, ui.TxtMsgMedical},
                         {Pension, ui.TxtPension, ui.TxtMsgPension},
                         {Other, ui.TxtOther, ui.TxtMsgOther},
                         {Paid, ui.TxtPaid, ui.TxtMsgPaid},
                         {Year, ui.CmbTaxYear}},
                        {{GrossIncome, ui.TxtGrossIncome},
                         {IncomeAmount, ui.TxtIncomeAmount},
                         {Basic, ui.TxtBasic},
                         {Golds2, ui.TxtGolds2},
                         {MedicalDeduction, ui.TxtMedical2},
                         {SpecialTotal, ui.TxtSpecialTotal},
                         {PensionDeduction, ui.TxtPension2},
                         {Other2, ui.TxtOther2},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {Paid2, ui.TxtPaid2},
                         {Pay, ui.TxtPay},
                         {Refund, ui.TxtRefund},
                         {Filing, ui.TxtFiling}});
    // Registered after Form exists, because ShowYearNotes reads Form->TaxYear().
    Form->OnYearChanged([this] { ShowYearNotes(); });
    // Shows the notes for the year first on the list. After that, they change only through
    // OnYearChanged.
    ShowYearNotes();
}

void TFrmSettlement2019::ShowYearNotes()
{
    // Both notes are worded by the calculator for the year Form reads, so changing the year
    // changes their text.
    ui.StaticText14->setText(QString::fromStdString(Settlement2019::StandardsNote(Form->TaxYear())));
    ui.lblPensionNote->setText(QString::fromStdString(Settlement2019::PensionNote(Form->TaxYear())));
}

void TFrmSettlement2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads and checks the fourteen amounts, calculates and words the filing case; the
// page only carries texts.
void TFrmSettlement2019::BtnCalcClick()
{
    ClearMessages();
    // A refused run leaves no filing case standing from the last one.
    ui.TxtFiling->clear();
    // Run(0) is the page's one mode; its result is not kept, since Form writes the outputs itself.
    Form->Run(0);
}

void TFrmSettlement2019::BtnResetClick()
{
    ClearMessages();
    // The result edits TxtTax, TxtPay and TxtRefund are cleared along with the seventeen inputs
    // and outputs, so no answer outlives its amounts.
    for (QLineEdit* edit : {ui.TxtWages, ui.TxtLabour, ui.TxtAuthor, ui.TxtRoyalty, ui.TxtGolds, ui.TxtChildEdu,
                            ui.TxtInfantCare, ui.TxtContEdu, ui.TxtHousing, ui.TxtElderly, ui.TxtMedical, ui.TxtPension,
                            ui.TxtOther, ui.TxtPaid, ui.TxtTax, ui.TxtPay, ui.TxtRefund})
        edit->clear();
    for (QLabel* label :
         {ui.TxtGrossIncome, ui.TxtIncomeAmount, ui.TxtBasic, ui.TxtGolds2, ui.TxtMedical2, ui.TxtSpecialTotal,
          ui.TxtPension2, ui.TxtOther2, ui.TxtTaxableIncome, ui.TxtDeduct, ui.TxtPaid2})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    // The filing case is emptied and the tax year is left as chosen, so the notes stay as they
    // are.
    ui.TxtFiling->clear();
    ui.TxtWages->setFocus();
}

void TFrmSettlement2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSettlement2019::BtnCopyPayClick() { TUtils::CopyToClipboard(ui.TxtPay->text().toStdString()); }

// Copies the text the refund edit shows, empty when no run has filled it.
void TFrmSettlement2019::BtnCopyRefundClick() { TUtils::CopyToClipboard(ui.TxtRefund->text().toStdString()); }

void TFrmSettlement2019::BtnHelpClick() { TUtils::OpenHelp("017.htm"); }

void TFrmSettlement2019::TxtWagesKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter. Only the fourteen inputs have a key-down binding that
    // turns Enter into a calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSettlement2019::TxtWagesKeyDown(QLineEdit*, int key)
{
    // Enter in any of the fourteen amounts runs the calculation, the same as the button.
    if (key == 13) BtnCalcClick();
}
