/*
 * Checks the record kept for each number of an area: how often it was drawn, its share of the
 * draws, the draws since it last appeared and its longest absence. Position 0 of a list is taken
 * as the newest draw, and absences are counted along the list, not by date. Most expected records
 * can be verified by counting positions by hand.
 */
#include "core/analysis/NumberStats.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Twelve draws newest first; the front number 7 is drawn exactly at the given positions.
QList<Draw> drawsWithSevenAt(int length, const QList<int> &positions)
{
    QList<Draw> draws;
    for (int p = 0; p < length; ++p) {
        // 7 takes the place of 5, so each draw keeps five distinct numbers.
        const QList<int> front =
            positions.contains(p) ? QList<int> {1, 2, 3, 4, 7} : QList<int> {1, 2, 3, 4, 5};
        draws.append(
            makeDraw(QString::number(26100 - p), QStringLiteral("2026-01-01"), front, {1, 2}));
    }
    return draws;
}

NumberStat statOf(const QList<Draw> &draws, DrawArea area, int number)
{
    // Records are in number order from 1, so number n sits at index n - 1.
    return numberStats(draws, area).at(number - 1);
}

} // namespace

TEST(NumberStats, EmptyListGivesOneZeroRecordPerNumber)
{
    for (const auto &[area, size] :
         {std::pair {DrawArea::Front, 35}, std::pair {DrawArea::Back, 12}}) {
        const QList<NumberStat> stats = numberStats({}, area);
        // Stops here on a wrong size, before at() could read past the end.
        ASSERT_EQ(stats.size(), size);
        for (int k = 1; k <= size; ++k)
            EXPECT_EQ(stats.at(k - 1), (NumberStat {k, 0, 0.0, 0, 0}));
    }
}

TEST(NumberStats, OneDraw)
{
    const QList<Draw> draws {makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5})};
    const QList<NumberStat> front = numberStats(draws, DrawArea::Front);
    ASSERT_EQ(front.size(), 35);
    EXPECT_EQ(front.at(12), (NumberStat {13, 1, 1.0, 0, 0}));
    // One draw without the number is already an absence of one, both current and longest.
    EXPECT_EQ(front.at(0), (NumberStat {1, 0, 0.0, 1, 1}));
    const QList<NumberStat> back = numberStats(draws, DrawArea::Back);
    ASSERT_EQ(back.size(), 12);
    EXPECT_EQ(back.at(3), (NumberStat {4, 1, 1.0, 0, 0}));
    EXPECT_EQ(back.at(11), (NumberStat {12, 0, 0.0, 1, 1}));
}

TEST(NumberStats, RunsAreCutByTheSampleBoundaries)
{
    struct Case
    {
        int length;
        QList<int> positions;
        NumberStat expected;
    };
    // In the first case positions 0 to 2 give the current absence of 3, positions 4 to 8 the
    // longest of 5, and positions 10 and 11 a last run of 2. The runs at both ends count although
    // the sample cuts them off.
    const Case cases[] = {
        // Absent from the newest 3, present in the 4th, absent 5th-9th, present in the 10th.
        {12, {3, 9}, {7, 2, 2.0 / 12.0, 3, 5}},
        // Only in the oldest draw.
        {9, {8}, {7, 1, 1.0 / 9.0, 8, 8}},
        // Never drawn.
        {6, {}, {7, 0, 0.0, 6, 6}},
        // Drawn in the newest and the oldest, the run between them is the longest.
        {5, {0, 4}, {7, 2, 0.4, 0, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(statOf(drawsWithSevenAt(c.length, c.positions), DrawArea::Front, 7), c.expected);
    }
}

TEST(NumberStats, BackAreaWorkedExample)
{
    const QList<Draw> draws {
        makeDraw("26004", "2026-01-10", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26003", "2026-01-07", {1, 2, 3, 4, 5}, {7, 9}),
        makeDraw("26002", "2026-01-05", {1, 2, 3, 4, 5}, {3, 7}),
        makeDraw("26001", "2026-01-03", {1, 2, 3, 4, 5}, {1, 2}),
    };
    // 7 is in the two middle draws, 2 of 4, with one draw without it on each side.
    EXPECT_EQ(statOf(draws, DrawArea::Back, 7), (NumberStat {7, 2, 0.5, 1, 1}));
}

TEST(NumberStats, TakesTheListInTheCallersOrder)
{
    // Reversing moves 7 from position 8 to 1, so the current absence is 1 and positions 2 to 9
    // give the longest, 8. Sorting by issue inside the function would give a current absence of 8
    // instead.
    QList<Draw> draws = drawsWithSevenAt(10, {8});
    std::reverse(draws.begin(), draws.end());
    EXPECT_EQ(statOf(draws, DrawArea::Front, 7), (NumberStat {7, 1, 0.1, 1, 8}));
}

TEST(NumberStats, NumbersOutsideTheAreaAreNeverCounted)
{
    // 0, 36 and 13 lie just outside 1 to 35 and 1 to 12, where an unchecked number would index
    // outside the records.
    const QList<Draw> draws {makeDraw("26001", "2026-01-03", {0, 2, 3, 4, 36}, {0, 13})};
    const QList<NumberStat> back = numberStats(draws, DrawArea::Back);
    for (const NumberStat &stat : back)
        EXPECT_EQ(stat.count, 0) << stat.number;
    EXPECT_EQ(statOf(draws, DrawArea::Front, 35).count, 0);
    EXPECT_EQ(statOf(draws, DrawArea::Front, 2).count, 1);
}
