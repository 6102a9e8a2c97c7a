// UCapitalsCalculator: an RMB amount in figures written out in Chinese capital numerals.
#pragma once

#include "calculators/UCalculator.h"

namespace Capitals {
enum Input : std::size_t { Amount };
enum Output : std::size_t { Amount2, InCapitals };
} // namespace Capitals

const TCalculator& CapitalsCalculator();
