#pragma once

#include "core/rules/Draw.h"
#include "core/rules/Ticket.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// A draw of these numbers (1 2 3 4 5 + 1 2 where they do not matter), from source (none by
// default).
Draw makeDraw(const QString &issue, const QString &date, QList<int> front = {1, 2, 3, 4, 5},
              QList<int> back = {1, 2}, const QString &source = {});

// Where a run of draws lies: newest first, the issues counting down from newestIssue, the dates
// daysApart back from newestDate (0: all on that date).
struct DrawSeries
{
    int newestIssue = 26300;
    QDate newestDate = QDate(2026, 12, 18);
    int daysApart = 1;
    QString source = QString();
};

// count draws along series, newest first; draw i (0: the newest) has the numbers numbers(i), or
// 1 2 3 4 5 + 1 2 without it.
QList<Draw> drawSeries(int count, const DrawSeries &series = {},
                       const std::function<Ticket(int)> &numbers = {});

// The same draws oldest first, as the analysis takes them.
QList<Draw> oldestFirst(QList<Draw> draws);
