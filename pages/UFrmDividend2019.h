// UFrmDividend2019: dividends under the law in force from 2019, by how long the shares were held.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmDividend2019.h"

class TFrmDividend2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmDividend2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmDividend2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
