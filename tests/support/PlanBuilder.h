#pragma once

#include "core/plans/Plan.h"

#include <QList>
#include <QString>

#include <utility>

// A plan of single tickets as a page saves one: a bet each, 2 yuan a bet; made on 2026-03-07 at
// 09:05 Beijing time unless createdAt says otherwise.
inline Plan makePlan(const QString &name, const QString &type = QStringLiteral("手动"),
                     QList<Ticket> tickets = {{{1, 2, 3, 4, 5}, {1, 2}}},
                     const QString &createdAt = QStringLiteral("2026-03-07T01:05:00.000Z"))
{
    Plan plan;
    plan.name = name;
    plan.type = type;
    plan.tickets = std::move(tickets);
    plan.betCount = plan.tickets.size();
    plan.cost = plan.betCount * 2;
    plan.createdAt = createdAt;
    return plan;
}
