// UFrmFiveGolds: the social insurance and housing fund contributions of an income, by the saved settings.
#pragma once

#include <array>
#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmFiveGolds.h"

class TFrmFiveGolds : public TPage
{
    Q_OBJECT

public:
    explicit TFrmFiveGolds(QWidget* parent = nullptr);

    void LoadSetup();
    void BtnCalcClick();
    void BtnResetClick();
    void BtnSetupClick();
    void BtnCopyPTotalClick();
    void BtnCopyUTotalClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);

protected:
    // The settings file may have changed while the page was hidden.
    void PageShown() override;

private:
    // The ten amounts, the employee's four then the employer's six, as the calculator's outputs run.
    std::array<QLabel*, 10> AmountLabels() const;

    Ui::TFrmFiveGolds ui;
    std::unique_ptr<TCalcForm> Form;
};
