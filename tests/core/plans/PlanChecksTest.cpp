/*
 * Checks a list of plans against one draw. checkPlansAgainstDraw returns one entry per plan, in
 * the given order, with its ticket total and its winning tickets, which winnerText turns into
 * display lines. The prize for the same hits depends on the rule in force for the draw.
 */
#include "core/plans/PlanChecks.h"

#include "tests/support/QtTestPrinting.h"

#include <gtest/gtest.h>

namespace {

// The two draws share their numbers and differ in issue and date, so a different prize can only
// come from the rule.
const Draw kDraw26013 {
    QStringLiteral("26013"), QStringLiteral("2026-01-31"), {3, 8, 15, 22, 31}, {4, 11}, {}};
const Draw kDraw26014 {
    QStringLiteral("26014"), QStringLiteral("2026-02-02"), {3, 8, 15, 22, 31}, {4, 11}, {}};

Plan planOf(QList<Ticket> tickets)
{
    Plan plan;
    plan.tickets = std::move(tickets);
    plan.betCount = plan.tickets.size();
    return plan;
}

} // namespace

TEST(PlanChecks, EveryPlanGetsItsLineWithItsWinnersInTicketOrder)
{
    const QList<Plan> plans {
        planOf({{{1, 2, 5, 6, 7}, {1, 2}}, // nothing
                {{3, 8, 15, 22, 31}, {4, 11}}, // 5 + 2
                {{3, 8, 15, 22, 1}, {1, 2}}}), // 4 + 0
        planOf({{{1, 2, 5, 6, 7}, {1, 2}}}),
        planOf({}),
    };
    // The numbers shown count from 1 and refer to the place in the plan, not among the winners:
    // the first winner here is ticket 2.
    const QList<PlanDrawCheck> checks = checkPlansAgainstDraw(plans, kDraw26013);
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(checks[0].won, 2);
    EXPECT_EQ(checks[0].total, 3);
    ASSERT_EQ(checks[0].winners.size(), 2);
    EXPECT_EQ(winnerText(checks[0].winners[0]), QStringLiteral("第 2 注：一等奖 (5+2)"));
    EXPECT_EQ(winnerText(checks[0].winners[1]), QStringLiteral("第 3 注：七等奖 (4+0)"));
    EXPECT_EQ(checks[1].won, 0);
    EXPECT_EQ(checks[1].total, 1);
    EXPECT_TRUE(checks[1].winners.isEmpty());
    // A plan without tickets still keeps its entry, so results line up with plans by index.
    EXPECT_EQ(checks[2].total, 0);
}

TEST(PlanChecks, TheRuleFollowsTheDraw)
{
    const QList<Plan> plans {planOf({{{3, 8, 15, 22, 1}, {1, 2}}})};
    EXPECT_EQ(winnerText(checkPlansAgainstDraw(plans, kDraw26013)[0].winners[0]),
              QStringLiteral("第 1 注：七等奖 (4+0)"));
    const TicketCheck sevenTier = checkPlansAgainstDraw(plans, kDraw26014)[0].winners[0];
    EXPECT_EQ(winnerText(sevenTier), QStringLiteral("第 1 注：五等奖 (4+0)"));
    EXPECT_EQ(sevenTier.ruleLabel, QStringLiteral("七奖级规则"));
}
