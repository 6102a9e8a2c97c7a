// UFrmBusiness2019: the business income page under the law from 2019, with the halving for
// individual businesses.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmBusiness2019.h"

class TFrmBusiness2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmBusiness2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void chbDeductBasicClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmBusiness2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
