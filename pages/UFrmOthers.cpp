// UFrmOthers: the page for other income that the tax authority has determined to be taxable,
// taxed at the flat 20 per cent.
#include "pages/UFrmOthers.h"

#include "calculators/UFlatRateCalculator.h"

namespace {

// Unlike the other two flat-rate pages, the rounded income is shown back even when it is then
// refused (0.004 shows as 0.00), and the refusal names the field.
const TFlatRateKind OthersKind{"013.htm", OthersCalculator};

} // namespace

TFrmOthers::TFrmOthers(QWidget* parent) : TFlatRatePage(OthersKind, parent)
{
    ui.setupUi(this);
    SetupFlatRatePage(FlatRateControlsOf(ui));
}
