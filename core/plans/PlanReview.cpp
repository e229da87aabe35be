/*
 * Checks a plan's tickets against a window of draws and keeps a summary per winning draw instead
 * of each winning ticket. reviewDraws picks the window, and reviewPlan splits it into consecutive
 * runs, checks them in parallel with checkDraws and merges the parts in draw order. winnersOf
 * later repeats the check for a single hit, using the tickets and draws the review holds.
 */
#include "core/plans/PlanReview.h"

#include "core/ParallelFor.h"
#include "core/plans/ReviewTickets.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

using namespace ReviewColumns;

// Words of tickets times draws worth a thread of their own (about a millisecond of checking).
constexpr qsizetype kWordsPerThread = 25000;

// The hits of a run of review draws, with the winning tickets per prize name and the names in
// the order first won.
struct ReviewPart
{
    QList<ReviewHit> hits;
    QList<int> totals; // per name of prizeNames()
    QList<int> order;
};

// Checks the draws from up to but not including to. Hits carry the index into the whole list, so
// parts can be joined without shifting it.
ReviewPart checkDraws(const ReviewTickets &tickets, const QList<Draw> &draws, qsizetype from,
                      qsizetype to)
{
    ReviewPart part;
    part.totals.resize(prizeNames().size(), 0);
    for (qsizetype d = from; d < to; ++d) {
        const PrizeTable &table = prizeTableFor(draws[d]);
        int hitCount = 0;
        forEachWinner(tickets, draws[d], table, [&](int, int, int, int pair) {
            ++hitCount;
            // The old total is tested before the increment takes effect, so a name enters order
            // only at its first win.
            if (part.totals[table.name[pair]]++ == 0)
                part.order.append(table.name[pair]);
        });
        if (hitCount > 0)
            part.hits.append({d, table.rule, hitCount});
    }
    return part;
}

} // namespace

QList<Draw> reviewDraws(const QList<Draw> &draws, ReviewWindow window)
{
    QList<Draw> sorted = draws;
    const auto before = [](const Draw &a, const Draw &b) {
        return compareDraws(a, b) < 0;
    };
    // A list already in order is not sorted again, and the copy goes on sharing its data with the
    // caller's list.
    if (!std::is_sorted(sorted.cbegin(), sorted.cend(), before))
        sortDraws(sorted);
    qsizetype limit = sorted.size();
    switch (window) {
    case ReviewWindow::Last50:
        limit = 50;
        break;
    case ReviewWindow::Last100:
        limit = 100;
        break;
    case ReviewWindow::Last300:
        limit = 300;
        break;
    case ReviewWindow::All:
        break;
    }
    // Only ever shortens: resizing 20 draws to 50 would append 30 empty ones.
    if (sorted.size() > limit)
        sorted.resize(limit);
    return sorted;
}

PlanReview reviewPlan(const QList<Ticket> &tickets, const QList<Draw> &reviewDraws, int threadCount)
{
    PlanReview review;
    review.draws = reviewDraws;
    review.tickets = std::make_shared<const ReviewTickets>(tickets);
    // The draws and tickets are already set here, so an empty review still shows what it covered.
    if (tickets.isEmpty() || reviewDraws.isEmpty())
        return review;

    // Consecutive runs of draws on threads of their own, merged in draw order: the prize names
    // keep the order in which they were first won.
    const qsizetype work = reviewDraws.size() * review.tickets->words();
    // No more parts than draws, so no run is empty. For example, 5000 tickets fill 79 words; over
    // 3000 draws that is 237000 words, worth 9 threads if there are as many cores.
    const qsizetype parts = std::min<qsizetype>(
        reviewDraws.size(), threadCount > 0
                                ? threadCount
                                : std::clamp<qsizetype>(work / kWordsPerThread, 1, coreCount()));
    // The bounds of neighbouring parts meet, so each draw is checked once: 10 draws in 3 parts run
    // 0 to 3, 3 to 6 and 6 to 10.
    const std::vector<ReviewPart> results = parallelMap(parts, int(parts), [&](qsizetype part) {
        return checkDraws(*review.tickets, review.draws, reviewDraws.size() * part / parts,
                          reviewDraws.size() * (part + 1) / parts);
    });

    QList<int> totals(prizeNames().size(), 0);
    QList<int> order;
    for (const ReviewPart &part : results) {
        review.hits.append(part.hits);
        for (qsizetype name = 0; name < totals.size(); ++name)
            totals[name] += part.totals[name];
        // Orders 2, 0 and then 0, 1 from two parts merge to 2, 0, 1.
        for (const int name : part.order) {
            if (!order.contains(name))
                order.append(name);
        }
    }
    for (const ReviewHit &hit : std::as_const(review.hits))
        review.winningTickets += hit.hitCount;
    for (const int name : std::as_const(order))
        review.prizeTotals.append({prizeNames()[name], totals[name]});
    return review;
}

// The hit must come from this review, since drawIndex points into its draws.
QList<ReviewWinner> winnersOf(const PlanReview &review, const ReviewHit &hit)
{
    return winnersOf(*review.tickets, review.draws[hit.drawIndex], hit);
}

QList<ReviewWinner> winnersOf(const ReviewTickets &tickets, const Draw &draw, const ReviewHit &hit)
{
    QList<ReviewWinner> winners;
    winners.reserve(hit.hitCount);
    // The table comes from the rule stored in the hit, so that the tier rows written below fit the
    // tiers prizeOf reads.
    const PrizeTable &table = prizeTable(*hit.rule);
    forEachWinner(tickets, draw, table, [&](int ticket, int frontHits, int backHits, int pair) {
        winners.append({ticket, qint8(frontHits), qint8(backHits), qint16(table.tier[pair])});
    });
    return winners;
}

const QString &prizeOf(const ReviewHit &hit, const ReviewWinner &winner)
{
    return hit.rule->tiers[winner.tier].prize;
}

QString winnerTag(const ReviewHit &hit, const ReviewWinner &winner)
{
    return QStringLiteral("#%1 %2 (%3+%4)")
        .arg(QString::number(winner.ticketIndex + 1), prizeOf(hit, winner),
             QString::number(winner.frontHits), QString::number(winner.backHits));
}
