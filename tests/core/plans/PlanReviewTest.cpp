/*
 * Checks the review of a plan's tickets over past draws. reviewDraws picks and orders a window of
 * draws, reviewPlan finds the winning tickets, and winnersOf, prizeOf and winnerTag read a hit out
 * of its result. For many ticket and thread counts, a helper compares reviewPlan with the plain
 * check of checkTicketsOverDraws, which serves as the reference. The seeds are fixed, so a failure
 * can be repeated.
 */
#include "core/plans/PlanReview.h"

#include "tests/core/rules/RulesTestSupport.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <random>

namespace {

// Draws newest first, three days apart back from 2026-06-01: on both sides of the change of rule
// on 2026-02-02 from about 40 on.
const DrawSeries kAcrossTheRuleChange {
    .newestIssue = 26500, .newestDate = QDate(2026, 6, 1), .daysApart = 3};

// Issues count down from 26500, so 60 draws end at 26441. Index 39 falls on 2026-02-04 and index
// 40 on 2026-02-01, so a series needs at least 41 draws to reach the older rule.
QList<Draw> randomDraws(int count, unsigned seed = 7)
{
    return drawSeries(count, kAcrossTheRuleChange, randomDrawNumbers(seed));
}

QStringList issuesOf(const QList<Draw> &draws)
{
    QStringList issues;
    for (const Draw &draw : draws)
        issues.append(draw.issue);
    return issues;
}

// The review as defined: checkTicketsOverDraws, the entries with hits, the totals summed in the
// order the names first occur walking them newest first.
void expectSameAsCheckingEveryTicket(const QList<Ticket> &tickets, const QList<Draw> &draws,
                                     int threadCount = 0)
{
    const PlanReview review = reviewPlan(tickets, draws, threadCount);
    QList<DrawCheck> expected = checkTicketsOverDraws(tickets, draws);
    // The review holds only draws with a hit, so the others must go before the two lists are
    // matched index by index.
    expected.removeIf([](const DrawCheck &check) { return check.hitCount == 0; });

    // Fatal, because the loop below indexes both lists by the expected size. It leaves only this
    // helper; a caller's loop goes on with its next count.
    ASSERT_EQ(review.hits.size(), expected.size());
    QList<PrizeCount> totals;
    qint64 winningTickets = 0;
    for (qsizetype h = 0; h < expected.size(); ++h) {
        const ReviewHit &hit = review.hits[h];
        const DrawCheck &check = expected[h];
        // drawIndex points into the review's own list of draws, not into the list of hits.
        EXPECT_EQ(review.draws[hit.drawIndex], check.draw);
        EXPECT_EQ(hit.rule->id, check.rule.id);
        EXPECT_EQ(hit.hitCount, check.hitCount);
        QList<TicketCheck> won = check.checks;
        won.removeIf([](const TicketCheck &c) { return !c.won; });
        const auto winners = winnersOf(review, hit);
        ASSERT_EQ(qsizetype(winners.size()), won.size());
        for (qsizetype w = 0; w < won.size(); ++w) {
            // The reference keeps the index as an optional value, which is dereferenced here.
            // Winners must also come in the same order as the plain check gives them.
            EXPECT_EQ(winners[w].ticketIndex, *won[w].ticketIndex);
            EXPECT_EQ(winners[w].frontHits, won[w].frontHits);
            EXPECT_EQ(winners[w].backHits, won[w].backHits);
            EXPECT_EQ(prizeOf(hit, winners[w]), won[w].prize);
        }
        winningTickets += check.hitCount;
        for (const PrizeCount &count : check.prizeCounts) {
            // A linear search over a list keeps the order in which prizes first occur. A sorted
            // map would lose it, and the loop at the end compares by position.
            const auto found = std::find_if(totals.begin(), totals.end(),
                                            [&](const auto &t) { return t.prize == count.prize; });
            if (found == totals.end())
                totals.append(count);
            else
                found->count += count.count;
        }
    }
    EXPECT_EQ(review.winningTickets, winningTickets);
    ASSERT_EQ(review.prizeTotals.size(), totals.size());
    for (qsizetype i = 0; i < totals.size(); ++i) {
        EXPECT_EQ(review.prizeTotals[i].prize, totals[i].prize);
        EXPECT_EQ(review.prizeTotals[i].count, totals[i].count);
    }
}

} // namespace

TEST(PlanReview, WindowsTakeTheNewestDraws)
{
    const QList<Draw> thirty = randomDraws(30);
    // A window larger than the history gives all of it.
    EXPECT_EQ(reviewDraws(thirty, ReviewWindow::Last50), thirty);
    EXPECT_EQ(reviewDraws(thirty, ReviewWindow::All), thirty);

    const QList<Draw> many = randomDraws(320);
    EXPECT_EQ(reviewDraws(many, ReviewWindow::Last50), many.first(50));
    EXPECT_EQ(reviewDraws(many, ReviewWindow::Last100), many.first(100));
    EXPECT_EQ(reviewDraws(many, ReviewWindow::Last300), many.first(300));
    EXPECT_EQ(reviewDraws(many, ReviewWindow::All).size(), 320);
}

TEST(PlanReview, DrawsOutOfOrderAreSortedNewestFirst)
{
    QList<Draw> draws = randomDraws(60);
    std::reverse(draws.begin(), draws.end());
    // After the reversal index 0 is the oldest draw, 26441, and index 1 is 26442. Sharing a date,
    // only the issue can order them.
    draws[0].date = draws[1].date; // a tie on the date: the greater issue comes first
    const QList<Draw> window = reviewDraws(draws, ReviewWindow::Last50);
    ASSERT_EQ(window.size(), 50);
    EXPECT_EQ(window.first().issue, QStringLiteral("26500"));
    const QList<Draw> all = reviewDraws(draws, ReviewWindow::All);
    // The tie sits at the old end, so it shows only in the full window: the 50 newest of 60 draws
    // do not reach it.
    EXPECT_EQ(issuesOf(all.last(2)),
              QStringList({QStringLiteral("26442"), QStringLiteral("26441")}));
}

TEST(PlanReview, GivesWhatCheckingEveryTicketGives)
{
    std::mt19937 random(20260307);
    const QList<Draw> draws = randomDraws(120, 20260307);
    // The counts lie just below, at and just above 64, and beyond twice 64, where work done in
    // blocks of 64 would slip at its edges. The generator runs on between counts, so each gets
    // fresh tickets.
    for (const int count : {1, 2, 63, 64, 65, 130, 700}) {
        SCOPED_TRACE(count);
        expectSameAsCheckingEveryTicket(randomTickets(random, count), draws);
    }
}

TEST(PlanReview, RunsOfDrawsOnSeveralThreadsGiveTheSameReview)
{
    std::mt19937 random(7);
    const QList<Draw> draws = randomDraws(97, 8);
    const QList<Ticket> tickets = randomTickets(random, 300);
    // 97 draws do not divide evenly among 2 or 5 threads, 97 threads leave one draw each, and 200
    // are more threads than draws.
    for (const int threads : {2, 5, 97, 200}) {
        SCOPED_TRACE(threads);
        expectSameAsCheckingEveryTicket(tickets, draws, threads);
    }
}

TEST(PlanReview, TicketsEqualToADrawWinTheFirstPrize)
{
    const QList<Draw> draws = randomDraws(5);
    const QList<Ticket> tickets {{draws[3].front, draws[3].back}};
    expectSameAsCheckingEveryTicket(tickets, draws);
    const PlanReview review = reviewPlan(tickets, draws);
    // The ticket may win on other draws too, so its own draw is looked up by index and not taken
    // to be the first hit.
    const auto hit = std::find_if(review.hits.begin(), review.hits.end(),
                                  [](const ReviewHit &h) { return h.drawIndex == 3; });
    ASSERT_NE(hit, review.hits.end());
    // The only ticket has index 0 and is shown as #1: tags count from one.
    EXPECT_EQ(winnerTag(*hit, winnersOf(review, *hit)[0]), QStringLiteral("#1 一等奖 (5+2)"));
}

TEST(PlanReview, APlanThatNeverHit)
{
    QList<Draw> draws = randomDraws(30);
    for (Draw &draw : draws) {
        // Each draw gets the same numbers, none of which the ticket below holds, so no hit is
        // possible under either rule.
        draw.front = {1, 2, 3, 4, 5};
        draw.back = {1, 2};
    }
    const PlanReview review = reviewPlan({{{20, 21, 30, 31, 35}, {3, 4}}}, draws);
    // The draws looked at are kept even when none of them hit.
    EXPECT_EQ(review.draws.size(), 30);
    EXPECT_TRUE(review.hits.isEmpty());
    EXPECT_EQ(review.winningTickets, 0);
    EXPECT_TRUE(review.prizeTotals.isEmpty());

    // A plan without tickets gives a review of the same shape, not a failure.
    const PlanReview empty = reviewPlan({}, draws);
    EXPECT_EQ(empty.draws.size(), 30);
    EXPECT_TRUE(empty.hits.isEmpty());
}

TEST(PlanReview, TagsNameTheTicketThePrizeAndTheHits)
{
    const QList<Draw> draws {
        {QStringLiteral("26013"), QStringLiteral("2026-01-31"), {3, 8, 15, 22, 31}, {4, 11}, {}}};
    const QList<Ticket> tickets {{{1, 2, 5, 6, 7}, {1, 2}}, {{1, 2, 3, 8, 9}, {4, 11}}};
    // The first ticket shares nothing with the draw; the second shares 3 and 8 in front and both
    // back numbers, hence 2+2.
    const PlanReview review = reviewPlan(tickets, draws);
    ASSERT_EQ(review.hits.size(), 1);
    // The draw of 2026-01-31 falls before the change on 2026-02-02, so the older rule applies.
    EXPECT_EQ(review.hits[0].rule->label, QStringLiteral("九奖级规则"));
    // Element 0 of the winners is the second ticket: its place among the winners differs from its
    // number in the plan, and the tag shows the latter.
    EXPECT_EQ(winnerTag(review.hits[0], winnersOf(review, review.hits[0])[0]),
              QStringLiteral("#2 八等奖 (2+2)"));
}
