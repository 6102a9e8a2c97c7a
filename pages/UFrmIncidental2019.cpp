// UFrmIncidental2019: incidental income under the law in force from 2019, with the lottery exemption.
#include "pages/UFrmIncidental2019.h"

#include "calculators/UPropertyIncome2019Calculator.h"
#include "common/UUtils.h"

// Wires the buttons and keys, then hands the widgets to a TCalcForm that does every calculation.
TFrmIncidental2019::TFrmIncidental2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmIncidental2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmIncidental2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmIncidental2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmIncidental2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmIncidental2019::BtnHelpClick);
    // All three edits drop Enter, but only the income edit calculates on it.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Incidental2019;
    using namespace PropertyIncome2019;
    // The lottery checkbox is an input with no message label, as is the tax year. Names resolve
    // through both namespaces opened above.
    Form = MakeCalcForm(Incidental2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Lottery, ui.chbLottery}, {Year, ui.CmbTaxYear}},
                        {{TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The global qualifier reaches the free ClearMessages, which this member of the same name hides.
void TFrmIncidental2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmIncidental2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(PropertyIncome2019::Forward);
}

void TFrmIncidental2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The lottery box is unchecked and the results go back to "0.00" and "0%", as before any
    // calculation.
    ui.chbLottery->setChecked(false);
    ui.TxtTaxableIncome->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmIncidental2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmIncidental2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmIncidental2019::BtnHelpClick() { TUtils::OpenHelp("028.htm"); }

void TFrmIncidental2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter; TxtIncomeKeyDown runs the calculation for it.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmIncidental2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // BtnCalcClick clears old messages before Form runs.
    if (key == 13) BtnCalcClick();
}
