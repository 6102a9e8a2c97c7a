// UClock: the date the program takes as today.
#include "common/UClock.h"

namespace {
QDate FixedToday;
}

QDate Today() { return FixedToday.isValid() ? FixedToday : QDate::currentDate(); }

void SetToday(const QDate& date) { FixedToday = date; }
