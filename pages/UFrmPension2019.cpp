// UFrmPension2019: a private pension under the law in force from 2019.
#include "pages/UFrmPension2019.h"

#include "calculators/UPension2019Calculator.h"
#include "common/UUtils.h"

TFrmPension2019::TFrmPension2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmPension2019::BtnCalcClick);
    connect(ui.BtnCalcSaving, &QPushButton::clicked, this, &TFrmPension2019::BtnCalcSavingClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmPension2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmPension2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmPension2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmPension2019::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtTaxable, ui.TxtContribution, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    // Enter in the taxable or contribution edit runs the saving calculation, while Enter in the
    // income edit runs the pension tax.
    BindKeyDown({ui.TxtTaxable, ui.TxtContribution},
                [this](QLineEdit* edit, int key) { TxtTaxableKeyDown(edit, key); });
    // The tax year is read from CmbTaxYear. SavingForm below binds the same combo, so a single
    // choice of year governs both calculations.
    Form = MakeCalcForm(Pension2019Calculator(),
                        {{Pension2019::Income, ui.TxtIncome, ui.TxtMsgIncome}, {Pension2019::Year, ui.CmbTaxYear}},
                        {{Pension2019::Rate, ui.TxtRate},
                         {Pension2019::Tax, ui.TxtTax},
                         {Pension2019::IncomeAfterTax, ui.TxtIncomeAfterTax}});
    using namespace PensionSaving2019;
    // A second, independent binding with its own inputs, messages and six results. Each button
    // runs only its own form and leaves the other section's figures as they were.
    SavingForm = MakeCalcForm(PensionSaving2019Calculator(),
                              {{Taxable, ui.TxtTaxable, ui.TxtMsgTaxable},
                               {Contribution, ui.TxtContribution, ui.TxtMsgContribution},
                               {Year, ui.CmbTaxYear}},
                              {{TaxWithout, ui.TxtTaxWithout},
                               {TaxableWith, ui.TxtTaxableWith},
                               {TaxWith, ui.TxtTaxWith},
                               {Saving, ui.TxtSaving},
                               {WithdrawalTax, ui.TxtWithdrawalTax},
                               {NetSaving, ui.TxtNetSaving}});
}

// The global qualifier reaches the free function; without it the call would resolve to this
// member, which takes no argument.
void TFrmPension2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmPension2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(Pension2019::Forward);
}

void TFrmPension2019::BtnCalcSavingClick()
{
    ClearMessages();
    // Only the saving section is calculated, although the messages of the whole page are cleared
    // first.
    SavingForm->Run(PensionSaving2019::Forward);
}

void TFrmPension2019::BtnResetClick()
{
    ClearMessages();
    // One reset empties both sections: the pension inputs and results, then the saving inputs and
    // their six result labels.
    for (QLineEdit* edit : {ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtTaxable, ui.TxtContribution})
        edit->clear();
    ui.TxtRate->setText(QStringLiteral("0%"));
    for (QLabel* label :
         {ui.TxtTaxWithout, ui.TxtTaxableWith, ui.TxtTaxWith, ui.TxtSaving, ui.TxtWithdrawalTax, ui.TxtNetSaving})
        label->setText(QStringLiteral("0.00"));
    ui.TxtIncome->setFocus();
}

void TFrmPension2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmPension2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmPension2019::BtnHelpClick() { TUtils::OpenHelp("025.htm"); }

void TFrmPension2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmPension2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmPension2019::TxtTaxableKeyDown(QLineEdit*, int key)
{
    // Enter in the saving inputs goes to the saving calculation, never to the pension tax.
    if (key == 13) BtnCalcSavingClick();
}
