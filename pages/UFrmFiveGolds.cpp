// UFrmFiveGolds: the social insurance and housing fund contributions of an income, by the saved settings.
#include "pages/UFrmFiveGolds.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "settings/UFileManager.h"
#include "settings/UFrmGoldsSetup.h"

namespace {

QString AmountText(double amount) { return QStringLiteral(" % = ") + QString::fromStdString(FormatMoney(amount)); }

} // namespace

TFrmFiveGolds::TFrmFiveGolds(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmFiveGolds::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmFiveGolds::BtnResetClick);
    connect(ui.BtnSetUp, &QPushButton::clicked, this, &TFrmFiveGolds::BtnSetupClick);
    connect(ui.BtnCopyPTotal, &QPushButton::clicked, this, &TFrmFiveGolds::BtnCopyPTotalClick);
    connect(ui.BtnCopyUTotal, &QPushButton::clicked, this, &TFrmFiveGolds::BtnCopyUTotalClick);
    BindKeyPress({ui.TxtIncome}, [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
}

void TFrmFiveGolds::PageShown()
{
    TPage::PageShown();
    LoadSetup();
}

void TFrmFiveGolds::LoadSetup()
{
    SetupInfo = TFileManager().ReadGoldsSetup();
    ShowMoney(ui.TxtPmin, SetupInfo.PMin);
    ShowMoney(ui.TxtPMax, SetupInfo.PMax);
    ShowMoney(ui.TxtSMin, SetupInfo.SMin);
    ShowMoney(ui.TxtSMax, SetupInfo.SMax);
    const std::pair<QLineEdit*, double> rates[] = {
        {ui.TxtPPension, SetupInfo.PPension},   {ui.TxtPMedical, SetupInfo.PMedical},
        {ui.TxtPLostJob, SetupInfo.PLostJob},   {ui.TxtPFund, SetupInfo.PFund},
        {ui.TxtUPension, SetupInfo.UPension},   {ui.TxtUMedical, SetupInfo.UMedical},
        {ui.TxtULostJob, SetupInfo.ULostJob},   {ui.TxtInjury, SetupInfo.Injury},
        {ui.TxtGiveBirth, SetupInfo.GiveBirth}, {ui.TxtUFund, SetupInfo.UFund},
    };
    for (const auto& [edit, rate] : rates) edit->setText(QString::fromStdString(FormatGeneral(rate)));
}

void TFrmFiveGolds::BtnCalcClick()
{
    ClearMessages(this);
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const double insuranceBase = ContributionBase(*income, SetupInfo.SMin, SetupInfo.SMax);
    const double fundBase = ContributionBase(*income, SetupInfo.PMin, SetupInfo.PMax);
    const std::pair<QLabel*, double> employee[] = {
        {ui.LblPPension, Contribution(SetupInfo.PPension, insuranceBase)},
        {ui.LblPMedical, Contribution(SetupInfo.PMedical, insuranceBase)},
        {ui.LblPLostJob, Contribution(SetupInfo.PLostJob, insuranceBase)},
        {ui.LblPFund, Contribution(SetupInfo.PFund, fundBase)},
    };
    const std::pair<QLabel*, double> employer[] = {
        {ui.LblUPension, Contribution(SetupInfo.UPension, insuranceBase)},
        {ui.LblUMedical, Contribution(SetupInfo.UMedical, insuranceBase)},
        {ui.LblULostJob, Contribution(SetupInfo.ULostJob, insuranceBase)},
        {ui.LblInjury, Contribution(SetupInfo.Injury, insuranceBase)},
        {ui.LblGiveBirth, Contribution(SetupInfo.GiveBirth, insuranceBase)},
        {ui.LblUFund, Contribution(SetupInfo.UFund, fundBase)},
    };
    // Totals add the unrounded amounts, so one can differ by a cent from the sum of those shown.
    double employeeTotal = 0;
    for (const auto& item : employee) employeeTotal += item.second;
    double employerTotal = 0;
    for (const auto& item : employer) employerTotal += item.second;
    // Huge settings (any number the dialog takes) can overflow an amount; the income is what the
    // user can change here, so its field gets the message and the earlier results stay.
    if (!RequireFinite({insuranceBase, fundBase, employeeTotal, employerTotal, employee[0].second, employee[1].second,
                        employee[2].second, employee[3].second, employer[0].second, employer[1].second,
                        employer[2].second, employer[3].second, employer[4].second, employer[5].second},
                       ui.TxtIncome, ui.TxtMsgIncome, MsgInvalid))
        return;

    BtnResetClick();
    ShowMoney(ui.TxtIncome, *income);
    ShowMoney(ui.TxtSBasic, insuranceBase);
    ShowMoney(ui.TxtPBasic, fundBase);
    for (const auto& [label, amount] : employee) label->setText(AmountText(amount));
    for (const auto& [label, amount] : employer) label->setText(AmountText(amount));
    ShowMoney(ui.TxtPTotal, employeeTotal);
    ShowMoney(ui.TxtUTotal, employerTotal);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmFiveGolds::BtnResetClick()
{
    ClearMessages(this);
    for (QLabel* label : {ui.LblPPension, ui.LblPMedical, ui.LblPLostJob, ui.LblPFund, ui.LblUPension, ui.LblUMedical,
                          ui.LblULostJob, ui.LblInjury, ui.LblGiveBirth, ui.LblUFund})
        label->setText(AmountText(0));
    ShowMoney(ui.TxtSBasic, 0);
    ShowMoney(ui.TxtPBasic, 0);
    ui.TxtPTotal->clear();
    ui.TxtUTotal->clear();
    ui.TxtIncome->clear();
    ui.TxtIncome->setFocus();
}

void TFrmFiveGolds::BtnSetupClick()
{
    {
        TFrmGoldsSetup dialog(this);
        // Only saved settings are loaded; amounts already shown stay until the next calculation.
        if (dialog.exec() == QDialog::Accepted) LoadSetup();
    }
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmFiveGolds::BtnCopyPTotalClick() { TUtils::CopyToClipboard(ui.TxtPTotal->text().toStdString()); }

void TFrmFiveGolds::BtnCopyUTotalClick() { TUtils::CopyToClipboard(ui.TxtUTotal->text().toStdString()); }

// Enter passes the filter unchanged here: it runs the calculation in the key-down step.
void TFrmFiveGolds::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { TUtils::FilterNumberKey(edit, key); }

void TFrmFiveGolds::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
