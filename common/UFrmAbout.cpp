// UFrmAbout: the About box: product and version, maker, support contact and web site.
#include "common/UFrmAbout.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/UApplication.h"
#include "common/UPage.h"
#include "common/UUtils.h"
#include "core/UProductInfo.h"

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    // The forms were drawn for the Chinese captions.
    if (CurrentLanguage() != QLatin1String("zh")) FitCaptions(this);
    setFixedSize(size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui.StaticText3->setText(ui.StaticText3->text() + QString::fromUtf8(AboutContactNumber));
    ui.StaticText3->adjustSize();
    // The picture sits right after the number, whatever its length.
    ui.ImgQQ->move(ui.StaticText3->geometry().right() + 6, ui.ImgQQ->y());
    ui.TxtLink->setText(QString::fromUtf8(HomePageAddress));
    BindClick({ui.ImgQQ}, [this] { ImgQQClick(); });
    BindClick({ui.TxtLink}, [this] { TxtLinkClick(); });
    connect(ui.Button1, &QPushButton::clicked, this, &TFrmAbout::Button1Click);
}

// The support chat of every page, not a link built from the contact number shown here.
void TFrmAbout::ImgQQClick() { TUtils::OpenQQChat(); }

void TFrmAbout::TxtLinkClick() { TUtils::ShellOpen(HomePageAddress); }

void TFrmAbout::Button1Click() { reject(); }
