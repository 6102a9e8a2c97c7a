// UFrmMoney: the dialog that writes an RMB amount in figures out in capitals.
#include "pages/UFrmMoney.h"

#include <QGuiApplication>
#include <QScreen>

#include "calculators/UCapitalsCalculator.h"
#include "common/UApplication.h"
#include "common/UPage.h"
#include "common/UUtils.h"

TFrmMoney::TFrmMoney(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    ApplyInputLimits(this);
    // The forms were drawn for the Chinese captions.
    if (CurrentLanguage() != QLatin1String("zh")) FitCaptions(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(ui.BtnConvert, &QPushButton::clicked, this, &TFrmMoney::BtnConvertClick);
    connect(ui.BtnCopy, &QPushButton::clicked, this, &TFrmMoney::BtnCopyClick);
    connect(ui.BtnCancel, &QPushButton::clicked, this, &TFrmMoney::BtnCancelClick);
    BindKeyPress({ui.TxtLowercase, ui.TxtCapital},
                 [this](QLineEdit* edit, char16_t& key) { TxtLowercaseKeyPress(edit, key); });
    BindKeyDown({ui.TxtLowercase}, [this](QLineEdit* edit, int key) { TxtLowercaseKeyDown(edit, key); });
    using namespace Capitals;
    Form = MakeCalcForm(CapitalsCalculator(), {{Amount, ui.TxtLowercase, ui.TxtMsg}},
                        {{Amount2, ui.TxtLowercase}, {InCapitals, ui.TxtCapital}});
}

void TFrmMoney::BtnConvertClick()
{
    ClearMessages(this);
    // The amount comes back in its shortest form; a long capitals text shows from its start.
    if (!Form->Run(0).Refused()) ui.TxtCapital->setCursorPosition(0);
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
