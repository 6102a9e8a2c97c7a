// UFrmSalaryOld: the monthly salary page under the earlier nine-bracket rules, forwards only.
#include "pages/UFrmSalaryOld.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/USalaryOldManager.h"

TFrmSalaryOld::TFrmSalaryOld(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalaryOld::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmSalaryOld::BtnCopyIncomeClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmSalaryOld::ClearMessages() { ::ClearMessages(this); }

void TFrmSalaryOld::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const TTaxInfo info = TSalaryOldManager().Calc(ui.RBtnForeign->isChecked(), *income, *golds);
    // With nothing taxable the after-tax income is the gross income, contributions not taken off.
    const bool taxed = info.TaxableIncome > 0;
    ShowMoney(ui.TxtSP, info.IsForeign ? OldStartPointForeign : OldStartPointChina);
    ShowMoney(ui.TxtInfome2, info.Income);
    ShowMoney(ui.TxtGolds2, info.Golds);
    ShowMoney(ui.TxtTaxableIncome, taxed ? info.TaxableIncome : 0);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(taxed ? info.Rate : 0)));
    ShowMoney(ui.TxtDeduct, taxed ? info.Deduct : 0);
    ShowMoney(ui.TxtTax, taxed ? info.Tax : 0);
    ShowMoney(ui.TxtIncomeAfterTax, taxed ? info.IncomeAfterTax : info.Income);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmSalaryOld::BtnResetClick()
{
    // The message labels keep what they show, and the amounts read "0元", not the first "0.00".
    ui.TxtIncome->clear();
    ui.TxtGolds->clear();
    for (QLabel* label : {ui.TxtInfome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QString::fromUtf8(ResetAmountOld));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.RBtnChina->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmSalaryOld::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSalaryOld::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

// Enter is not turned into no key here: it passes the filter and reaches the edit.
void TFrmSalaryOld::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { TUtils::FilterNumberKey(edit, key); }

void TFrmSalaryOld::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
