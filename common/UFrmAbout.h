// UFrmAbout: the About box: product and version, maker, support contact and web site.
#pragma once

#include <QDialog>

#include "ui_UFrmAbout.h"

class TFrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    void ImgQQClick();
    void TxtLinkClick();
    void Button1Click();

private:
    Ui::TFrmAbout ui;
};
