// UFrmChance: the page for incidental income such as prizes, taxed at the flat 20 per cent.
#include "pages/UFrmChance.h"

#include "calculators/UFlatRateCalculator.h"

namespace {

// As the interest page: a refused income stays as typed.
const TFlatRateKind ChanceKind{"012.htm", IncidentalCalculator};

} // namespace

TFrmChance::TFrmChance(QWidget* parent) : TFlatRatePage(ChanceKind, parent)
{
    ui.setupUi(this);
    SetupFlatRatePage(FlatRateControlsOf(ui));
}
