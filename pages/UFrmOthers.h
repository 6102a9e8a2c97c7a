// UFrmOthers: the page for other income that the tax authority has determined to be taxable,
// taxed at the flat 20 per cent.
#pragma once

#include "pages/UFlatRatePage.h"
#include "ui_UFrmOthers.h"

class TFrmOthers : public TFlatRatePage
{
    Q_OBJECT

public:
    explicit TFrmOthers(QWidget* parent = nullptr);

private:
    Ui::TFrmOthers ui;
};
