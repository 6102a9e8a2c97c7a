// UFrmTransfer2019: the transfer of property under the law in force from 2019.
#include "pages/UFrmTransfer2019.h"

#include "calculators/UPropertyIncome2019Calculator.h"
#include "common/UUtils.h"

TFrmTransfer2019::TFrmTransfer2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // SetupPage is given only the first edit here, with no note as the other pages pass.
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmTransfer2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmTransfer2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmTransfer2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmTransfer2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmTransfer2019::BtnHelpClick);
    // Five edits share the number filter. Only the three inputs bound below run the calculation on
    // Enter; Tax and IncomeAfterTax only filter.
    BindKeyPress({ui.TxtIncome, ui.TxtOriginal, ui.TxtFees, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtOriginal, ui.TxtFees},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Transfer2019;
    using namespace PropertyIncome2019;
    // Input ids come from both namespaces opened above. The year combo is the one input with no
    // message label, and TxtTax and TxtIncomeAfterTax are outputs only.
    Form = MakeCalcForm(Transfer2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Original, ui.TxtOriginal, ui.TxtMsgOriginal},
                         {Fees, ui.TxtFees, ui.TxtMsgFees},
                         {Year, ui.CmbTaxYear}},
                        {{TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The member hides the free function of the same name, so the call is qualified with :: to reach
// it. Unqualified, the member would call itself.
void TFrmTransfer2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmTransfer2019::BtnCalcClick()
{
    ClearMessages();
    // The mode passed is PropertyIncome2019::Forward, from the shared namespace, while the
    // calculator is Transfer2019Calculator.
    Form->Run(PropertyIncome2019::Forward);
}

void TFrmTransfer2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtOriginal->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // Fees goes back to a zero amount rather than being emptied, unlike the income and original
    // value edits.
    ui.TxtFees->setText(QStringLiteral("0.00"));
    ui.TxtTaxableIncome->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmTransfer2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

// Despite the button's name, this copies the income after tax, not the income typed.
void TFrmTransfer2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmTransfer2019::BtnHelpClick() { TUtils::OpenHelp("029.htm"); }

void TFrmTransfer2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the number filter, which leaves TxtIncomeKeyDown to turn it into a
    // calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmTransfer2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
