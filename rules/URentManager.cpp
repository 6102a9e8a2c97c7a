// URentManager: tax on one payment of property rental, a flat rate after the fee deduction.
#include "rules/URentManager.h"

#include "core/UNumberText.h"

TRentInfo TRentManager::Calc(bool isHousing, double income) const
{
    TRentInfo info;
    info.Income = income;
    info.IsHousing = isHousing;
    info.DeductFee = SnapToCent(income) > RentFeeThreshold ? income * RentFeeRatio : RentFixedFee;
    // As in the wage rules: an income less 800 is held as the cent amount the user reads.
    info.TaxableIncome = SnapToCent(income - info.DeductFee);
    info.Rate = isHousing ? RentHousingRate : RentRate;
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
