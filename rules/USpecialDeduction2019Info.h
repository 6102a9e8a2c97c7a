// USpecialDeduction2019Info: the special additional deductions of one month, by category.
#pragma once

struct TSpecialDeduction2019Info
{
    double ChildEdu = 0;
    double InfantCare = 0;
    double DegreeEdu = 0;
    double Housing = 0;
    double Elderly = 0;
    double CertEdu = 0; // the one-off certificate deduction, 3600 or 0
    double Monthly = 0; // ChildEdu + InfantCare + DegreeEdu + Housing + Elderly
    double Once = 0;    // equal to CertEdu
};
