#include "core/plans/WheelReview.h"

#include "tests/core/rules/RulesTestSupport.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

namespace {

// 中3保3 over 1..7 with every pair of 1 2 3 at the back; draws newest first.
const WheelRequest kRequest {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}, 3, 3, BackGuarantee::Full};
const QList<Draw> kDraws = {
    makeDraw("26030", "2026-03-01", {1, 2, 3, 20, 21},
             {1, 2}), // both areas among the chosen numbers
    makeDraw("26029", "2026-03-01", {1, 2, 20, 21, 22},
             {1, 2}), // two front numbers only: no condition met
    makeDraw("26028", "2026-03-01", {4, 5, 6, 7, 30}, {1, 9}), // the front area only
    makeDraw("26027", "2026-03-01", {10, 11, 12, 13, 14}, {11, 12}),
};

} // namespace

TEST(WheelReview, CountsTheConditionsMetAndTheGuaranteeKept)
{
    const Wheel wheel = buildWheel(kRequest);
    const WheelReview result = reviewWheel(wheel, kDraws);
    EXPECT_EQ(result.frontMet, 2);
    EXPECT_EQ(result.frontHeld, 2);
    EXPECT_EQ(result.bothMet, 1);
    EXPECT_EQ(result.bothHeld, 1);
    // The prize counts are the plan review's.
    const PlanReview review = reviewPlan(wheel.tickets, kDraws);
    EXPECT_EQ(result.review.draws, kDraws);
    EXPECT_EQ(result.review.winningTickets, review.winningTickets);
    ASSERT_EQ(result.review.prizeTotals.size(), review.prizeTotals.size());
    for (qsizetype i = 0; i < review.prizeTotals.size(); ++i) {
        EXPECT_EQ(result.review.prizeTotals[i].prize, review.prizeTotals[i].prize);
        EXPECT_EQ(result.review.prizeTotals[i].count, review.prizeTotals[i].count);
    }
    // 26030 has a ticket of three front and both back numbers at least: 六等奖 or better.
    ASSERT_FALSE(result.review.hits.isEmpty());
    EXPECT_EQ(result.review.hits.first().drawIndex, 0);
}

TEST(WheelReview, ATicketListThatBreaksTheGuaranteeShowsIt)
{
    Wheel broken = buildWheel(kRequest);
    broken.tickets = {{{1, 2, 3, 4, 5}, {1, 2}}};
    const WheelReview result = reviewWheel(broken, kDraws);
    EXPECT_EQ(result.frontMet, 2);
    EXPECT_EQ(result.frontHeld, 1); // 4 5 6 7 drawn: the one ticket holds two of them
    EXPECT_EQ(result.bothMet, 1);
    EXPECT_EQ(result.bothHeld, 1);
    EXPECT_EQ(reviewWheel(broken, {}).frontMet, 0);
}
