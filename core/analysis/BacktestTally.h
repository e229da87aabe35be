#pragma once

#include "core/analysis/PackedTicket.h"
#include "core/rules/Draw.h"
#include "core/rules/PrizeTable.h"

#include <QList>
#include <QString>

struct BacktestPrizeCount
{
    QString prize;
    double count = 0;

    friend bool operator==(const BacktestPrizeCount &, const BacktestPrizeCount &) = default;
};

// Counters over many checked tickets. Whole numbers for the strategy; the baseline average
// divides them by the number of runs.
struct BacktestTally
{
    double totalTickets = 0;
    double winningTickets = 0;
    double winningDraws = 0; // draws (baseline: draw and run pairs) with at least one winner
    double frontHits = 0;
    double backHits = 0;
    QList<BacktestPrizeCount> prizeCounts; // in the order each prize was first won

    friend bool operator==(const BacktestTally &, const BacktestTally &) = default;
};

struct HitPair
{
    int front = 0;
    int back = 0;

    friend bool operator==(const HitPair &, const HitPair &) = default;
};

// A validation draw made ready for checking many tickets against it: its numbers as masks, and
// the prize table of its rule.
struct TargetDraw
{
    explicit TargetDraw(const Draw &draw);

    HitPair hits(const PackedTicket &ticket) const
    {
        return {countBits(ticket.front & numbers.front), countBits(ticket.back & numbers.back)};
    }

    PackedTicket numbers;
    const PrizeTable *table;
};

BacktestTally newTally(double totalTickets);

// Checks the tickets in order and counts them into the tally; returns how many of them won.
int addToTally(BacktestTally &tally, const QList<PackedTicket> &tickets, const TargetDraw &target);

// The hits of the best ticket: more front hits first, then more back hits; 0+0 when none hits.
HitPair bestHit(const QList<PackedTicket> &tickets, const TargetDraw &target);

// Every counter and prize count divided by runs, prizes in the same order.
BacktestTally averageTally(const BacktestTally &tally, int runs);

// Adds the counters and prize counts of part to tally (totalTickets stays); prizes new to tally
// are appended in part's order, so merging the parts of consecutive draws in turn keeps the
// order in which each prize was first won.
void mergeTally(BacktestTally &tally, const BacktestTally &part);
