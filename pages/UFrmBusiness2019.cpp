// UFrmBusiness2019: the business income page under the law from 2019, with the halving for
// individual businesses.
#include "pages/UFrmBusiness2019.h"

#include <QStatusBar>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UBusiness2019Manager.h"

TFrmBusiness2019::TFrmBusiness2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, HalvingRuleNote);
    // The status text with the page's note is longer than the bar is wide: it takes two lines.
    if (auto* panel = ui.StatusBarMain->findChild<QLabel*>()) panel->setWordWrap(true);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmBusiness2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmBusiness2019::BtnHelpClick);
    // On every change of the tick, the reset's included, so the edit always follows the box.
    connect(ui.chbDeductBasic, &QCheckBox::toggled, this, &TFrmBusiness2019::chbDeductBasicClick);
    BindKeyPress({ui.TxtIncome, ui.TxtDeductions, ui.TxtRelief, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtDeductions, ui.TxtRelief},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmBusiness2019::ClearMessages() { ::ClearMessages(this); }

void TFrmBusiness2019::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const bool deductBasic = ui.chbDeductBasic->isChecked();
    // Unticked, the deductions are not read: whatever the edit holds, nothing is taken off.
    std::optional<double> deductions = 0.0;
    if (deductBasic) deductions = ReadAmount(ui.TxtDeductions, ui.TxtMsgDeductions, OptionalNotBelowZero);
    if (!deductions) return;
    const auto relief = ReadAmount(ui.TxtRelief, ui.TxtMsgRelief, OptionalNotBelowZero);
    if (!relief) return;

    const TBusiness2019Info info =
        TBusiness2019Manager().Calc(*income, ui.RBtnIndividual->isChecked(), deductBasic, *deductions, *relief);
    if (!RequireFinite({info.TaxableIncome, info.TaxBefore, info.HalfRelief, info.Tax, info.IncomeAfterTax},
                       ui.TxtIncome, ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtBasic, info.Basic);
    ShowMoney(ui.TxtDeductions2, info.Deductions);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTaxBefore, info.TaxBefore);
    ShowMoney(ui.TxtRelief2, info.Relief);
    ShowMoney(ui.TxtHalf, info.HalfRelief);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmBusiness2019::chbDeductBasicClick()
{
    const bool ticked = ui.chbDeductBasic->isChecked();
    ui.TxtDeductions->setEnabled(ticked);
    if (!ticked) {
        ui.TxtDeductions->setText(QStringLiteral("0.00"));
        ui.TxtMsgDeductions->clear();
    }
}

void TFrmBusiness2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.chbDeductBasic->setChecked(false);
    ui.TxtDeductions->setText(QStringLiteral("0.00"));
    ui.TxtDeductions->setEnabled(false);
    ui.TxtRelief->setText(QStringLiteral("0.00"));
    ui.RBtnIndividual->setChecked(true);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtBasic, ui.TxtDeductions2, ui.TxtTaxableIncome, ui.TxtDeduct,
                          ui.TxtTaxBefore, ui.TxtRelief2, ui.TxtHalf})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmBusiness2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmBusiness2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmBusiness2019::BtnHelpClick() { TUtils::ShellOpen("018.htm"); }

void TFrmBusiness2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmBusiness2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
