// UPropertyIncome2019Manager: rent, dividends, incidental income and the transfer of property
// under the law in force from 2019, at a flat rate on the taxable part.
#include "rules/UPropertyIncome2019Manager.h"

#include <algorithm>

#include "core/UNumberText.h"
#include "rules/ULaw2018.h"

namespace {

TPropertyIncome2019Info Taxed(double income, double taxable, double rate)
{
    TPropertyIncome2019Info info;
    info.Income = income;
    info.TaxableIncome = std::max(taxable, 0.0);
    info.Rate = rate;
    info.Tax = RoundMoney(info.TaxableIncome * rate);
    info.IncomeAfterTax = RoundMoney(income - info.Tax);
    return info;
}

} // namespace

TPropertyIncome2019Info TPropertyIncome2019Manager::Rent(double income, double taxes, double repair,
                                                         bool isHousing) const
{
    // The taxes on the letting and the month's repairs come off first; the fee rule then applies
    // to what is left (国税发〔1994〕89号 第十九条).
    const double base = RoundMoney(income - taxes - std::min(repair, double(RentRepairMonthlyCap)));
    const double taxable = base > RentFee2018.Threshold ? RoundMoney(base * (1 - RentFee2018.Ratio))
                                                        : RoundMoney(base - RentFee2018.FixedFee);
    return Taxed(income, taxable, isHousing ? HousingRentRate2018 : PropertyRate2018);
}

TPropertyIncome2019Info TPropertyIncome2019Manager::Dividend(double income, THolding holding) const
{
    const double share = holding == THolding::Unlisted ? 1.0 : DividendTaxableShares[static_cast<int>(holding)];
    return Taxed(income, RoundMoney(income * share), PropertyRate2018);
}

TPropertyIncome2019Info TPropertyIncome2019Manager::Incidental(double income, bool isLottery) const
{
    return Taxed(income, isLottery && income <= LotteryExemptLimit ? 0.0 : income, PropertyRate2018);
}

TPropertyIncome2019Info TPropertyIncome2019Manager::Transfer(double income, double original, double fees) const
{
    return Taxed(income, RoundMoney(income - original - fees), PropertyRate2018);
}
