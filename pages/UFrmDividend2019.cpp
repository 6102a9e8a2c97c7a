// UFrmDividend2019: dividends under the law in force from 2019, by how long the shares were held.
#include "pages/UFrmDividend2019.h"

#include "calculators/UPropertyIncome2019Calculator.h"
#include "common/UUtils.h"

// Wires the buttons and keys, then hands the widgets to a TCalcForm; every calculation after this
// goes through Form.
TFrmDividend2019::TFrmDividend2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmDividend2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmDividend2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmDividend2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmDividend2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmDividend2019::BtnHelpClick);
    // Enter is swallowed in all three edits, but only the income edit is bound to run a
    // calculation. Enter in the tax or after-tax edit does nothing.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Dividend2019;
    using namespace PropertyIncome2019;
    // Each input is paired with its widget and, where it has one, the label for its message; the
    // tax year combo has none. Names resolve through both namespaces opened above.
    Form = MakeCalcForm(
        Dividend2019Calculator(),
        {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Holding, ui.CmbHolding, ui.TxtMsgHolding}, {Year, ui.CmbTaxYear}},
        {{TaxableIncome, ui.TxtTaxableIncome},
         {Rate, ui.TxtRate},
         {Tax, ui.TxtTax},
         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The global qualifier reaches the free ClearMessages, which this member of the same name would
// otherwise hide.
void TFrmDividend2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmDividend2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(PropertyIncome2019::Forward);
}

void TFrmDividend2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The holding period goes back to the list's first entry. The result labels go back to their
    // resting texts rather than blank.
    ui.CmbHolding->setCurrentIndex(0);
    ui.TxtTaxableIncome->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmDividend2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmDividend2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmDividend2019::BtnHelpClick() { TUtils::OpenHelp("027.htm"); }

void TFrmDividend2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is turned to 0 before the filter sees it; the calculation it asks for comes from
    // TxtIncomeKeyDown.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmDividend2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
