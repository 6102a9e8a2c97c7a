// UFrmMakeUp: the severance compensation page: tax on the part above three average annual wages.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmMakeUp.h"

class TFrmMakeUp : public TPage
{
    Q_OBJECT

public:
    explicit TFrmMakeUp(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtGoldsKeyDown(QLineEdit* edit, int key);

protected:
    // The years of service go back to 1 on every showing.
    void PageShown() override;

private:
    Ui::TFrmMakeUp ui;
    std::unique_ptr<TCalcForm> Form;
};
