// UFrmIncidental2019: incidental income under the law in force from 2019, with the lottery exemption.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmIncidental2019.h"

class TFrmIncidental2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmIncidental2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmIncidental2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
