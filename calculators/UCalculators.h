// UCalculators: every calculator, in the order --help lists them (the law in force first).
#pragma once

#include <string_view>
#include <vector>

#include "calculators/UCalculator.h"

const std::vector<const TCalculator*>& Calculators();
const TCalculator* FindCalculator(std::string_view name);

struct TLawGroup
{
    const char* Law;
    std::vector<const TCalculator*> Members;
};
// The calculators under two headings, the law in force first, as --help lists them.
std::vector<TLawGroup> CalculatorsByLaw();
