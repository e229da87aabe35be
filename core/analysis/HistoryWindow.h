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

// Issues missing strictly between the first and last issue of each issue year, ascending.
QStringList missingIssuesByPrefix(const QList<Draw> &draws);

struct IntegrityReport
{
    int total = 0;
    QString earliestDate;
    QString latestDate;
    int invalidCount = 0;
    int duplicateIssueCount = 0;
    QStringList missingIssues;
    int outOfOrderCount = 0; // adjacent pairs stepping to a later date (the list is newest first)

    friend bool operator==(const IntegrityReport &, const IntegrityReport &) = default;
};

// The list is expected newest first. Invalid draws are counted, never raised.
IntegrityReport integrityReport(const QList<Draw> &draws);
