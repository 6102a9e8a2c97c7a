// UFrmTransfer: the property transfer page: 20% tax on the whole income, no fee deduction.
#include "pages/UFrmTransfer.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UTransferManager.h"

TFrmTransfer::TFrmTransfer(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmTransfer::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmTransfer::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmTransfer::BtnCopyTaxClick);
    connect(ui.BtnCopyIncomeAfterTax, &QPushButton::clicked, this, &TFrmTransfer::BtnCopyIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmTransfer::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmTransfer::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    // Every income above 0 is taxed: there is no untaxed amount.
    const TTransferInfo info = TTransferManager().Calc(*income);
    if (!RequireFinite({info.Income, info.TaxableIncome, info.Tax, info.IncomeAfterTax}, ui.TxtIncome, ui.TxtMsgIncome,
                       MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmTransfer::BtnResetClick()
{
    ClearMessages(this);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmTransfer::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmTransfer::BtnCopyIncomeAfterTaxClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmTransfer::BtnHelpClick() { TUtils::ShellOpen("011.htm"); }

void TFrmTransfer::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmTransfer::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
