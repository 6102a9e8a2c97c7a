// UFrmNonResidentSalary2019: a non-resident's monthly wage tax under the 2019 law.
#include "pages/UFrmNonResidentSalary2019.h"

#include "calculators/UNonResidentSalary2019Calculator.h"
#include "common/UUtils.h"

TFrmNonResidentSalary2019::TFrmNonResidentSalary2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Only the income edit is passed here, without the Law2011Note that the 2011-law pages give
    // SetupPage.
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmNonResidentSalary2019::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    // Enter in either the income or the gold edit runs the calculation; the result edits only get
    // the number filter.
    BindKeyDown({ui.TxtIncome, ui.TxtGolds}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace NonResidentSalary2019;
    // The check box and the tax-year combo are inputs without message labels. Income2 and Golds2
    // show the amounts as taken in, beside the computed figures.
    Form = MakeCalcForm(NonResidentSalary2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {GoldsDeductible, ui.chbGoldsDeductible},
                         {Year, ui.CmbTaxYear}},
                        {{Income2, ui.TxtIncome2},
                         {Golds2, ui.TxtGolds2},
                         {Basic, ui.TxtSP},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The :: is required. Unqualified, the name would find this member, which takes no argument,
// instead of the free function that clears the page's messages.
void TFrmNonResidentSalary2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmNonResidentSalary2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(NonResidentSalary2019::Forward);
}

void TFrmNonResidentSalary2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The gold amount is refilled with 0.00 rather than emptied like the income, so the page
    // starts again with a zero in it, and its check box is cleared.
    ui.TxtGolds->setText(QStringLiteral("0.00"));
    ui.chbGoldsDeductible->setChecked(false);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtGolds2, ui.TxtSP, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    // Focus is set last, after every field has its reset text.
    ui.TxtIncome->setFocus();
}

void TFrmNonResidentSalary2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmNonResidentSalary2019::BtnCopyIncomeClick()
{
    TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString());
}

void TFrmNonResidentSalary2019::BtnHelpClick() { TUtils::OpenHelp("019.htm"); }

void TFrmNonResidentSalary2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmNonResidentSalary2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
