/*
 * Builds a repeatable history from the uniform ticket generator, so the same count and seed text
 * give the same draws, with issues counting up from 20001.
 */
#include "tests/core/analysis/DrawFixtures.h"

#include "core/analysis/BacktestTickets.h"

#include <QDate>

QList<Draw> randomDraws(int n, const QString &seed)
{
    SeededRandom generator = seededRandom(seed);
    QList<Draw> draws;
    const QDate first(2020, 1, 1);
    for (int i = 0; i < n; ++i) {
        const QDate date = first.addDays(2 * i);
        const Ticket numbers = unpackTicket(uniformTicket(generator));
        draws.append(makeDraw(QString::number(20001 + i), date.toString(Qt::ISODate), numbers.front,
                              numbers.back));
    }
    return draws;
}
