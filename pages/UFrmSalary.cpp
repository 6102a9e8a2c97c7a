// UFrmSalary: the monthly salary page, forwards and back from a tax or after-tax amount.
#include "pages/UFrmSalary.h"

#include "calculators/USalaryCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmSalary::TFrmSalary(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Focus starts on TxtIncome, and the page is given Law2011Note.
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalary::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalary::BtnResetClick);
    connect(ui.BtnAntiTax, &QPushButton::clicked, this, &TFrmSalary::BtnAntiTaxClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmSalary::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSalary::BtnHelpClick);
    // TxtTax and TxtIncomeAfterTax are both inputs of the reverse runs and outputs of the forward
    // run, so they take the same number filter as the inputs.
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    // Enter picks its direction from the edit it is pressed in: income and golds go forward, and
    // the two edits bound below start the matching reverse run.
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtTax}, [this](QLineEdit* edit, int key) { TxtTaxKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
    using namespace Salary;
    // Tax and AfterTax are read from the same edits that the outputs TaxOut and IncomeAfterTax
    // write to. A forward run therefore overwrites an amount typed for a reverse run, and the
    // reverse runs report to their own message labels.
    Form = MakeCalcForm(SalaryCalculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {Foreign, ui.RBtnForeign},
                         {Tax, ui.TxtTax, ui.TxtMsgAntiTax},
                         {AfterTax, ui.TxtIncomeAfterTax, ui.TxtMsgAntiIncomeAfterTax}},
                        {{Income2, ui.TxtInfome2},
                         {Golds2, ui.TxtGolds2},
                         {StartPoint, ui.TxtSP},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {TaxOut, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmSalary::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmSalary::BtnCalcClick()
{
    // Every mode clears the earlier messages before Run, so a refused run shows only its own.
    ClearMessages();
    Form->Run(Salary::Forward);
}

void TFrmSalary::BtnAntiTaxClick()
{
    ClearMessages();
    // Reads TxtTax as the starting amount and works back to the income.
    Form->Run(Salary::FromTax);
}

void TFrmSalary::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages();
    // Reads TxtIncomeAfterTax as the starting amount and works back to the income.
    Form->Run(Salary::FromAfterTax);
}

void TFrmSalary::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    // The five breakdown labels return to "0.00", and the rate to "0%" below.
    for (QLabel* label : {ui.TxtInfome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The calculator reads only RBtnForeign; the reset leaves residence on RBtnChina.
    ui.RBtnChina->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmSalary::BtnHelpClick() { TUtils::OpenHelp("003.htm"); }

void TFrmSalary::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSalary::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmSalary::TxtTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiTaxClick();
}

void TFrmSalary::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiIncomeAfterTaxClick();
}
