// UGoldsSetupInfo: the fourteen contribution settings kept in init.ini.
#pragma once

#include <initializer_list>

// Bases in yuan; rates in percent as typed (8 means 8 %). P of PMin/PMax is the housing fund,
// P of the rates the employee's part, U the employer's.
struct TGoldsSetupInfo
{
    double PMin = 0;
    double PMax = 0;
    double SMin = 0;
    double SMax = 0;
    double PFund = 0;
    double PMedical = 0;
    double PPension = 0;
    double PLostJob = 0;
    double UFund = 0;
    double UMedical = 0;
    double UPension = 0;
    double ULostJob = 0;
    double Injury = 0;
    double GiveBirth = 0;
};

// All fourteen at 0 is what reading gives when nothing was ever saved: every amount would be 0.
inline bool NothingSet(const TGoldsSetupInfo& s)
{
    for (const double value : {s.PMin, s.PMax, s.SMin, s.SMax, s.PFund, s.PMedical, s.PPension, s.PLostJob, s.UFund,
                               s.UMedical, s.UPension, s.ULostJob, s.Injury, s.GiveBirth})
        if (value != 0) return false;
    return true;
}

// Someone without a housing fund: both fund rates and both fund limits at 0.
inline bool WithoutFund(const TGoldsSetupInfo& s) { return s.PFund == 0 && s.UFund == 0 && s.PMin == 0 && s.PMax == 0; }

// The contribution page's arithmetic on these settings, shared with the batch calculation.
// The lower limit is tested first, so settings whose lower limit lies above the upper one still
// give the lower limit to an income not above it.
inline double ContributionBase(double income, double lower, double upper)
{
    if (income <= lower) return lower;
    if (income >= upper) return upper;
    return income;
}

// Rates are in percent. The product is formed at extended precision and kept unrounded.
inline double Contribution(double rate, double base)
{
    return static_cast<double>(static_cast<long double>(rate) * base * 0.01L);
}
