// URentManager: tax on one payment of property rental, a flat rate after the fee deduction.
#include "rules/URentManager.h"

#include "core/UNumberText.h"

TRentInfo TRentManager::Calc(bool isHousing, double income) const
{
    TRentInfo info;
    info.Income = income;
    info.IsHousing = isHousing;
    // An income of exactly the threshold takes the fixed fee.
    info.DeductFee = SnapToCent(income) > Fee2011.Threshold ? income * Fee2011.Ratio : RentFixedFee;
    // As in the wage rules: an income less 800 is held as the cent amount the user reads.
    info.TaxableIncome = SnapToCent(income - info.DeductFee);
    info.Rate = isHousing ? HousingRentRate : FlatRate2011;
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
