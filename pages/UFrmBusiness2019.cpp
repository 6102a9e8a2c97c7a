// UFrmBusiness2019: the business income page under the law from 2019, with the halving for
// individual businesses.
#include "pages/UFrmBusiness2019.h"

#include "calculators/UBusiness2019Calculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmBusiness2019::TFrmBusiness2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // HalvingRuleNote goes to the shared setup together with the income as the first input.
    SetupPage(ui.TxtIncome, HalvingRuleNote);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmBusiness2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmBusiness2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmBusiness2019::BtnHelpClick);
    // On every change of the tick, the reset's included, so the edit always follows the box.
    connect(ui.chbDeductBasic, &QCheckBox::toggled, this, &TFrmBusiness2019::chbDeductBasicClick);
    // The tax and net-income edits are filtered for numbers too, but Enter recalculates only from
    // the three typed amounts bound next.
    BindKeyPress({ui.TxtIncome, ui.TxtDeductions, ui.TxtRelief, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtDeductions, ui.TxtRelief},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Business2019;
    // The kind of business and the deduction choice go in as a radio button and a check box
    // without message labels; only RBtnOtherBusiness is handed over. The results carry the whole
    // working, from income through basic deduction, rate, tax before relief, relief and halving to
    // tax and net income.
    Form = MakeCalcForm(Business2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {OtherBusiness, ui.RBtnOtherBusiness},
                         {DeductBasic, ui.chbDeductBasic},
                         {Deductions, ui.TxtDeductions, ui.TxtMsgDeductions},
                         {Relief, ui.TxtRelief, ui.TxtMsgRelief},
                         {Year, ui.CmbTaxYear}},
                        {{Income2, ui.TxtIncome2},
                         {Basic, ui.TxtBasic},
                         {Deductions2, ui.TxtDeductions2},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {TaxBefore, ui.TxtTaxBefore},
                         {Relief2, ui.TxtRelief2},
                         {HalfRelief, ui.TxtHalf},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmBusiness2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmBusiness2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(Business2019::Forward);
}

void TFrmBusiness2019::chbDeductBasicClick()
{
    // The deductions edit is usable only while the box is ticked; unticking also puts it back to
    // 0.00 and clears its message, so a figure typed earlier is not read by the next run.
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
    // Unticking runs chbDeductBasicClick only if the box was ticked, because toggled fires only on
    // a change; the next two lines set the edit the same way when the box was already unticked.
    ui.chbDeductBasic->setChecked(false);
    ui.TxtDeductions->setText(QStringLiteral("0.00"));
    ui.TxtDeductions->setEnabled(false);
    ui.TxtRelief->setText(QStringLiteral("0.00"));
    // Reset picks the individual business; the form itself reads only RBtnOtherBusiness.
    ui.RBtnIndividual->setChecked(true);
    // Every working label, the halving included, shows 0.00 and the rate shows 0%, so none keeps a
    // figure from the last run.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtBasic, ui.TxtDeductions2, ui.TxtTaxableIncome, ui.TxtDeduct,
                          ui.TxtTaxBefore, ui.TxtRelief2, ui.TxtHalf})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

// Copies the tax text as shown; messages are left in place.
void TFrmBusiness2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmBusiness2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmBusiness2019::BtnHelpClick() { TUtils::OpenHelp("018.htm"); }

void TFrmBusiness2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is zeroed before number filtering, so the filter never gets it as a character;
    // the key-down handler turns Enter into a calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmBusiness2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income, deductions or relief edit runs a full calculation, just as the button
    // does.
    if (key == 13) BtnCalcClick();
}
