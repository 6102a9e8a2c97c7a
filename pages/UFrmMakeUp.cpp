// UFrmMakeUp: the severance compensation page: tax on the part above three average annual wages.
#include "pages/UFrmMakeUp.h"

#include "calculators/UMakeUpCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

TFrmMakeUp::TFrmMakeUp(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmMakeUp::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmMakeUp::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmMakeUp::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmMakeUp::BtnCopyIncomeClick);
    // Every edit, results included, goes through the same number filter. Enter in any of the three
    // input edits calculates, with TxtGoldsKeyDown serving all three.
    BindKeyPress({ui.TxtIncome, ui.TxtAverage, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome, ui.TxtAverage, ui.TxtGolds},
                [this](QLineEdit* edit, int key) { TxtGoldsKeyDown(edit, key); });
    using namespace Severance;
    // Years is read from the CmbYears combo and has no message label, so whatever entry is
    // selected goes to the calculator on each run.
    Form = MakeCalcForm(SeveranceCalculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Average, ui.TxtAverage, ui.TxtMsgAverage},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {Years, ui.CmbYears}},
                        {{Tax, ui.TxtTax}, {IncomeAfterTax, ui.TxtIncomeAfterTax}});
}

void TFrmMakeUp::PageShown()
{
    TPage::PageShown();
    // The combo reset follows the base page's own showing steps.
    ui.CmbYears->setCurrentIndex(0);
}

void TFrmMakeUp::BtnCalcClick()
{
    ClearMessages(this);
    Form->Run(Severance::Forward);
}

void TFrmMakeUp::BtnResetClick()
{
    ClearMessages(this);
    // Inputs and results alike are emptied, and the years combo returns to its first entry,
    // matching what each showing does.
    for (QLineEdit* edit : {ui.TxtIncome, ui.TxtAverage, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax}) edit->clear();
    ui.CmbYears->setCurrentIndex(0);
    ui.TxtIncome->setFocus();
}

void TFrmMakeUp::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmMakeUp::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmMakeUp::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmMakeUp::TxtGoldsKeyDown(QLineEdit*, int key)
{
    // Enter from the income and average edits also arrives here, not only from the golds edit.
    if (key == 13) BtnCalcClick();
}
