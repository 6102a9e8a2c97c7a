// UFrmAnnuity2019: an enterprise or occupational annuity drawn, under the law in force from 2019.
#include "pages/UFrmAnnuity2019.h"

#include "calculators/UAnnuity2019Calculator.h"
#include "common/UUtils.h"

// Follows the same order as the other calculator pages: the form is set up first, then the shared
// setup with the income as first input, then buttons and keys, and last the calculator form over
// the ui widgets.
TFrmAnnuity2019::TFrmAnnuity2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmAnnuity2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmAnnuity2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmAnnuity2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmAnnuity2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmAnnuity2019::BtnHelpClick);
    // The tax and net-income edits are filtered for numbers too, but Enter recalculates only from
    // the income and the deductible, the two typed amounts.
    BindKeyPress({ui.TxtIncome, ui.TxtDeductible, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtDeductible}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Annuity2019;
    // Only the mode combo gets a message label of its own; the tax-year combo is handed over
    // without one.
    Form = MakeCalcForm(Annuity2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Mode, ui.CmbMode, ui.TxtMsgMode},
                         {Deductible, ui.TxtDeductible, ui.TxtMsgDeductible},
                         {Year, ui.CmbTaxYear}},
                        {{TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmAnnuity2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmAnnuity2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(Annuity2019::Forward);
}

void TFrmAnnuity2019::BtnResetClick()
{
    ClearMessages();
    // The income and both result edits are emptied. The deductible is set to 0.00 rather than
    // emptied, and the mode goes back to its first entry. The tax-year combo keeps its choice.
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.TxtDeductible->setText(QStringLiteral("0.00"));
    ui.CmbMode->setCurrentIndex(0);
    for (QLabel* label : {ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    // The rate label is reset as a percentage, 0%, while the amount labels read 0.00.
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

// The copy buttons send the text exactly as shown and, unlike Calculate and Reset, leave messages
// in place.
void TFrmAnnuity2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmAnnuity2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmAnnuity2019::BtnHelpClick() { TUtils::OpenHelp("024.htm"); }

void TFrmAnnuity2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is zeroed before number filtering, so the filter never gets it as a character;
    // the key-down handler turns Enter into a calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmAnnuity2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter from the income or the deductible runs the same path as the Calculate button, with
    // messages cleared first.
    if (key == 13) BtnCalcClick();
}
