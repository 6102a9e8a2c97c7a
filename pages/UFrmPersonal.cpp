// UFrmPersonal: the individual business page: the income net of costs, taxed on the five-level table.
#include "pages/UFrmPersonal.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UTPersonalManager.h"

TFrmPersonal::TFrmPersonal(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmPersonal::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmPersonal::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmPersonal::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmPersonal::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmPersonal::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmPersonal::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const TPersonalInfo info = TPersonalManager().Calc(*income);
    if (!RequireFinite({info.Tax, info.Income, info.TaxableIncome, info.Deduct, info.IncomeAfterTax}, ui.TxtIncome,
                       ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmPersonal::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtTax->clear();
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncomeAfterTax->clear();
    ui.TxtIncome->clear();
    ui.TxtIncome->setFocus();
}

void TFrmPersonal::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmPersonal::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmPersonal::BtnHelpClick() { TUtils::ShellOpen("009.htm"); }

void TFrmPersonal::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmPersonal::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
