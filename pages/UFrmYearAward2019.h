// UFrmYearAward2019: the year-end bonus under the current law: separate taxation, the comparison
// with inclusion in comprehensive income, and the blind-zone advice.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmYearAward2019.h"

class TFrmYearAward2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmYearAward2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key);
    void TxtYearAwardKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmYearAward2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
