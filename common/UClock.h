// UClock: the date the program takes as today; the headless driver can set it.
#pragma once

#include <QDate>

QDate Today();
void SetToday(const QDate& date);
