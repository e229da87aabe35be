/*
 * Checks the report on a draw history and the search for missing issue numbers against hand-made
 * lists and the built-in snapshot. Most lists are small enough to count by hand, and whole reports
 * are compared, so an unexpected value in one field fails the test. The lists run newest first
 * where order matters, because a date that rises from one draw to the next counts as out of order.
 */
#include "core/analysis/HistoryIntegrity.h"
#include "core/csv/Snapshot.h"
#include "tests/support/DrawSeries.h"

#include <gtest/gtest.h>

namespace {

QList<Draw> drawsWithIssues(const QStringList &issues)
{
    QList<Draw> draws;
    // The date and numbers stay the same, so only the issue texts can change the result.
    for (const QString &issue : issues)
        draws.append(makeDraw(issue, "2026-01-03", {1, 2, 3, 4, 5}, {1, 2}));
    return draws;
}

} // namespace

TEST(MissingIssues, GapsWithinEachIssueYear)
{
    struct Case
    {
        QStringList issues;
        QStringList missing;
    };
    const Case cases[] = {
        {{"26005", "26001", "26002"}, {"26003", "26004"}},
        {{"25150", "26001"}, {}},
        {{"2026010", "2026008"}, {"2026009"}},
        {{"26001", "26003", "26003", "26001"}, {"26002"}},
        {{"26001"}, {}},
        // Not five to seven digits: skipped.
        {{"26001", "2603", "26a02", " 26002", "26004"}, {"26002", "26003"}},
        // Sorted as text across the years.
        {{"26010", "26012", "25098", "25100", "025001", "025003"}, {"025002", "25099", "26011"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.issues.join(u' ')));
        EXPECT_EQ(missingIssuesByPrefix(drawsWithIssues(c.issues)), c.missing);
    }
}

TEST(IntegrityReport, EmptyList)
{
    EXPECT_EQ(integrityReport({}), IntegrityReport {});
}

TEST(IntegrityReport, CountsEveryKindOfFault)
{
    const QList<Draw> draws {
        makeDraw("26005", "2026-01-10", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26003", "2026-01-07", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26003", "2026-01-07", {1, 2, 3, 4, 5}, {1, 2}),
        // A later date after an earlier one: out of order.
        makeDraw("26004", "2026-01-08", {1, 2, 3, 4, 40}, {1, 2}),
        makeDraw("26001", "2026-01-03", {1, 2, 3, 4, 5}, {1}),
        makeDraw("26001", "2026-01-03", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26a01", "2025/1/1", {1, 2, 3, 4, 5}, {1, 2}),
    };
    // The three invalid draws are the one with 40, the one with a single back number and 26a01.
    // Their issues still count: 26004 is not reported missing, and the second 26001 is a
    // duplicate.
    IntegrityReport expected;
    expected.total = 7;
    // Dates compare as text, so the slashed one still becomes the earliest.
    expected.earliestDate = "2025/1/1";
    expected.latestDate = "2026-01-10";
    expected.invalidCount = 3;
    expected.duplicateIssueCount = 2;
    expected.missingIssues = {"26002"};
    expected.outOfOrderCount = 1;
    EXPECT_EQ(integrityReport(draws), expected);
}

TEST(IntegrityReport, ChronologicalListIsOutOfOrderAtEveryStep)
{
    // Oldest first, six draws make five neighbouring pairs, and the date rises in each.
    QList<Draw> draws;
    for (int day = 1; day <= 6; ++day)
        draws.append(makeDraw(QString::number(26000 + day), QStringLiteral("2026-01-0%1").arg(day),
                              {1, 2, 3, 4, 5}, {1, 2}));
    const IntegrityReport report = integrityReport(draws);
    EXPECT_EQ(report.outOfOrderCount, 5);
    EXPECT_EQ(report.earliestDate, "2026-01-01");
    EXPECT_EQ(report.latestDate, "2026-01-06");
    EXPECT_EQ(report.invalidCount, 0);
    EXPECT_TRUE(report.missingIssues.isEmpty());
}

TEST(IntegrityReport, ThreeDrawsOfOneIssueAreTwoDuplicates)
{
    // The first draw of an issue is not a duplicate, only those after it.
    EXPECT_EQ(
        integrityReport(drawsWithIssues({"26001", "26001", "26001", "26002"})).duplicateIssueCount,
        2);
}

TEST(IntegrityReport, BuiltInSnapshot)
{
    QList<Draw> draws = loadSnapshotDraws();
    IntegrityReport expected;
    expected.total = int(draws.size());
    expected.earliestDate = "2021-12-06";
    expected.latestDate = "2026-12-05";
    // The three draws the snapshot leaves out.
    expected.missingIssues = {"26136", "26137", "26138"};
    EXPECT_EQ(integrityReport(draws), expected);

    // A hole made on purpose must join the known gaps in sorted place.
    draws.removeIf([](const Draw &draw) { return draw.issue == "26005"; });
    EXPECT_EQ(integrityReport(draws).missingIssues,
              (QStringList {"26005", "26136", "26137", "26138"}));
}
