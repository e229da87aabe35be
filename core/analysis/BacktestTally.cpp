/*
 * Counts how tickets fare against one draw and combines such counts. A TargetDraw holds the draw's
 * numbers as masks and its prize table; addToTally and bestHit run tickets through its hits, and
 * the resulting tallies can be summed by mergeTally and divided by averageTally. countPrize keeps
 * one entry per prize name, in order of first appearance.
 */
#include "core/analysis/BacktestTally.h"

#include <algorithm>

namespace {

void countPrize(QList<BacktestPrizeCount> &counts, const QString &prize, double count)
{
    // A name counted before usually shares its text with the one counted now: look for that
    // first, then compare the texts.
    auto entry = std::find_if(counts.begin(), counts.end(), [&](const BacktestPrizeCount &e) {
        return e.prize.constData() == prize.constData();
    });
    // Equal names may sit in separate buffers, so a failed pointer search does not yet mean a new
    // prize.
    if (entry == counts.end()) {
        entry = std::find_if(counts.begin(), counts.end(),
                             [&](const BacktestPrizeCount &e) { return e.prize == prize; });
    }
    if (entry != counts.end())
        entry->count += count;
    else
        counts.append({prize, count});
}

} // namespace

// The table is only pointed to, not owned, and must outlive this object.
TargetDraw::TargetDraw(const Draw &draw)
    : numbers(packTicket(draw.front, draw.back))
    , table(&prizeTableFor(draw))
{
}

BacktestTally newTally(double totalTickets)
{
    BacktestTally tally;
    tally.totalTickets = totalTickets;
    return tally;
}

int addToTally(BacktestTally &tally, const QList<PackedTicket> &tickets, const TargetDraw &target)
{
    int winners = 0;
    for (const PackedTicket &ticket : tickets) {
        const HitPair pair = target.hits(ticket);
        tally.frontHits += pair.front;
        tally.backHits += pair.back;
        if (const PrizeTier *tier = target.table->prize(pair.front, pair.back)) {
            tally.winningTickets += 1;
            countPrize(tally.prizeCounts, tier->prize, 1);
            ++winners;
        }
    }
    // Adds one per call however many tickets won, so a call should cover the tickets of one draw
    // and run.
    if (winners > 0)
        tally.winningDraws += 1;
    return winners;
}

HitPair bestHit(const QList<PackedTicket> &tickets, const TargetDraw &target)
{
    HitPair best;
    for (const PackedTicket &ticket : tickets) {
        const HitPair pair = target.hits(ticket);
        // 3+0 beats 2+2: back hits only break ties in front hits.
        if (pair.front > best.front || (pair.front == best.front && pair.back > best.back))
            best = pair;
    }
    return best;
}

BacktestTally averageTally(const BacktestTally &tally, int runs)
{
    // runs must not be 0; the counters are doubles, so 45 wins over 30 runs give 1.5.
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
