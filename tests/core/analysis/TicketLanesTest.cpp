#include "core/analysis/TicketLanes.h"
#include "core/analysis/BacktestTickets.h"
#include "core/rules/PrizeTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

// Every kernel this processor runs, the plain one included, against tickets made one at a time:
// the seeded figures of a backtest must not depend on the processor.

namespace {

quint32 shapeOf(const PackedTicket &ticket)
{
    int frontSum = 0, odd = 0, backSum = 0;
    for (quint64 mask = ticket.front; mask != 0; mask &= mask - 1) {
        const int number = std::countr_zero(mask);
        frontSum += number;
        odd += number % 2;
    }
    for (quint64 mask = ticket.back; mask != 0; mask &= mask - 1)
        backSum += std::countr_zero(mask);
    return ticketShape(frontSum, odd, backSum);
}

// Generator states: ordinary ones, one whose next state is 0, the largest.
const quint32 kStarts[] = {SeededRandom(1).state(), seededRandom("lanes").state(),
                           0u - SeededRandom::kIncrement, 0xFFFFFFFFu};

} // namespace

TEST(TicketLanes, EveryKernelMakesTheShapesOfUniformTickets)
{
    // Counts below, at and across the lane widths.
    for (const TicketLaneKernel *kernel : ticketLaneKernels()) {
        for (const quint32 start : kStarts) {
            for (const qsizetype count : {1, 7, 8, 17, 81 * 3}) {
                std::vector<quint32> shapes(std::size_t(count) + 1, 0xDEADBEEFu);
                kernel->uniformShapes(start, count, shapes.data());
                SeededRandom generator(start);
                for (qsizetype i = 0; i < count; ++i)
                    ASSERT_EQ(shapes[std::size_t(i)], shapeOf(uniformTicket(generator)))
                        << kernel->name << " start " << start << " ticket " << i;
                EXPECT_EQ(shapes.back(), 0xDEADBEEFu) << kernel->name << ": wrote past the end";
            }
        }
    }
}

TEST(TicketLanes, EveryKernelCountsTheHitsOfUniformTicketsAndFlagsRepeats)
{
    const PackedTicket target = packTicket({2, 9, 17, 26, 35}, {1, 12});
    // Enough runs of 100 tickets that some hold a ticket twice.
    constexpr int runs = 20003;
    constexpr int tickets = kMaxLaneTickets;
    std::vector<quint32> starts(runs);
    std::mt19937 random(33);
    for (quint32 &start : starts)
        start = quint32(random()) | 1u;

    std::vector<quint8> expected(std::size_t(runs) * tickets);
    std::vector<bool> repeated(runs, false);
    for (int run = 0; run < runs; ++run) {
        SeededRandom generator(starts[run]);
        QList<quint64> keys;
        for (int t = 0; t < tickets; ++t) {
            const PackedTicket ticket = uniformTicket(generator);
            expected[std::size_t(run) * tickets + t] =
                quint8(hitPairIndex(std::popcount(ticket.front & target.front),
                                    std::popcount(ticket.back & target.back)));
            repeated[run] = repeated[run] || keys.contains(ticketKey(ticket));
            keys.append(ticketKey(ticket));
        }
    }
    ASSERT_GT(std::count(repeated.begin(), repeated.end(), true), 0);

    for (const TicketLaneKernel *kernel : ticketLaneKernels()) {
        // All runs, and fewer tickets of fewer runs than the lanes hold.
        for (const auto &[runCount, ticketCount] : {std::pair {runs, tickets}, {5, 3}}) {
            std::vector<quint8> pairs(std::size_t(runCount) * ticketCount);
            std::vector<quint8> flags(runCount, 2);
            kernel->uniformHits(starts.data(), runCount, ticketCount, LaneTarget(target),
                                pairs.data(), flags.data());
            for (int run = 0; run < runCount; ++run) {
                for (int t = 0; t < ticketCount; ++t)
                    ASSERT_EQ(pairs[std::size_t(run) * ticketCount + t],
                              expected[std::size_t(run) * tickets + t])
                        << kernel->name << " run " << run << " ticket " << t;
                ASSERT_TRUE(flags[run] == 0 || flags[run] == 1) << kernel->name;
                // A false alarm only costs time; a missed repeat would count a ticket twice.
                if (ticketCount == tickets && repeated[run]) {
                    ASSERT_EQ(flags[run], 1) << kernel->name << " run " << run;
                }
            }
        }
    }
}
