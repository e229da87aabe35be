/*
 * Checks how a selection becomes a Plan, with its type, name, tickets, bet count, cost and note,
 * or which message is thrown when it is refused. The plan functions take the time as an argument,
 * so kNow fixes the names and createdAt. Names show local time, which the fixture's zone sets,
 * while createdAt stays in UTC. A wheel plan takes two steps: buildWheel makes the tickets and
 * wheelPlan turns them into a plan.
 */
#include "core/plans/PlanDraft.h"

#include "core/rules/BetCount.h"
#include "core/rules/TicketExpansion.h"
#include "tests/core/rules/RulesTestSupport.h"
#include "tests/support/LocalZone.h"

#include <gtest/gtest.h>

namespace {

// 01:05:00.123 UTC on 7 March 2026, 09:05:00 at UTC+8.
const QDateTime kNow =
    QDateTime::fromString(QStringLiteral("2026-03-07T01:05:00.123Z"), Qt::ISODateWithMs);

class PlanDraftTest : public ::testing::Test
{
protected:
    // POSIX zone strings count hours west of Greenwich, so CST-8 lies eight hours east and 01:05
    // UTC appears as 09:05 in the names. As a member it is set up before each test body.
    LocalZone m_zone {"CST-8"};
};

QList<Ticket> fiveTickets()
{
    QList<Ticket> tickets;
    // The first front number runs from 1 to 5, below 10, and the second back number from 2 to 6,
    // above 1, so the tickets are valid, ascending and distinct.
    for (int i = 0; i < 5; ++i)
        tickets.append({{1 + i, 10, 20, 30, 35}, {1, 2 + i}});
    return tickets;
}

// Both ends are included.
QList<int> range(int from, int to)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

TEST_F(PlanDraftTest, ARandomPlanWithoutMarks)
{
    const Plan plan = randomPlan(fiveTickets(), {}, {}, kNow);
    EXPECT_EQ(plan.id, 0);
    EXPECT_EQ(plan.type, QStringLiteral("随机"));
    EXPECT_EQ(plan.name, QStringLiteral("随机方案 2026/3/7 09:05:00"));
    EXPECT_EQ(plan.tickets, fiveTickets());
    EXPECT_EQ(plan.betCount, 5);
    // A bet costs 2, so five bets cost 10.
    EXPECT_EQ(plan.cost, 10);
    EXPECT_EQ(plan.note, QString());
    EXPECT_EQ(plan.createdAt, QStringLiteral("2026-03-07T01:05:00.123Z"));
}

TEST_F(PlanDraftTest, AnyMarkAtSavingMakesItConditional)
{
    // One number in either mark argument is enough, be it in the front or the back list.
    EXPECT_EQ(randomPlan(fiveTickets(), {{7}, {}}, {}, kNow).type, QStringLiteral("条件随机"));
    EXPECT_EQ(randomPlan(fiveTickets(), {}, {{}, {12}}, kNow).name,
              QStringLiteral("条件随机方案 2026/3/7 09:05:00"));
}

TEST_F(PlanDraftTest, NothingGeneratedIsRefused)
{
    // A mark does not make up for an empty ticket list.
    EXPECT_EQ(thrownMessage([] {
                  randomPlan({}, {{7}, {}}, {}, kNow);
              }),
              QStringLiteral("请先生成或选择号码。"));
}

TEST_F(PlanDraftTest, ManualSelections)
{
    const Plan single = manualPlan({{3, 8, 15, 22, 31}, {4, 11}}, kNow);
    EXPECT_EQ(single.type, QStringLiteral("手动"));
    EXPECT_EQ(single.name, QStringLiteral("手动方案 2026/3/7 09:05:00"));
    EXPECT_EQ(single.tickets, QList<Ticket>({{{3, 8, 15, 22, 31}, {4, 11}}}));

    // Five of six front numbers make 6 fronts, and the two back numbers make one pair: 6 bets at 2
    // each cost 12. The last ticket is the one without the 1.
    const Plan compound = manualPlan({range(1, 6), {1, 2}}, kNow);
    EXPECT_EQ(compound.type, QStringLiteral("复式"));
    EXPECT_EQ(compound.tickets.size(), 6);
    EXPECT_EQ(compound.tickets.last(), Ticket({{2, 3, 4, 5, 6}, {1, 2}}));
    EXPECT_EQ(compound.betCount, 6);
    EXPECT_EQ(compound.cost, 12);
    EXPECT_EQ(compound.note, QString());
}

TEST_F(PlanDraftTest, ManualSelectionsThatCannotBeSaved)
{
    const QString tooFew = QStringLiteral("手动选号至少需要前区5个、后区2个号码。");
    EXPECT_EQ(thrownMessage([] { manualPlan({range(1, 4), {1, 2}}, kNow); }), tooFew);
    EXPECT_EQ(thrownMessage([] { manualPlan({range(1, 5), {1}}, kNow); }), tooFew);
    // 792 fronts from 12 numbers times 10 pairs from 5 make 7920 bets, above the limit of 5000.
    EXPECT_EQ(thrownMessage([] {
                  manualPlan({range(1, 12), range(1, 5)}, kNow);
              }),
              QStringLiteral("超过5000注安全上限，无法保存展开。"));
    // 4368 bets: below the limit, so it expands.
    EXPECT_EQ(manualPlan({range(1, 16), {1, 2}}, kNow).betCount, 4368);
}

TEST_F(PlanDraftTest, ADanTuoPlanNamesItsListsInTheNote)
{
    // The 3 is in each ticket and four of the five drag numbers join it, which makes 5 fronts with
    // the one back pair. Tickets come out sorted, so 3 with 1,2,4,5 reads 1,2,3,4,5.
    const Plan plan = dantuoPlan({{{3}, {1, 2, 4, 5, 6}}, {{}, {7, 8}}}, kNow);
    EXPECT_EQ(plan.type, QStringLiteral("胆拖"));
    EXPECT_EQ(plan.name, QStringLiteral("胆拖方案 2026/3/7 09:05:00"));
    EXPECT_EQ(plan.betCount, 5);
    EXPECT_EQ(plan.cost, 10);
    EXPECT_EQ(plan.tickets.first(), Ticket({{1, 2, 3, 4, 5}, {7, 8}}));
    // An empty list still gets its label, with nothing after the colon.
    EXPECT_EQ(plan.note, QStringLiteral("前区胆码:3 拖码:1,2,4,5,6；后区胆码: 拖码:7,8"));
    EXPECT_EQ(dantuoNote({{{1, 2}, {3, 14}}, {{1}, {2, 12}}}),
              QStringLiteral("前区胆码:1,2 拖码:3,14；后区胆码:1 拖码:2,12"));
}

TEST_F(PlanDraftTest, DanTuoSelectionsThatCannotBeSaved)
{
    EXPECT_EQ(thrownMessage([] { dantuoPlan({}, kNow); }),
              QStringLiteral("Invalid dantuo configuration: check the selected front/back dan "
                             "and drag numbers."));
    // One fixed number and four of 21 drag numbers make 5985 bets with a single back pair.
    EXPECT_EQ(thrownMessage([] {
                  dantuoPlan({{{1}, range(2, 22)}, {{}, {1, 2}}}, kNow);
              }),
              QStringLiteral("胆拖将展 5985 注;超过当前 5000 注安全上限"));
}

TEST_F(PlanDraftTest, AWheelPlanNamesItsNumbersAndGuarantee)
{
    // The numbers are given out of order on purpose: the note below lists them ascending.
    const Wheel wheel =
        buildWheel({{12, 3, 8, 1, 5, 9, 22, 30, 17, 26}, {4, 1}, 5, 3, BackGuarantee::TwoOne});
    const Plan plan = wheelPlan(wheel, kNow);
    EXPECT_EQ(plan.type, QStringLiteral("旋转矩阵"));
    EXPECT_EQ(plan.name, QStringLiteral("旋转矩阵方案 2026/3/7 09:05:00"));
    EXPECT_EQ(plan.tickets, wheel.tickets);
    EXPECT_EQ(plan.betCount, wheel.tickets.size());
    EXPECT_EQ(plan.cost, 2 * wheel.tickets.size());
    EXPECT_EQ(plan.note,
              QStringLiteral("前区:1,3,5,8,9,12,17,22,26,30；后区:1,4；保证:中5保3，后区中2保1"));
    EXPECT_EQ(
        wheelNote({range(1, 12), range(1, 4), 5, 4, BackGuarantee::Full}),
        QStringLiteral("前区:1,2,3,4,5,6,7,8,9,10,11,12；后区:1,2,3,4；保证:中5保4，后区全部组合"));
}

TEST_F(PlanDraftTest, AWheelAboveTheLimitIsRefused)
{
    // 20 numbers 中3保3 need well over a hundred fronts: with 66 back pairs, far above 5000.
    const Wheel wheel = buildWheel({range(1, 20), range(1, 12), 3, 3, BackGuarantee::Full});
    // buildWheel itself does not apply the limit. This makes sure the refusal below has its cause.
    ASSERT_GT(wheel.tickets.size(), kExpansionLimit);
    EXPECT_EQ(thrownMessage([&] { wheelPlan(wheel, kNow); }),
              QStringLiteral("超过5000注安全上限，无法保存展开。"));
}
