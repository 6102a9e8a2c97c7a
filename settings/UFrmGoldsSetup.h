// UFrmGoldsSetup: the dialog in which the fourteen contribution settings are checked and saved.
#pragma once

#include <QDialog>
#include <array>
#include <utility>

#include "settings/UGoldsSetupInfo.h"
#include "ui_UFrmGoldsSetup.h"

class TFrmGoldsSetup : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmGoldsSetup(QWidget* parent = nullptr);

    void FormCreate();
    void BtnOKClick();
    void BtnCancelClick();
    void TxtPFundKeyPress(QLineEdit* edit, char16_t& key);

private:
    // Each edit with the field it holds, in the order the values are read on confirming.
    std::array<std::pair<QLineEdit*, double TGoldsSetupInfo::*>, 14> Fields() const;

    Ui::TFrmGoldsSetup ui;
};
