// UFrmPersonal: the individual business page: the income net of costs, taxed on the five-level table.
#include "pages/UFrmPersonal.h"

#include "calculators/UBusinessCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmPersonal::TFrmPersonal(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmPersonal::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmPersonal::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmPersonal::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmPersonal::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmPersonal::BtnHelpClick);
    // The tax and after-tax edits share the income's number filter; Enter calculates only from the
    // income edit.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Business;
    // The income is the only input. The taxable income, deduction and rate are shown beside the
    // tax, and Income2 shows the amount as it was taken in.
    Form = MakeCalcForm(BusinessCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}},
                        {{Income2, ui.TxtIncome2},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Deduct, ui.TxtDeduct},
                         {Rate, ui.TxtRate},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmPersonal::BtnCalcClick()
{
    ClearMessages(this);
    // Run is given 0 here, where most other pages pass a named mode from their calculator's
    // namespace.
    Form->Run(0);
}

void TFrmPersonal::BtnResetClick()
{
    ClearMessages(this);
    // Results are emptied or set to zero texts before the income is cleared. The focus comes last
    // so the cursor lands in the income.
    ui.TxtTax->clear();
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncomeAfterTax->clear();
    ui.TxtIncome->clear();
    ui.TxtIncome->setFocus();
}

void TFrmPersonal::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmPersonal::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmPersonal::BtnHelpClick() { TUtils::OpenHelp("009.htm"); }

void TFrmPersonal::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    // With Enter zeroed first, the filter only deals with the characters typed into the amount.
    TUtils::FilterNumberKey(edit, key);
}

void TFrmPersonal::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter is the only key acted on; all others pass by.
    if (key == 13) BtnCalcClick();
}
