// UClock: the date the program takes as today; the headless driver can set it. One clock with
// core/UToday, which the calculators read for their default tax year.
#pragma once

#include <QDate>

QDate Today();
// An invalid date goes back to the computer's date.
void SetToday(const QDate& date);
