/*
 * Checks how a ticket is matched with a draw: first which rule version a draw selects, then how
 * several tickets over several draws are summed up per draw. Results follow the order of the draws
 * passed in, and each keeps one check per ticket beside its prize counts.
 */
#include "core/rules/TicketCheck.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both draws hold the same numbers, so only issue and date can lead to different rules.
const Draw kNineTierDraw {u"26013"_s, u"2026-01-31"_s, {1, 2, 3, 4, 5}, {1, 2}, {}};
const Draw kSevenTierDraw {u"26014"_s, u"2026-02-02"_s, {1, 2, 3, 4, 5}, {1, 2}, {}};

} // namespace

TEST(TicketCheck, NamesTheRuleUsed)
{
    const TicketCheck nine = checkTicket(ticketWithHits(0, 0), kNineTierDraw);
    EXPECT_EQ(nine.ruleVersion, u"dlt-2019-nine-tier"_s);
    EXPECT_EQ(nine.ruleLabel, u"九奖级规则"_s);
    const TicketCheck seven = checkTicket(ticketWithHits(5, 2), kSevenTierDraw);
    EXPECT_EQ(seven.ruleVersion, u"dlt-2026-seven-tier"_s);
    EXPECT_EQ(seven.ruleLabel, u"七奖级规则"_s);
}

TEST(TicketCheck, OverDrawsCountsPrizesInOrderOfFirstWin)
{
    const QList<Ticket> tickets = {
        ticketWithHits(0, 2), // 九等奖
        ticketWithHits(1, 0), // nothing
        ticketWithHits(3, 1), // 八等奖
        ticketWithHits(3, 0), // 九等奖
    };
    const Draw missed {u"26020"_s, u"2026-02-14"_s, {6, 7, 8, 9, 10}, {5, 6}, {}};

    const QList<DrawCheck> result = checkTicketsOverDraws(tickets, {missed, kNineTierDraw});

    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].draw, missed);
    EXPECT_EQ(result[0].rule.id, u"dlt-2026-seven-tier"_s);
    EXPECT_EQ(result[0].hitCount, 0);
    EXPECT_TRUE(result[0].prizeCounts.isEmpty());
    EXPECT_EQ(result[0].checks.size(), 4);

    const DrawCheck &hit = result[1];
    EXPECT_EQ(hit.rule.id, u"dlt-2019-nine-tier"_s);
    EXPECT_EQ(hit.hitCount, 3);
    ASSERT_EQ(hit.prizeCounts.size(), 2);
    // Tickets 0 and 3 win 九等奖 and ticket 2 wins 八等奖. Ticket 0 comes first, so its prize leads with
    // a count of 2, whatever the rank of the prizes.
    EXPECT_EQ(hit.prizeCounts[0].prize, u"九等奖"_s);
    EXPECT_EQ(hit.prizeCounts[0].count, 2);
    EXPECT_EQ(hit.prizeCounts[1].prize, u"八等奖"_s);
    EXPECT_EQ(hit.prizeCounts[1].count, 1);
    ASSERT_EQ(hit.checks.size(), 4);
    // Tickets without a prize keep their entry, so positions match the input list.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hit.checks[i].ticketIndex, i);
    }
    EXPECT_EQ(hit.checks[1].prize, u"未中奖"_s);
    EXPECT_EQ(hit.checks[2].prize, u"八等奖"_s);
}
