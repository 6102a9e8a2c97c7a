// UFrmSettlement2019: the annual reconciliation page: the year's tax on comprehensive income, the
// refund or payment, and whether the taxpayer must file.
#include "pages/UFrmSettlement2019.h"

#include <QStatusBar>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/USettlement2019Manager.h"

namespace {

// A capped field is checked against its cap after its range and before it is written back, so a
// refused value keeps the text as typed.
const TAmountCheck CappedCheck{.Required = false,
                               .AboveZero = false,
                               .EmptyMessage = "",
                               .InvalidMessage = MsgInvalid,
                               .RangeMessage = MsgNotBelowZero,
                               .WriteBack = false};

std::optional<double> ReadCapped(QLineEdit* edit, QLabel* message, int32_t cap, const char* capMessage)
{
    const auto value = ReadAmount(edit, message, CappedCheck);
    if (!value) return std::nullopt;
    if (*value > cap) {
        StopAt(edit, message, capMessage);
        return std::nullopt;
    }
    ShowMoney(edit, *value);
    return value;
}

} // namespace

TFrmSettlement2019::TFrmSettlement2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtWages, NoFilingRuleNote);
    // The status text with the page's note is longer than the bar is wide: it takes two lines.
    if (auto* panel = ui.StatusBarMain->findChild<QLabel*>()) panel->setWordWrap(true);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmSettlement2019::BtnResetClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyTaxClick);
    connect(ui.BtnCopyPay, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyPayClick);
    connect(ui.BtnCopyRefund, &QPushButton::clicked, this, &TFrmSettlement2019::BtnCopyRefundClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmSettlement2019::BtnHelpClick);
    const auto inputs = {ui.TxtWages,    ui.TxtLabour,     ui.TxtAuthor,  ui.TxtRoyalty, ui.TxtGolds,
                         ui.TxtChildEdu, ui.TxtInfantCare, ui.TxtContEdu, ui.TxtHousing, ui.TxtElderly,
                         ui.TxtMedical,  ui.TxtPension,    ui.TxtOther,   ui.TxtPaid};
    BindKeyPress(inputs, [this](QLineEdit* edit, char16_t& key) { TxtWagesKeyPress(edit, key); });
    BindKeyPress({ui.TxtTax, ui.TxtPay, ui.TxtRefund},
                 [this](QLineEdit* edit, char16_t& key) { TxtWagesKeyPress(edit, key); });
    BindKeyDown(inputs, [this](QLineEdit* edit, int key) { TxtWagesKeyDown(edit, key); });
}

void TFrmSettlement2019::ClearMessages() { ::ClearMessages(this); }

void TFrmSettlement2019::BtnCalcClick()
{
    ClearMessages();
    ui.TxtFiling->clear();
    TSettlement2019Input input;
    // Top to bottom; a field with a cap message is checked against its cap.
    const struct
    {
        QLineEdit* Edit;
        QLabel* Message;
        double* Value;
        int32_t Cap = 0;
        const char* CapMessage = nullptr;
    } fields[] = {{ui.TxtWages, ui.TxtMsgWages, &input.Wages},
                  {ui.TxtLabour, ui.TxtMsgLabour, &input.Labour},
                  {ui.TxtAuthor, ui.TxtMsgAuthor, &input.Author},
                  {ui.TxtRoyalty, ui.TxtMsgRoyalty, &input.Royalty},
                  {ui.TxtGolds, ui.TxtMsgGolds, &input.Golds},
                  {ui.TxtChildEdu, ui.TxtMsgChildEdu, &input.ChildEdu},
                  {ui.TxtInfantCare, ui.TxtMsgInfantCare, &input.InfantCare},
                  {ui.TxtContEdu, ui.TxtMsgContEdu, &input.ContEdu, ContEduCap, MsgContEduCap},
                  {ui.TxtHousing, ui.TxtMsgHousing, &input.Housing, HousingCap, MsgHousingCap},
                  {ui.TxtElderly, ui.TxtMsgElderly, &input.Elderly, ElderlyCap, MsgElderlyCap},
                  {ui.TxtMedical, ui.TxtMsgMedical, &input.MedicalExpense},
                  {ui.TxtPension, ui.TxtMsgPension, &input.PensionPaid},
                  {ui.TxtOther, ui.TxtMsgOther, &input.Other},
                  {ui.TxtPaid, ui.TxtMsgPaid, &input.Paid}};
    for (const auto& field : fields) {
        const auto value = field.CapMessage ? ReadCapped(field.Edit, field.Message, field.Cap, field.CapMessage)
                                            : ReadAmount(field.Edit, field.Message, OptionalNotBelowZero);
        if (!value) return;
        *field.Value = *value;
    }
    if (input.Wages == 0 && input.Labour == 0 && input.Author == 0 && input.Royalty == 0)
        return StopAt(ui.TxtWages, ui.TxtMsgWages, MsgIncomeTotal);

    const TSettlement2019Info info = TSettlement2019Manager().Calc(input);
    // Pasted amounts in exponent form can add up beyond the largest double.
    if (!RequireFinite({info.GrossIncome, info.IncomeAmount, info.TaxableIncome, info.Tax, info.Pay, info.Refund},
                       ui.TxtWages, ui.TxtMsgWages, MsgInvalid) ||
        !RequireFinite({info.SpecialTotal, info.DeductTotal}, ui.TxtGolds, ui.TxtMsgGolds, MsgInvalid))
        return;
    ShowMoney(ui.TxtGrossIncome, info.GrossIncome);
    ShowMoney(ui.TxtIncomeAmount, info.IncomeAmount);
    ShowMoney(ui.TxtBasic, info.Basic);
    ShowMoney(ui.TxtGolds2, info.Golds);
    ShowMoney(ui.TxtMedical2, info.Medical);
    ShowMoney(ui.TxtSpecialTotal, info.SpecialTotal);
    ShowMoney(ui.TxtPension2, info.Pension);
    ShowMoney(ui.TxtOther2, info.Other);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtPaid2, info.Paid);
    ShowMoney(ui.TxtPay, info.Pay);
    ShowMoney(ui.TxtRefund, info.Refund);
    ui.TxtFiling->setText(QString::fromUtf8(FilingTexts[info.FilingCase]));
    ui.TxtWages->setFocus();
    ui.TxtWages->selectAll();
}

void TFrmSettlement2019::BtnResetClick()
{
    ClearMessages();
    for (QLineEdit* edit : {ui.TxtWages, ui.TxtLabour, ui.TxtAuthor, ui.TxtRoyalty, ui.TxtGolds, ui.TxtChildEdu,
                            ui.TxtInfantCare, ui.TxtContEdu, ui.TxtHousing, ui.TxtElderly, ui.TxtMedical, ui.TxtPension,
                            ui.TxtOther, ui.TxtPaid, ui.TxtTax, ui.TxtPay, ui.TxtRefund})
        edit->clear();
    for (QLabel* label :
         {ui.TxtGrossIncome, ui.TxtIncomeAmount, ui.TxtBasic, ui.TxtGolds2, ui.TxtMedical2, ui.TxtSpecialTotal,
          ui.TxtPension2, ui.TxtOther2, ui.TxtTaxableIncome, ui.TxtDeduct, ui.TxtPaid2})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.TxtFiling->clear();
    ui.TxtWages->setFocus();
}

void TFrmSettlement2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmSettlement2019::BtnCopyPayClick() { TUtils::CopyToClipboard(ui.TxtPay->text().toStdString()); }

void TFrmSettlement2019::BtnCopyRefundClick() { TUtils::CopyToClipboard(ui.TxtRefund->text().toStdString()); }

void TFrmSettlement2019::BtnHelpClick() { TUtils::ShellOpen("017.htm"); }

void TFrmSettlement2019::TxtWagesKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmSettlement2019::TxtWagesKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}
