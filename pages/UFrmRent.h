// UFrmRent: the property rental page: 20% tax, or 10% for an individual's housing, after the
// 800 or 20% fee deduction.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmRent.h"

class TFrmRent : public TPage
{
    Q_OBJECT

public:
    explicit TFrmRent(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmRent ui;
    std::unique_ptr<TCalcForm> Form;
};
