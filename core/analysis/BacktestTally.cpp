#include "core/analysis/BacktestTally.h"

#include "core/rules/TicketCheck.h"

namespace {

void countPrize(QList<BacktestPrizeCount> &counts, const QString &prize, double count)
{
    for (BacktestPrizeCount &entry : counts) {
        if (entry.prize == prize) {
            entry.count += count;
            return;
        }
    }
    counts.append({prize, count});
}

} // namespace

TargetDraw::TargetDraw(const Draw &draw)
    : draw(draw)
    , numbers(packTicket(draw.front, draw.back))
{
}

HitPair TargetDraw::hits(const PackedTicket &ticket) const
{
    return {countBits(ticket.front & numbers.front), countBits(ticket.back & numbers.back)};
}

const TargetDraw::Outcome &TargetDraw::outcome(const PackedTicket &ticket)
{
    const HitPair pair = hits(ticket);
    Outcome &outcome = outcomes[pair.front * (kBackCount + 1) + pair.back];
    if (!outcome.known) {
        const TicketCheck check = checkTicket(unpackTicket(ticket), draw);
        outcome = {true, check.won, check.prize};
    }
    return outcome;
}

BacktestTally newTally(double totalTickets)
{
    BacktestTally tally;
    tally.totalTickets = totalTickets;
    return tally;
}

int addToTally(BacktestTally &tally, const QList<PackedTicket> &tickets, TargetDraw &target)
{
    int winners = 0;
    for (const PackedTicket &ticket : tickets) {
        const HitPair pair = target.hits(ticket);
        tally.frontHits += pair.front;
        tally.backHits += pair.back;
        const TargetDraw::Outcome &outcome = target.outcome(ticket);
        if (outcome.won) {
            tally.winningTickets += 1;
            countPrize(tally.prizeCounts, outcome.prize, 1);
            ++winners;
        }
    }
    if (winners > 0)
        tally.winningDraws += 1;
    return winners;
}

HitPair bestHit(const QList<PackedTicket> &tickets, const TargetDraw &target)
{
    HitPair best;
    for (const PackedTicket &ticket : tickets) {
        const HitPair pair = target.hits(ticket);
        if (pair.front > best.front || (pair.front == best.front && pair.back > best.back))
            best = pair;
    }
    return best;
}

BacktestTally averageTally(const BacktestTally &tally, int runs)
{
    BacktestTally average;
    average.totalTickets = tally.totalTickets / runs;
    average.winningTickets = tally.winningTickets / runs;
    average.winningDraws = tally.winningDraws / runs;
    average.frontHits = tally.frontHits / runs;
    average.backHits = tally.backHits / runs;
    for (const BacktestPrizeCount &entry : tally.prizeCounts)
        average.prizeCounts.append({entry.prize, entry.count / runs});
    return average;
}

void mergeTally(BacktestTally &tally, const BacktestTally &part)
{
    tally.winningTickets += part.winningTickets;
    tally.winningDraws += part.winningDraws;
    tally.frontHits += part.frontHits;
    tally.backHits += part.backHits;
    for (const BacktestPrizeCount &entry : part.prizeCounts)
        countPrize(tally.prizeCounts, entry.prize, entry.count);
}
