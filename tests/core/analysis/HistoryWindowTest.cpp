/*
 * Checks how an instant becomes a local calendar date, how the start date five years earlier is
 * derived from it, and which draws fall between the two. Times are built in the local zone, except
 * for one UTC instant that is read under two zones. The window tests use a small unsorted list and
 * then the built-in snapshot.
 */
#include "core/analysis/HistoryWindow.h"
#include "core/csv/Snapshot.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/LocalZone.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// A wall-clock time of the machine's local zone.
QDateTime localTime(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

QStringList issuesOf(const QList<Draw> &draws)
{
    QStringList issues;
    for (const Draw &draw : draws)
        issues.append(draw.issue);
    return issues;
}

} // namespace

TEST(HistoryWindow, LocalDateTextPadsMonthAndDay)
{
    EXPECT_EQ(localDateText(localTime(2026, 3, 7, 0)), "2026-03-07");
    EXPECT_EQ(localDateText(localTime(2026, 12, 31, 23)), "2026-12-31");
    // The year is not padded to four digits.
    EXPECT_EQ(todayDateText(localTime(999, 1, 5)), "999-01-05");
}

TEST(HistoryWindow, CalendarDatesAreLocalNotUtc)
{
    // 20:30 UTC on 6 March is already 7 March at UTC+8.
    const QDateTime instant(QDate(2026, 3, 6), QTime(20, 30), Qt::UTC);
    {
        // POSIX zone strings count hours west of Greenwich, so CST-8 is eight hours ahead of UTC
        // and 20:30 becomes 04:30 the next day.
        const LocalZone zone("CST-8");
        EXPECT_EQ(localDateText(instant), "2026-03-07");
        EXPECT_EQ(fiveYearStartDate(instant), "2021-03-07");
    }
    {
        const LocalZone zone("UTC0");
        EXPECT_EQ(localDateText(instant), "2026-03-06");
        EXPECT_EQ(fiveYearStartDate(instant), "2021-03-06");
    }
}

TEST(HistoryWindow, FiveYearStartClampsOnlyTheTwentyNinthOfFebruary)
{
    struct Case
    {
        QDate today;
        const char *start;
    };
    // 2023 has no 29 February, so that day falls back to the 28th; other month ends stay as they
    // are.
    const Case cases[] = {
        {{2028, 2, 29}, "2023-02-28"}, {{2028, 2, 28}, "2023-02-28"}, {{2026, 3, 31}, "2021-03-31"},
        {{2026, 12, 5}, "2021-12-05"}, {{2026, 1, 1}, "2021-01-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(fiveYearStartDate(QDateTime(c.today, QTime(8, 0))), c.start);
    }
}

TEST(HistoryWindow, WindowIncludesBothBoundsAndSortsNewestFirst)
{
    const QList<Draw> draws {
        makeDraw("21139", "2021-12-04", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("21140", "2021-12-05", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26140", "2026-12-06", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("24001", "2024-01-01", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26139", "2026-12-05", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("24002", "2024-01-01", {1, 2, 3, 4, 5}, {1, 2}),
    };
    // The window runs from 2021-12-05 to 2026-12-05. Issue 21139 is one day too early and 26140
    // one day too late. On the shared date 24002 comes before 24001, the reverse of the input.
    const QList<Draw> window = fiveYearWindow(draws, localTime(2026, 12, 5, 23));
    EXPECT_EQ(issuesOf(window), (QStringList {"26139", "24002", "24001", "21140"}));
    EXPECT_EQ(window.first(), draws.at(4));
}

TEST(HistoryWindow, SnapshotWindowLosesItsOldestDrawAfterFiveYears)
{
    const QList<Draw> draws = loadSnapshotDraws();
    // The start is 2021-12-06, the date of the oldest draw; one day later that draw drops out.
    const QList<Draw> window = fiveYearWindow(draws, localTime(2026, 12, 6));
    EXPECT_EQ(window, draws);
    const QList<Draw> later = fiveYearWindow(draws, localTime(2026, 12, 7));
    ASSERT_EQ(later.size(), draws.size() - 1);
    EXPECT_EQ(later.last().issue, "21141");
}
