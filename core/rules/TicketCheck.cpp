/*
 * Counts how many of a ticket's numbers were drawn and looks the pair of counts up in the prize
 * table of the draw's rule. The two-argument checkTicket finds the table itself;
 * checkTicketsOnDraw finds it once, passes it on for each ticket and tallies the winners by prize
 * name.
 */
#include "core/rules/TicketCheck.h"

#include "core/rules/PrizeTable.h"

#include <algorithm>

namespace {

// A number listed twice in picked would count twice, so the result relies on distinct picks.
int hits(const QList<int> &picked, const QList<int> &drawn)
{
    return int(std::count_if(picked.begin(), picked.end(),
                             [&](int number) { return drawn.contains(number); }));
}

void countPrize(QList<PrizeCount> &counts, const QString &prize)
{
    const auto found = std::find_if(counts.begin(), counts.end(),
                                    [&](const PrizeCount &c) { return c.prize == prize; });
    if (found == counts.end()) {
        counts.append({prize, 1});
    } else {
        ++found->count;
    }
}

} // namespace

TicketCheck checkTicket(const Ticket &ticket, const Draw &draw)
{
    return checkTicket(ticket, draw, prizeTableFor(draw));
}

TicketCheck checkTicket(const Ticket &ticket, const Draw &draw, const PrizeTable &table)
{
    TicketCheck check;
    check.frontHits = hits(ticket.front, draw.front);
    check.backHits = hits(ticket.back, draw.back);
    const PrizeTier *tier = table.prize(check.frontHits, check.backHits);
    check.won = tier != nullptr;
    check.prize = check.won ? tier->prize : QStringLiteral("未中奖");
    check.ruleVersion = table.rule->id;
    check.ruleLabel = table.rule->label;
    return check;
}

DrawCheck checkTicketsOnDraw(const QList<Ticket> &tickets, const Draw &draw)
{
    const PrizeTable &table = prizeTableFor(draw);
    // The draw and the rule are copied, so the result does not depend on the lifetime of the
    // arguments.
    DrawCheck drawCheck {draw, *table.rule, {}, {}, 0};
    drawCheck.checks.reserve(tickets.size());
    for (qsizetype i = 0; i < tickets.size(); ++i) {
        TicketCheck check = checkTicket(tickets[i], draw, table);
        check.ticketIndex = int(i);
        if (check.won) {
            // Only winners are tallied, so the counts add up to hitCount: wins of tiers A, B and A
            // give A 2, B 1 and hitCount 3.
            countPrize(drawCheck.prizeCounts, check.prize);
            ++drawCheck.hitCount;
        }
        drawCheck.checks.append(std::move(check));
    }
    return drawCheck;
}

QList<DrawCheck> checkTicketsOverDraws(const QList<Ticket> &tickets, const QList<Draw> &draws)
{
    QList<DrawCheck> result;
    result.reserve(draws.size());
    for (const Draw &draw : draws)
        result.append(checkTicketsOnDraw(tickets, draw));
    return result;
}
