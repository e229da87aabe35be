/*
 * Tests how a choice of front and back numbers becomes a set of tickets, and how unusable choices
 * are refused. buildWheel turns a request into front blocks and back pairs and crosses them into
 * tickets. The tests hold the result against two other computations: firstBrokenCase looks for a
 * draw that the tickets fail, and wheelBetCount gives the ticket count from the request alone.
 * Refusals are compared by their exact message, and a cancelled build must end with its own
 * message too.
 */
#include "core/wheels/Wheel.h"

#include "core/rules/BetCount.h"
#include "core/wheels/FrontCover.h"
#include "core/wheels/WheelProof.h"

#include "WheelsTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

namespace {

QList<int> numbersFrom(int first, int count)
{
    QList<int> numbers;
    for (int n = first; n < first + count; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

TEST(Wheel, CrossesTheFrontBlocksWithTheBackPairsAndProvesThem)
{
    // Both areas are given unsorted, so the sorted lists expected below must come from buildWheel.
    const WheelRequest request {
        {31, 2, 7, 11, 15, 19, 23, 27, 3, 8, 12, 20}, {9, 1, 5, 12}, 5, 4, BackGuarantee::Full};
    const Wheel wheel = buildWheel(request);
    EXPECT_TRUE(wheel.checked);
    EXPECT_EQ(wheel.request.front, QList<int>({2, 3, 7, 8, 11, 12, 15, 19, 20, 23, 27, 31}));
    EXPECT_EQ(wheel.request.back, QList<int>({1, 5, 9, 12}));
    EXPECT_EQ(wheel.backs.size(), 6);
    // Four back numbers make 4 x 3 / 2 = 6 pairs. This has to be an ASSERT: the loop below indexes
    // fronts by i / 6, which would run past the end if there were more tickets.
    ASSERT_EQ(wheel.tickets.size(), wheel.fronts.size() * 6);
    EXPECT_EQ(wheel.tickets.size(), wheelBetCount(request));
    EXPECT_TRUE(std::is_sorted(wheel.fronts.begin(), wheel.fronts.end()));
    for (qsizetype i = 0; i < wheel.tickets.size(); ++i) {
        const Ticket &ticket = wheel.tickets[i];
        // The back pair changes fastest: ticket 7 has front 7 / 6 = 1 and back 7 % 6 = 1.
        EXPECT_EQ(ticket.front, wheel.fronts[i / 6]);
        EXPECT_EQ(ticket.back, wheel.backs[i % 6]);
        EXPECT_TRUE(std::is_sorted(ticket.front.begin(), ticket.front.end()));
        EXPECT_TRUE(std::all_of(ticket.front.begin(), ticket.front.end(),
                                [&](int n) { return request.front.contains(n); }));
    }
    // Far fewer tickets than the compound of the same numbers, which also holds the guarantee.
    EXPECT_LT(wheel.tickets.size(), compoundBetCount(12, 4));
    // An empty result means that no draw breaks the guarantee. The wheel's own sorted request is
    // used here.
    EXPECT_FALSE(firstBrokenCase(wheel.tickets, wheel.request));
}

TEST(Wheel, EveryGuaranteeOfTheGeneratorHoldsOnItsTickets)
{
    // Each pair is M:T with T not above M. The largest choice, 14 numbers from 20, ends at 33 and
    // so stays within 35.
    for (const auto &[m, t] : {std::pair {5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}}) {
        for (const int v : {6, 9, 14}) {
            for (const BackGuarantee back : {BackGuarantee::Full, BackGuarantee::TwoOne}) {
                const WheelRequest request {numbersFrom(20, v), {2, 4, 6, 8, 10}, m, t, back};
                const Wheel wheel = buildWheel(request);
                EXPECT_FALSE(firstBrokenCase(wheel.tickets, wheel.request))
                    << v << ' ' << m << ':' << t;
                EXPECT_EQ(wheel.tickets.size(), wheelBetCount(request));
                // The set drops repeats, so equal sizes mean that no front occurs twice. The proof
                // above would not notice a repeat, which only adds tickets.
                EXPECT_EQ(QSet<QList<int>>(wheel.fronts.begin(), wheel.fronts.end()).size(),
                          wheel.fronts.size());
            }
        }
    }
}

TEST(Wheel, ConstructionsFixTheirSizes)
{
    // S(4,5,11): 66 fronts; with three back numbers in full, 66 x 3 tickets.
    const Wheel steiner = buildWheel({numbersFrom(1, 11), {1, 2, 3}, 4, 4, BackGuarantee::Full});
    EXPECT_EQ(steiner.source, CoverSource::Construction);
    EXPECT_EQ(steiner.fronts.size(), 66);
    EXPECT_EQ(steiner.tickets.size(), 198);
    // Two back numbers make a single pair, so there is one ticket per front. 17 numbers hold 680
    // triples and a block of five holds 10, so 68 blocks cover each triple exactly once.
    const Wheel inversive = buildWheel({numbersFrom(5, 17), {11, 12}, 3, 3, BackGuarantee::TwoOne});
    EXPECT_EQ(inversive.fronts.size(), 68);
    EXPECT_EQ(inversive.tickets.size(), 68);
}

TEST(Wheel, BackPairsOfEachGuarantee)
{
    EXPECT_EQ(backPairs({1, 4, 7}, BackGuarantee::Full),
              QList<QList<int>>({{1, 4}, {1, 7}, {4, 7}}));
    EXPECT_EQ(backPairs({1, 4}, BackGuarantee::TwoOne), QList<QList<int>>({{1, 4}}));
    // The odd number 7 needs no pair: two numbers drawn from 1 4 7 include 1 or 4.
    EXPECT_EQ(backPairs({1, 4, 7}, BackGuarantee::TwoOne), QList<QList<int>>({{1, 4}}));
    EXPECT_EQ(backPairs({1, 2, 3, 4, 5, 6}, BackGuarantee::TwoOne),
              QList<QList<int>>({{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(backPairs(numbersFrom(1, 12), BackGuarantee::Full).size(), 66);
}

TEST(Wheel, RefusesWhatCannotBeWheeled)
{
    const QList<int> twelve = numbersFrom(1, 12);
    struct Case
    {
        WheelRequest request;
        QString message;
    };
    // The cases with a repeated or out-of-range front number still have 6 or 7 entries, so the
    // message about the count cannot take their place.
    const QList<Case> cases = {
        {{twelve, {1, 2}, 4, 5, BackGuarantee::Full}, "中4保5不成立：保的号码不能多于中的号码。"},
        {{twelve, {1, 2}, 6, 4, BackGuarantee::Full},
         "前区保证应写作 中M保T，M 为 1—5，T 至少为 1。"},
        {{twelve, {1, 2}, 3, 0, BackGuarantee::Full},
         "前区保证应写作 中M保T，M 为 1—5，T 至少为 1。"},
        // Fewer front numbers than 中5 asks for are fewer than six.
        {{{1, 2, 3, 4}, {1, 2}, 5, 4, BackGuarantee::Full},
         "旋转矩阵前区需选择 6—20 个号码，当前 4 个。"},
        {{numbersFrom(1, 5), {1, 2}, 3, 3, BackGuarantee::Full},
         "旋转矩阵前区需选择 6—20 个号码，当前 5 个。"},
        {{numbersFrom(1, 21), {1, 2}, 5, 4, BackGuarantee::Full},
         "旋转矩阵前区需选择 6—20 个号码，当前 21 个。"},
        {{{1, 2, 3, 4, 5, 6, 6}, {1, 2}, 5, 4, BackGuarantee::Full},
         "前区号码须为 01—35 中互不重复的号码。"},
        {{{0, 1, 2, 3, 4, 5}, {1, 2}, 5, 4, BackGuarantee::Full},
         "前区号码须为 01—35 中互不重复的号码。"},
        {{{31, 32, 33, 34, 35, 36}, {1, 2}, 5, 4, BackGuarantee::Full},
         "前区号码须为 01—35 中互不重复的号码。"},
        {{twelve, {1, 13}, 5, 4, BackGuarantee::Full}, "后区号码须为 01—12 中互不重复的号码。"},
        {{twelve, {3, 3}, 5, 4, BackGuarantee::TwoOne}, "后区号码须为 01—12 中互不重复的号码。"},
        {{twelve, {3}, 5, 4, BackGuarantee::TwoOne}, "旋转矩阵后区需选择 2—12 个号码，当前 1 个。"},
    };
    // The three entry points must agree on each bad request: the check returns the message, the
    // build throws it and the count is 0.
    for (const Case &c : cases) {
        EXPECT_EQ(wheelRequestProblem(c.request), c.message);
        EXPECT_EQ(thrownMessage([&] { buildWheel(c.request); }), c.message);
        EXPECT_EQ(wheelBetCount(c.request), 0);
    }
    // A valid request gives a null string; an empty but non-null one would fail here.
    EXPECT_TRUE(wheelRequestProblem({twelve, {1, 2}, 5, 4, BackGuarantee::Full}).isNull());
}

TEST(Wheel, CancelledBeforeTheSearchEnds)
{
    // Set before the build starts, so the outcome does not depend on timing. The build gets its
    // address, so it must outlive the call.
    const std::atomic<bool> cancel = true;
    // 3:2 has no ready cover: it is searched, so it notices.
    EXPECT_EQ(thrownMessage([&] {
                  buildWheel({numbersFrom(1, 16), {1, 2}, 3, 2, BackGuarantee::Full},
                             {kDefaultSearch, true, &cancel});
              }),
              "旋转矩阵的计算已取消。");
}
