// UFrmSeverance2019: severance on ending an employment under the law in force from 2019.
#include "pages/UFrmSeverance2019.h"

#include "calculators/USeverance2019Calculator.h"
#include "common/UUtils.h"

TFrmSeverance2019::TFrmSeverance2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Focus starts on TxtIncome.
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSeverance2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSeverance2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSeverance2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmSeverance2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSeverance2019::BtnHelpClick);
    // The two result edits are filtered like the inputs, but only Income, Average and Golds run
    // the calculation on Enter.
    BindKeyPress({ui.TxtIncome, ui.TxtAverage, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtAverage, ui.TxtGolds},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Severance2019;
    // Three amounts and the tax year go in. The exempt part, taxable income, rate, quick
    // deduction, tax and after-tax amount come out, each to the widget paired with it.
    Form = MakeCalcForm(Severance2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Average, ui.TxtAverage, ui.TxtMsgAverage},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {Year, ui.CmbTaxYear}},
                        {{Exempt, ui.TxtExempt},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmSeverance2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmSeverance2019::BtnCalcClick()
{
    // Clearing comes first, so that only the messages Run writes for this attempt remain.
    ClearMessages();
    Form->Run(Severance2019::Forward);
}

void TFrmSeverance2019::BtnResetClick()
{
    ClearMessages();
    // Income and Average go back to empty, Golds to "0.00". The tax year is left as chosen.
    ui.TxtIncome->clear();
    ui.TxtAverage->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    // The three amount labels read "0.00", and the rate "0%" below.
    for (QLabel* label : {ui.TxtExempt, ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmSeverance2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

// Copies the after-tax edit as shown, whatever it holds.
void TFrmSeverance2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmSeverance2019::BtnHelpClick() { TUtils::OpenHelp("021.htm"); }

void TFrmSeverance2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter, and the key-down handler below runs the calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSeverance2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income, average or golds edit runs the same calculation as the button.
    if (key == 13) BtnCalcClick();
}
