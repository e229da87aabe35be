#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>
#include <QStringList>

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
