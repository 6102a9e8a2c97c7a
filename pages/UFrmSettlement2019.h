// UFrmSettlement2019: the annual reconciliation page: the year's tax on comprehensive income, the
// refund or payment, and whether the taxpayer must file.
#pragma once

#include <memory>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmSettlement2019.h"

class TFrmSettlement2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmSettlement2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyPayClick();
    void BtnCopyRefundClick();
    void BtnHelpClick();
    void TxtWagesKeyPress(QLineEdit* edit, char16_t& key);
    void TxtWagesKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    // The standards of the chosen tax year and the note on its private pension.
    void ShowYearNotes();

    Ui::TFrmSettlement2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
