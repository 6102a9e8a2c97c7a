// UFrmRent: the property rental page: 20% tax, or 10% for an individual's housing, after the
// 800 or 20% fee deduction.
#include "pages/UFrmRent.h"

#include "calculators/UFeeIncomeCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

// The housing check box has no handler: it is read when the next calculation runs.
TFrmRent::TFrmRent(QWidget* parent) : TPage(parent)
{
    // The widgets must exist before the page setup, the connects and the bindings below use them.
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmRent::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmRent::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmRent::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmRent::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmRent::BtnHelpClick);
    // The same number filter covers the tax and after-tax edits; only the income edit turns Enter
    // into a calculation.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Rent;
    // The housing check box is bound as an input with no message label, so its state at each run
    // chooses between the two rates.
    Form = MakeCalcForm(RentCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Housing, ui.chbIsHousing}},
                        {{Income2, ui.TxtIncome2},
                         {DeductFee, ui.TxtDeductFee},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmRent::BtnCalcClick()
{
    ClearMessages(this);
    // Messages from an earlier run are cleared before the calculator writes new ones.
    Form->Run(Rent::Forward);
}

void TFrmRent::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The three breakdown labels and the rate return to zero texts while the two result edits are
    // emptied.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome, ui.TxtDeductFee}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    // Unchecking the housing box means the next calculation starts from the 20% case.
    ui.chbIsHousing->setChecked(false);
    ui.TxtIncome->clear();
    // The income is cleared last and takes the focus, ready for a new amount.
    ui.TxtIncome->setFocus();
}

void TFrmRent::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmRent::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmRent::BtnHelpClick() { TUtils::OpenHelp("008.htm"); }

void TFrmRent::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed so the number filter never inserts it; TxtIncomeKeyDown handles it as a
    // calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmRent::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
