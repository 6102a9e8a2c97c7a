// UFrmSalary: the monthly salary page, forwards and back from a tax or after-tax amount.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmSalary.h"

class TFrmSalary : public TPage
{
    Q_OBJECT

public:
    explicit TFrmSalary(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnAntiTaxClick();
    void BtnAntiIncomeAfterTaxClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtTaxKeyDown(QLineEdit* edit, int key);
    void TxtIncomeAfterTaxKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmSalary ui;
    std::unique_ptr<TCalcForm> Form;
};
