// UFrmWriting: the author's remuneration page, forwards and back from the tax or the income after tax.
#include "pages/UFrmWriting.h"

#include "calculators/UFeeIncomeCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"

namespace {

// This is shared by the three edits' key-press handlers. Enter (13) is zeroed so that each edit's
// own key-down handler alone acts on it; the rest goes through the number filter.
void FilterKey(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

} // namespace

TFrmWriting::TFrmWriting(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmWriting::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmWriting::BtnResetClick);
    connect(ui.BtnAntiTax, &QPushButton::clicked, this, &TFrmWriting::BtnAntiTaxClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmWriting::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmWriting::BtnHelpClick);
    // Each edit gets its own pair of handlers because Enter starts a different run in each. The
    // income edit works forwards, while the tax and after-tax edits work backwards.
    BindKeyPress({ui.TxtIncome}, [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyPress({ui.TxtTax}, [this](QLineEdit* edit, char16_t& key) { TxtTaxKeyPress(edit, key); });
    BindKeyPress({ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeAfterTaxKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtTax}, [this](QLineEdit* edit, int key) { TxtTaxKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
    using namespace Writing;
    // TxtTax and TxtIncomeAfterTax sit in both lists. As the inputs Tax and AfterTax they feed the
    // back calculations, and as the outputs TaxOut and IncomeAfterTax they show a run's results.
    // So the figure a back calculation starts from is also where a run's result lands.
    Form = MakeCalcForm(WritingCalculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Tax, ui.TxtTax, ui.TxtMsgTax},
                         {AfterTax, ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax}},
                        {{Income2, ui.TxtIncome2},
                         {DeductFee, ui.TxtDeductFee},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {TaxOut, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmWriting::BtnCalcClick()
{
    ClearMessages(this);
    Form->Run(Writing::Forward);
}

void TFrmWriting::BtnAntiTaxClick()
{
    ClearMessages(this);
    // This works back from the figure typed in TxtTax.
    Form->Run(Writing::FromTax);
}

void TFrmWriting::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages(this);
    // This works back from the figure typed in TxtIncomeAfterTax.
    Form->Run(Writing::FromAfterTax);
}

void TFrmWriting::BtnResetClick()
{
    ClearMessages(this);
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome}) label->setText(QStringLiteral("0.00"));
    // The untaxed rate is also the one a reset leaves.
    ui.TxtRate->setText(QString::fromUtf8(NoTaxRateText));
    // The fee deduction label is zeroed like the other amount labels, while the three edits are
    // emptied.
    ui.TxtDeductFee->setText(QStringLiteral("0.00"));
    for (QLineEdit* edit : {ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtIncome}) edit->clear();
    ui.TxtIncome->setFocus();
}

void TFrmWriting::BtnHelpClick() { TUtils::OpenHelp("006.htm"); }

// All three edits filter keys alike; they differ only in what Enter starts.
void TFrmWriting::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtTaxKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtIncomeAfterTaxKeyPress(QLineEdit* edit, char16_t& key) { FilterKey(edit, key); }

void TFrmWriting::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmWriting::TxtTaxKeyDown(QLineEdit*, int key)
{
    // Enter in the tax edit runs the back calculation from the tax, not the forward one.
    if (key == 13) BtnAntiTaxClick();
}

void TFrmWriting::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    // Enter in the after-tax edit works back from that figure.
    if (key == 13) BtnAntiIncomeAfterTaxClick();
}
