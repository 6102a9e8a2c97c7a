// UFrmYearAward: the year-end bonus page, with a warning when the taxable bonus is in a blind zone.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmYearAward.h"

class TFrmYearAward : public TPage
{
    Q_OBJECT

public:
    explicit TFrmYearAward(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key);
    void TxtYearAwardKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmYearAward ui;
    std::unique_ptr<TCalcForm> Form;
};
