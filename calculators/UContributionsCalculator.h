// UContributionsCalculator: the social insurance and housing fund contributions of an income, the
// employee's and the employer's, by the rates and base limits saved in init.ini.
#pragma once

#include "calculators/UCalculator.h"
#include "settings/UGoldsSetupInfo.h"

namespace Contributions {
enum Input : std::size_t { Income };
enum Output : std::size_t {
    EmployeePension,
    EmployeeMedical,
    EmployeeUnemployment,
    EmployeeFund,
    EmployerPension,
    EmployerMedical,
    EmployerUnemployment,
    EmployerInjury,
    EmployerMaternity,
    EmployerFund,
    InsuranceBase,
    FundBase,
    EmployeeTotal,
    EmployerTotal
};
} // namespace Contributions

// Its Start reads the settings; every run until the next Start uses them.
const TCalculator& ContributionsCalculator();
// The settings the last Start read, for a page to show beside the amounts.
const TGoldsSetupInfo& ContributionSettings();
// Why those settings give no amounts (nothing set, or a file that cannot be used), for the page's
// hint and every run's refusal; empty when they can be used.
const char* ContributionSettingsHint();
