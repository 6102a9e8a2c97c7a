// UFrmSalary: the monthly salary page, forwards and back from a tax or after-tax amount.
#include "pages/UFrmSalary.h"

#include <cmath>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/USalaryTaxManager.h"

TFrmSalary::TFrmSalary(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSalary::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSalary::BtnResetClick);
    connect(ui.BtnAntiTax, &QPushButton::clicked, this, &TFrmSalary::BtnAntiTaxClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmSalary::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSalary::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtTax}, [this](QLineEdit* edit, int key) { TxtTaxKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
}

void TFrmSalary::ClearMessages() { ::ClearMessages(this); }

void TFrmSalary::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const TTaxInfo info = TSalaryTaxManager().Calc(ui.RBtnForeign->isChecked(), *income, *golds);
    // With nothing taxable the after-tax income is the gross income, contributions not taken off.
    const bool taxed = info.TaxableIncome > 0;
    ShowMoney(ui.TxtSP, info.IsForeign ? StartPointForeign : StartPointChina);
    ShowMoney(ui.TxtInfome2, info.Income);
    ShowMoney(ui.TxtGolds2, info.Golds);
    ShowMoney(ui.TxtTaxableIncome, taxed ? info.TaxableIncome : 0);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, taxed ? info.IncomeAfterTax : info.Income);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmSalary::BtnAntiTaxClick()
{
    ClearMessages();
    const auto tax = ReadAmount(ui.TxtTax, ui.TxtMsgAntiTax, SalaryTaxCheck);
    if (!tax) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, SalaryReverseGoldsCheck);
    if (!golds) return;
    const double income = TSalaryTaxManager().AntiTax(ui.RBtnForeign->isChecked(), *tax, *golds);
    // A tax too large for any income has no answer.
    if (!std::isfinite(income)) return StopAt(ui.TxtTax, ui.TxtMsgAntiTax, MsgTaxInvalid, false);
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtTax->setFocus();
    ui.TxtTax->selectAll();
}

void TFrmSalary::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages();
    const auto afterTax = ReadAmount(ui.TxtIncomeAfterTax, ui.TxtMsgAntiIncomeAfterTax, SalaryAfterTaxCheck);
    if (!afterTax) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, SalaryReverseGoldsCheck);
    if (!golds) return;
    const bool isForeign = ui.RBtnForeign->isChecked();
    // At or below the start point no tax falls due: the after-tax amount is the income.
    if (*afterTax <= (isForeign ? StartPointForeign : StartPointChina)) {
        ShowMoney(ui.TxtIncome, *afterTax);
        BtnCalcClick();
        return;
    }
    const double income = TSalaryTaxManager().AntiIncomeAfterTax(isForeign, *afterTax, *golds);
    if (!std::isfinite(income))
        return StopAt(ui.TxtIncomeAfterTax, ui.TxtMsgAntiIncomeAfterTax, MsgAfterTaxInvalid, false);
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtIncomeAfterTax->setFocus();
    ui.TxtIncomeAfterTax->selectAll();
}

void TFrmSalary::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    for (QLabel* label : {ui.TxtInfome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.RBtnChina->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmSalary::BtnHelpClick() { TUtils::ShellOpen("003.htm"); }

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
