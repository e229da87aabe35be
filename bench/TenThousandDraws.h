#pragma once

#include "core/analysis/BacktestTickets.h"
#include "core/rules/Draw.h"

#include <QDate>
#include <QList>

// 10 000 seeded random draws two days apart, newest first, as the store hands them over.
inline const QList<Draw> &tenThousandDraws()
{
    static const QList<Draw> draws = [] {
        QList<Draw> list;
        SeededRandom generator = seededRandom("bench");
        const QDate newest(2026, 12, 5);
        for (int i = 0; i < 10000; ++i) {
            const Ticket numbers = unpackTicket(uniformTicket(generator));
            list.append({QString::number(9999999 - i), newest.addDays(-2 * i).toString(Qt::ISODate),
                         numbers.front, numbers.back, QStringLiteral("bench")});
        }
        return list;
    }();
    return draws;
}
