// UFrmCompany: the contracted and leased operation page: the year's income less a monthly
// expense for each month of operation, taxed on the five-level table.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmCompany.h"

class TFrmCompany : public TPage
{
    Q_OBJECT

public:
    explicit TFrmCompany(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmCompany ui;
    std::unique_ptr<TCalcForm> Form;
};
