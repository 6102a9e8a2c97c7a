// UFrmYearAward: the year-end bonus page, with a warning when the taxable bonus is in a blind zone.
#include "pages/UFrmYearAward.h"

#include "common/UDesktop.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UYearAwardManager.h"

TFrmYearAward::TFrmYearAward(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtYearAward);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmYearAward::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmYearAward::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmYearAward::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmYearAward::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmYearAward::BtnHelpClick);
    BindKeyPress({ui.TxtYearAward, ui.TxtIncome, ui.TxtGolds, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtYearAwardKeyPress(edit, key); });
    BindKeyDown({ui.TxtYearAward, ui.TxtIncome, ui.TxtGolds},
                [this](QLineEdit* edit, int key) { TxtYearAwardKeyDown(edit, key); });
}

void TFrmYearAward::BtnCalcClick()
{
    ClearMessages(this);
    const auto yearAward = ReadAmount(ui.TxtYearAward, ui.TxtMsgYearAward, YearAwardCheck);
    if (!yearAward) return;
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, OptionalNotBelowZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtGolds, ui.TxtMsgGolds, OptionalNotBelowZero);
    if (!golds) return;
    const bool isForeign = ui.RBtnForeign->isChecked();
    const TYearAwardManager manager;
    const TYearAwardInfo info = manager.Calc(isForeign, *yearAward, *income, *golds);
    ShowMoney(ui.TxtSP, ui.RBtnChina->isChecked() ? AwardStartPointChina : AwardStartPointForeign);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtYA, info.YearAward);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ShowMoney(ui.TxtAverage, info.Average);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtYearAward->setFocus();
    ui.TxtYearAward->selectAll();
    // Advice only, once the results are on screen: the box leaves them valid.
    const std::string zone = manager.GetBlindZone(isForeign, *yearAward, *income, *golds);
    if (!zone.empty())
        Desktop().ShowMessage(QString::fromUtf8(BlindZoneTitle),
                              QString::fromUtf8(BlindZoneText) + QString::fromStdString(zone), TBoxIcon::Warning);
}

void TFrmYearAward::BtnResetClick()
{
    ui.TxtYearAward->clear();
    ui.TxtIncome->clear();
    ui.TxtGolds->clear();
    ui.RBtnChina->setChecked(true);
    ui.TxtIncomeAfterTax->clear();
    ui.TxtTax->clear();
    ClearMessages(this);
    for (QLabel* label : {ui.TxtYA, ui.TxtTaxableIncome, ui.TxtSP, ui.TxtAverage, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtYearAward->setFocus();
}

void TFrmYearAward::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmYearAward::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmYearAward::BtnHelpClick() { TUtils::ShellOpen("004.htm"); }

void TFrmYearAward::TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmYearAward::TxtYearAwardKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
