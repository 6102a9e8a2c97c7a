// USpecialDeduction2019Manager: the special additional deductions of a month from the
// categories a taxpayer claims.
#pragma once

#include <array>

#include "rules/USpecialDeduction2019Info.h"

// Monthly standards of 国发〔2023〕13号 (child, infant, elderly, from 2023-01-01) and
// 国发〔2018〕41号 (education, housing), in yuan.
constexpr double ChildEduPerChild = 2000;
constexpr double InfantCarePerChild = 2000;
// Parents may split a child's deduction, each taking half.
constexpr double HalfShare = 0.5;
constexpr double ElderlyOnlyChild = 3000;
// Siblings share 3000 a month; no one takes more than 1500.
constexpr double ElderlyShareMax = 1500;
constexpr double DegreeEduMonthly = 400;
// Once, in the year the professional certificate is obtained.
constexpr double CertEduOnce = 3600;
// One list for loan interest and rent, which a household cannot claim in the same year:
// none; loan, own; loan, each spouse half of a pre-marriage home; rent by size of the city.
constexpr std::array<double, 6> HousingAmounts = {0, 1000, 500, 1500, 1100, 800};

class TSpecialDeduction2019Manager
{
public:
    // The caller guarantees counts 0 to 9, kinds that index the housing list (0 to 5) and the
    // elderly list (0 none, 1 only child, 2 share), and a share in (0, 1500] for elderly kind 2;
    // the share is ignored for the other kinds.
    TSpecialDeduction2019Info Calc(int childCount, bool childHalf, int infantCount, bool infantHalf, bool degreeEdu,
                                   bool certEdu, int housingKind, int elderlyKind, double elderlyShare) const;
};
