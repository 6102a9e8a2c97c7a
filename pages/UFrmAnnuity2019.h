// UFrmAnnuity2019: an enterprise or occupational annuity drawn, under the law in force from 2019.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmAnnuity2019.h"

class TFrmAnnuity2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmAnnuity2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmAnnuity2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
