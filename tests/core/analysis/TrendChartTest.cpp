#include "core/analysis/TrendChart.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Eight back-area draws, newest first. Oldest first they are:
//   26001 {1,2}  26002 {1,3}  26003 {2,4} | 26004 {1,5}  26005 {1,5}  26006 {1,6}  26007 {1,5}
//   26008 {1,2}
// The bar marks the start of a five-draw window.
QList<Draw> handMadeHistory()
{
    return {
        makeDraw("26008", "2026-01-17", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26007", "2026-01-15", {1, 2, 3, 4, 5}, {1, 5}),
        makeDraw("26006", "2026-01-13", {1, 2, 3, 4, 5}, {1, 6}),
        makeDraw("26005", "2026-01-10", {1, 2, 3, 4, 5}, {1, 5}),
        makeDraw("26004", "2026-01-08", {1, 2, 3, 4, 5}, {1, 5}),
        makeDraw("26003", "2026-01-06", {1, 2, 3, 4, 5}, {2, 4}),
        makeDraw("26002", "2026-01-03", {1, 2, 3, 4, 5}, {1, 3}),
        makeDraw("26001", "2026-01-01", {1, 2, 3, 4, 5}, {1, 2}),
    };
}

QList<int> column(const TrendChart &chart, int number)
{
    QList<int> values;
    for (const TrendRow &row : chart.rows)
        values.append(row.omissions.at(number - 1));
    return values;
}

} // namespace

TEST(TrendChart, HandMadeHistoryWithAWindowOfFive)
{
    const TrendChart chart = trendChart(handMadeHistory(), DrawArea::Back, 5);
    ASSERT_EQ(chart.rows.size(), 5);
    EXPECT_EQ(chart.rows.first(),
              (TrendRow {"26004", "2026-01-08", {1, 5}, {0, 1, 2, 1, 0, 4, 4, 4, 4, 4, 4, 4}}));
    EXPECT_EQ(chart.rows.last().issue, "26008");
    EXPECT_EQ(chart.rows.last().numbers, (QList<int> {1, 2}));

    struct Case
    {
        QList<int> column; // the window's rows, oldest first
        TrendStat stat;
    };
    // N = 5 rows; averageOmission = (5 - count) / (count + 1) rounded down.
    const Case cases[] = {
        // 1 is in every row: omissions all 0, count 5, average 0/6 = 0, streak 5.
        {{0, 0, 0, 0, 0}, {1, 5, 0, 0, 5, 0}},
        // 2: omissions over the history 0 1 0 | 1 2 3 4 0; once in the window, average 4/2 = 2.
        {{1, 2, 3, 4, 0}, {2, 1, 2, 4, 1, 0}},
        // 3: last drawn in 26002, so the window opens at 2 and climbs to 6; the carried-in run
        // counts for the maximum. Never in the window: average 5/1 = 5.
        {{2, 3, 4, 5, 6}, {3, 0, 5, 6, 0, 6}},
        // 5: history 1 2 3 | 0 0 1 0 1; three rows, the first two together: average 2/4 = 0,
        // max 1, streak 2, current 1.
        {{0, 0, 1, 0, 1}, {5, 3, 0, 1, 2, 1}},
        // 6: history 1 2 3 | 4 5 0 1 2; the carried-in 5 is its largest; average 4/2 = 2.
        {{4, 5, 0, 1, 2}, {6, 1, 2, 5, 1, 2}},
        // 12 is never drawn: 1 2 3 | 4 5 6 7 8.
        {{4, 5, 6, 7, 8}, {12, 0, 5, 8, 0, 8}},
    };
    ASSERT_EQ(chart.stats.size(), 12);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stat.number);
        EXPECT_EQ(column(chart, c.stat.number), c.column);
        EXPECT_EQ(chart.stats.at(c.stat.number - 1), c.stat);
    }
}

TEST(TrendChart, WholeHistoryStartsFromZero)
{
    // Window 0, and a window beyond the list, are the whole history of eight rows.
    for (const int window : {0, 8, 50}) {
        SCOPED_TRACE(window);
        const TrendChart chart = trendChart(handMadeHistory(), DrawArea::Back, window);
        ASSERT_EQ(chart.rows.size(), 8);
        EXPECT_EQ(chart.rows.first().issue, "26001");
        // Before the oldest draw every omission is 0, so the first row shows 1 for each absent
        // number.
        EXPECT_EQ(chart.rows.first().omissions, (QList<int> {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        // 1 is missing only from 26003: count 7, average 1/8 = 0, max 1, streaks 2 and 5.
        EXPECT_EQ(chart.stats.at(0), (TrendStat {1, 7, 0, 1, 5, 0}));
        // 12 is never drawn: average 8/1 = 8, max 8.
        EXPECT_EQ(chart.stats.at(11), (TrendStat {12, 0, 8, 8, 0, 8}));
    }
}

TEST(TrendChart, EmptyHistory)
{
    for (const DrawArea area : {DrawArea::Front, DrawArea::Back}) {
        const TrendChart chart = trendChart({}, area, 30);
        EXPECT_TRUE(chart.rows.isEmpty());
        ASSERT_EQ(chart.stats.size(), areaSize(area));
        for (int k = 1; k <= areaSize(area); ++k)
            EXPECT_EQ(chart.stats.at(k - 1), (TrendStat {k, 0, 0, 0, 0, 0}));
    }
}

TEST(TrendChart, FrontOmissionsAreTheDistanceToTheLastHit)
{
    // Checked against the definition counted directly: at the i-th draw of the history (oldest
    // first), the draws since the number was last drawn, or i + 1 when it never was.
    const QList<Draw> history = drawSeries(300, {}, randomDrawNumbers(300));
    const QList<Draw> chronological = oldestFirst(history);
    const int window = 120;
    const TrendChart chart = trendChart(history, DrawArea::Front, window);
    ASSERT_EQ(chart.rows.size(), window);
    ASSERT_EQ(chart.stats.size(), 35);
    const int first = int(chronological.size()) - window;
    for (int k = 1; k <= 35; ++k) {
        int count = 0;
        for (int r = 0; r < window; ++r) {
            const int i = first + r;
            int since = i + 1;
            for (int j = i; j >= 0; --j) {
                if (chronological.at(j).front.contains(k)) {
                    since = i - j;
                    break;
                }
            }
            ASSERT_EQ(chart.rows.at(r).omissions.at(k - 1), since) << k << " row " << r;
            count += since == 0;
        }
        const QList<int> values = column(chart, k);
        EXPECT_EQ(chart.stats.at(k - 1).count, count);
        EXPECT_EQ(chart.stats.at(k - 1).maxOmission,
                  *std::max_element(values.begin(), values.end()));
        EXPECT_EQ(chart.stats.at(k - 1).currentOmission, values.last());
    }
    EXPECT_EQ(chart.rows.last().issue, chronological.last().issue);
    EXPECT_EQ(chart.rows.last().numbers, chronological.last().front);
}

TEST(TrendChart, NumbersOutsideTheAreaAreNeverHits)
{
    const QList<Draw> draws {makeDraw("26001", "2026-01-03", {0, 2, 3, 4, 36}, {0, 13})};
    const TrendChart chart = trendChart(draws, DrawArea::Back, 0);
    EXPECT_EQ(chart.rows.first().omissions, QList<int>(12, 1));
    EXPECT_EQ(chart.rows.first().numbers, (QList<int> {0, 13}));
}
