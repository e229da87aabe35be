#include "core/wheels/WheelProof.h"

#include "WheelsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The seven-point cover on the numbers 1..7, crossed with the given back pairs.
QList<Ticket> sevenPointTickets(const QList<QList<int>> &backs)
{
    QList<Ticket> tickets;
    for (quint32 block : sevenPointCover()) {
        QList<int> front;
        for (; block != 0; block &= block - 1)
            front.append(std::countr_zero(block) + 1);
        for (const QList<int> &back : backs)
            tickets.append({front, back});
    }
    return tickets;
}

WheelRequest sevenPointRequest(const QList<int> &back, BackGuarantee guarantee)
{
    return {{1, 2, 3, 4, 5, 6, 7}, back, 3, 3, guarantee};
}

} // namespace

TEST(WheelProof, AWheelOfTwoAreasHolds)
{
    const QList<Ticket> tickets = sevenPointTickets({{1, 2}, {1, 3}, {2, 3}});
    EXPECT_FALSE(firstBrokenCase(tickets, sevenPointRequest({1, 2, 3}, BackGuarantee::Full)));
}

TEST(WheelProof, OneTicketShortFailsOnTheCaseOnlyItAnswered)
{
    // The last block (without 6 and 7) alone answers the drawn fronts 1 2 4; with 1 2 drawn at the
    // back only its ticket with 1 2 answers both areas.
    QList<Ticket> tickets = sevenPointTickets({{1, 2}, {1, 3}, {2, 3}});
    const Ticket gone {{1, 2, 3, 4, 5}, {1, 2}};
    ASSERT_TRUE(tickets.removeOne(gone));
    const std::optional<BrokenCase> broken =
        firstBrokenCase(tickets, sevenPointRequest({1, 2, 3}, BackGuarantee::Full));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->front, QList<int>({1, 2, 4}));
    EXPECT_EQ(broken->back, QList<int>({1, 2}));
    // 中2保1 asks only one back number of the same ticket: 1 3 and 2 3 still answer 1 2.
    EXPECT_FALSE(firstBrokenCase(tickets, sevenPointRequest({1, 2, 3}, BackGuarantee::TwoOne)));
}

TEST(WheelProof, TheBackPairsOfTwoOneMustMeetEveryDrawnPair)
{
    const WheelRequest request = sevenPointRequest({1, 2, 3, 4, 5}, BackGuarantee::TwoOne);
    EXPECT_FALSE(firstBrokenCase(sevenPointTickets({{1, 2}, {3, 4}}), request));
    // With 1 2 alone, 3 4 drawn meets no pair: the first such pair in colex order.
    const std::optional<BrokenCase> broken = firstBrokenCase(sevenPointTickets({{1, 2}}), request);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->front, QList<int>({1, 2, 3}));
    EXPECT_EQ(broken->back, QList<int>({3, 4}));
}

TEST(WheelProof, NumbersOutsideTheChoiceCountForNothing)
{
    // Swapping 5 for 35 in the block without 6 and 7 keeps four of the chosen numbers in it:
    // 1 2 5 drawn is then answered by no ticket.
    QList<Ticket> tickets = sevenPointTickets({{1, 2}});
    for (Ticket &ticket : tickets) {
        if (ticket.front == QList<int>({1, 2, 3, 4, 5}))
            ticket.front = {1, 2, 3, 4, 35};
    }
    const std::optional<BrokenCase> broken =
        firstBrokenCase(tickets, sevenPointRequest({1, 2}, BackGuarantee::Full));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->front, QList<int>({1, 2, 5}));
    // No tickets answer nothing.
    EXPECT_TRUE(firstBrokenCase({}, sevenPointRequest({1, 2}, BackGuarantee::Full)).has_value());
}
