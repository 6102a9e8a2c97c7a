// UFlatRatePage: what the three flat 20 per cent pages (other taxable income, interest and
// dividends, incidental income) share. They differ only in their texts, which their forms hold,
// and in what TFlatRateKind says.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"

struct TFlatRateKind
{
    const char* HelpFile;
    // The calculator the page runs: it holds the income's messages and when the income is shown back.
    const TCalculator& (*Calculator)();
};

// The controls a flat-rate page works on, by the names every such form gives them.
struct TFlatRateControls
{
    QLineEdit* TxtIncome;
    QLabel* TxtMsgIncome;
    QLabel* TxtIncome2;
    QLabel* TxtTaxableIncome;
    QLabel* TxtRate;
    QLineEdit* TxtTax;
    QLineEdit* TxtIncomeAfterTax;
    QPushButton* BtnCalc;
    QPushButton* BtnReset;
    QPushButton* BtnHelp;
    QPushButton* BtnCopyTax;
    QPushButton* BtnCopyIncome;
};

template <typename TUi> TFlatRateControls FlatRateControlsOf(TUi& ui)
{
    return {ui.TxtIncome,         ui.TxtMsgIncome, ui.TxtIncome2, ui.TxtTaxableIncome, ui.TxtRate,    ui.TxtTax,
            ui.TxtIncomeAfterTax, ui.BtnCalc,      ui.BtnReset,   ui.BtnHelp,          ui.BtnCopyTax, ui.BtnCopyIncome};
}

class TFlatRatePage : public TPage
{
    Q_OBJECT

public:
    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    // Serves the income and both result edits.
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

protected:
    TFlatRatePage(const TFlatRateKind& kind, QWidget* parent);
    // After setupUi: the shared skeleton, buttons and keys.
    void SetupFlatRatePage(const TFlatRateControls& controls);

private:
    TFlatRateKind Kind;
    TFlatRateControls Controls{};
    std::unique_ptr<TCalcForm> Form;
};
