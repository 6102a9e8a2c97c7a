// UFrmTransfer: the property transfer page: 20% tax on the whole income, no fee deduction.
#include "pages/UFrmTransfer.h"

#include "calculators/UTransferCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmTransfer::TFrmTransfer(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmTransfer::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmTransfer::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmTransfer::BtnCopyTaxClick);
    connect(ui.BtnCopyIncomeAfterTax, &QPushButton::clicked, this, &TFrmTransfer::BtnCopyIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmTransfer::BtnHelpClick);
    // Key filtering also covers the two result edits. Only the income edit answers Enter, so
    // pressing Enter in a result field calculates nothing.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Transfer;
    // The first list pairs the calculator's one input with its edit and message label. The second
    // pairs each output with the control that shows it, and Income2 repeats the income in a label.
    Form = MakeCalcForm(TransferCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}},
                        {{Income2, ui.TxtIncome2},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmTransfer::BtnCalcClick()
{
    // Messages are cleared before the run, so only what this run reports stands beside its
    // results.
    ClearMessages(this);
    Form->Run(Transfer::Forward);
}

void TFrmTransfer::BtnResetClick()
{
    ClearMessages(this);
    // Amount labels go back to a zero amount, while the Tax and IncomeAfterTax edits are emptied
    // rather than zeroed.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmTransfer::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmTransfer::BtnCopyIncomeAfterTaxClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmTransfer::BtnHelpClick() { TUtils::OpenHelp("011.htm"); }

void TFrmTransfer::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // 13 is Enter. It is zeroed before the number filter sees it, and TxtIncomeKeyDown turns it
    // into a calculation instead.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmTransfer::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income edit does what the Calc button does.
    if (key == 13) BtnCalcClick();
}
