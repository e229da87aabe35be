/*
 * Feeds weightedSample random values set in advance, so that each pick can be worked out by hand.
 * A ScriptedGenerator holds the values and its source() stands in for the random generator; value
 * times total weight is then walked down through the remaining pairs. Picks come back in ascending
 * order, whatever order they were made in.
 */
#include "core/analysis/WeightedSample.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A generator that returns the given values in turn and counts its calls.
struct ScriptedGenerator
{
    QList<double> values;
    int calls = 0;

    std::function<double()> source()
    {
        // The closure keeps this, so the object must outlive the call it is handed to, and values
        // must not be empty because the index is taken modulo its size.
        return [this] {
            return values.at(calls++ % values.size());
        };
    }
};

} // namespace

TEST(WeightedSample, ThePairWhoseSubtractionReachesZeroIsChosen)
{
    // x = 0.5 * 6 = 3; 3 - 1 = 2; 2 - 2 = 0: the second pair.
    ScriptedGenerator generator {{0.5}};
    EXPECT_EQ(weightedSample({1, 2, 3}, 1, {1, 2, 3}, generator.source()), QList<int> {2});
}

TEST(WeightedSample, ZeroPicksTheFirstRemainingPair)
{
    // Picked in the order 7, 3, 9, then sorted.
    ScriptedGenerator generator {{0.0}};
    EXPECT_EQ(weightedSample({7, 3, 9, 1}, 3, {5, 1, 1, 1}, generator.source()),
              (QList<int> {3, 7, 9}));
}

TEST(WeightedSample, WalkingOffTheEndPicksTheLastPair)
{
    // 1.5 * 3 = 4.5 still leaves 1.5 after all three weights.
    ScriptedGenerator generator {{1.5}};
    EXPECT_EQ(weightedSample({1, 2, 3}, 1, {1, 1, 1}, generator.source()), QList<int> {3});
}

TEST(WeightedSample, UnusableWeightsCountAsTheSmallestWeight)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<QList<double>> cases {{0.0, 1.0}, {nan, 1.0}, {-4.0, 1.0}, {0.00001, 1.0}, {}};
    for (const QList<double> &weights : cases) {
        // Total 1.0001 (or 0.0002 with no weights at all): the first pair spans 0.0001 of it.
        const double share = weights.isEmpty() ? 0.5 : 0.0001 / 1.0001;
        ScriptedGenerator below {{share * 0.99}};
        ScriptedGenerator above {{share * 1.01}};
        EXPECT_EQ(weightedSample({1, 2}, 1, weights, below.source()), QList<int> {1});
        EXPECT_EQ(weightedSample({1, 2}, 1, weights, above.source()), QList<int> {2});
    }
}

TEST(WeightedSample, OneGeneratorCallPerPickAndPicksAscending)
{
    ScriptedGenerator generator {{0.9, 0.1, 0.5}};
    const QList<int> picks =
        weightedSample({1, 2, 3, 4, 5, 6}, 3, {1, 1, 1, 1, 1, 1}, generator.source());
    EXPECT_EQ(generator.calls, 3);
    // 0.9 * 6 -> 6; 0.1 * 5 -> 1; 0.5 * 4 = 2 -> the second of 2, 3, 4, 5.
    EXPECT_EQ(picks, (QList<int> {1, 3, 6}));

    // Five wanted from two numbers gives both, with one call each.
    ScriptedGenerator few {{0.3}};
    EXPECT_EQ(weightedSample({4, 2}, 5, {1, 1}, few.source()), (QList<int> {2, 4}));
    EXPECT_EQ(few.calls, 2);
}
