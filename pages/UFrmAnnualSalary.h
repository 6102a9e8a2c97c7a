// UFrmAnnualSalary: an annual salary drawn as twelve equal months and one year-end bonus, and
// the tax on each part.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmAnnualSalary.h"

class TFrmAnnualSalary : public TPage
{
    Q_OBJECT

public:
    explicit TFrmAnnualSalary(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void TxtAnnualSalaryKeyPress(QLineEdit* edit, char16_t& key);
    void TxtOtherAwardKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmAnnualSalary ui;
    std::unique_ptr<TCalcForm> Form;
};
