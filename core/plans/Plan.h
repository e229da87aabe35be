#pragma once

#include "core/rules/Ticket.h"

#include <QList>
#include <QString>

// One saved set of tickets.
struct Plan
{
    qint64 id = 0;
    QString name;
    QString type; // the plan type label
    QList<Ticket> tickets;
    qint64 betCount = 0; // number of single bets
    qint64 cost = 0; // yuan: 2 per single bet
    QString note; // may be empty
    QString createdAt; // ISO timestamp

    friend bool operator==(const Plan &, const Plan &) = default;
};
