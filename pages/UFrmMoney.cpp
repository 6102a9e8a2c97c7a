// UFrmMoney: the dialog that writes an RMB amount in figures out in capitals.
#include "pages/UFrmMoney.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/UMessages.h"
#include "core/UNumberText.h"
#include "common/UPage.h"
#include "common/UUtils.h"
#include "rules/UMoneyManager.h"

TFrmMoney::TFrmMoney(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    ApplyInputLimits(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(ui.BtnConvert, &QPushButton::clicked, this, &TFrmMoney::BtnConvertClick);
    connect(ui.BtnCopy, &QPushButton::clicked, this, &TFrmMoney::BtnCopyClick);
    connect(ui.BtnCancel, &QPushButton::clicked, this, &TFrmMoney::BtnCancelClick);
    BindKeyPress({ui.TxtLowercase, ui.TxtCapital},
                 [this](QLineEdit* edit, char16_t& key) { TxtLowercaseKeyPress(edit, key); });
    BindKeyDown({ui.TxtLowercase}, [this](QLineEdit* edit, int key) { TxtLowercaseKeyDown(edit, key); });
}

void TFrmMoney::BtnConvertClick()
{
    ClearMessages(this);
    const auto amount = ReadAmount(ui.TxtLowercase, ui.TxtMsg, MoneyLowercaseCheck);
    if (!amount) return;
    // Only a paste brings a sign or an exponent: an amount the capitals field cannot hold is
    // refused like text that is no number.
    if (*amount >= CapitalsAmountLimit) return StopAt(ui.TxtLowercase, ui.TxtMsg, MsgLowercaseInvalid);
    ui.TxtCapital->setText(QString::fromStdString(TMoneyManager::ToCapitals(*amount)));
    ui.TxtCapital->setCursorPosition(0);
    ui.TxtLowercase->setText(QString::fromStdString(FormatGeneral(*amount)));
}

void TFrmMoney::BtnCopyClick() { TUtils::CopyToClipboard(ui.TxtCapital->text().toStdString()); }

void TFrmMoney::BtnCancelClick() { reject(); }

void TFrmMoney::TxtLowercaseKeyPress(QLineEdit* edit, char16_t& key)
{
    // Enter converts (KeyDown); as a character it would only beep.
    if (key == 13) key = 0;
    TUtils::FilterNumberKey(edit, key);
}

void TFrmMoney::TxtLowercaseKeyDown(QLineEdit*, int key)
{
    if (key == 13) BtnConvertClick();
}
