// USpecialDeduction2019Manager: the special additional deductions of a month from the
// categories a taxpayer claims.
#pragma once

#include "rules/ULaw2018.h"
#include "rules/USpecialDeduction2019Info.h"

class TSpecialDeduction2019Manager
{
public:
    // By the standards of the tax year (FirstTaxYear to LastTaxYear). The caller guarantees counts
    // 0 to 9 (no infants in a year before InfantCareRule), kinds that index the housing list (0 to
    // 5) and the elderly list (0 none, 1 only child, 2 share), and a share above 0 and at most the
    // year's ElderlyShareMax for elderly kind 2; the share is ignored for the other kinds.
    TSpecialDeduction2019Info Calc(int year, int childCount, bool childHalf, int infantCount, bool infantHalf,
                                   bool degreeEdu, bool certEdu, int housingKind, int elderlyKind,
                                   double elderlyShare) const;
};
