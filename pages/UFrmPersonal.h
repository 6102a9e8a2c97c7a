// UFrmPersonal: the individual business page: the income net of costs, taxed on the five-level table.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmPersonal.h"

class TFrmPersonal : public TPage
{
    Q_OBJECT

public:
    explicit TFrmPersonal(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmPersonal ui;
    std::unique_ptr<TCalcForm> Form;
};
