// UFrmRent2019: a month's rent under the law in force from 2019.
#include "pages/UFrmRent2019.h"

#include "calculators/UPropertyIncome2019Calculator.h"
#include "common/UUtils.h"

// Wiring follows setupUi, because every connect and binding below reads widgets that setupUi
// creates.
TFrmRent2019::TFrmRent2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmRent2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmRent2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmRent2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmRent2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmRent2019::BtnHelpClick);
    // All five edits get the number filter. Only the three inputs, bound below, run the
    // calculation on Enter; the tax and after-tax edits only filter keys.
    BindKeyPress({ui.TxtIncome, ui.TxtTaxes, ui.TxtRepair, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtTaxes, ui.TxtRepair},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Rent2019;
    using namespace PropertyIncome2019;
    // Each calculator input id is paired with the widget it is read from, and with a message label
    // where it is typed. Each output id is paired with the widget it is written to. TxtTax and
    // TxtIncomeAfterTax are filled by Run rather than read.
    Form = MakeCalcForm(Rent2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Taxes, ui.TxtTaxes, ui.TxtMsgTaxes},
                         {Repair, ui.TxtRepair, ui.TxtMsgRepair},
                         {Housing, ui.chbHousing},
                         {Year, ui.CmbTaxYear}},
                        {{TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

// The global qualifier calls the free ClearMessages on this page, not this member, which would
// otherwise call itself without end.
void TFrmRent2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmRent2019::BtnCalcClick()
{
    // Clearing comes first, so that only the messages Run writes for this attempt remain beside
    // the inputs.
    ClearMessages();
    Form->Run(PropertyIncome2019::Forward);
}

void TFrmRent2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    ui.TxtTaxes->setText(QStringLiteral("0.00"));
    ui.TxtRepair->setText(QStringLiteral("0.00"));
    ui.chbHousing->setChecked(false);
    ui.TxtTaxableIncome->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

// Copies whatever the edit shows, an empty text included after a reset.
void TFrmRent2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmRent2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmRent2019::BtnHelpClick() { TUtils::OpenHelp("026.htm"); }

void TFrmRent2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is zeroed here, before the filter sees it; the calculation on Enter happens in
    // the key-down handler instead.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmRent2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in any of the income, taxes or repair edits runs the same forward calculation as the
    // button.
    if (key == 13) BtnCalcClick();
}
