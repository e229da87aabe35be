#include "core/plans/PlansSince.h"

#include "core/rules/TicketCheck.h"
#include "tests/core/rules/RulesTestSupport.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/LocalZone.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <random>

namespace {

// Newest first, across the change to the seven-tier rule at 26014 (2026-02-02).
const QList<Draw> kDraws {
    makeDraw("26015", "2026-02-04", {1, 2, 3, 4, 5}, {1, 2}),
    makeDraw("26014", "2026-02-02", {6, 7, 8, 9, 10}, {3, 4}),
    makeDraw("26013", "2026-01-31", {11, 12, 13, 14, 15}, {5, 6}),
    makeDraw("26012", "2026-01-28", {16, 17, 18, 19, 20}, {7, 8}),
};

Plan plan(qint64 id, const char *createdAt, QList<Ticket> tickets)
{
    Plan result;
    result.id = id;
    result.name = QStringLiteral("方案 %1").arg(id);
    result.tickets = std::move(tickets);
    result.createdAt = QString::fromLatin1(createdAt);
    return result;
}

QStringList winnerLines(const PlansSince &checks, const PlanSinceCheck &check)
{
    QStringList lines;
    for (const ReviewWinner &winner : newestDrawWinners(checks, check))
        lines.append(winnerLineText(check.hits.first(), winner));
    return lines;
}

// The issues of the draws a plan was checked against.
QStringList checkedIssues(const PlansSince &checks, const PlanSinceCheck &check)
{
    QStringList issues;
    for (qsizetype d = 0; d < check.checkedDraws; ++d)
        issues.append(checks.draws[d].issue);
    return issues;
}

// Times are stored in UTC; the plans' days are those of a zone eight hours east of it.
class PlansSinceTest : public ::testing::Test
{
protected:
    LocalZone zone {"CST-8"};
};

TEST_F(PlansSinceTest, ChecksEachPlanAgainstTheDrawsSinceItWasMade)
{
    const QList<Plan> plans {
        // After the newest draw: nothing to check.
        plan(1, "2026-02-05T02:00:00.000Z", {{{1, 2, 3, 4, 5}, {1, 2}}}),
        // Made on the day of 26014, before its sales closed: that draw and the newer one.
        plan(2, "2026-02-02T03:00:00.000Z",
             {{{21, 22, 23, 24, 25}, {11, 12}},
              {{1, 2, 3, 33, 34}, {5, 6}},
              {{1, 2, 30, 31, 32}, {1, 2}}}),
        // The evening before 26013: a 4 + 0 on 26013 under nine tiers and a 3 + 2 on 26014
        // under seven.
        plan(3, "2026-01-30T20:00:00.000Z",
             {{{11, 12, 13, 14, 30}, {9, 10}}, {{6, 7, 8, 31, 32}, {3, 4}}}),
        // Not a time: when it was made is unknown, so nothing is checked.
        plan(4, "gestern", {{{6, 7, 8, 9, 10}, {3, 4}}}),
        // 17:00 UTC on 1 February is 01:00 on 2 February here.
        plan(5, "2026-02-01T17:00:00.000Z", {{{6, 7, 8, 9, 10}, {3, 4}}}),
    };
    const PlansSince result = checkPlansSince(plans, kDraws);
    const QList<PlanSinceCheck> &checks = result.plans;
    ASSERT_EQ(checks.size(), 5);

    EXPECT_EQ(checks[0].since, QString());
    EXPECT_EQ(checks[0].checkedDraws, 0);
    EXPECT_EQ(checks[0].bestPrize, QString());

    EXPECT_EQ(checkedIssues(result, checks[1]), QStringList({"26015", "26014"}));
    EXPECT_EQ(checks[1].winningTickets, 2);
    EXPECT_EQ(checks[1].bestPrize, "六等奖");
    EXPECT_EQ(winnerLines(result, checks[1]),
              QStringList({"第 2 注：七等奖 (3+0)", "第 3 注：六等奖 (2+2)"}));

    const PlanSinceCheck &ruleChange = checks[2];
    EXPECT_EQ(ruleChange.since, "2026-01-31");
    EXPECT_EQ(checkedIssues(result, ruleChange), QStringList({"26015", "26014", "26013"}));
    ASSERT_EQ(ruleChange.hits.size(), 2);
    EXPECT_EQ(ruleChange.hits[0].rule->label, "七奖级规则");
    EXPECT_EQ(ruleChange.hits[1].rule->label, "九奖级规则");
    QStringList won;
    for (const ReviewHit &hit : ruleChange.hits) {
        for (const ReviewWinner &winner : winnersOf(result, ruleChange, hit))
            won.append(result.draws[hit.drawIndex].issue + u' ' + winnerLineText(hit, winner));
    }
    EXPECT_EQ(won, QStringList({"26014 第 2 注：五等奖 (3+2)", "26013 第 1 注：七等奖 (4+0)"}));
    EXPECT_EQ(ruleChange.bestPrize, "五等奖");
    EXPECT_TRUE(newestDrawWinners(result, ruleChange).isEmpty()); // 26015 won nothing

    EXPECT_EQ(checks[3].since, QString());
    EXPECT_EQ(checks[3].checkedDraws, 0);

    EXPECT_EQ(checkedIssues(result, checks[4]), QStringList({"26015", "26014"}));
    EXPECT_EQ(checks[4].bestPrize, "一等奖");
    EXPECT_EQ(checks[4].planId, 5);
    EXPECT_EQ(checks[4].planName, "方案 5");

    const PlansSinceSummary summary = summarize(result);
    EXPECT_EQ(summary.plans, 3);
    EXPECT_EQ(summary.winningTickets, 5);
    EXPECT_EQ(summaryText(summary), "已核对 3 个方案：5 注中奖");
    EXPECT_EQ(summaryText({2, 0}), "已核对 2 个方案：未发现中奖");
}

// Three draws of the snapshot, and their numbers as tickets.
const QList<Draw> kNovember {
    makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}),
    makeDraw("26135", "2026-11-25", {1, 8, 20, 24, 33}, {3, 4}),
    makeDraw("26134", "2026-11-23", {4, 15, 17, 24, 31}, {6, 9}),
};
const Ticket k26135 {{1, 8, 20, 24, 33}, {3, 4}};
const Ticket k26134 {{4, 15, 17, 24, 31}, {6, 9}};

struct ZoneCase
{
    const char *zone;
    const char *day26135; // the local day on which the sales of 26135 closed
    const char *day26139;
};

// A draw counts for a plan made before its sales closed, 20:00 Beijing time on its date, in
// every zone; the day shown is the one on which that happened where the user is.
TEST(PlansSinceZones, APlanChecksTheDrawsWhoseSalesClosedAfterItWasMade)
{
    const QList<Plan> plans {
        // 23 November, 23:30 in Los Angeles, hours after 26134 was drawn.
        plan(1, "2026-11-24T07:30:00.000Z", {k26134}),
        // The evening of 26135, after its sales closed.
        plan(2, "2026-11-25T12:30:00.000Z", {k26135}),
        // The last millisecond before they closed, and the moment they did.
        plan(3, "2026-11-25T11:59:59.999Z", {k26135}),
        plan(4, "2026-11-25T12:00:00.000Z", {k26135}),
        // After the newest draw.
        plan(5, "2026-12-06T01:00:00.000Z", {k26135}),
    };
    for (const ZoneCase &c : {ZoneCase {"PST8", "2026-11-25", "2026-12-05"},
                              ZoneCase {"UTC0", "2026-11-25", "2026-12-05"},
                              ZoneCase {"CST-8", "2026-11-25", "2026-12-05"},
                              ZoneCase {"TOT-13", "2026-11-26", "2026-12-06"}}) {
        LocalZone zone(c.zone);
        const PlansSince result = checkPlansSince(plans, kNovember);
        const QList<PlanSinceCheck> &checks = result.plans;
        ASSERT_EQ(checks.size(), 5);
        EXPECT_EQ(checkedIssues(result, checks[0]), QStringList({"26139", "26135"})) << c.zone;
        EXPECT_EQ(checks[0].since, QString::fromLatin1(c.day26135)) << c.zone;
        EXPECT_EQ(checks[0].bestPrize, QString()) << c.zone;
        EXPECT_EQ(checkedIssues(result, checks[1]), QStringList({"26139"})) << c.zone;
        EXPECT_EQ(checks[1].since, QString::fromLatin1(c.day26139)) << c.zone;
        EXPECT_EQ(checks[1].winningTickets, 0) << c.zone;
        EXPECT_EQ(checkedIssues(result, checks[2]), QStringList({"26139", "26135"})) << c.zone;
        EXPECT_EQ(checks[2].bestPrize, "一等奖") << c.zone;
        EXPECT_EQ(checkedIssues(result, checks[3]), QStringList({"26139"})) << c.zone;
        EXPECT_EQ(checks[3].bestPrize, QString()) << c.zone;
        EXPECT_EQ(checks[4].checkedDraws, 0) << c.zone;
        EXPECT_EQ(checks[4].since, QString()) << c.zone;
        EXPECT_EQ(summaryText(summarize(result)), "已核对 4 个方案：1 注中奖") << c.zone;
    }
}

TEST_F(PlansSinceTest, NoPlansOrNoDrawsCheckNothing)
{
    EXPECT_TRUE(checkPlansSince({}, kDraws).plans.isEmpty());
    const PlansSince checks =
        checkPlansSince({plan(1, "2026-01-01T00:00:00.000Z", {{{1, 2, 3, 4, 5}, {1, 2}}})}, {});
    ASSERT_EQ(checks.plans.size(), 1);
    EXPECT_EQ(checks.plans[0].checkedDraws, 0);
    EXPECT_EQ(summaryText(summarize(checks)), "已核对 0 个方案：未发现中奖");
}

// Many plans over draws on both sides of the rule change: the same wins as the single-draw
// check gives ticket by ticket, whatever the number of threads.
TEST_F(PlansSinceTest, AgreesWithCheckingEveryTicketOnAnyNumberOfThreads)
{
    std::mt19937 random(24);
    QList<Draw> draws =
        drawSeries(60, {.newestIssue = 26060, .newestDate = QDate(2026, 4, 1), .daysApart = 3},
                   randomDrawNumbers(25));
    QList<Plan> plans;
    for (int p = 0; p < 9; ++p) {
        const QList<Ticket> tickets = randomTickets(random, 70 * p + 3);
        const QDate made = QDate(2026, 4, 1).addDays(-20 * p);
        plans.append(
            plan(p + 1, qPrintable(made.toString(Qt::ISODate) + "T04:00:00.000Z"), tickets));
    }

    // Given out of order: the check sorts them newest first.
    std::shuffle(draws.begin(), draws.end(), random);
    const PlansSince oneThread = checkPlansSince(plans, draws, 1);
    const QList<PlanSinceCheck> &one = oneThread.plans;
    for (const int threads : {3, 16}) {
        const PlansSince many = checkPlansSince(plans, draws, threads);
        for (qsizetype p = 0; p < plans.size(); ++p) {
            EXPECT_EQ(many.plans[p].winningTickets, one[p].winningTickets);
            EXPECT_EQ(many.plans[p].bestPrize, one[p].bestPrize);
        }
    }
    sortDraws(draws);
    for (qsizetype p = 0; p < plans.size(); ++p) {
        QList<Draw> since;
        for (const Draw &d : draws) {
            if (d.date >= one[p].since)
                since.append(d);
        }
        ASSERT_EQ(one[p].checkedDraws, since.size()) << p;
        qint64 won = 0;
        QStringList hitIssues;
        QString best;
        for (const DrawCheck &check : checkTicketsOverDraws(plans[p].tickets, since)) {
            won += check.hitCount;
            if (check.hitCount > 0)
                hitIssues.append(check.draw.issue);
            // The best is the name of the smallest tier number.
            for (const PrizeCount &count : check.prizeCounts) {
                const QString digits = QStringLiteral("一二三四五六七八九");
                if (best.isEmpty() || digits.indexOf(count.prize[0]) < digits.indexOf(best[0]))
                    best = count.prize;
            }
        }
        QStringList checkedHits;
        for (const ReviewHit &hit : one[p].hits)
            checkedHits.append(oneThread.draws[hit.drawIndex].issue);
        EXPECT_EQ(one[p].winningTickets, won) << p;
        EXPECT_EQ(checkedHits, hitIssues) << p;
        EXPECT_EQ(one[p].bestPrize, best) << p;
    }
}

} // namespace
