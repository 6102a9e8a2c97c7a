// ULateFeeCalculator: the late fee on tax paid after its deadline, for the days from the deadline
// to the payment or for a day count given.
#pragma once

#include "calculators/UCalculator.h"

namespace LateFee {
enum Input : std::size_t { Tax, From, To, Days };
enum Output : std::size_t { Tax2, Days2, Rate, Fee, Total };
} // namespace LateFee

const TCalculator& LateFeeCalculator();
