// UFrmInterest: the page for interest, dividends and bonuses, taxed at the flat 20 per cent.
#pragma once

#include "pages/UFlatRatePage.h"
#include "ui_UFrmInterest.h"

class TFrmInterest : public TFlatRatePage
{
    Q_OBJECT

public:
    explicit TFrmInterest(QWidget* parent = nullptr);

private:
    Ui::TFrmInterest ui;
};
