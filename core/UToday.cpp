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
    // A second's date is kept: the batch asks for it on every row, and the time zone's conversion
    // costs more than the rest of a row's reading.
    thread_local std::time_t second = -1;
    thread_local std::chrono::year_month_day date;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        std::tm local{};
        localtime_r(&now, &local);
        date = std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
        second = now;
    }
    return date;
}

void FixTodayDate(std::optional<std::chrono::year_month_day> date) { FixedDate = date; }
