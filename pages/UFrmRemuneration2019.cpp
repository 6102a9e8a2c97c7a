// UFrmRemuneration2019: withholding on labour remuneration, author's remuneration and royalties
// under the 2019 law, forwards and back from the after-tax amount.
#include "pages/UFrmRemuneration2019.h"

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UUtils.h"
#include "rules/URemuneration2019Manager.h"

namespace {

// The after-tax amount is not written back: the forward calculation writes it anyway.
const TAmountCheck AfterTaxCheck{.EmptyMessage = MsgAfterTaxEmpty,
                                 .InvalidMessage = MsgAfterTaxInvalid,
                                 .RangeMessage = MsgAfterTaxAboveZero,
                                 .WriteBack = false};

} // namespace

TFrmRemuneration2019::TFrmRemuneration2019(QWidget* parent) : TPage(parent)
{
    ui.setupUi(this);
    SetupPage(ui.TxtIncome);
    connect(ui.BtnCalc, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnCalcClick);
    connect(ui.BtnReset, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnResetClick);
    connect(ui.BtnAntiIncomeAfterTax, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnAntiIncomeAfterTaxClick);
    connect(ui.BtnCopyTax, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnCopyTaxClick);
    connect(ui.BtnHelp, &QPushButton::clicked, this, &TFrmRemuneration2019::BtnHelpClick);
    BindKeyPress({ui.TxtIncome, ui.TxtTax, ui.TxtIncomeAfterTax},
                 [this](QLineEdit* edit, char16_t& key) { TxtIncomeKeyPress(edit, key); });
    BindKeyDown({ui.TxtIncome}, [this](QLineEdit* edit, int key) { TxtIncomeKeyDown(edit, key); });
    BindKeyDown({ui.TxtIncomeAfterTax}, [this](QLineEdit* edit, int key) { TxtIncomeAfterTaxKeyDown(edit, key); });
}

void TFrmRemuneration2019::ClearMessages() { ::ClearMessages(this); }

int32_t TFrmRemuneration2019::SelectedKind() const
{
    if (ui.RBtnAuthor->isChecked()) return KindAuthor;
    if (ui.RBtnRoyalty->isChecked()) return KindRoyalty;
    return KindLabour;
}

void TFrmRemuneration2019::BtnCalcClick()
{
    ClearMessages();
    const auto income = ReadAmount(ui.TxtIncome, ui.TxtMsgIncome, AboveZero);
    if (!income) return;
    const TRemuneration2019Info info =
        TRemuneration2019Manager().Calc(SelectedKind(), ui.RBtnNonResident->isChecked(), *income);
    if (!RequireFinite(
            {info.Income, info.DeductFee, info.AuthorCut, info.TaxableIncome, info.Rate, info.Tax, info.IncomeAfterTax},
            ui.TxtIncome, ui.TxtMsgIncome, MsgInvalid))
        return;
    ShowMoney(ui.TxtIncome2, info.Income);
    ShowMoney(ui.TxtFee, info.DeductFee);
    ShowMoney(ui.TxtAuthorCut, info.AuthorCut);
    ShowMoney(ui.TxtTaxableIncome, info.TaxableIncome);
    ui.TxtRate->setText(QString::fromStdString(FormatRate(info.Rate)));
    ShowMoney(ui.TxtDeduct, info.Deduct);
    ShowMoney(ui.TxtTax, info.Tax);
    ShowMoney(ui.TxtIncomeAfterTax, info.IncomeAfterTax);
    ui.TxtIncome->setFocus();
    ui.TxtIncome->selectAll();
}

void TFrmRemuneration2019::BtnAntiIncomeAfterTaxClick()
{
    ClearMessages();
    const auto afterTax = ReadAmount(ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, AfterTaxCheck);
    if (!afterTax) return;
    const double income =
        TRemuneration2019Manager().AntiIncomeAfterTax(SelectedKind(), ui.RBtnNonResident->isChecked(), *afterTax);
    // An amount beyond any payment's after-tax amount has no answer.
    if (!RequireFinite({income}, ui.TxtIncomeAfterTax, ui.TxtMsgIncomeAfterTax, MsgAfterTaxInvalid)) return;
    ShowMoney(ui.TxtIncome, income);
    BtnCalcClick();
    ui.TxtIncomeAfterTax->setFocus();
    ui.TxtIncomeAfterTax->selectAll();
}

void TFrmRemuneration2019::BtnResetClick()
{
    ClearMessages();
    ui.TxtIncome->clear();
    ui.TxtTax->clear();
    ui.TxtIncomeAfterTax->clear();
    for (QLabel* label : {ui.TxtIncome2, ui.TxtFee, ui.TxtAuthorCut, ui.TxtTaxableIncome, ui.TxtDeduct})
        label->setText(QStringLiteral("0.00"));
    ui.TxtRate->setText(QStringLiteral("0%"));
    ui.RBtnLabour->setChecked(true);
    ui.RBtnResident->setChecked(true);
    ui.TxtIncome->setFocus();
}

void TFrmRemuneration2019::BtnCopyTaxClick() { TUtils::CopyToClipboard(ui.TxtTax->text().toStdString()); }

void TFrmRemuneration2019::BtnHelpClick() { TUtils::ShellOpen("016.htm"); }

void TFrmRemuneration2019::TxtIncomeKeyPress(QLineEdit* edit, char16_t& key)
{
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmRemuneration2019::TxtIncomeKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnCalcClick();
}

void TFrmRemuneration2019::TxtIncomeAfterTaxKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnAntiIncomeAfterTaxClick();
}
