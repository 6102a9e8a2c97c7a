// UFrmMoney: the dialog that writes an RMB amount in figures out in capitals.
#pragma once

#include <QDialog>
#include <memory>

#include "pages/UCalcForm.h"
#include "ui_UFrmMoney.h"

class TFrmMoney : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmMoney(QWidget* parent = nullptr);

    void BtnConvertClick();
    void BtnCopyClick();
    void BtnCancelClick();
    void TxtLowercaseKeyPress(QLineEdit* edit, char16_t& key);
    void TxtLowercaseKeyDown(QLineEdit* edit, int key);

private:
    Ui::TFrmMoney ui;
    std::unique_ptr<TCalcForm> Form;
};
