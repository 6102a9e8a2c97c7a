// ULicenseManager: tax on one payment of royalties, a flat rate after the fee deduction.
#include "rules/ULicenseManager.h"

#include "core/UNumberText.h"

TLicenseInfo TLicenseManager::Calc(double income) const
{
    TLicenseInfo info;
    info.Income = income;
    // An income of exactly the threshold takes the fixed fee.
    info.DeductFee = SnapToCent(income) > Fee2011.Threshold ? income * Fee2011.Ratio : LicenseFixedFee;
    info.Rate = FlatRate2011;
    // As in the wage rules: an income less 800 is held as the cent amount the user reads.
    info.TaxableIncome = SnapToCent(income - info.DeductFee);
    info.Tax = info.TaxableIncome * info.Rate;
    info.IncomeAfterTax = income - info.Tax;
    return info;
}
