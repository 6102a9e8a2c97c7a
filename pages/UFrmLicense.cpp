// UFrmLicense: the royalty page: 20% tax after the 800 or 20% fee deduction.
#include "pages/UFrmLicense.h"

#include "calculators/UFeeIncomeCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmLicense::TFrmLicense(QWidget* parent) : TPage(parent)
{
    // setupUi must run first, because every ui pointer used below is set by it; SetupPage, the
    // connects and the bindings would otherwise reach unset widgets.
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmLicense::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmLicense::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmLicense::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmLicense::BtnCopyIncomeClick);
    // The tax and after-tax edits get the same number-key filter as the income, but only the
    // income edit turns Enter into a calculation.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Royalty;
    // The income is the only input. It is read from TxtIncome, with TxtMsgIncome as its message
    // label, and the six results are written to the controls in the second list.
    Form = MakeCalcForm(RoyaltyCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}},
                        {{Income2, ui.TxtIncome2},
                         {DeductFee, ui.TxtDeductFee},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmLicense::BtnCalcClick()
{
    ClearMessages(this);
    Form->Run(Royalty::Forward);
}

void TFrmLicense::BtnResetClick()
{
    ClearMessages(this);
    // Result labels go back to their zero texts instead of being emptied. The focus is set last so
    // typing resumes in the income.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtDeductFee, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmLicense::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmLicense::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmLicense::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is set to 0 before the number filter sees it, so it never reaches the edit as a
    // character; TxtIncomeKeyDown turns the same key into a calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmLicense::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
