#pragma once

#include "core/rules/Draw.h"
#include "core/rules/PrizeRules.h"
#include "core/rules/Ticket.h"
#include "core/rules/TicketCheck.h"

#include <QList>
#include <QString>

#include <memory>

// How many of the newest draws a review checks.
enum class ReviewWindow { Last50, Last100, Last300, All };

// The draws in canonical order (newest first), then the first 50, 100 or 300 of them, or all.
QList<Draw> reviewDraws(const QList<Draw> &draws, ReviewWindow window);

// One winning ticket of a review.
struct ReviewWinner
{
    int ticketIndex = 0; // position in the plan, from 0
    qint8 frontHits = 0;
    qint8 backHits = 0;
    qint16 tier = 0; // row of the rule's tiers that it won
};

// A review draw with at least one winning ticket.
struct ReviewHit
{
    qsizetype drawIndex = 0; // into PlanReview::draws
    const PrizeRule *rule = nullptr; // the rule in force for the draw
    int hitCount = 0; // winning tickets
};

// A plan's tickets made ready for checking against many draws.
class ReviewTickets;

// A plan's tickets checked against every review draw: what checkTicketsOverDraws gives, kept
// only for the draws with hits. The winning tickets of a draw are found again when asked for
// (winnersOf), since a plan of thousands of tickets over thousands of draws wins millions of
// times and a screen shows a few of them.
struct PlanReview
{
    QList<Draw> draws; // the review draws, newest first
    QList<ReviewHit> hits; // in draw order
    qint64 winningTickets = 0; // summed over the hits
    QList<PrizeCount> prizeTotals; // names in the order first won, walking the hits newest first
    std::shared_ptr<const ReviewTickets> tickets;
};

// threadCount 0: as many threads as the amount of work is worth, up to one per core; the result
// is the same for any count.
PlanReview reviewPlan(const QList<Ticket> &tickets, const QList<Draw> &reviewDraws,
                      int threadCount = 0);

// The winning tickets of one hit, in ticket order.
QList<ReviewWinner> winnersOf(const PlanReview &review, const ReviewHit &hit);
// The same for tickets against the hit's draw.
QList<ReviewWinner> winnersOf(const ReviewTickets &tickets, const Draw &draw, const ReviewHit &hit);
const QString &prizeOf(const ReviewHit &hit, const ReviewWinner &winner);

// "#{n} {prize} ({front}+{back})", n counted from 1: the tag of one winning ticket.
QString winnerTag(const ReviewHit &hit, const ReviewWinner &winner);
