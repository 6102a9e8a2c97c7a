// UFrmCompany: the contracted and leased operation page: the year's income less a monthly
// expense for each month of operation, taxed on the five-level table.
#include "pages/UFrmCompany.h"

#include "calculators/UContractCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

namespace {

// Puts the count before Tr's text for MonthsSuffix: MonthsText(12) gives "12" followed by that
// suffix, and MonthsText(0) gives the zero that reset shows.
QString MonthsText(int32_t months) { return QString::number(months) + QString::fromUtf8(Tr(MonthsSuffix)); }

} // namespace

TFrmCompany::TFrmCompany(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    // Law2011Note goes to the shared setup together with the income as the first input.
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmCompany::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmCompany::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmCompany::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmCompany::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmCompany::BtnHelpClick);
    // The income is the only typed amount, since the months come from a combo. The result edits
    // are filtered for numbers as well, but Enter recalculates from the income edit alone.
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    using namespace Contract;
    // The months combo has no message label. The results echo the income and the month count back
    // beside taxable income, rate, deduction, tax and net income.
    Form = MakeCalcForm(ContractCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}, {Months, ui.CmbMonths}},
                        {{Income2, ui.TxtIncome2},
                         {Months2, ui.TxtMonths},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmCompany::BtnCalcClick()
{
    // Messages from the last run are cleared before the calculator form runs again.
    ClearMessages(this);
    Form->Run(0);
}

void TFrmCompany::BtnResetClick()
{
    ClearMessages(this);
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    // The amount labels read 0.00, the rate 0% and the months 0 with its suffix, so each result
    // shows a zero in its own format.
    for (QLabel* label : {ui.TxtIncome2, ui.TxtTaxableIncome, ui.TxtDeduct}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtMonths->setText(MonthsText(0));
    // The income is emptied and focused, and the months combo goes back to its first entry.
    ui.TxtIncome->clear();
    ui.TxtIncome->setFocus();
    ui.CmbMonths->setCurrentIndex(0);
}

void TFrmCompany::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmCompany::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmCompany::BtnHelpClick() { TUtils::OpenHelp("010.htm"); }

void TFrmCompany::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter (13) is zeroed before number filtering; the key-down handler below turns it into a
    // calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmCompany::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income edit runs the same path as the Calculate button, with messages cleared
    // first.
    if (key == 13) BtnCalcClick();
}
