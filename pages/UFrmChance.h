// UFrmChance: the page for incidental income such as prizes, taxed at the flat 20 per cent.
#pragma once

#include "pages/UFlatRatePage.h"
#include "ui_UFrmChance.h"

class TFrmChance : public TFlatRatePage
{
    Q_OBJECT

public:
    explicit TFrmChance(QWidget* parent = nullptr);

private:
    Ui::TFrmChance ui;
};
