// UFrmYearPlan2019: a year of wages planned month by month: each month's own figures from the
// month of joining, the year-end bonus, the annual reconciliation and the best bonus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/UPage.h"
#include "pages/UCalcForm.h"
#include "ui_UFrmYearPlan2019.h"

class TFrmYearPlan2019 : public TPage
{
    Q_OBJECT

public:
    explicit TFrmYearPlan2019(QWidget* parent = nullptr);

    void BtnCalcClick();
    void BtnResetClick();
    // Copies the month of joining's row to every later month.
    void BtnFillClick();
    // Writes the plan and its results, with the headers shown, to a CSV file the user names.
    void BtnExportClick();
    void BtnHelpClick();
    void CmbJoinMonthChange();
    // A list changed: once results are shown, they follow at once.
    void CmbPlanChange();
    // A cell the user typed into was committed: the results follow at once.
    void GridPlanChanged();
    void TxtBonusKeyPress(QLineEdit* edit, char16_t& key);
    void TxtBonusKeyDown(QLineEdit* edit, int key);
    void ClearMessages();

protected:
    void PageShown() override;

private:
    // Rows before the month of joining take no input and are shown grey.
    void MarkJoinedRows();
    // One run of the calculator: false when it stopped at a fault.
    bool Calculate();
    // A calculation on a change of the plan, the page left where it was.
    void Recalculate();
    void FillResultGrid(const std::vector<std::vector<std::string>>& table);
    void ClearResults();

    Ui::TFrmYearPlan2019 ui;
    std::unique_ptr<TCalcForm> Form;
    // The page is writing cells itself: no recalculation for its own changes.
    bool Writing = false;
    bool ResultsShown = false;
    // A cell's editor committed a change; the results follow when it closes.
    bool CellTyped = false;
};
