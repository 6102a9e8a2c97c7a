// UFrmInterest: the page for interest, dividends and bonuses, taxed at the flat 20 per cent.
#include "pages/UFrmInterest.h"

#include "calculators/UFlatRateCalculator.h"

namespace {

// A refused income stays as typed: it is written back only once it passes the range check.
const TFlatRateKind InterestKind{"007.htm", InterestCalculator};

} // namespace

TFrmInterest::TFrmInterest(QWidget* parent) : TFlatRatePage(InterestKind, parent)
{
    ui.setupUi(this);
    SetupFlatRatePage(FlatRateControlsOf(ui));
}
