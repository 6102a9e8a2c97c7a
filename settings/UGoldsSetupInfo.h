// UGoldsSetupInfo: the fourteen contribution settings kept in init.ini.
#pragma once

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
