// UFrmNonResidentSalary2019: a non-resident's monthly wage tax under the 2019 law.
#include "pages/UFrmNonResidentSalary2019.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UNonResidentSalary2019Manager.h"

TFrmNonResidentSalary2019::TFrmNonResidentSalary2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmNonResidentSalary2019::ClearMessages() { ::ClearMessages(this); }

void TFrmNonResidentSalary2019::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const TNonResidentSalary2019Info info =
        TNonResidentSalary2019Manager().Calc(*income, *golds, ui.chbGoldsDeductible->isChecked());
    // Contributions far above the wage can still overflow the take-home pay.
    if (!RequireFinite({info.Income, info.GoldsDeducted, info.TaxableIncome, info.Rate, info.Tax, info.IncomeAfterTax},
                       ui.TxtIncome, ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtGolds2, info.GoldsDeducted);
    ShowMoney(ui.TxtSP, info.Basic);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmNonResidentSalary2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    ui.chbGoldsDeductible->setChecked(false);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmNonResidentSalary2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmNonResidentSalary2019::BtnCopyIncomeClick()
{
    TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString());
}

void TFrmNonResidentSalary2019::BtnHelpClick() { TUtils::ShellOpen("019.htm"); }

void TFrmNonResidentSalary2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmNonResidentSalary2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
