// UFrmEquity2019: equity incentives of listed companies under the law in force from 2019, from the
// income or from the grant it comes of.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmEquity2019.h"

class TFrmEquity2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmEquity2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnCalcGrantClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void CmbKindChange(int kind);
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void TxtGrantKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    Ui::TFrmEquity2019 ui;
    std::unique_ptr<TCalcForm> Form;
    // The captions, fields and formula each kind of grant shows, in the list's order.
    std::array<std::vector<QWidget*>, 4> KindControls;
};
