/*
 * Makes n draws with uniformly picked numbers, fully fixed by n and the seed; the newest date
 * moves with n so the oldest stays put, and the reversal puts it first.
 */
#include "tests/core/analysis/DrawFixtures.h"

#include "core/analysis/BacktestTickets.h"

#include <QDate>

#include <algorithm>

QList<Draw> randomDraws(int n, const QString &seed)
{
    SeededRandom generator = seededRandom(seed);
    QList<Draw> draws = drawSeries(n,
                                   {.newestIssue = 20000 + n,
                                    .newestDate = QDate(2020, 1, 1).addDays(2 * (n - 1)),
                                    .daysApart = 2},
                                   [&](int) { return unpackTicket(uniformTicket(generator)); });
    std::reverse(draws.begin(), draws.end());
    return draws;
}
