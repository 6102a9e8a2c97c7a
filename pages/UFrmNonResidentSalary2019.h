// UFrmNonResidentSalary2019: a non-resident's monthly wage tax under the 2019 law.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmNonResidentSalary2019.h"

class TFrmNonResidentSalary2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmNonResidentSalary2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    // Wraps the free ClearMessages for this page, so the handlers can call it without passing the
    // page.
    void ClearMessages();

private:
    Ui::TFrmNonResidentSalary2019 ui;
    // Binding for the single forward calculation, built in the constructor.
    std::unique_ptr<TCalcForm> Form;
};
