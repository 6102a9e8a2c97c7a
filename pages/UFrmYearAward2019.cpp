// UFrmYearAward2019: the year-end bonus under the current law: separate taxation, the comparison
// with inclusion in comprehensive income, and the blind-zone advice.
#include "pages/UFrmYearAward2019.h"

#include "common/UDesktop.h"
#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/UYearAward2019Manager.h"

namespace {

QString Money(double value) { return QString::fromStdString(FormatMoney(value)); }

QString BetterText(const TYearAward2019Info& info)
{
    if (info.BetterWay == 0) return QString::fromUtf8(BetterSame);
    return QString::fromUtf8(info.BetterWay == 1 ? BetterSeparate : BetterCombined) + Money(info.Saving) +
           QString::fromUtf8(BetterAfterAmount);
}

QString AdviceText(const TYearAward2019Info& info, const std::string& zone)
{
    return QString::fromUtf8(AdviceInZone) + QString::fromStdString(zone) + QString::fromUtf8(AdviceBonus) +
           Money(info.SuggestedBonus) + QString::fromUtf8(AdviceAfterTax) + Money(info.SuggestedAfterTax) +
           QString::fromUtf8(AdviceGain) + Money(info.Gain) + QString::fromUtf8(AdviceEnd);
}

} // namespace

TFrmYearAward2019::TFrmYearAward2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtYearAward, BonusRuleNote);
    // With the rule note the status text is wider than the page: it wraps onto a second line.
    if (auto* panel = ui.StatusBarMain->findChild<QLabel*>()) panel->setWordWrap(true);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmYearAward2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCopyTaxClick);
    connect(ui.BtnCopyIncome, &QPushButton::clicked, this, &TFrmYearAward2019::BtnCopyIncomeClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmYearAward2019::BtnHelpClick);
    BindKeyPress({ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial, ui.TxtAnnualOther,
                  ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtYearAwardKeyPress(edit, key); });
    BindKeyDown({ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial, ui.TxtAnnualOther},
                [this](QLineEdit* edit, int key) { TxtYearAwardKeyDown(edit, key); });
}

void TFrmYearAward2019::ClearMessages() { ::ClearMessages(this); }

void TFrmYearAward2019::BtnCalcClick()
{
    ClearMessages();
    ui.TxtBetter->clear();
    ui.TxtBlindZone->clear();
    const auto yearAward = ReadAmount(ui.TxtYearAward, ui.TxtMsgYearAward, AboveZero);
    if (!yearAward) return;
    const auto income = ReadAmount(ui.TxtAnnualIncome, ui.TxtMsgAnnualIncome, OptionalNotBelowZero);
    if (!income) return;
    const auto golds = ReadAmount(ui.TxtAnnualGolds, ui.TxtMsgAnnualGolds, OptionalNotBelowZero);
    if (!golds) return;
    const auto special = ReadAmount(ui.TxtAnnualSpecial, ui.TxtMsgAnnualSpecial, OptionalNotBelowZero);
    if (!special) return;
    const auto other = ReadAmount(ui.TxtAnnualOther, ui.TxtMsgAnnualOther, OptionalNotBelowZero);
    if (!other) return;
    const TYearAward2019Manager manager;
    const TYearAward2019Info info = manager.Calc(*yearAward, *income, *golds, *special, *other);
    if (!RequireFinite({info.Average, info.Tax, info.IncomeAfterTax, info.TaxableWithout, info.TaxWithout,
                        info.TaxableWith, info.TaxWith, info.CombinedBonusTax, info.CombinedAfterTax,
                        info.SeparateTotal, info.CombinedTotal, info.Saving, info.Gain},
                       ui.TxtYearAward, ui.TxtMsgYearAward, MsgInvalid))
        return;
    ShowMoney(ui.TxtYA, info.YearAward);
    ShowMoney(ui.TxtAverage, info.Average);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ShowMoney(ui.TxtTaxableWithout, info.TaxableWithout);
    ShowMoney(ui.TxtTaxWithout, info.TaxWithout);
    ShowMoney(ui.TxtTaxableWith, info.TaxableWith);
    ShowMoney(ui.TxtTaxWith, info.TaxWith);
    ShowMoney(ui.TxtCombinedBonusTax, info.CombinedBonusTax);
    ShowMoney(ui.TxtCombinedAfterTax, info.CombinedAfterTax);
    ShowMoney(ui.TxtSeparateTotal, info.SeparateTotal);
    ShowMoney(ui.TxtCombinedTotal, info.CombinedTotal);
    ui.TxtBetter->setText(BetterText(info));
    const std::string zone = manager.BlindZoneText(info.BlindZone);
    const QString advice = zone.empty() ? QString() : AdviceText(info, zone);
    ui.TxtBlindZone->setText(advice);
    ui.TxtYearAward->setFocus();
    ui.TxtYearAward->selectAll();
    // Advice only, once the results are on screen: the box leaves them valid.
    if (!advice.isEmpty()) Desktop().ShowMessage(QString::fromUtf8(BlindZoneTitle), advice, TBoxIcon::Warning);
}

void TFrmYearAward2019::BtnResetClick()
{
    ClearMessages();
    for (QLineEdit* edit : {ui.TxtYearAward, ui.TxtAnnualIncome, ui.TxtAnnualGolds, ui.TxtAnnualSpecial,
                            ui.TxtAnnualOther, ui.TxtTax, ui.TxtIncomeAfterTax})
        edit->clear();
    for (QLabel* label :
         {ui.TxtYA, ui.TxtAverage, ui.TxtDeduct, ui.TxtTaxableWithout, ui.TxtTaxWithout, ui.TxtTaxableWith,
          ui.TxtTaxWith, ui.TxtCombinedBonusTax, ui.TxtCombinedAfterTax, ui.TxtSeparateTotal, ui.TxtCombinedTotal})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtBetter->clear();
    ui.TxtBlindZone->clear();
    ui.TxtYearAward->setFocus();
}

void TFrmYearAward2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmYearAward2019::BtnCopyIncomeClick() { TUtils::CopyToClipboard(ui.TxtIncomeAfterTax->text().toStdString()); }

void TFrmYearAward2019::BtnHelpClick() { TUtils::ShellOpen("015.htm"); }

void TFrmYearAward2019::TxtYearAwardKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmYearAward2019::TxtYearAwardKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
