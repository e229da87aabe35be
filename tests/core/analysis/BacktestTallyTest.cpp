/*
 * Checks how the hits and prizes of a backtest are counted. Packed tickets are compared with a
 * target draw, giving either the best hit pair or a tally, and tallies are then merged or
 * averaged. The expected tallies are written by hand or built by checking each ticket singly, and
 * they are compared as a whole, so the order of prizeCounts matters as much as the counts.
 */
#include "core/analysis/BacktestTally.h"
#include "core/analysis/BacktestTickets.h"
#include "core/analysis/WeightedSample.h"
#include "core/rules/TicketCheck.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Nine tiers (26013) and seven tiers (26014), both drawn 1 2 3 4 5 + 1 2.
const Draw kNineTier = makeDraw("26013", "2026-01-31", {1, 2, 3, 4, 5}, {1, 2});
const Draw kSevenTier = makeDraw("26014", "2026-02-02", {1, 2, 3, 4, 5}, {1, 2});

// The names give front and back hits against both draws; 20 to 24 in front and 3 and 4 at the back
// are never drawn.
const PackedTicket kFourPlusZero = packTicket({1, 2, 3, 4, 20}, {3, 4});
const PackedTicket kThreePlusTwo = packTicket({1, 2, 3, 20, 21}, {1, 2});
const PackedTicket kTwoPlusZero = packTicket({1, 2, 20, 21, 22}, {3, 4});
const PackedTicket kOnePlusTwo = packTicket({1, 20, 21, 22, 23}, {1, 2});
const PackedTicket kOnePlusOne = packTicket({1, 20, 21, 22, 23}, {1, 3});
const PackedTicket kNothing = packTicket({20, 21, 22, 23, 24}, {3, 4});

} // namespace

TEST(BestHit, FrontHitsBeatBackHits)
{
    TargetDraw target(kNineTier);
    // The pair comes from one ticket: 1+2 and 2+0 give 2+0, not the 2+2 that separate maxima
    // would.
    EXPECT_EQ(bestHit({kOnePlusTwo, kTwoPlusZero}, target), (HitPair {2, 0}));
    // With equal front hits the back hits decide.
    EXPECT_EQ(bestHit({kOnePlusOne, kOnePlusTwo}, target), (HitPair {1, 2}));
    EXPECT_EQ(bestHit({kNothing, kNothing}, target), (HitPair {0, 0}));
    EXPECT_EQ(bestHit({}, target), (HitPair {0, 0}));
}

TEST(AddToTally, CountsHitsWinnersAndPrizesInFirstWonOrder)
{
    TargetDraw target(kNineTier);
    // The total is set here and not by adding: only seven tickets are added below, yet it stays 8.
    BacktestTally tally = newTally(8);
    EXPECT_EQ(addToTally(tally,
                         {kNothing, kFourPlusZero, kTwoPlusZero, kThreePlusTwo, kFourPlusZero},
                         target),
              3);
    // 1+1 wins nothing, so winningDraws stays 1, but its hits still count.
    EXPECT_EQ(addToTally(tally, {kOnePlusOne, kNothing}, target), 0);

    BacktestTally expected;
    expected.totalTickets = 8;
    expected.winningTickets = 3;
    expected.winningDraws = 1;
    expected.frontHits = 4 + 2 + 3 + 4 + 1;
    expected.backHits = 2 + 1;
    // 4+0 is "七等奖" and 3+2 "六等奖" under nine tiers: first won first, not tier order.
    expected.prizeCounts = {{"七等奖", 2}, {"六等奖", 1}};
    EXPECT_EQ(tally, expected);
}

TEST(AddToTally, AgreesWithCheckingEveryTicket)
{
    // Many tickets, many hit pairs, under both rules: the outcome kept per hit pair must be what
    // checking each ticket says.
    SeededRandom generator = seededRandom("tally");
    // The generator is captured by reference, so all samples go on along one sequence instead of
    // repeating its start.
    const std::function<double()> source = [&generator] {
        return generator();
    };
    QList<int> front, back;
    QList<double> frontWeights, backWeights;
    for (int k = 1; k <= 35; ++k) {
        front.append(k);
        // The five drawn numbers weigh 30 together, as much as the other thirty, so a first pick
        // hits half the time.
        frontWeights.append(k <= 5 ? 6.0 : 1.0); // the drawn numbers often, so high tiers occur
    }
    for (int k = 1; k <= 12; ++k) {
        back.append(k);
        backWeights.append(k <= 2 ? 3.0 : 1.0);
    }
    QList<PackedTicket> tickets;
    for (int i = 0; i < 3000; ++i) {
        tickets.append(packTicket(weightedSample(front, 5, frontWeights, source),
                                  weightedSample(back, 2, backWeights, source)));
    }
    for (const Draw &draw : {kNineTier, kSevenTier}) {
        TargetDraw target(draw);
        BacktestTally tally = newTally(tickets.size());
        addToTally(tally, tickets, target);

        BacktestTally expected = newTally(tickets.size());
        for (const PackedTicket &ticket : tickets) {
            const TicketCheck check = checkTicket(unpackTicket(ticket), draw);
            expected.frontHits += check.frontHits;
            expected.backHits += check.backHits;
            if (!check.won)
                continue;
            expected.winningTickets += 1;
            auto entry = std::find_if(expected.prizeCounts.begin(), expected.prizeCounts.end(),
                                      [&](const auto &e) { return e.prize == check.prize; });
            // A new prize goes to the end, which gives the first-won order the tally has to match.
            if (entry == expected.prizeCounts.end())
                expected.prizeCounts.append({check.prize, 1});
            else
                entry->count += 1;
        }
        expected.winningDraws = expected.winningTickets > 0 ? 1 : 0;
        EXPECT_EQ(tally, expected) << qPrintable(draw.issue);
        EXPECT_GE(tally.prizeCounts.size(), 5) << "too few tiers reached to be a test";
    }
}

TEST(AverageTally, DividesEveryCounterKeepingThePrizeOrder)
{
    BacktestTally tally;
    tally.totalTickets = 300;
    tally.winningTickets = 7;
    tally.winningDraws = 5;
    tally.frontHits = 100;
    tally.backHits = 31;
    tally.prizeCounts = {{"九等奖", 6}, {"八等奖", 1}};
    BacktestTally expected;
    expected.totalTickets = 100;
    // Averages may be fractions, so the expected value is a division of doubles and not a rounded
    // decimal.
    expected.winningTickets = 7.0 / 3;
    expected.winningDraws = 5.0 / 3;
    expected.frontHits = 100.0 / 3;
    expected.backHits = 31.0 / 3;
    expected.prizeCounts = {{"九等奖", 2}, {"八等奖", 1.0 / 3}};
    EXPECT_EQ(averageTally(tally, 3), expected);
}

TEST(MergeTally, KeepsTheFirstWonOrderAcrossParts)
{
    BacktestTally tally = newTally(10);
    // The parts set no totalTickets; the merged tally still has the 10 it started with.
    BacktestTally first;
    first.winningTickets = 2;
    first.winningDraws = 1;
    first.frontHits = 6;
    first.backHits = 1;
    first.prizeCounts = {{"七等奖", 1}, {"九等奖", 1}};
    BacktestTally second;
    second.winningTickets = 3;
    second.winningDraws = 1;
    second.frontHits = 5;
    second.backHits = 2;
    second.prizeCounts = {{"六等奖", 1}, {"九等奖", 2}};
    mergeTally(tally, first);
    mergeTally(tally, second);

    BacktestTally expected = newTally(10);
    expected.winningTickets = 5;
    expected.winningDraws = 2;
    expected.frontHits = 11;
    expected.backHits = 3;
    // 九等奖 keeps its place from the first part and adds up to 1 + 2; 六等奖 is new, so it goes last
    // although it led the second part.
    expected.prizeCounts = {{"七等奖", 1}, {"九等奖", 3}, {"六等奖", 1}};
    EXPECT_EQ(tally, expected);
}
