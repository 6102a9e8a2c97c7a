// UFrmSalaryOld: the monthly salary page under the earlier nine-bracket rules, forwards only.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmSalaryOld.h"

class TFrmSalaryOld : public TPage
{
    Q_OBJECT

public:
    explicit TFrmSalaryOld(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmSalaryOld ui;
    std::unique_ptr<TCalcForm> Form;
};
