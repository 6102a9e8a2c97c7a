// UFrmSalary2019: a resident's monthly wage tax withheld by the cumulative method, with the
// special additional deductions by category and the twelve months of the year.
#pragma once

#include "common/UPage.h"
#include "rules/USalary2019Info.h"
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
    void ShowResults(const TSalary2019Info& info, const TSalary2019YearInfo& year);
    // Fills the twelve rows and selects the chosen month's.
    void FillGrid(const TSalary2019YearInfo& year, int chosen);

    Ui::TFrmSalary2019 ui;
};
