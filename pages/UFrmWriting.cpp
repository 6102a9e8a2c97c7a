// UFrmWriting: the author's remuneration page, forwards and back from the tax or the income after tax.
#include "pages/UFrmWriting.h"

#include <cmath>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UWritingManager.h"

namespace {

void FilterKey(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

} // namespace

TFrmWriting::TFrmWriting(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmWriting::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmWriting::BtnResetClick);
    connect(ui.BtnAntiTax, &QPushButton::clicked, this, &TFrmWriting::BtnAntiTaxClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmWriting::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmWriting::BtnHelpClick);
    BindKeyPress({ui.TxtIncome}, [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyPress({ui.TxtTax}, [this](QLineEdit* edit, char16_t& key) { TxtTaxKeyPress(edit, key); });
    BindKeyPress({ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeAfterTaxKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtTax}, [this](QLineEdit* edit, int key) { TxtTaxKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
}

void TFrmWriting::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    // At or below the fixed fee nothing is taxable: the income is kept whole and every other
    // result is 0.
    const bool taxed = *income > WritingFixedFee;
    TWritingInfo info;
    if (taxed) {
        info = TWritingManager().Calc(*income);
    } else {
        info.Income = *income;
        info.IncomeAfterTax = *income;
    }
    if (!RequireFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax}, ui.TxtIncome,
                       ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(taxed ? FormatRate(info.Rate) : NoTaxRateText));
    ShowMoney(ui.TxtDeductFee, info.DeductFee);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmWriting::BtnAntiTaxClick()
{
    ClearMessages(this);
    const auto tax = ReadAmount(ui.TxtTax, ui.TxtMsgTax, WritingReverseCheck);
    if (!tax) return;
    const double income = TWritingManager().AntiTax(*tax);
    // A tax beyond any income's tax has no answer.
    if (!std::isfinite(income)) return StopAt(ui.TxtTax, ui.TxtMsgTax, MsgInvalid);
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtTax->setFocus();
    ui.TxtTax->selectAll();
}

void TFrmWriting::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages(this);
    const auto afterTax = ReadAmount(ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, WritingReverseCheck);
    if (!afterTax) return;
    // At or below the fixed fee no tax falls due: the after-tax amount is the income.
    const double income = *afterTax > WritingFixedFee ? TWritingManager().AntiIncomeAfterTax(*afterTax) : *afterTax;
    if (!std::isfinite(income)) return StopAt(ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, MsgInvalid);
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtIncomeAfterTax->setFocus();
    ui.TxtIncomeAfterTax->selectAll();
}

void TFrmWriting::BtnResetClick()
{
    ClearMessages(this);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    // The untaxed rate is also the one a reset leaves.
    ui.TxtRate->setText(QString::fromUtf8(NoTaxRateText));
    ui.TxtDeductFee->setText(QStringLiteral("0.00"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmWriting::BtnHelpClick() { TUtils::ShellOpen("006.htm"); }

void TFrmWriting::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtTaxKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtIncomeAfterTaxKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmWriting::TxtTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiTaxClick();
}

void TFrmWriting::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiIncomeAfterTaxClick();
}
