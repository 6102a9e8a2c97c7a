// UFrmYearAward2019: the year-end bonus under the current law: separate taxation, the comparison
// with inclusion in comprehensive income, and the blind-zone advice.
#include "pages/UFrmYearAward2019.h"

#include "calculators/UYearAward2019Calculator.h"
#include "common/UDesktop.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UTranslation.h"

TFrmYearAward2019::TFrmYearAward2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtYearAward, BonusRuleNote);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmYearAward2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmYearAward2019::BtnHelpClick);
    // Seven edits share the number filter. The two result edits are left out of the Enter binding
    // below, so only the five amount inputs calculate on Enter.
    BindKeyPress({ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial, ui.TxtAnnualOther,
                  ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtYearAwardKeyPress(edit, key); });
    BindKeyDown({ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial, ui.TxtAnnualOther},
                [this](QLineEdit* edit, int key) { TxtYearAwardKeyDown(edit, key); });
    using namespace YearAward2019;
    // The inputs are the bonus, four annual amounts and the year combo, which has no message
    // label. The outputs fall into groups: the bonus taxed on its own, the Without/With pairs and
    // Combined figures for the comparison, the two totals, and Better and BlindZone, which carry
    // the conclusion and the advice.
    Form = MakeCalcForm(YearAward2019Calculator(),
                        {{YearAward, ui.TxtYearAward, ui.TxtMsgYearAward},
                         {AnnualIncome, ui.TxtAnnualIncome, ui.TxtMsgAnnualIncome},
                         {AnnualGolds, ui.TxtAnnualGolds, ui.TxtMsgAnnualGolds},
                         {AnnualSpecial, ui.TxtAnnualSpecial, ui.TxtMsgAnnualSpecial},
                         {AnnualOther, ui.TxtAnnualOther, ui.TxtMsgAnnualOther},
                         {Year, ui.CmbTaxYear}},
                        {{YearAward2, ui.TxtYA},
                         {Average, ui.TxtAverage},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax},
                         {TaxableWithout, ui.TxtTaxableWithout},
                         {TaxWithout, ui.TxtTaxWithout},
                         {TaxableWith, ui.TxtTaxableWith},
                         {TaxWith, ui.TxtTaxWith},
                         {CombinedBonusTax, ui.TxtCombinedBonusTax},
                         {CombinedAfterTax, ui.TxtCombinedAfterTax},
                         {SeparateTotal, ui.TxtSeparateTotal},
                         {CombinedTotal, ui.TxtCombinedTotal},
                         {Better, ui.TxtBetter},
                         {BlindZone, ui.TxtBlindZone}});
}

// The member of the same name hides the free function, so the call is qualified with ::;
// unqualified, it would call itself.
void TFrmYearAward2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the conclusion and the advice; the page
// carries texts and raises the advice in a box once the results are on screen.
void TFrmYearAward2019::BtnCalcClick()
{
    ClearMessages();
    // A refused run leaves no conclusion or advice standing from the last one.
    ui.TxtBetter->clear();
    ui.TxtBlindZone->clear();
    // The result is held by reference and read twice below: once for refusal and once for the
    // advice.
    const TCalcResult& result = Form->Run(0);
    // On refusal the page returns before any box, so the conclusion and advice fields emptied
    // above stay empty.
    if (result.Refused()) return;
    // Advice only: the box leaves the results valid.
    if (const std::string& advice = result.Value(YearAward2019::BlindZone); !advice.empty())
        Desktop().ShowMessage(QString::fromUtf8(Tr(BlindZoneTitle)), QString::fromStdString(advice), TBoxIcon::Warning);
}

void TFrmYearAward2019::BtnResetClick()
{
    ClearMessages();
    // Seven edits are emptied: the five amount inputs and the two result edits, Tax and
    // IncomeAfterTax.
    for (QLineEdit* edit : {ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial,
                            ui.TxtAnnualOther, ui.TxtTax, ui.TxtIncomeAfterTax})
        edit->clear();
    // Eleven amount labels go back to a zero amount. The conclusion and advice below are emptied
    // instead, since they hold words rather than amounts.
    for (QLabel* label :
         {ui.TxtYA, ui.TxtAverage, ui.TxtDeduct, ui.TxtTaxableWithout, ui.TxtTaxWithout, ui.TxtTaxableWith,
          ui.TxtTaxWith, ui.TxtCombinedBonusTax, ui.TxtCombinedAfterTax, ui.TxtSeparateTotal, ui.TxtCombinedTotal})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtBetter->clear();
    ui.TxtBlindZone->clear();
    // Focus returns to the bonus edit, the first input, so typing can start again at once.
    ui.TxtYearAward->setFocus();
}

void TFrmYearAward2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmYearAward2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmYearAward2019::BtnHelpClick() { TUtils::OpenHelp("015.htm"); }

void TFrmYearAward2019::TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the number filter, and TxtYearAwardKeyDown turns it into a
    // calculation.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmYearAward2019::TxtYearAwardKeyDown(QLineEdit*, int key)
{
    // Enter in any of the five amount inputs takes the same path as the button, so the last
    // conclusion and advice are cleared first.
    if (key == 13) BtnCalcClick();
}
