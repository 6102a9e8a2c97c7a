// UFrmWriting: the author's remuneration page, forwards and back from the tax or the income after tax.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmWriting.h"

class TFrmWriting : public TPage
{
    Q_OBJECT

public:
    explicit TFrmWriting(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnAntiTaxClick();
    void BtnAntiIncomeAfterTaxClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtTaxKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeAfterTaxKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtTaxKeyDown(QLineEdit* edit, int key);
    void TxtIncomeAfterTaxKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmWriting ui;
    std::unique_ptr<TCalcForm> Form;
};
