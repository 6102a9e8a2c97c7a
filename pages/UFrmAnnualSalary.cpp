// UFrmAnnualSalary: an annual salary drawn as twelve equal months and one year-end bonus, and
// the tax on each part.
#include "pages/UFrmAnnualSalary.h"

#include "calculators/UYearAwardCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

// Builds the widgets first, because everything after reads them through ui. The shared setup takes
// the first input and Law2011Note. The buttons and keys are wired next, and last the calculator
// form is built over those same widgets.
TFrmAnnualSalary::TFrmAnnualSalary(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtAnnualSalary, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCopyIncomeClick);
    // Number filtering covers the four inputs and also the two bonus result edits, which stay
    // editable; the four result labels take no keys.
    BindKeyPress({ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward, ui.TxtYearAwardTax,
                  ui.TxtYearAwardIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtAnnualSalaryKeyPress(edit, key); });
    // Enter recalculates only from the four inputs: the two bonus result edits are filtered above
    // but left out here, so Enter in them starts no calculation from this page.
    BindKeyDown({ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward},
                [this](QLineEdit* edit, int key) { TxtOtherAwardKeyDown(edit, key); });
    using namespace AnnualSalary;
    // Each input is paired with its edit and the label for its message, each result with the
    // widget that shows it: month tax, month net pay, remaining salary and bonus go to labels, the
    // bonus tax and bonus net pay to edits.
    Form = MakeCalcForm(AnnualSalaryCalculator(),
                        {{Annual, ui.TxtAnnualSalary, ui.TxtMsgAnnualSalary},
                         {MonthIncome, ui.TxtMonthIncome, ui.TxtMsgMonthIncome},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {OtherAward, ui.TxtOtherAward, ui.TxtMsgOtherAward}},
                        {{MonthTax, ui.TxtMonthTax},
                         {MonthIncomeAfterTax, ui.TxtMonthIncomeAfterTax},
                         {LeftAnnualSalary, ui.TxtLeftAnnualSalary},
                         {Award, ui.TxtYearAward},
                         {AwardTax, ui.TxtYearAwardTax},
                         {AwardIncomeAfterTax, ui.TxtYearAwardIncomeAfterTax}});
}

void TFrmAnnualSalary::ClearMessages() { ::ClearMessages(this); }

void TFrmAnnualSalary::BtnCalcClick()
{
    ClearMessages();
    Form->Run(AnnualSalary::Forward);
}

void TFrmAnnualSalary::BtnResetClick()
{
    ClearMessages();
    // The inputs and both bonus result edits are emptied, while the four result labels get 0.00
    // rather than a blank, so every result shows a figure after a reset.
    for (QLineEdit* edit : {ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward, ui.TxtYearAwardTax,
                            ui.TxtYearAwardIncomeAfterTax})
        edit->clear();
    for (QLabel* label : {ui.TxtMonthTax, ui.TxtMonthIncomeAfterTax, ui.TxtLeftAnnualSalary, ui.TxtYearAward})
        label->setText(QStringLiteral("0.00"));
    // Focus and selection return to the annual salary, the first input, so typing starts over
    // there.
    ui.TxtAnnualSalary->setFocus();
    ui.TxtAnnualSalary->selectAll();
}

void TFrmAnnualSalary::BtnCopyTaxClick()
{
    // Any message left by the last run is cleared before the bonus tax is copied, as its edit
    // shows it, to the clipboard.
    ClearMessages();
    TUtils::CopyToClipboard(ui.TxtYearAwardTax->text().toStdString());
}

void TFrmAnnualSalary::BtnCopyIncomeClick()
{
    ClearMessages();
    TUtils::CopyToClipboard(ui.TxtYearAwardIncomeAfterTax->text().toStdString());
}

void TFrmAnnualSalary::TxtAnnualSalaryKeyPress(QLineEdit* edit, char16_t& key)
{
    // The Enter character (13) is zeroed before the number filter sees it, so the filter never
    // gets Enter as a character; the calculation on Enter comes from the key-down handler.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmAnnualSalary::TxtOtherAwardKeyDown(QLineEdit*, int key)
{
    // Only Enter acts here, running the same path as the Calculate button; every other key is left
    // to the edit.
    if (key == 13) BtnCalcClick();
}
