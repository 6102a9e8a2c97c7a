// UFrmLaoWu: the labour remuneration page, forwards and back from the income after tax.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmLaoWu.h"

class TFrmLaoWu : public TPage
{
    Q_OBJECT

public:
    explicit TFrmLaoWu(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnAntiCalcClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtIncomeAfterTaxKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmLaoWu ui;
    std::unique_ptr<TCalcForm> Form;
};
