// UFrmLateFee: the tax late-fee page: days overdue from two dates or typed, fee and total.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmLateFee.h"

class TFrmLateFee : public TPage
{
    Q_OBJECT

public:
    explicit TFrmLateFee(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void dtpStartChange();
    void TxtTaxKeyPress(QLineEdit* edit, char16_t& key);
    void TxtTaxKeyDown(QLineEdit* edit, int key);
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();

private:
    Ui::TFrmLateFee ui;
    std::unique_ptr<TCalcForm> Form;
};
