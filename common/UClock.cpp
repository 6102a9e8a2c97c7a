// UClock: the date the program takes as today, the toolkit's view of the one the calculators read.
#include "common/UClock.h"

#include "core/UToday.h"

QDate Today()
{
    const std::chrono::year_month_day today = TodayDate();
    return QDate(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                 static_cast<int>(static_cast<unsigned>(today.day())));
}

void SetToday(const QDate& date)
{
    if (!date.isValid()) return FixTodayDate(std::nullopt);
    FixTodayDate(std::chrono::year_month_day{std::chrono::year(date.year()),
                                             std::chrono::month(static_cast<unsigned>(date.month())),
                                             std::chrono::day(static_cast<unsigned>(date.day()))});
}
