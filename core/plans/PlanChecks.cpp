/*
 * Checks every ticket of the given plans against one draw, keeps the winning ones per plan, and
 * words a winner for display.
 */
#include "core/plans/PlanChecks.h"

#include "core/rules/PrizeTable.h"

QList<PlanDrawCheck> checkPlansAgainstDraw(const QList<Plan> &plans, const Draw &draw)
{
    QList<PlanDrawCheck> result;
    result.reserve(plans.size());
    const PrizeTable &table = prizeTableFor(draw);
    for (const Plan &plan : plans) {
        PlanDrawCheck planCheck;
        planCheck.total = int(plan.tickets.size());
        for (qsizetype i = 0; i < plan.tickets.size(); ++i) {
            TicketCheck check = checkTicket(plan.tickets[i], draw, table);
            if (!check.won)
                continue;
            // Losing tickets are dropped, so the position in winners no longer identifies the
            // ticket; this zero-based index does.
            check.ticketIndex = int(i);
            planCheck.winners.append(std::move(check));
        }
        planCheck.won = int(planCheck.winners.size());
        // Appended even without winners, so result[i] belongs to plans[i].
        result.append(std::move(planCheck));
    }
    return result;
}

QString winnerText(const TicketCheck &winner)
{
    // Index 0 reads as 第 1 注, and so does a missing index.
    return QStringLiteral("第 %1 注：%2 (%3+%4)")
        .arg(QString::number(winner.ticketIndex.value_or(0) + 1), winner.prize,
             QString::number(winner.frontHits), QString::number(winner.backHits));
}
