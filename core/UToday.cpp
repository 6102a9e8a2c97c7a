// UToday: the date the program takes as today.
#include "core/UToday.h"

#include <ctime>

namespace {
std::optional<std::chrono::year_month_day> FixedDate;
}

std::chrono::year_month_day TodayDate()
{
    if (FixedDate) return *FixedDate;
    // The local date, as a user reads it off the clock: near midnight it differs from the UTC date.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

void FixTodayDate(std::optional<std::chrono::year_month_day> date) { FixedDate = date; }
