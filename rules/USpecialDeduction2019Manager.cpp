// USpecialDeduction2019Manager: the special additional deductions of a month.
#include "rules/USpecialDeduction2019Manager.h"

#include "core/UNumberText.h"

TSpecialDeduction2019Info TSpecialDeduction2019Manager::Calc(int year, int childCount, bool childHalf, int infantCount,
                                                             bool infantHalf, bool degreeEdu, bool certEdu,
                                                             int housingKind, int elderlyKind,
                                                             double elderlyShare) const
{
    TSpecialDeduction2019Info info;
    // The year's amount per child times the count, halved by HalfShare when the parents share it,
    // then rounded to cents.
    info.ChildEdu = RoundMoney(childCount * AmountIn(ChildEduPerChild, year) * (childHalf ? HalfShare : 1));
    info.InfantCare = RoundMoney(infantCount * AmountIn(InfantCarePerChild, year) * (infantHalf ? HalfShare : 1));
    info.DegreeEdu = degreeEdu ? DegreeEduMonthly : 0;
    info.CertEdu = certEdu ? CertEduOnce : 0;
    // housingKind indexes HousingAmounts directly, so it must be a valid index.
    info.Housing = HousingAmounts[housingKind];
    // Kind 1 takes the year's only-child amount, kind 2 the given share rounded to cents, and any
    // other value 0.
    info.Elderly = elderlyKind == 1   ? AmountIn(ElderlyOnlyChild, year)
                   : elderlyKind == 2 ? RoundMoney(elderlyShare)
                                      : 0;
    // Summed in long double and rounded once; the one-off certificate amount stays out and is
    // reported as Once.
    info.Monthly = RoundMoney(static_cast<long double>(info.ChildEdu) + info.InfantCare + info.DegreeEdu +
                              info.Housing + info.Elderly);
    info.Once = info.CertEdu;
    return info;
}
