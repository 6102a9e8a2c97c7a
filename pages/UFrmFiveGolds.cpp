// UFrmFiveGolds: the social insurance and housing fund contributions of an income, by the saved settings.
#include "pages/UFrmFiveGolds.h"

#include "calculators/UContributionsCalculator.h"
#include "common/UUtils.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "settings/UFrmGoldsSetup.h"

namespace {

// An amount label follows its rate's edit: " % = 640.00".
QString AmountText(const std::string& amount) { return QStringLiteral(" % = ") + QString::fromStdString(amount); }

} // namespace

// The page is built without settings; LoadSetup fills them in each time the page is shown.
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
    using namespace Contributions;
    // Income is the only input. The four bases and totals go straight to their edits through Form.
    Form = MakeCalcForm(ContributionsCalculator(), {{Income, ui.TxtIncome, ui.TxtMsgIncome}},
                        {{InsuranceBase, ui.TxtSBasic},
                         {FundBase, ui.TxtPBasic},
                         {EmployeeTotal, ui.TxtPTotal},
                         {EmployerTotal, ui.TxtUTotal}});
    // These ten outputs have no widget in the map above; BtnCalcClick writes them into the amount
    // labels itself.
    Form->ShownByPage({EmployeePension, EmployeeMedical, EmployeeUnemployment, EmployeeFund, EmployerPension,
                       EmployerMedical, EmployerUnemployment, EmployerInjury, EmployerMaternity, EmployerFund});
}

void TFrmFiveGolds::PageShown()
{
    // The base class handles its part first, then the settings are read again.
    TPage::PageShown();
    LoadSetup();
}

// The calculator reads the settings it calculates with; the page shows the same settings.
void TFrmFiveGolds::LoadSetup()
{
    ContributionsCalculator().Start();
    const TGoldsSetupInfo& settings = ContributionSettings();
    ShowMoney(ui.TxtPmin, settings.PMin);
    ShowMoney(ui.TxtPMax, settings.PMax);
    ShowMoney(ui.TxtSMin, settings.SMin);
    ShowMoney(ui.TxtSMax, settings.SMax);
    // The rates run employee first, then employer, in the same order as the amount labels. Rates
    // show in general format, while the limits above show as money.
    const std::pair<QLineEdit*, double> rates[] = {
        {ui.TxtPPension, settings.PPension}, {ui.TxtPMedical, settings.PMedical}, {ui.TxtPLostJob, settings.PLostJob},
        {ui.TxtPFund, settings.PFund},       {ui.TxtUPension, settings.UPension}, {ui.TxtUMedical, settings.UMedical},
        {ui.TxtULostJob, settings.ULostJob}, {ui.TxtInjury, settings.Injury},     {ui.TxtGiveBirth, settings.GiveBirth},
        {ui.TxtUFund, settings.UFund},
    };
    for (const auto& [edit, rate] : rates) edit->setText(QString::fromStdString(FormatGeneral(rate)));
    // The hint comes from the settings as UTF-8 bytes.
    ui.LblSetupHint->setText(QString::fromUtf8(ContributionSettingsHint()));
}

void TFrmFiveGolds::BtnCalcClick()
{
    ClearMessages(this);
    // The page has a single mode, 0. The result is kept by reference for the checks below.
    const TCalcResult& result = Form->Run(0);
    // A refusal that is no input's own (nothing set) leaves no amounts standing: those shown were
    // made with settings that are gone.
    if (result.Refused() && result.MessageAt < 0) {
        for (QLabel* label : AmountLabels()) label->clear();
        for (QLineEdit* edit : {ui.TxtSBasic, ui.TxtPBasic, ui.TxtPTotal, ui.TxtUTotal}) edit->clear();
        // With no input to hold it, the refusal's message goes into the hint label.
        ui.LblSetupHint->setText(QString::fromStdString(result.Message));
        ui.TxtIncome->setFocus();
    }
    // A refusal tied to an input stops here too, but leaves the last run's amounts on screen.
    if (result.Refused()) return;
    using namespace Contributions;
    // These run in the same order as AmountLabels, so index k pairs each output with its label.
    const Output outputs[] = {EmployeePension,   EmployeeMedical, EmployeeUnemployment, EmployeeFund,
                              EmployerPension,   EmployerMedical, EmployerUnemployment, EmployerInjury,
                              EmployerMaternity, EmployerFund};
    const std::array<QLabel*, 10> labels = AmountLabels();
    for (std::size_t k = 0; k < labels.size(); ++k) labels[k]->setText(AmountText(result.Value(outputs[k])));
}

std::array<QLabel*, 10> TFrmFiveGolds::AmountLabels() const
{
    return {ui.LblPPension, ui.LblPMedical, ui.LblPLostJob, ui.LblPFund,     ui.LblUPension,
            ui.LblUMedical, ui.LblULostJob, ui.LblInjury,   ui.LblGiveBirth, ui.LblUFund};
}

void TFrmFiveGolds::BtnResetClick()
{
    ClearMessages(this);
    // Each amount label rests at " % = " followed by zero in money format, not blank.
    for (QLabel* label : AmountLabels()) label->setText(AmountText(FormatMoney(0)));
    // The two bases show zero as money; the totals and the income are left blank.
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
        // The dialog lives in an inner block, so it is destroyed before focus returns to the
        // income edit.
        TFrmGoldsSetup dialog(this);
        // Only saved settings are loaded; amounts already shown stay until the next calculation.
        if (dialog.exec() == QDialog::Accepted) LoadSetup();
    }
    ui.TxtIncome->setFocus();
    // The income is selected, so typing replaces it for the next calculation.
    ui.TxtIncome->selectAll();
}

void TFrmFiveGolds::BtnCopyPTotalClick() { TUtils::CopyToClipboard(ui.TxtPTotal->text().toStdString()); }

void TFrmFiveGolds::BtnCopyUTotalClick() { TUtils::CopyToClipboard(ui.TxtUTotal->text().toStdString()); }

// Enter passes the filter unchanged here: it runs the calculation in the key-down step.
void TFrmFiveGolds::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key) { TUtils::FilterNumberKey(edit, key); }

void TFrmFiveGolds::TxtIncomeKeyDown(QLineEdit*, int key)
{
    // Enter in the income edit runs the calculation.
    if (key == 13) BtnCalcClick();
}
