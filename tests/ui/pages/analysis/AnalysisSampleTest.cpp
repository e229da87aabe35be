/*
 * Checks the plain functions behind the analysis page without building a widget: which samples are
 * offered, which draws a sample takes, and how counts become bar heights. The draws and rows are
 * written or generated here, and the results are compared as whole lists.
 */
#include "ui/pages/analysis/AnalysisSample.h"

#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

TEST(AnalysisSample, OptionsInOrderWithTheHundredAsDefault)
{
    QStringList captions;
    QList<int> sizes;
    for (const SampleOption &option : sampleOptions()) {
        captions.append(option.caption);
        sizes.append(option.size);
    }
    EXPECT_EQ(captions,
              (QStringList {"最近30期", "最近50期", "最近100期", "最近300期", "全部数据"}));
    // The 0 belongs to the last caption and means no limit.
    EXPECT_EQ(sizes, (QList<int> {30, 50, 100, 300, 0}));
    EXPECT_TRUE(sizes.contains(kDefaultSampleSize));
}

TEST(AnalysisSample, TakesTheNewestDrawsOrAllOfThem)
{
    const QList<Draw> stored = drawSeries(120, {.newestIssue = 26200});
    const QList<Draw> newest = analysisSample(stored, 30);
    ASSERT_EQ(newest.size(), 30);
    EXPECT_EQ(newest.first().issue, "26200");
    // Thirty draws from 26200 down end at 26200 - 29 = 26171.
    EXPECT_EQ(newest.last().issue, "26171");
    EXPECT_EQ(analysisSample(stored, 300).size(), 120); // fewer stored than asked
    EXPECT_EQ(analysisSample(stored, 0).size(), 120);
    EXPECT_EQ(analysisSample(stored, 120).size(), 120);
    EXPECT_TRUE(analysisSample({}, 100).isEmpty());
}

TEST(AnalysisSample, BarsRiseToTheLargestCountAndNeverBelowFourPercent)
{
    const QList<NumberStat> rows {
        {1, 8, 0.8, 0, 1}, {2, 2, 0.2, 3, 5}, {3, 0, 0, 10, 10}, {4, 4, 0.4, 1, 2}};
    EXPECT_EQ(chartMaximum(rows), 8);
    // The largest count, 8, gives 100, so 2 gives 25 and 4 gives 50. A count of 0 is lifted to 4.
    EXPECT_EQ(frequencyChart(rows),
              (QList<ChartColumn> {{1, 8, 0, 100}, {2, 2, 3, 25}, {3, 0, 10, 4}, {4, 4, 1, 50}}));

    const QList<NumberStat> empty = numberStats({}, DrawArea::Back);
    // With no hits the maximum is 1 and not 0, so a height can still be taken as a share of it.
    EXPECT_EQ(chartMaximum(empty), 1);
    const QList<ChartColumn> columns = frequencyChart(empty);
    ASSERT_EQ(columns.size(), 12);
    for (const ChartColumn &column : columns)
        EXPECT_EQ(column.heightPercent, 4) << column.number;

    // 1 against 30: 3.33 % is raised to the minimum
    EXPECT_EQ(frequencyChart({{1, 30, 1, 0, 0}, {2, 1, 0.03, 5, 5}})[1].heightPercent, 4);
}

TEST(AnalysisSample, DistributionBarsAgainstTheLargestRowOfTheirCard)
{
    const QList<DistributionRow> rows {{"0", 0, 0}, {"1", 3, 30}, {"2", 6, 60}, {"3", 1, 10}};
    EXPECT_EQ(distributionBarPercent(rows[2], rows), 100);
    EXPECT_EQ(distributionBarPercent(rows[1], rows), 50);
    // No minimum here: an empty row has no bar, even when the whole card is empty.
    EXPECT_EQ(distributionBarPercent(rows[0], rows), 0);
    const QList<DistributionRow> none {{"0", 0, 0}, {"1", 0, 0}};
    EXPECT_EQ(distributionBarPercent(none[1], none), 0);
}
