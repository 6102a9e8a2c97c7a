// UFrmTransfer: the property transfer page: 20% tax on the whole income, no fee deduction.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmTransfer.h"

class TFrmTransfer : public TPage
{
    Q_OBJECT

public:
    explicit TFrmTransfer(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeAfterTaxClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmTransfer ui;
    std::unique_ptr<TCalcForm> Form;
};
