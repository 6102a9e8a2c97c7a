// UTaxTable: bracket lookup shared by the rules classes.
#include "rules/UTaxTable.h"

int LevelOfBounds(std::span<const int32_t> bounds, double value)
{
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (bounds[i] >= value) return static_cast<int>(i);
    return static_cast<int>(bounds.size());
}
