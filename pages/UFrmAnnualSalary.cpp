// UFrmAnnualSalary: an annual salary drawn as twelve equal months and one year-end bonus, and
// the tax on each part.
#include "pages/UFrmAnnualSalary.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/USalaryTaxManager.h"
#include "rules/UYearAwardManager.h"

TFrmAnnualSalary::TFrmAnnualSalary(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtAnnualSalary);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmAnnualSalary::BtnCopyIncomeClick);
    BindKeyPress({ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward, ui.TxtYearAwardTax,
                  ui.TxtYearAwardIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtAnnualSalaryKeyPress(edit, key); });
    BindKeyDown({ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward},
                [this](QLineEdit* edit, int key) { TxtOtherAwardKeyDown(edit, key); });
}

void TFrmAnnualSalary::ClearMessages() { ::ClearMessages(this); }

void TFrmAnnualSalary::BtnCalcClick()
{
    ClearMessages();
    const auto annualSalary = ReadAmount(ui.TxtAnnualSalary, ui.TxtMsgAnnualSalary, AnnualSalaryCheck);
    if (!annualSalary) return;
    const auto monthIncome = ReadAmount(ui.TxtMonthIncome, ui.TxtMsgMonthIncome, OptionalNotBelowZero);
    if (!monthIncome) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const auto otherAward = ReadAmount(ui.TxtOtherAward, ui.TxtMsgOtherAward, OptionalNotBelowZero);
    if (!otherAward) return;
    // Snapped to the cent so that twelve months of 1000.08 use up an annual 12000.96 exactly.
    const double leftAnnualSalary = SnapToCent(*annualSalary - *monthIncome * 12);
    if (leftAnnualSalary < 0) {
        const std::string text = MsgMonthMostBefore + FormatMoney(*annualSalary / 12) + MsgMonthMostAfter;
        return StopAt(ui.TxtMonthIncome, ui.TxtMsgMonthIncome, QString::fromStdString(text));
    }
    const double yearAward = leftAnnualSalary + *otherAward;
    const TTaxInfo month = TSalaryTaxManager().Calc(false, *monthIncome, *golds);
    const TYearAwardInfo award = TYearAwardManager().Calc(false, yearAward, *monthIncome, *golds);
    // The year-end part adds the other bonus to what is left of the salary: two huge amounts overflow.
    if (!RequireFinite({leftAnnualSalary, yearAward, month.Tax, month.IncomeAfterTax, award.Tax, award.IncomeAfterTax},
                       ui.TxtOtherAward, ui.TxtMsgOtherAward, MsgInvalid))
        return;
    ShowMoney(ui.TxtLeftAnnualSalary, leftAnnualSalary);
    ShowMoney(ui.TxtYearAward, yearAward);
    // With nothing taxable a month keeps its whole amount, contributions not taken off.
    const bool taxed = month.TaxableIncome > 0;
    ShowMoney(ui.TxtMonthTax, taxed ? month.Tax : 0);
    ShowMoney(ui.TxtMonthIncomeAfterTax, taxed ? month.IncomeAfterTax : *monthIncome);
    ShowMoney(ui.TxtYearAwardTax, award.Tax);
    ShowMoney(ui.TxtYearAwardIncomeAfterTax, award.IncomeAfterTax);
    ui.TxtAnnualSalary->setFocus();
    ui.TxtAnnualSalary->selectAll();
}

void TFrmAnnualSalary::BtnResetClick()
{
    ClearMessages();
    for (QLineEdit* edit : {ui.TxtAnnualSalary, ui.TxtMonthIncome, ui.TxtGolds, ui.TxtOtherAward, ui.TxtYearAwardTax,
                            ui.TxtYearAwardIncomeAfterTax})
        edit->clear();
    for (QLabel* label : {ui.TxtMonthTax, ui.TxtMonthIncomeAfterTax, ui.TxtLeftAnnualSalary, ui.TxtYearAward})
        label->setText(QStringLiteral("0.00"));
    ui.TxtAnnualSalary->setFocus();
    ui.TxtAnnualSalary->selectAll();
}

void TFrmAnnualSalary::BtnCopyTaxClick()
{
    ClearMessages();
    TUtils::CopyToClipboard(ui.TxtYearAwardTax->text().toStdString());
}

void TFrmAnnualSalary::BtnCopyIncomeClick()
{
    ClearMessages();
    TUtils::CopyToClipboard(ui.TxtYearAwardIncomeAfterTax->text().toStdString());
}

void TFrmAnnualSalary::TxtAnnualSalaryKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmAnnualSalary::TxtOtherAwardKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
