// UFrmRemuneration2019: withholding on labour remuneration, author's remuneration and royalties
// under the 2019 law, forwards and back from the after-tax amount.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmRemuneration2019.h"

class TFrmRemuneration2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmRemuneration2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnAntiIncomeAfterTaxClick();
    void BtnCopyTaxClick();
    void BtnHelpClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtIncomeAfterTaxKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmRemuneration2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
