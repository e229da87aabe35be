/*
 * Checks how a selection of many numbers is expanded into single tickets of five front and two
 * back numbers. The combination order is tested first because the expansions show the same order:
 * the front set changes slowest and the back pairs run inside it. Both kinds of expansion throw on
 * an invalid selection, and the dantuo kind also when the ticket count would pass a limit.
 * Expected sizes are products of binomial coefficients.
 */
#include "core/rules/TicketExpansion.h"

#include "core/rules/BetCount.h"
#include "core/rules/Combinations.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kInvalidDantuo =
    u"Invalid dantuo configuration: check the selected front/back dan and drag numbers."_s;

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.append(n);
    }
    return numbers;
}

// Uses each ticket's JSON text as its key. Number order is part of that text, so the same numbers
// in another order would count as a different ticket.
qsizetype distinctCount(const QList<Ticket> &tickets)
{
    QSet<QString> keys;
    for (const Ticket &ticket : tickets) {
        keys.insert(ticketToJson(ticket).dump().c_str());
    }
    return keys.size();
}

} // namespace

TEST(Combinations, LexicographicIndexOrder)
{
    EXPECT_EQ(combinations(range(1, 6), 5), (QList<QList<int>> {{1, 2, 3, 4, 5},
                                                                {1, 2, 3, 4, 6},
                                                                {1, 2, 3, 5, 6},
                                                                {1, 2, 4, 5, 6},
                                                                {1, 3, 4, 5, 6},
                                                                {2, 3, 4, 5, 6}}));
    // Order goes by position in the input, not by value: positions 0,1 then 0,2 then 1,2 give 9,4
    // then 9,7 then 4,7.
    EXPECT_EQ(combinations({9, 4, 7}, 2), (QList<QList<int>> {{9, 4}, {9, 7}, {4, 7}}));
    // Choosing none has exactly one result, the empty choice, while choosing more than there are
    // has no result at all.
    EXPECT_EQ(combinations({1, 2}, 0), (QList<QList<int>> {{}}));
    EXPECT_TRUE(combinations({1, 2}, 3).isEmpty());
}

TEST(CompoundExpansion, SingleAndSixTickets)
{
    EXPECT_EQ(expandCompound(range(1, 5), {3, 9}), (QList<Ticket> {{range(1, 5), {3, 9}}}));
    EXPECT_EQ(expandCompound(range(1, 6), {1, 2}), (QList<Ticket> {{{1, 2, 3, 4, 5}, {1, 2}},
                                                                   {{1, 2, 3, 4, 6}, {1, 2}},
                                                                   {{1, 2, 3, 5, 6}, {1, 2}},
                                                                   {{1, 2, 4, 5, 6}, {1, 2}},
                                                                   {{1, 3, 4, 5, 6}, {1, 2}},
                                                                   {{2, 3, 4, 5, 6}, {1, 2}}}));
}

TEST(CompoundExpansion, FrontOutsideBackInside)
{
    // Six ways to take 5 of 6 front numbers times three pairs from 3 back numbers make 18 tickets.
    const QList<Ticket> tickets = expandCompound(range(1, 6), {1, 2, 3});
    ASSERT_EQ(tickets.size(), 18);
    EXPECT_EQ(tickets[0], (Ticket {{1, 2, 3, 4, 5}, {1, 2}}));
    EXPECT_EQ(tickets[1], (Ticket {{1, 2, 3, 4, 5}, {1, 3}}));
    EXPECT_EQ(tickets[2], (Ticket {{1, 2, 3, 4, 5}, {2, 3}}));
    EXPECT_EQ(tickets[3], (Ticket {{1, 2, 3, 4, 6}, {1, 2}}));

    const QList<Ticket> larger = expandCompound(range(10, 16), {4, 8, 12});
    // 21 front sets times 3 back pairs make 63. The size must agree with the separate bet count,
    // and the distinct count shows that no ticket is repeated.
    EXPECT_EQ(larger.size(), compoundBetCount(7, 3));
    EXPECT_EQ(distinctCount(larger), 63);
}

TEST(CompoundExpansion, RejectsInvalidSelections)
{
    // In turn: a repeated front number, front numbers below 1 and above 35, too few front numbers,
    // a back number above 12, too few back numbers and a repeated back number.
    const QList<std::pair<QList<int>, QList<int>>> cases = {
        {{1, 1, 2, 3, 4, 5}, {1, 2}}, {{0, 1, 2, 3, 4}, {1, 2}}, {{1, 2, 3, 4, 36}, {1, 2}},
        {{1, 2, 3, 4}, {1, 2}},       {range(1, 5), {1, 13}},    {range(1, 5), {1}},
        {range(1, 5), {2, 2}},
    };
    for (const auto &[front, back] : cases) {
        EXPECT_EQ(thrownMessage([&] { expandCompound(front, back); }), u"复式号码选择不合法"_s);
    }
}

TEST(DantuoExpansion, FrontDanWithBackDrag)
{
    // The dan 3 is in every ticket and four of the five drag numbers join it, which gives five
    // front sets.
    EXPECT_EQ(expandDantuo({3}, {1, 2, 4, 5, 6}, {}, {7, 8}),
              (QList<Ticket> {{{1, 2, 3, 4, 5}, {7, 8}},
                              {{1, 2, 3, 4, 6}, {7, 8}},
                              {{1, 2, 3, 5, 6}, {7, 8}},
                              {{1, 3, 4, 5, 6}, {7, 8}},
                              {{2, 3, 4, 5, 6}, {7, 8}}}));
}

TEST(DantuoExpansion, BackDanPairsWithEachDragInListOrder)
{
    const QList<Ticket> tickets = expandDantuo({1, 2}, {3, 4, 5, 6}, {5}, {2, 7, 9});
    // Three of the four front drags fill the set in 4 ways, and the back dan 5 takes one of three
    // partners: 4 times 3 is 12.
    ASSERT_EQ(tickets.size(), 12);
    EXPECT_EQ(tickets[0], (Ticket {{1, 2, 3, 4, 5}, {2, 5}}));
    EXPECT_EQ(tickets[1], (Ticket {{1, 2, 3, 4, 5}, {5, 7}}));
    EXPECT_EQ(tickets[2], (Ticket {{1, 2, 3, 4, 5}, {5, 9}}));
    EXPECT_EQ(tickets[3], (Ticket {{1, 2, 3, 4, 6}, {2, 5}}));
    EXPECT_EQ(tickets[11], (Ticket {{1, 2, 4, 5, 6}, {5, 9}}));
}

// Dan and drag are merged and sorted; back drag pairs keep list order.
TEST(DantuoExpansion, DanNumbersAreSortedIntoEachSet)
{
    // The first ticket takes drags 3, 30 and 12, the last 30, 12 and 1; each is sorted together
    // with 20 and 7. With no back dan, the pair stays 11, 4 as listed.
    const QList<Ticket> tickets = expandDantuo({20, 7}, {3, 30, 12, 1}, {}, {11, 4});
    ASSERT_EQ(tickets.size(), 4);
    EXPECT_EQ(tickets[0], (Ticket {{3, 7, 12, 20, 30}, {11, 4}}));
    EXPECT_EQ(tickets[3], (Ticket {{1, 7, 12, 20, 30}, {11, 4}}));
    EXPECT_EQ(expandDantuo({}, {9, 1, 5, 3, 7}, {}, {2, 1})[0], (Ticket {{1, 3, 5, 7, 9}, {2, 1}}));
}

TEST(DantuoExpansion, UpToTheLimitAndNoFurther)
{
    const QList<Ticket> tickets = expandDantuo({1}, range(2, 21), {}, {1, 2});
    // The dan 1 needs four of 20 drag numbers: 4845 ways, just under the default limit of 5000.
    ASSERT_EQ(tickets.size(), 4845);
    EXPECT_EQ(distinctCount(tickets), 4845);
    for (const Ticket &ticket : tickets) {
        ASSERT_TRUE(ticket.front.contains(1));
    }
    // The limit is inclusive: a count equal to it still expands. One drag number more gives 5985
    // and is refused under the default, as is 4845 under a limit of 4844.
    EXPECT_EQ(expandDantuo({1}, range(2, 21), {}, {1, 2}, 4845).size(), 4845);

    EXPECT_EQ(thrownMessage([] {
                  expandDantuo({1}, range(2, 22), {}, {1, 2});
              }),
              u"胆拖将展 5985 注;超过当前 5000 注安全上限"_s);
    EXPECT_EQ(thrownMessage([] {
                  expandDantuo({1}, range(2, 21), {}, {1, 2}, 4844);
              }),
              u"胆拖将展 4845 注;超过当前 4844 注安全上限"_s);
}

TEST(DantuoExpansion, RejectsSelectionsThatCountZero)
{
    // Five front dan leave no place for a drag number.
    EXPECT_EQ(thrownMessage([] { expandDantuo(range(1, 5), {6}, {}, {1, 2}); }), kInvalidDantuo);
    // The number 3 is both dan and drag.
    EXPECT_EQ(thrownMessage([] {
                  expandDantuo({3}, {1, 2, 3, 4, 5}, {}, {1, 2});
              }),
              kInvalidDantuo);
    // Two back dan already fill the back pair, so the drag 3 has no place.
    EXPECT_EQ(thrownMessage([] { expandDantuo({}, range(1, 5), {1, 2}, {3}); }), kInvalidDantuo);
}
