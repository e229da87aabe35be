/*
 * Builds draws for tests, either singly or as a regular series, and reverses a series for code
 * that wants the oldest first.
 */
#include "tests/support/DrawSeries.h"

#include <algorithm>
#include <utility>

Draw makeDraw(const QString &issue, const QString &date, QList<int> front, QList<int> back,
              const QString &source)
{
    return Draw {issue, date, std::move(front), std::move(back), source};
}

QList<Draw> drawSeries(int count, const DrawSeries &series,
                       const std::function<Ticket(int)> &numbers)
{
    QList<Draw> draws;
    draws.reserve(count);
    for (int i = 0; i < count; ++i) {
        // An empty std::function tests false, which selects the fixed numbers.
        Ticket ticket = numbers ? numbers(i) : Ticket {{1, 2, 3, 4, 5}, {1, 2}};
        // With the default series, i = 2 gives issue 26298 on 2026-12-16. The qint64 cast widens
        // the day offset before it is multiplied.
        draws.append(
            makeDraw(QString::number(series.newestIssue - i),
                     series.newestDate.addDays(qint64(-i) * series.daysApart).toString(Qt::ISODate),
                     std::move(ticket.front), std::move(ticket.back), series.source));
    }
    return draws;
}

QList<Draw> oldestFirst(QList<Draw> draws)
{
    // draws is the function's own copy, so the caller's list keeps its order.
    std::reverse(draws.begin(), draws.end());
    return draws;
}
