// UFrmEquity2019: equity incentives of listed companies under the law in force from 2019.
#include "pages/UFrmEquity2019.h"

#include <algorithm>

#include "calculators/UEquity2019Calculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"

// Wires the two calculations to their own buttons and Enter keys, maps every input to Form, then
// builds the per-kind lists and lays out the current kind.
TFrmEquity2019::TFrmEquity2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome, EquityRuleNote);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmEquity2019::BtnCalcClick);
    connect(ui.BtnCalcGrant, &QPushButton::clicked, this, &TFrmEquity2019::BtnCalcGrantClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmEquity2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmEquity2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmEquity2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmEquity2019::BtnHelpClick);
    // Each change of kind re-lays the page through CmbKindChange.
    connect(ui.CmbKind, &QComboBox::currentIndexChanged, this, &TFrmEquity2019::CmbKindChange);
    BindKeyPress({ui.TxtIncome, ui.TxtPriorIncome, ui.TxtPriorTax, ui.TxtPrice, ui.TxtExercisePrice, ui.TxtShares,
                  ui.TxtRegistrationPrice, ui.TxtReleasePrice, ui.TxtReleased, ui.TxtPaid, ui.TxtGranted, ui.TxtTax,
                  ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    // Enter in the income or prior-year fields runs the forward calculation.
    BindKeyDown({ui.TxtIncome, ui.TxtPriorIncome, ui.TxtPriorTax},
                [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    // Enter in any grant field runs the grant calculation instead.
    BindKeyDown({ui.TxtPrice, ui.TxtExercisePrice, ui.TxtShares, ui.TxtRegistrationPrice, ui.TxtReleasePrice,
                 ui.TxtReleased, ui.TxtPaid, ui.TxtGranted},
                [this](QLineEdit* edit, int key) { TxtGrantKeyDown(edit, key); });
    using namespace Equity2019;
    // Every kind's fields are mapped here at once, hidden ones included. The kind and tax year
    // combos have no message label.
    Form = MakeCalcForm(Equity2019Calculator(),
                        {{Income, ui.TxtIncome, ui.TxtMsgIncome},
                         {PriorIncome, ui.TxtPriorIncome, ui.TxtMsgPriorIncome},
                         {PriorTax, ui.TxtPriorTax, ui.TxtMsgPriorTax},
                         {Kind, ui.CmbKind},
                         {Price, ui.TxtPrice, ui.TxtMsgPrice},
                         {ExercisePrice, ui.TxtExercisePrice, ui.TxtMsgExercisePrice},
                         {Shares, ui.TxtShares, ui.TxtMsgShares},
                         {RegistrationPrice, ui.TxtRegistrationPrice, ui.TxtMsgRegistrationPrice},
                         {ReleasePrice, ui.TxtReleasePrice, ui.TxtMsgReleasePrice},
                         {Released, ui.TxtReleased, ui.TxtMsgReleased},
                         {Paid, ui.TxtPaid, ui.TxtMsgPaid},
                         {Granted, ui.TxtGranted, ui.TxtMsgGranted},
                         {Year, ui.CmbTaxYear}},
                        {{TotalIncome, ui.TxtTotalIncome},
                         {Rate, ui.TxtRate},
                         {Deduct, ui.TxtDeduct},
                         {TotalTax, ui.TxtTotalTax},
                         {Tax, ui.TxtTax},
                         {IncomeAfterTax, ui.TxtIncomeAfterTax}});
    // Widgets shared by several kinds are named once, so each list holds the same pointers and
    // CmbKindChange can find them.
    const std::vector<QWidget*> price{ui.TxtPrice, ui.TxtMsgPrice};
    const std::vector<QWidget*> exercisePrice{ui.TxtExercisePrice, ui.TxtMsgExercisePrice};
    const std::vector<QWidget*> shares{ui.TxtShares, ui.TxtMsgShares};
    // Concatenates the lists in order without removing duplicates; a widget listed twice is only
    // set twice to the same state.
    const auto join = [](std::initializer_list<std::vector<QWidget*>> parts) {
        std::vector<QWidget*> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The position of each list must match the combo's item order, since CmbKindChange indexes by
    // the combo's index. Kinds 0 and 1 share the price, exercise price and share fields and
    // lblShares. Kind 3 takes only price and shares. Kind 2 shares no widget with the others.
    KindControls = {
        join({{ui.lblPrice, ui.lblExercisePrice, ui.lblShares, ui.StaticText14}, price, exercisePrice, shares}),
        join({{ui.lblPriceRight, ui.lblExercisePriceRight, ui.lblShares, ui.StaticText15},
              price,
              exercisePrice,
              shares}),
        {ui.lblRegistrationPrice, ui.TxtRegistrationPrice, ui.TxtMsgRegistrationPrice, ui.lblReleasePrice,
         ui.TxtReleasePrice, ui.TxtMsgReleasePrice, ui.lblReleased, ui.TxtReleased, ui.TxtMsgReleased, ui.lblPaid,
         ui.TxtPaid, ui.TxtMsgPaid, ui.lblGranted, ui.TxtGranted, ui.TxtMsgGranted, ui.StaticText16},
        join({{ui.lblPriceAward, ui.lblSharesAward, ui.StaticText17}, price, shares}),
    };
    // Setting up the combo emits no change here, so the first layout is applied by hand.
    CmbKindChange(ui.CmbKind->currentIndex());
}

void TFrmEquity2019::ClearMessages() { ::ClearMessages(this); }

// The calculator reads, checks, calculates and words the results, and names the input that
// takes focus; the page only carries texts.
void TFrmEquity2019::BtnCalcClick()
{
    ClearMessages();
    Form->Run(Equity2019::Forward);
}

// The grant's income is written into the income's edit and taxed, as a reverse calculation does.
void TFrmEquity2019::BtnCalcGrantClick()
{
    ClearMessages();
    Form->Run(Equity2019::FromGrant);
}

// Only the kind's own fields show, under its captions, with its formula; the others are hidden and
// out of the keyboard order. What was typed stays.
void TFrmEquity2019::CmbKindChange(int kind)
{
    // An index of -1 or one past the four lists leaves the layout as it is.
    if (kind < 0 || kind >= static_cast<int>(KindControls.size())) return;
    const std::vector<QWidget*>& shown = KindControls[static_cast<std::size_t>(kind)];
    // A control's state comes from whether the chosen list holds it, not from the list being
    // walked, so a control in several lists gets the same answer each time. For kind 3, TxtPrice
    // (in lists 0, 1 and 3) stays on and TxtExercisePrice (in 0 and 1 only) goes off.
    for (const std::vector<QWidget*>& controls : KindControls)
        for (QWidget* control : controls) {
            const bool on = std::find(shown.begin(), shown.end(), control) != shown.end();
            control->setVisible(on);
            control->setEnabled(on);
        }
    // Every kind's message labels are blanked to three spaces, shown or hidden, so a message from
    // another kind cannot reappear when the kind changes back.
    for (const std::vector<QWidget*>& controls : KindControls)
        for (QWidget* control : controls)
            if (auto* message = qobject_cast<QLabel*>(control);
                message && message->objectName().startsWith(QLatin1String("TxtMsg")))
                message->setText(QStringLiteral("   "));
}

void TFrmEquity2019::BtnResetClick()
{
    ClearMessages();
    for (QLineEdit* edit :
         {ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax, ui.TxtPrice, ui.TxtExercisePrice, ui.TxtShares,
          ui.TxtRegistrationPrice, ui.TxtReleasePrice, ui.TxtReleased, ui.TxtPaid, ui.TxtGranted})
        edit->clear();
    // The prior-year figures rest at "0.00" rather than blank.
    ui.TxtPriorIncome->setText(QStringLiteral("0.00"));
    ui.TxtPriorTax->setText(QStringLiteral("0.00"));
    // This re-lays the page through CmbKindChange only if another kind was current; at index 0 no
    // change is emitted and the layout already fits.
    ui.CmbKind->setCurrentIndex(0);
    for (QLabel* label : {ui.TxtTotalIncome, ui.TxtDeduct, ui.TxtTotalTax}) label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtIncome->setFocus();
}

void TFrmEquity2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmEquity2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmEquity2019::BtnHelpClick() { TUtils::OpenHelp("023.htm"); }

void TFrmEquity2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter is zeroed before the filter; the key-down handlers pick which calculation it runs.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmEquity2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmEquity2019::TxtGrantKeyDown(QLineEdit*, int key)
{
    // Enter in a grant field runs the grant calculation rather than the forward one.
    if (key == 13) BtnCalcGrantClick();
}
