// UFrmLaoWu: the labour remuneration page, forwards and back from the income after tax.
#include "pages/UFrmLaoWu.h"

#include <cmath>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/ULaoWuManager.h"

TFrmLaoWu::TFrmLaoWu(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmLaoWu::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmLaoWu::BtnResetClick);
    connect(ui.BtnAntiCalc, &QPushButton::clicked, this, &TFrmLaoWu::BtnAntiCalcClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmLaoWu::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtIncomeAfterTax, ui.TxtTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
}

void TFrmLaoWu::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    // At or below the fixed fee nothing is taxable: the income is kept whole and every other
    // result is 0.
    const bool taxed = *income > LaoWuFixedFee;
    TLaoWuTaxInfo info;
    if (taxed) {
        info = TLaoWuManager().Calc(*income);
    } else {
        info.Income = *income;
        info.IncomeAfterTax = *income;
    }
    if (!RequireFinite({info.Tax, info.Income, info.DeductFee, info.TaxableIncome, info.IncomeAfterTax}, ui.TxtIncome,
                       ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtInfome2, info.Income);
    ShowMoney(ui.TxtFeesCharged, info.DeductFee);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    // An untaxed income shows the rate with cents; a reset shows "0%" again.
    ui.TxtRate->setText(QString::fromStdString(taxed ? FormatRate(info.Rate) : NoTaxRateText));
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmLaoWu::BtnAntiCalcClick()
{
    ClearMessages(this);
    const auto afterTax = ReadAmount(ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, LaoWuAfterTaxCheck);
    if (!afterTax) return;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    double income = *afterTax;
    if (*afterTax > LaoWuFixedFee) {
        const TLaoWuManager rules;
        income = rules.AntiIncome(rules.AntiTaxableIncome(*afterTax));
    }
    // An amount beyond any income's after-tax income has no answer.
    if (!std::isfinite(income)) return StopAt(ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, MsgInvalid);
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtIncomeAfterTax->setFocus();
    ui.TxtIncomeAfterTax->selectAll();
}

void TFrmLaoWu::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    for (QLabel* label : {ui.TxtDeduct, ui.TxtInfome2, ui.TxtFeesCharged, ui.TxtTaxableIncome})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncomeAfterTax->clear();
    ui.TxtIncome->setFocus();
}

void TFrmLaoWu::BtnHelpClick() { TUtils::ShellOpen("005.htm"); }

void TFrmLaoWu::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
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
