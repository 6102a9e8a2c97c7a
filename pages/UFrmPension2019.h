// UFrmPension2019: a private pension under the law in force from 2019: the tax on what is drawn,
// and what a year's contribution saves against it.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmPension2019.h"

class TFrmPension2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmPension2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnCalcSavingClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtTaxableKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmPension2019 ui;
    std::unique_ptr<TCalcForm> Form;
    std::unique_ptr<TCalcForm> SavingForm;
};
