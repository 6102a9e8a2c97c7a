// UFrmLicense: the royalty page: 20% tax after the 800 or 20% fee deduction.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmLicense.h"

// Royalty page whose button and key handlers are plain members, connected by pointer in the
// constructor.
class TFrmLicense : public TPage
{
    Q_OBJECT

public:
    explicit TFrmLicense(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmLicense ui;
    // Calculator binding built once in the constructor and rerun on each Calc click or Enter.
    std::unique_ptr<TCalcForm> Form;
};
