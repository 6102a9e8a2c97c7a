// UTaxTable: the text of a blind zone.
#include "rules/UTaxTable.h"

#include "core/UNumberText.h"

namespace {

std::string FormatEnd(double amount)
{
    std::string text = FormatMoney(amount);
    // A whole-yuan end drops its ".00", so 36000.00 shows as 36000 while 38566.67 keeps its cents.
    if (text.ends_with(".00")) text.resize(text.size() - 3);
    return text;
}

} // namespace

std::string FormatBlindZone(const TBlindZone& zone)
{
    // Round bracket then square: the zone excludes Lower and includes Upper.
    std::string text = "(";
    text += FormatEnd(zone.Lower);
    text += ',';
    text += FormatEnd(zone.Upper);
    text += ']';
    return text;
}
