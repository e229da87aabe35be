#include "core/plans/PlansSince.h"

#include "core/ParallelFor.h"
#include "core/analysis/HistoryWindow.h"
#include "core/plans/ReviewTickets.h"
#include "core/rules/SalesClose.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

using namespace ReviewColumns;

// Words of tickets times draws worth a thread of their own (a millisecond or two of checking).
constexpr qint64 kWordsPerThread = 100000;
// Draws of a plan checked in one go on one thread.
constexpr qsizetype kDrawsPerRun = 256;

// A winning pair of hit counts of a rule and the rank of its prize.
struct RankedPair
{
    int front;
    int back;
    int rank;
    int name; // into prizeNames()
};

// A rule's winning pairs from the best prize down.
QList<RankedPair> rankedPairs(const PrizeTable &rule)
{
    QList<RankedPair> pairs;
    for (int pair = 0; pair < kHitPairs; ++pair) {
        if (rule.tier[pair] < 0)
            continue;
        pairs.append({pair / kBackHitCounts, pair % kBackHitCounts,
                      prizeRank(rule.rule->tiers[rule.tier[pair]].prize), rule.name[pair]});
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const RankedPair &a, const RankedPair &b) { return a.rank < b.rank; });
    return pairs;
}

// A rule's winning pairs as thresholds: with b back hits a ticket wins with at least
// minFront[b] front hits (6: never). Both rules have this shape; a rule without it is checked
// pair by pair.
struct WinThresholds
{
    bool exact = false;
    std::array<int, kBackHitCounts> minFront {};
};

WinThresholds thresholdsOf(const PrizeTable &table)
{
    WinThresholds result {true, {}};
    for (int b = 0; b < kBackHitCounts; ++b) {
        int from = kFrontCount + 1;
        while (from > 0 && (table.winningFront[b] & (1 << (from - 1))))
            --from;
        const int above = ((1 << (kFrontCount + 1)) - 1) & ~((1 << from) - 1);
        result.exact &= table.winningFront[b] == above;
        result.minFront[b] = from;
    }
    return result;
}

// What a rule needs for checking, once per rule.
struct RuleCheck
{
    const PrizeTable *table = nullptr;
    QList<RankedPair> ranked;
    WinThresholds win;
};

const RuleCheck &ruleCheckOf(const PrizeTable &table)
{
    static const QList<RuleCheck> checks = [] {
        QList<RuleCheck> all;
        for (const PrizeTable &rule : prizeTables())
            all.append({&rule, rankedPairs(rule), thresholdsOf(rule)});
        return all;
    }();
    return checks[&table - prizeTables().constData()];
}

// The fewest front hits of a tier ranked above bestRank (6: none).
int frontHitsAbove(const RuleCheck &rule, int bestRank)
{
    int fewest = kFrontCount + 1;
    for (const RankedPair &pair : rule.ranked) {
        if (pair.rank < bestRank)
            fewest = std::min(fewest, pair.front);
    }
    return fewest;
}

// One plan over a run of its checked draws.
struct RunResult
{
    QList<ReviewHit> hits;
    qint64 winningTickets = 0;
    int bestRank = std::numeric_limits<int>::max();
    int bestName = -1;
};

// Only the number of winners per draw is counted, and the best prize is looked for only among
// the tiers above the best found so far, which few tickets reach.
void checkRun(const ReviewTickets &tickets, const QList<Draw> &draws,
              const std::vector<const PrizeTable *> &tables, qsizetype from, qsizetype to,
              RunResult &result)
{
    for (qsizetype d = from; d < to; ++d) {
        const RuleCheck &rule = ruleCheckOf(*tables[d]);
        const auto &minFront = rule.win.minFront;
        int betterFrom = frontHitsAbove(rule, result.bestRank);
        const DrawColumns columns(tickets, draws[d]);
        int hitCount = 0;
        for (qsizetype w = 0; w < tickets.words(); ++w) {
            SlicedCount front;
            SlicedCount back;
            columns.count(w, front, back);
            quint64 won;
            if (rule.win.exact) {
                // Written out, not in a loop, which measured twice as fast. Index 6, more than
                // five front hits, is nobody.
                const std::array<quint64, kFrontCount + 2> atLeast {front.atLeast(0),
                                                                    front.atLeast(1),
                                                                    front.atLeast(2),
                                                                    front.atLeast(3),
                                                                    front.atLeast(4),
                                                                    front.atLeast(5),
                                                                    0};
                won = ((back.equal(0) & atLeast[minFront[0]]) |
                       (back.equal(1) & atLeast[minFront[1]]) |
                       (back.equal(2) & atLeast[minFront[2]])) &
                      columns.tailMask(w);
            } else {
                won = columns.winning(w, front, back, *rule.table);
            }
            hitCount += countBits(won);
            if ((won & front.atLeast(betterFrom)) == 0)
                continue;
            for (const RankedPair &pair : rule.ranked) {
                if (pair.rank >= result.bestRank)
                    break;
                if (front.equal(pair.front) & back.equal(pair.back) & won) {
                    result.bestRank = pair.rank;
                    result.bestName = pair.name;
                    break;
                }
            }
            betterFrom = frontHitsAbove(rule, result.bestRank);
        }
        if (hitCount > 0) {
            result.hits.append({d, rule.table->rule, hitCount});
            result.winningTickets += hitCount;
        }
    }
}

} // namespace

PlansSince checkPlansSince(const QList<Plan> &plans, const QList<Draw> &draws, int threadCount)
{
    PlansSince result;
    result.draws = reviewDraws(draws, ReviewWindow::All);
    std::vector<const PrizeTable *> tables;
    tables.reserve(result.draws.size());
    for (const Draw &draw : std::as_const(result.draws))
        tables.push_back(&prizeTableFor(draw));

    result.plans.resize(plans.size());
    qint64 work = 0;
    for (qsizetype p = 0; p < plans.size(); ++p) {
        PlanSinceCheck &check = result.plans[p];
        check.planId = plans[p].id;
        check.planName = plans[p].name;
        // Newest first, so the draws that count are the first ones.
        check.checkedDraws =
            std::partition_point(
                result.draws.cbegin(), result.draws.cend(),
                [&](const Draw &draw) { return drawCountsForPlan(draw, plans[p].createdAt); }) -
            result.draws.cbegin();
        if (check.checkedDraws > 0)
            check.since = localDateText(salesCloseOf(result.draws[check.checkedDraws - 1]));
        work += check.checkedDraws * ((plans[p].tickets.size() + kWordBits - 1) / kWordBits);
    }

    const int threads = threadCount > 0
                            ? threadCount
                            : int(std::clamp<qint64>(work / kWordsPerThread, 1, coreCount()));

    // Every plan's draws in runs of their own, so that the threads share out even a few plans
    // of many tickets; the runs of a plan are merged in draw order.
    struct Run
    {
        qsizetype plan;
        qsizetype from;
        qsizetype to;
    };
    std::vector<Run> runs;
    for (qsizetype p = 0; p < plans.size(); ++p) {
        if (plans[p].tickets.isEmpty())
            continue;
        const qsizetype count = result.plans[p].checkedDraws;
        for (qsizetype from = 0; from < count; from += kDrawsPerRun)
            runs.push_back({p, from, std::min(count, from + kDrawsPerRun)});
    }
    parallelFor(plans.size(), threads, [&](qsizetype p) {
        if (result.plans[p].checkedDraws > 0 && !plans[p].tickets.isEmpty())
            result.plans[p].tickets = std::make_shared<const ReviewTickets>(plans[p].tickets);
    });
    // Each run's result written in place: returned by value, the check measured 1% slower.
    std::vector<RunResult> runResults(runs.size());
    parallelFor(qsizetype(runs.size()), threads, [&](qsizetype r) {
        const Run &run = runs[r];
        checkRun(*result.plans[run.plan].tickets, result.draws, tables, run.from, run.to,
                 runResults[r]);
    });

    std::vector<int> bestRanks(plans.size(), std::numeric_limits<int>::max());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        PlanSinceCheck &check = result.plans[runs[r].plan];
        const RunResult &run = runResults[r];
        check.hits.append(run.hits);
        check.winningTickets += run.winningTickets;
        if (run.bestName >= 0 && run.bestRank < bestRanks[runs[r].plan]) {
            bestRanks[runs[r].plan] = run.bestRank;
            check.bestPrize = prizeNames()[run.bestName];
        }
    }
    return result;
}

QList<ReviewWinner> winnersOf(const PlansSince &checks, const PlanSinceCheck &plan,
                              const ReviewHit &hit)
{
    return plan.tickets ? winnersOf(*plan.tickets, checks.draws[hit.drawIndex], hit)
                        : QList<ReviewWinner>();
}

QList<ReviewWinner> newestDrawWinners(const PlansSince &checks, const PlanSinceCheck &plan)
{
    if (plan.hits.isEmpty() || plan.hits.first().drawIndex != 0)
        return {};
    return winnersOf(checks, plan, plan.hits.first());
}

QString winnerLineText(const ReviewHit &hit, const ReviewWinner &winner)
{
    return QStringLiteral("第 %1 注：%2 (%3+%4)")
        .arg(QString::number(winner.ticketIndex + 1), prizeOf(hit, winner),
             QString::number(winner.frontHits), QString::number(winner.backHits));
}

PlansSinceSummary summarize(const PlansSince &checks)
{
    PlansSinceSummary summary;
    for (const PlanSinceCheck &check : checks.plans) {
        if (check.checkedDraws == 0)
            continue;
        ++summary.plans;
        summary.winningTickets += check.winningTickets;
    }
    return summary;
}

QString summaryText(const PlansSinceSummary &summary)
{
    const QString checked = QStringLiteral("已核对 %1 个方案：").arg(summary.plans);
    return summary.winningTickets > 0
               ? checked + QStringLiteral("%1 注中奖").arg(summary.winningTickets)
               : checked + QStringLiteral("未发现中奖");
}
