// UFrmSeverance2019: severance on ending an employment under the law in force from 2019.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmSeverance2019.h"

// The severance page's handlers are public members, and the constructor wires them to its buttons
// and edits.
class TFrmSeverance2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmSeverance2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmSeverance2019 ui;
    // Created in the constructor once the ui exists; every calculation goes through it.
    std::unique_ptr<TCalcForm> Form;
};
