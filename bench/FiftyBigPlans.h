/*
 * Builds the plans on the first call and returns the same list by reference from then on, so a
 * benchmark that calls it before its loop keeps the making of 250 000 tickets out of its time.
 */
#pragma once

#include "core/analysis/BacktestTickets.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QSet>

// 50 plans of 5000 distinct seeded tickets each, newest first, all made long before any draw of
// tenThousandDraws(), so that every draw is checked against them.
inline const QList<Plan> &fiftyBigPlans()
{
    static const QList<Plan> plans = [] {
        constexpr int count = 50;
        constexpr int tickets = 5000;
        SeededRandom generator = seededRandom("plans since");
        QList<Plan> list;
        for (int p = 0; p < count; ++p) {
            // New for each plan: a repeated ticket is skipped within a plan, but two plans may
            // share one.
            QSet<quint64> seen;
            Plan plan;
            // Ids fall from 50 at p = 0 to 1 at p = 49, which gives the newest-first order.
            plan.id = count - p;
            plan.name = QStringLiteral("方案 %1").arg(plan.id);
            plan.type = QStringLiteral("随机");
            while (plan.tickets.size() < tickets) {
                const PackedTicket ticket = uniformTicket(generator);
                if (!seen.contains(ticket.front << 13 | ticket.back)) {
                    seen.insert(ticket.front << 13 | ticket.back);
                    plan.tickets.append(unpackTicket(ticket));
                }
            }
            plan.betCount = tickets;
            plan.cost = 2 * tickets;
            plan.createdAt = QStringLiteral("2000-01-01T12:00:00.000Z");
            list.append(plan);
        }
        return list;
    }();
    return plans;
}
