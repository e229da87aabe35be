/*
 * Checks the figures that describe the shape of draws: sums, span, odd and big splits, zones,
 * primes, last digits, and numbers repeated from or next to those of the draw before. Helper
 * functions for primes and distribution rows are tested first, then whole summaries. A summary
 * orders its sample by date whatever the input order, compares each draw with the one before it,
 * and lists the newest shapes first. Means, rates and distributions cover the whole sample, while
 * the list of shapes stops at thirty.
 */
#include "core/analysis/ShapeStats.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

namespace {

// The first figure is the count of odd or big numbers, so a row's index equals that count.
const QStringList kSplitLabels {"0:5", "1:4", "2:3", "3:2", "4:1", "5:0"};
const QStringList kCountLabels {"0", "1", "2", "3", "4", "5"};
const QStringList kSumLabels {"?70", "71?90", "91?110", "111?130", ">130"};

QStringList labelsOf(const QList<DistributionRow> &rows)
{
    QStringList labels;
    for (const DistributionRow &row : rows)
        labels.append(row.label);
    return labels;
}

// The label of the one row counting the draw of a one-draw sample.
QString onlyRow(const QList<DistributionRow> &rows)
{
    // Suits only distributions that count a draw once. The zone rows count its five numbers, so
    // they are compared separately. An empty result means that no row counted the draw.
    QString label;
    for (const DistributionRow &row : rows) {
        if (row.count == 0) {
            EXPECT_EQ(row.percentage, 0.0) << qPrintable(row.label);
            continue;
        }
        EXPECT_EQ(row.count, 1) << qPrintable(row.label);
        EXPECT_EQ(row.percentage, 100.0) << qPrintable(row.label);
        EXPECT_TRUE(label.isEmpty()) << "two rows count the draw";
        label = row.label;
    }
    return label;
}

} // namespace

TEST(IsPrime, TrialDivision)
{
    // Starts below zero to show that negatives, 0 and 1 are not primes, and ends at 35, the
    // largest front number.
    QList<int> primes;
    for (int n = -3; n <= 35; ++n) {
        if (isPrime(n))
            primes.append(n);
    }
    EXPECT_EQ(primes, (QList<int> {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));
}

TEST(DistributionRows, CountsExactTextsAndDividesBeforeMultiplying)
{
    // "x" and "A" match no label and are dropped, so case matters. The percentages use the total
    // passed in, 3, not the five texts given.
    const QList<DistributionRow> rows =
        distributionRows({"a", "b", "c"}, {"a", "b", "b", "x", "A"}, 3);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), (DistributionRow {"a", 1, 1.0 / 3.0 * 100.0}));
    // Division first: 33.33333333333333, not 100 / 3 = 33.333333333333336.
    EXPECT_EQ(rows.at(0).percentage, 33.33333333333333);
    EXPECT_EQ(rows.at(1), (DistributionRow {"b", 2, 2.0 / 3.0 * 100.0}));
    EXPECT_EQ(rows.at(2), (DistributionRow {"c", 0, 0.0}));
}

TEST(DistributionRows, ZeroTotalGivesZeroPercentages)
{
    // The match is still counted; only the division by zero is avoided.
    EXPECT_EQ(distributionRows({"a"}, {"a"}, 0), (QList<DistributionRow> {{"a", 1, 0.0}}));
}

TEST(ShapeStats, EmptySample)
{
    // With no draws the means and rates are 0 rather than the result of 0 / 0, and each
    // distribution still has all its rows in order.
    const ShapeSummary summary = shapeStats({});
    EXPECT_EQ(summary.averageFrontSum, 0.0);
    EXPECT_EQ(summary.minFrontSum, 0);
    EXPECT_EQ(summary.maxFrontSum, 0);
    EXPECT_EQ(summary.averageSpan, 0.0);
    EXPECT_EQ(summary.consecutiveRate, 0.0);
    EXPECT_EQ(summary.repeatRate, 0.0);
    EXPECT_EQ(summary.averageBackSum, 0.0);
    EXPECT_EQ(summary.averageNeighborCount, 0.0);
    EXPECT_EQ(labelsOf(summary.oddDistribution), kSplitLabels);
    EXPECT_EQ(labelsOf(summary.bigDistribution), kSplitLabels);
    EXPECT_EQ(labelsOf(summary.zoneDistribution), (QStringList {"一区", "二区", "三区"}));
    EXPECT_EQ(labelsOf(summary.sumDistribution), kSumLabels);
    EXPECT_EQ(labelsOf(summary.primeDistribution), kCountLabels);
    EXPECT_EQ(labelsOf(summary.tailDistribution), kCountLabels);
    for (const auto *rows :
         {&summary.oddDistribution, &summary.bigDistribution, &summary.zoneDistribution,
          &summary.sumDistribution, &summary.primeDistribution, &summary.tailDistribution}) {
        for (const DistributionRow &row : *rows) {
            EXPECT_EQ(row.count, 0);
            EXPECT_EQ(row.percentage, 0.0);
        }
    }
    EXPECT_TRUE(summary.recentShapes.isEmpty());
}

TEST(ShapeStats, OneDrawShapeAndSummary)
{
    const ShapeSummary summary =
        shapeStats({makeDraw("26001", "2026-01-03", {1, 2, 3, 10, 20}, {5, 12})});
    ASSERT_EQ(summary.recentShapes.size(), 1);
    DrawShape expected;
    expected.issue = "26001";
    expected.date = "2026-01-03";
    expected.frontSum = 36;
    // Largest minus smallest, 20 - 1.
    expected.frontSpan = 19;
    expected.frontOdd = 2;
    // Only 20 is big.
    expected.frontBig = 1;
    expected.frontPrime = 2;
    // The last digits are 1, 2, 3, 0 and 0, so 10 and 20 share one.
    expected.frontUniqueTails = 4;
    expected.frontNeighbor = 0;
    // 1, 2, 3 and 10 fall in the first zone and 20 in the second.
    expected.zones = {4, 1, 0};
    // 1-2 and 2-3 are two pairs, although they form a single run.
    expected.consecutivePairs = 2;
    expected.repeatedFront = 0;
    expected.backSum = 17;
    expected.backOdd = 1;
    EXPECT_EQ(summary.recentShapes.first(), expected);

    EXPECT_EQ(summary.averageFrontSum, 36.0);
    EXPECT_EQ(summary.minFrontSum, 36);
    EXPECT_EQ(summary.maxFrontSum, 36);
    EXPECT_EQ(summary.averageSpan, 19.0);
    // A rate is the percentage of draws with at least one such pair, so two pairs in one draw
    // still give 100.
    EXPECT_EQ(summary.consecutiveRate, 100.0);
    EXPECT_EQ(summary.repeatRate, 0.0);
    EXPECT_EQ(summary.averageBackSum, 17.0);
    EXPECT_EQ(summary.averageNeighborCount, 0.0);
    EXPECT_EQ(onlyRow(summary.oddDistribution), "2:3");
    EXPECT_EQ(onlyRow(summary.bigDistribution), "1:4");
    EXPECT_EQ(onlyRow(summary.sumDistribution), "?70");
    EXPECT_EQ(onlyRow(summary.primeDistribution), "2");
    EXPECT_EQ(onlyRow(summary.tailDistribution), "4");
    // Zone percentages are shares of the drawn numbers, not of the draws: 4 of 5 is 80.
    EXPECT_EQ(summary.zoneDistribution,
              (QList<DistributionRow> {{"一区", 4, 80.0}, {"二区", 1, 20.0}, {"三区", 0, 0.0}}));
}

TEST(ShapeStats, SumBucketsTakeTheirUpperBound)
{
    struct Case
    {
        QList<int> front;
        const char *bucket;
    };
    // The sums are 70, 71, 90, 91, 110, 111, 130 and 131, the values on both sides of each bound.
    const Case cases[] = {
        {{2, 8, 15, 20, 25}, "?70"},       {{2, 8, 15, 20, 26}, "71?90"},
        {{10, 15, 20, 22, 23}, "71?90"},   {{10, 15, 20, 22, 24}, "91?110"},
        {{15, 20, 22, 25, 28}, "91?110"},  {{15, 20, 22, 25, 29}, "111?130"},
        {{20, 24, 27, 29, 30}, "111?130"}, {{20, 24, 27, 29, 31}, ">130"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bucket);
        const ShapeSummary summary = shapeStats({makeDraw("26001", "2026-01-03", c.front, {1, 2})});
        EXPECT_EQ(onlyRow(summary.sumDistribution), c.bucket);
    }
}

TEST(ShapeStats, BigAndZoneBoundaries)
{
    struct Case
    {
        QList<int> front;
        int big;
        std::array<int, 3> zones;
    };
    // Big starts at 18, since 17 is not counted. The zones change between 12 and 13 and between 24
    // and 25.
    const Case cases[] = {
        {{12, 13, 17, 18, 25}, 2, {1, 3, 1}},
        {{1, 2, 3, 24, 25}, 2, {3, 1, 1}},
    };
    for (const Case &c : cases) {
        const DrawShape shape =
            shapeStats({makeDraw("26001", "2026-01-03", c.front, {1, 2})}).recentShapes.first();
        EXPECT_EQ(shape.frontBig, c.big);
        EXPECT_EQ(shape.zones, c.zones);
    }
}

TEST(ShapeStats, RepeatsAndNeighboursOfThePreviousDraw)
{
    // Against the older draw, 10 is the repeat, and 4, 6 and 21 are each one away from 5 or 20. 30
    // is neither.
    const ShapeSummary summary = shapeStats({
        makeDraw("26002", "2026-01-05", {4, 6, 10, 21, 30}, {1, 2}),
        makeDraw("26001", "2026-01-03", {5, 10, 15, 20, 25}, {1, 2}),
    });
    ASSERT_EQ(summary.recentShapes.size(), 2);
    const DrawShape &current = summary.recentShapes.at(0);
    EXPECT_EQ(current.issue, "26002");
    EXPECT_EQ(current.repeatedFront, 1);
    EXPECT_EQ(current.frontNeighbor, 3);
    const DrawShape &first = summary.recentShapes.at(1);
    // The oldest draw has nothing before it to compare with, so both counts are 0.
    EXPECT_EQ(first.repeatedFront, 0);
    EXPECT_EQ(first.frontNeighbor, 0);
    // The first draw of the sample is still part of every mean and rate.
    EXPECT_EQ(summary.repeatRate, 50.0);
    EXPECT_EQ(summary.averageNeighborCount, 1.5);
}

TEST(ShapeStats, ANumberBetweenTwoDrawnNeighboursCountsOnce)
{
    // 5 lies between 4 and 6, and 21 between 20 and 22. Counting adjacent pairs would give 4
    // instead of 2. The input is oldest first here, yet the newer draw is still listed first.
    const ShapeSummary summary = shapeStats({
        makeDraw("26001", "2026-01-03", {4, 6, 20, 22, 30}, {1, 2}),
        makeDraw("26002", "2026-01-05", {5, 13, 21, 33, 35}, {1, 2}),
    });
    EXPECT_EQ(summary.recentShapes.first().frontNeighbor, 2);
}

TEST(ShapeStats, NumbersOffTheBoardStillCompareByValue)
{
    // 70 repeats, while 0, 69 and 71 are next to -1 or 70. A 64-bit mask of the numbers could not
    // hold -1 or 70, so such values need a comparison that works outside the board.
    const ShapeSummary summary = shapeStats({
        makeDraw("26001", "2026-01-03", {-1, 2, 3, 4, 70}, {1, 2}),
        makeDraw("26002", "2026-01-05", {0, 69, 71, 100, 70}, {1, 2}),
    });
    EXPECT_EQ(summary.recentShapes.first().repeatedFront, 1);
    EXPECT_EQ(summary.recentShapes.first().frontNeighbor, 3);
}

TEST(ShapeStats, EqualDatesKeepTheInputOrder)
{
    // The two draws of the same date share four numbers with each other and none with the earliest
    // draw, so the repeat counts reveal which of them was taken as the older.
    const Draw a = makeDraw("26001", "2026-01-03", {1, 2, 3, 4, 5}, {1, 2});
    const Draw b = makeDraw("26002", "2026-01-03", {1, 2, 3, 4, 6}, {1, 2});
    const Draw earlier = makeDraw("26000", "2026-01-01", {11, 12, 13, 14, 15}, {1, 2});
    const Draw later = makeDraw("26003", "2026-01-05", {1, 2, 3, 4, 7}, {1, 2});
    // Newest first, oldest first and mixed.
    const QList<QList<Draw>> inputs {{later, a, b, earlier},
                                     {later, b, a, earlier},
                                     {earlier, a, b, later},
                                     {b, later, earlier, a}};
    for (const QList<Draw> &input : inputs) {
        const qsizetype aAt = input.indexOf(a), bAt = input.indexOf(b);
        // Of two draws with equal dates, the one nearer the front of the input counts as older, so
        // it is listed below the other. In the last input b comes before a, so a is listed above b
        // and has the four repeats.
        const Draw &first = aAt < bAt ? a : b;
        const Draw &second = aAt < bAt ? b : a;
        const ShapeSummary summary = shapeStats(input);
        ASSERT_EQ(summary.recentShapes.size(), 4);
        EXPECT_EQ(summary.recentShapes.at(0).issue, "26003");
        EXPECT_EQ(summary.recentShapes.at(1).issue, second.issue);
        EXPECT_EQ(summary.recentShapes.at(1).repeatedFront, 4);
        EXPECT_EQ(summary.recentShapes.at(2).issue, first.issue);
        // Compared with the earliest draw, which shares nothing with it.
        EXPECT_EQ(summary.recentShapes.at(2).repeatedFront, 0);
        EXPECT_EQ(summary.recentShapes.at(3).issue, "26000");
    }
}

TEST(ShapeStats, KeepsTheThirtyNewestShapesAndSummarisesAll)
{
    QList<Draw> draws;
    // Days past 31 are not real dates, but they serve as sort keys. The two-digit padding matters
    // because as text "2026-01-9" would come after "2026-01-10".
    for (int day = 1; day <= 35; ++day) {
        const QList<int> front = day % 2 ? QList<int> {1, 3, 5, 7, 9} : QList<int> {2, 4, 6, 8, 10};
        draws.append(makeDraw(QString::number(26000 + day),
                              QStringLiteral("2026-01-%1").arg(day, 2, 10, QLatin1Char('0')), front,
                              {1, 2}));
    }
    const ShapeSummary summary = shapeStats(draws);
    // Of 35 draws the newest 30 remain, issues 26035 down to 26006.
    ASSERT_EQ(summary.recentShapes.size(), 30);
    EXPECT_EQ(summary.recentShapes.first().issue, "26035");
    EXPECT_EQ(summary.recentShapes.last().issue, "26006");
    // Index 5 is the row "5:0" for the 18 odd days, and index 0 is "0:5" for the 17 even ones.
    // Together they make 35, so the distribution is not limited to the thirty listed shapes.
    EXPECT_EQ(summary.oddDistribution.at(5).count, 18);
    EXPECT_EQ(summary.oddDistribution.at(0).count, 17);
    EXPECT_EQ(summary.oddDistribution.at(5).percentage, 18.0 / 35.0 * 100.0);
    EXPECT_EQ(summary.minFrontSum, 25);
    EXPECT_EQ(summary.maxFrontSum, 30);
    EXPECT_EQ(summary.averageFrontSum, (18.0 * 25 + 17.0 * 30) / 35);
    // Odd and even days have no number in common, so no draw repeats one from the day before.
    EXPECT_EQ(summary.repeatRate, 0.0);
    // Every later draw neighbours the one before it with all five numbers.
    EXPECT_EQ(summary.averageNeighborCount, 34.0 * 5 / 35);
    // Tails: 1 3 5 7 9 and 2 4 6 8 0 are five distinct digits each.
    EXPECT_EQ(summary.tailDistribution.at(5).count, 35);
}
