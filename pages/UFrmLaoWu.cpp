// UFrmLaoWu: the labour remuneration page, forwards and back from the income after tax.
#include "pages/UFrmLaoWu.h"

#include "calculators/UFeeIncomeCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

// Two calculations share one TCalcForm: forward from the income and back from the income after
// tax.
TFrmLaoWu::TFrmLaoWu(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmLaoWu::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmLaoWu::BtnResetClick);
    connect(ui.BtnAntiCalc, &QPushButton::clicked, this, &TFrmLaoWu::BtnAntiCalcClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmLaoWu::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtIncomeAfterTax, ui.TxtTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    // Enter runs the forward calculation from the income edit and the reverse calculation from the
    // after-tax edit; Enter in the tax edit runs nothing.
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
    using namespace Labour;
    // TxtIncomeAfterTax is both the reverse calculation's input and the forward calculation's
    // output. A forward run overwrites what was typed there, and a reverse run reads it.
    Form = MakeCalcForm(
        LabourCalculator(),
        {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {AfterTax, ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax}},
        {{Income2, ui.TxtInfome2},
         {DeductFee, ui.TxtFeesCharged},
         {TaxableIncome, ui.TxtTaxableIncome},
         {Rate, ui.TxtRate},
         {Deduct, ui.TxtDeduct},
         {Tax, ui.TxtTax},
         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmLaoWu::BtnCalcClick()
{
    ClearMessages(this);
    Form->Run(Labour::Forward);
}

// Reads the after-tax figure and works back to the income.
void TFrmLaoWu::BtnAntiCalcClick()
{
    ClearMessages(this);
    Form->Run(Labour::FromAfterTax);
}

void TFrmLaoWu::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    // The derived figures rest at "0.00" and the rate at "0%". The income, tax and after-tax edits
    // are blanked.
    for (QLabel* label : {ui.TxtDeduct, ui.TxtInfome2, ui.TxtFeesCharged, ui.TxtTaxableIncome})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncomeAfterTax->clear();
    ui.TxtIncome->setFocus();
}

void TFrmLaoWu::BtnHelpClick() { TUtils::OpenHelp("005.htm"); }

void TFrmLaoWu::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter; the key-down handlers pick the calculation it runs.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmLaoWu::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmLaoWu::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiCalcClick();
}
