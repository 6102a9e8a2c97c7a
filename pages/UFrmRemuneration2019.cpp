// UFrmRemuneration2019: withholding on labour remuneration, author's remuneration and royalties
// under the 2019 law, forwards and back from the after-tax amount.
#include "pages/UFrmRemuneration2019.h"

#include "calculators/URemuneration2019Calculator.h"
#include "common/UUtils.h"

TFrmRemuneration2019::TFrmRemuneration2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnResetClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnCopyTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnHelpClick);
    // Each of the three edits is filtered for number keys, but Enter is split: from the income it
    // runs forward, from the after-tax edit it runs backwards.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
    using namespace Remuneration2019;
    // Kind is read through RBtnLabour with no message label (nullptr) and with GroupKind also
    // given. AfterTax and the IncomeAfterTax result share one edit, so a forward run overwrites
    // what a backward run reads.
    Form = MakeCalcForm(Remuneration2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Kind, ui.RBtnLabour, nullptr, ui.GroupKind},
                         {NonResident, ui.RBtnNonResident},
                         {AfterTax, ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax},
                         {Year, ui.CmbTaxYear}},
                        {{Income2, ui.TxtIncome2},
                         {Fee, ui.TxtFee},
                         {AuthorCut, ui.TxtAuthorCut},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The :: prefix is needed; unqualified, the call would find this member, which takes no argument.
void TFrmRemuneration2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmRemuneration2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(Remuneration2019::Forward);
}

void TFrmRemuneration2019::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages();
    // The same form runs in the FromAfterTax mode: it starts from the amount in TxtIncomeAfterTax,
    // and the messages are cleared first as for a forward run.
    Form->Run(Remuneration2019::FromAfterTax);
}

void TFrmRemuneration2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The five breakdown labels and the rate go back to their zero texts instead of being emptied.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtFee, ui.TxtAuthorCut, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.RBtnLabour->setChecked(true);
    // The NonResident input is read from RBtnNonResident, not from this button; checking
    // RBtnResident is how the reset returns the page to the resident case.
    ui.RBtnResident->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmRemuneration2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmRemuneration2019::BtnHelpClick() { TUtils::OpenHelp("016.htm"); }

void TFrmRemuneration2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmRemuneration2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmRemuneration2019::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    // Enter in the after-tax edit starts the backward calculation instead of the forward one.
    if (key == 13) BtnAntiIncomeAfterTaxClick();
}
