#pragma once

#include "core/rules/Draw.h"
#include "core/rules/PrizeRules.h"
#include "core/rules/Ticket.h"

#include <QList>
#include <QString>

#include <optional>

// The tier one ticket reaches against one draw. Only the hit condition: no prize money.
struct TicketCheck
{
    std::optional<int> ticketIndex; // set in checks made over a list of tickets
    int frontHits = 0;
    int backHits = 0;
    QString prize; // the tier's name, or "未中奖"
    bool won = false;
    bool additionalPrize = false; // always false: additional bets are not checked
    QString ruleVersion;
    QString ruleLabel;
};

// Winning tickets of one prize name.
struct PrizeCount
{
    QString prize;
    int count = 0;
};

// A list of tickets checked against one draw.
struct DrawCheck
{
    Draw draw;
    PrizeRule rule;
    QList<TicketCheck> checks; // in ticket order
    QList<PrizeCount> prizeCounts; // names in order of first occurrence among the checks
    int hitCount = 0;
};

struct PrizeTable;

// Checks a ticket under the rule in force for the draw.
TicketCheck checkTicket(const Ticket &ticket, const Draw &draw);
// The same under that rule's table, chosen once for many tickets: choosing it reads the issue.
TicketCheck checkTicket(const Ticket &ticket, const Draw &draw, const PrizeTable &table);

// A list of tickets checked against one draw.
DrawCheck checkTicketsOnDraw(const QList<Ticket> &tickets, const Draw &draw);

// One entry per draw, in draw order, also for draws without a hit.
QList<DrawCheck> checkTicketsOverDraws(const QList<Ticket> &tickets, const QList<Draw> &draws);
