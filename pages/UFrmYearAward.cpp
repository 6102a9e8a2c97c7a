// UFrmYearAward: the year-end bonus page, with a warning when the taxable bonus is in a blind zone.
#include "pages/UFrmYearAward.h"

#include "calculators/UYearAwardCalculator.h"
#include "common/UDesktop.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

TFrmYearAward::TFrmYearAward(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtYearAward, Law2011Note);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmYearAward::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmYearAward::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmYearAward::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmYearAward::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmYearAward::BtnHelpClick);
    // The two result edits share the filter, but only the three amount inputs calculate on Enter.
    BindKeyPress({ui.TxtYearAward, ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtYearAwardKeyPress(edit, key); });
    BindKeyDown({ui.TxtYearAward, ui.TxtIncome, ui.TxtGolds},
                [this](QLineEdit* edit, int key) { TxtYearAwardKeyDown(edit, key); });
    using namespace YearAward;
    // RBtnForeign is an input with no message label. Award2 repeats the bonus in TxtYA, and the
    // other outputs show the steps from taxable income through average, rate and deduction to tax
    // and income after tax.
    Form = MakeCalcForm(YearAwardCalculator(),
                        {{Award, ui.TxtYearAward, ui.TxtMsgYearAward},
                         {Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {Golds, ui.TxtGolds, ui.TxtMsgGolds},
                         {Foreign, ui.RBtnForeign}},
                        {{Award2, ui.TxtYA},
                         {TaxableIncome, ui.TxtTaxableIncome},
                         {StartPoint, ui.TxtSP},
                         {Average, ui.TxtAverage},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
    // Warning has no control in the output list. It is set aside here, and BtnCalcClick raises it
    // in a box instead.
    Form->ShownByPage({Warning});
}

void TFrmYearAward::BtnCalcClick()
{
    ClearMessages(this);
    // The result is held by reference and read below for its refusal state and its warning text.
    const TCalcResult& result = Form->Run(YearAward::Forward);
    // Advice only, once the results are on screen: the box leaves them valid.
    if (!result.Refused() && !result.Value(YearAward::Warning).empty())
        Desktop().ShowMessage(QString::fromUtf8(Tr(BlindZoneTitle)),
                              QString::fromStdString(result.Value(YearAward::Warning)), TBoxIcon::Warning);
}

void TFrmYearAward::BtnResetClick()
{
    ui.TxtYearAward->clear();
    ui.TxtIncome->clear();
    ui.TxtGolds->clear();
    // RBtnChina is the button that gets set; RBtnForeign, the one the calculator reads, is never
    // set directly.
    ui.RBtnChina->setChecked(true);
    ui.TxtIncomeAfterTax->clear();
    ui.TxtTax->clear();
    ClearMessages(this);
    // These five step labels go back to a zero amount, and the rate label goes back to 0%.
    for (QLabel* label : {ui.TxtYA, ui.TxtTaxableIncome, ui.TxtSP, ui.TxtAverage, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtYearAward->setFocus();
}

void TFrmYearAward::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmYearAward::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmYearAward::BtnHelpClick() { TUtils::OpenHelp("004.htm"); }

void TFrmYearAward::TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the number filter, and TxtYearAwardKeyDown acts on it instead.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmYearAward::TxtYearAwardKeyDown(QLineEdit*, int key)
{
    // Enter in any of the three amount inputs runs the same calculation as the button, warning box
    // included.
    if (key == 13) BtnCalcClick();
}
