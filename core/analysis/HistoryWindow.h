#pragma once

#include "core/rules/Draw.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// All calendar work here is in the machine's local time zone. Time points are parameters so that
// callers fix one reference time for a whole screen and tests can pin it.

// The local calendar date of the time point as YYYY-MM-DD.
QString localDateText(const QDateTime &time);
QString todayDateText(const QDateTime &now = QDateTime::currentDateTime());
// The same local calendar day five years earlier; 29 February becomes 28 February.
QString fiveYearStartDate(const QDateTime &now = QDateTime::currentDateTime());
// The draws dated from fiveYearStartDate to today, both inclusive, newest first.
QList<Draw> fiveYearWindow(const QList<Draw> &draws,
                           const QDateTime &now = QDateTime::currentDateTime());
