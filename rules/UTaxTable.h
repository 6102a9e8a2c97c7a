// UTaxTable: bracket lookup shared by the rules classes.
#pragma once

#include <cstdint>
#include <span>

// The index of the first bound >= value; the number of bounds when all lie below it.
int LevelOfBounds(std::span<const int32_t> bounds, double value);
