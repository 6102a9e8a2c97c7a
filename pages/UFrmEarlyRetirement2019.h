// UFrmEarlyRetirement2019: an early-retirement subsidy under the law in force from 2019.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmEarlyRetirement2019.h"

// A calculation page whose work is done by Form; the constructor wires the handlers below to its
// buttons and edits.
class TFrmEarlyRetirement2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmEarlyRetirement2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmEarlyRetirement2019 ui;
    // Built in the constructor and owned by the page; the calculating handlers dereference it.
    std::unique_ptr<TCalcForm> Form;
};
