// UFrmSalary2019: a resident's monthly wage tax withheld by the cumulative method, with the
// special additional deductions by category and the twelve months of the year.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmSalary2019.h"

class TFrmSalary2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmSalary2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    void BtnCopyTaxClick();
    void BtnCopyIncomeClick();
    void BtnHelpClick();
    void CmbElderlyChange();
    void chbCertEduClick();
    void TxtIncomeKeyPress(QLineEdit* edit, char16_t& key);
    void TxtIncomeKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

private:
    // Fills the twelve rows and selects the chosen month's.
    void FillGrid(const std::vector<std::vector<std::string>>& table, int chosen);
    // Every cell but the month names empty, no row selected.
    void ClearGrid();

    Ui::TFrmSalary2019 ui;
    std::unique_ptr<TCalcForm> Form;
};
