// UFlatRatePage: what the three flat 20 per cent pages share.
#include "pages/UFlatRatePage.h"

#include "calculators/UFlatRateCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFlatRatePage::TFlatRatePage(const TFlatRateKind& kind, QWidget* parent) : TPage(parent), Kind(kind) {}

void TFlatRatePage::SetupFlatRatePage(const TFlatRateControls& controls)
{
    // Controls is copied first because the slots and key handlers read it later.
    Controls = controls;
    // The three flat-rate pages apply the 2011 law.
    SetupPage(Controls.TxtIncome, Law2011Note);
    connect(Controls.BtnCalc, &QPushButton::clicked, this, &TFlatRatePage::BtnCalcClick);
    connect(Controls.BtnReset, &QPushButton::clicked, this, &TFlatRatePage::BtnResetClick);
    connect(Controls.BtnCopyTax, &QPushButton::clicked, this, &TFlatRatePage::BtnCopyTaxClick);
    connect(Controls.BtnCopyIncome, &QPushButton::clicked, this, &TFlatRatePage::BtnCopyIncomeClick);
    connect(Controls.BtnHelp, &QPushButton::clicked, this, &TFlatRatePage::BtnHelpClick);
    // Key presses are filtered on all three edits, but only the income edit reacts to key down.
    BindKeyPress({Controls.TxtIncome, Controls.TxtTax, Controls.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({Controls.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace FlatRateIncome;
    // There is one input, Income, whose faults show in TxtMsgIncome, and five results. Form is
    // made last, after the page setup.
    Form = MakeCalcForm(Kind.Calculator(), {{Income, Controls.TxtIncome, Controls.TxtMsgIncome}},
                        {{Income2, Controls.TxtIncome2},
                         {TaxableIncome, Controls.TxtTaxableIncome},
                         {Rate, Controls.TxtRate},
                         {Tax, Controls.TxtTax},
                         {IncomeAfterTax, Controls.TxtIncomeAfterTax}});
}

void TFlatRatePage::BtnCalcClick()
{
    // Old messages are cleared before the run, so only this run's fault, if any, is shown.
    ClearMessages(this);
    Form->Run(0);
}

void TFlatRatePage::BtnResetClick()
{
    ClearMessages(this);
    Controls.TxtTax->clear();
    Controls.TxtIncomeAfterTax->clear();
    // Without the unit even where the page first showed "0.00元".
    Controls.TxtTaxableIncome->setText(QStringLiteral("0.00"));
    Controls.TxtIncome2->setText(QStringLiteral("0.00"));
    Controls.TxtRate->setText(QStringLiteral("0%"));
    Controls.TxtIncome->clear();
    Controls.TxtIncome->setFocus();
    Controls.TxtIncome->selectAll();
}

// The copied text is the edit's shown text, converted to UTF-8.
void TFlatRatePage::BtnCopyTaxClick() { TUtils::CopyToClipboard(Controls.TxtTax->text().toStdString()); }

void TFlatRatePage::BtnCopyIncomeClick() { TUtils::CopyToClipboard(Controls.TxtIncomeAfterTax->text().toStdString()); }

void TFlatRatePage::BtnHelpClick() { TUtils::OpenHelp(Kind.HelpFile); }

void TFlatRatePage::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is dropped from key presses so that it is not typed. TxtIncomeKeyDown turns it
    // into a calculation on the income edit only.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFlatRatePage::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
