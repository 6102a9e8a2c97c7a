// UFrmEarlyRetirement2019: an early-retirement subsidy under the law in force from 2019.
#include "pages/UFrmEarlyRetirement2019.h"

#include "calculators/UEarlyRetirement2019Calculator.h"
#include "common/UUtils.h"

// Builds the page around one TCalcForm: the buttons and keys only choose when Form runs, never
// how.
TFrmEarlyRetirement2019::TFrmEarlyRetirement2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmEarlyRetirement2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmEarlyRetirement2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmEarlyRetirement2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmEarlyRetirement2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmEarlyRetirement2019::BtnHelpClick);
    // All three edits drop Enter, but only the income edit is bound to calculate on it.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace EarlyRetirement2019;
    // The years combo carries a message label, unlike the tax year combo. The six outputs are
    // written by Form into the labels and edits named here.
    Form = MakeCalcForm(
        EarlyRetirement2019Calculator(),
        {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Years, ui.CmbYears, ui.TxtMsgYears}, {Year, ui.CmbTaxYear}},
        {{PerYear, ui.TxtPerYear},
         {TaxableIncome, ui.TxtTaxableIncome},
         {Rate, ui.TxtRate},
         {Deduct, ui.TxtDeduct},
         {Tax, ui.TxtTax},
         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The global qualifier reaches the free ClearMessages, which this member of the same name hides.
void TFrmEarlyRetirement2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmEarlyRetirement2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(EarlyRetirement2019::Forward);
}

void TFrmEarlyRetirement2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.CmbYears->setCurrentIndex(0);
    // The derived figures rest at "0.00" and the rate at "0%" rather than blank, as before any
    // calculation.
    for (QLabel* label : {ui.TxtPerYear, ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmEarlyRetirement2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmEarlyRetirement2019::BtnCopyIncomeClick()
{
    TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString());
}

void TFrmEarlyRetirement2019::BtnHelpClick() { TUtils::OpenHelp("022.htm"); }

void TFrmEarlyRetirement2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter; TxtIncomeKeyDown runs the calculation for it.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmEarlyRetirement2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // BtnCalcClick clears the old messages before Form runs, so only this run's messages remain.
    if (key == 13) BtnCalcClick();
}
