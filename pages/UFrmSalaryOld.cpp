// UFrmSalaryOld: the monthly salary page under the earlier nine-bracket rules, forwards only.
#include "pages/UFrmSalaryOld.h"

#include "calculators/USalaryCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

TFrmSalaryOld::TFrmSalaryOld(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Focus starts on TxtIncome, and the page is given Law2008Note.
    SetupPage(ui.TxtIncome, Law2008Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalaryOld::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCopyIncomeClick);
    // TxtTax and TxtIncomeAfterTax are filtered here but only ever written by Run, since this page
    // has no reverse runs.
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Salary;
    // Three inputs only: income, golds and the foreign choice. The outputs share their ids with
    // the salary page bound to the same calculator family.
    Form = MakeCalcForm(
        SalaryOldCalculator(),
        {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Golds, ui.TxtGolds, ui.TxtMsgGolds}, {Foreign, ui.RBtnForeign}},
        {{Income2, ui.TxtInfome2},
         {Golds2, ui.TxtGolds2},
         {StartPoint, ui.TxtSP},
         {TaxableIncome, ui.TxtTaxableIncome},
         {Rate, ui.TxtRate},
         {Deduct, ui.TxtDeduct},
         {TaxOut, ui.TxtTax},
         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmSalaryOld::ClearMessages() { ::ClearMessages(this); }

void TFrmSalaryOld::BtnCalcClick()
{
    // Old messages go first, so a refused run shows only its own.
    ClearMessages();
    Form->Run(Salary::Forward);
}

void TFrmSalaryOld::BtnResetClick()
{
    // The message labels keep what they show, and the amounts read "0元", not the first "0.00".
    ui.TxtIncome->clear();
    // Golds ends empty here, where the newer salary pages set "0.00".
    ui.TxtGolds->clear();
    for (QLabel* label : {ui.TxtInfome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QString::fromUtf8(Tr(ResetAmountOld)));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The calculator reads only RBtnForeign; the reset leaves residence on RBtnChina.
    ui.RBtnChina->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmSalaryOld::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSalaryOld::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

// Enter is not turned into no key here: it passes the filter and reaches the edit.
void TFrmSalaryOld::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { TUtils::FilterNumberKey(edit, key); }

void TFrmSalaryOld::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income or golds edit runs the forward calculation, the same as the button.
    if (key == 13) BtnCalcClick();
}
