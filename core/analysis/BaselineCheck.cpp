/*
 * Checks the baseline tickets of one draw: a lane kernel makes the tickets of all runs and reports
 * each as a hit pair index, and the loops turn those indexes into prize and hit totals. Runs
 * flagged as possibly holding a repeat are made again by BaselineRuns, which overwrites their
 * indexes before they are counted. Sums over tickets are left to a last pass over the pair counts.
 */
#include "core/analysis/BaselineCheck.h"

#include "core/analysis/BacktestTickets.h"
#include "core/analysis/TicketLanes.h"

#include <algorithm>
#include <array>
#include <vector>

BaselineCheck checkBaselineRuns(const BacktestConfig &config, const QString &issue,
                                const TargetDraw &target)
{
    const int runs = config.baselineRuns;
    const int count = config.ticketsPerDraw;
    BaselineRuns maker(config, issue);
    std::vector<quint32> starts(runs);
    for (int run = 0; run < runs; ++run)
        starts[run] = maker.start(run);
    // One row of count indexes per run, at run * count + t. count must not exceed kMaxLaneTickets,
    // since the kernel keeps a run's ticket keys in an array of that length.
    std::vector<quint8> pairs(std::size_t(runs) * count), repeats(runs);
    ticketLanes().uniformHits(starts.data(), runs, count, LaneTarget(target.numbers), pairs.data(),
                              repeats.data());

    // Counted per pair of hit counts; the prizes in the order the runs, one after another, first
    // won them.
    const PrizeTable &table = *target.table;
    std::array<qint64, kHitPairs> pairCounts {};
    std::array<bool, kHitPairs> pairSeen {};
    QList<int> prizeOrder; // places in prizeNames()
    BaselineCheck check;
    for (int run = 0; run < runs; ++run) {
        quint8 *const runPairs = pairs.data() + std::size_t(run) * count;
        // The flag can be a false alarm, as the kernel's key leaves out the lowest front number;
        // remaking the run is then only slower.
        if (repeats[run] != 0) {
            const QList<PackedTicket> &tickets = maker.tickets(run);
            for (int t = 0; t < count; ++t) {
                const HitPair hits = target.hits(tickets.at(t));
                runPairs[t] = quint8(hitPairIndex(hits.front, hits.back));
            }
        }
        int winners = 0;
        int best = 0; // more front hits first, then more back hits: the larger pair index
        for (int t = 0; t < count; ++t) {
            const int pair = runPairs[t];
            ++pairCounts[pair];
            best = std::max(best, pair);
            if (table.tier[pair] < 0)
                continue;
            ++winners;
            if (!pairSeen[pair]) {
                pairSeen[pair] = true;
                if (!prizeOrder.contains(table.name[pair]))
                    prizeOrder.append(table.name[pair]);
            }
        }
        check.tally.winningDraws += winners > 0 ? 1 : 0;
        check.winningTickets += winners;
        check.bestFrontHits += best / kBackHitCounts;
        check.bestBackHits += best % kBackHitCounts;
    }

    qint64 winningTickets = 0, frontHits = 0, backHits = 0;
    for (int pair = 0; pair < kHitPairs; ++pair) {
        frontHits += pairCounts[pair] * (pair / kBackHitCounts);
        backHits += pairCounts[pair] * (pair % kBackHitCounts);
        if (table.tier[pair] >= 0)
            winningTickets += pairCounts[pair];
    }
    check.tally.winningTickets = double(winningTickets);
    check.tally.frontHits = double(frontHits);
    check.tally.backHits = double(backHits);
    // Hit pairs may share a prize name, so a row adds up every pair with that name.
    for (const int name : prizeOrder) {
        qint64 won = 0;
        for (int pair = 0; pair < kHitPairs; ++pair)
            won += table.name[pair] == name ? pairCounts[pair] : 0;
        check.tally.prizeCounts.append({prizeNames().at(name), double(won)});
    }
    return check;
}
