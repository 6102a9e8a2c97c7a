// UFrmLicense: the royalty page: 20% tax after the 800 or 20% fee deduction.
#include "pages/UFrmLicense.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/ULicenseManager.h"

TFrmLicense::TFrmLicense(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmLicense::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmLicense::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmLicense::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmLicense::BtnCopyIncomeClick);
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmLicense::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    // Up to the fixed fee nothing is taxable: the income is kept whole and no rate applies.
    const TLicenseInfo info = *income > LicenseFixedFee ? TLicenseManager().Calc(*income)
                                                        : TLicenseInfo{.Income = *income, .IncomeAfterTax = *income};
    if (!RequireFinite({info.Income, info.DeductFee, info.TaxableIncome, info.Tax, info.IncomeAfterTax}, ui.TxtIncome,
                       ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtDeductFee, info.DeductFee);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmLicense::BtnResetClick()
{
    ClearMessages(this);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtDeductFee, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmLicense::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmLicense::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmLicense::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmLicense::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
