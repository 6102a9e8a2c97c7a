// UToday: the date the program takes as today, without the toolkit: the computer's local date,
// unless a front end has fixed it (the headless driver's --today).
#pragma once

#include <chrono>
#include <optional>

std::chrono::year_month_day TodayDate();
// Fixed before any calculation runs; none goes back to the computer's date.
void FixTodayDate(std::optional<std::chrono::year_month_day> date);
