/*
 * Checks the draw history built into the program. loadSnapshotDraws gives the parsed draws,
 * compared by count, order, both ends and gaps; readResource gives raw bytes, compared with the
 * files under the source directory. Those files are read at run time, so the source tree must be
 * in place.
 */
#include "core/csv/Snapshot.h"
#include "core/analysis/HistoryIntegrity.h"
#include "shell/Resources.h"

#include "tests/support/SnapshotFile.h"
#include "tests/support/StoreFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray repoFile(const char *name)
{
    QFile file(QStringLiteral(VARDELO_SOURCE_DIR "/resources/") + QLatin1String(name));
    // A file that cannot be opened gives empty bytes, so the comparison with the resource fails
    // instead of the test being skipped.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Snapshot, HoldsThePublishedDrawsNewestFirst)
{
    const QList<Draw> draws = loadSnapshotDraws();
    // Fatal, since first() and last() need a list that is not empty.
    ASSERT_EQ(draws.size(), snapshotFileRows());
    EXPECT_EQ(draws.first(), (Draw {QStringLiteral("26139"),
                                    QStringLiteral("2026-12-05"),
                                    {3, 13, 17, 29, 32},
                                    {4, 5},
                                    QStringLiteral("内置历史快照")}));
    EXPECT_EQ(draws.last(), (Draw {QStringLiteral("21140"),
                                   QStringLiteral("2021-12-06"),
                                   {5, 24, 26, 33, 35},
                                   {9, 12},
                                   QStringLiteral("内置历史快照")}));
    QList<Draw> sorted = draws;
    sortDraws(sorted);
    EXPECT_EQ(draws, sorted);
    // The three results that could not be obtained are reported by the gap check.
    EXPECT_EQ(missingIssuesByPrefix(draws), QStringList({"26136", "26137", "26138"}));
    EXPECT_EQ(integrityReport(draws).missingIssues, QStringList({"26136", "26137", "26138"}));
}

TEST(Snapshot, EmbeddedResourcesAreTheFilesByteForByte)
{
    const QByteArray snapshot = readResource(QStringLiteral("/data/dlt_history.csv"));
    EXPECT_EQ(snapshot, repoFile("dlt_history.csv"));
    // The file begins with 21140 and ends with 26139, the reverse of what loadSnapshotDraws
    // returns.
    EXPECT_TRUE(snapshot.startsWith("\xef\xbb\xbfissue,date,front1,front2,front3,front4,front5,"
                                    "back1,back2\r\n21140,2021-12-06,5,24,26,33,35,9,12\r\n"));
    EXPECT_TRUE(snapshot.endsWith("\r\n26139,2026-12-05,3,13,17,29,32,4,5\r\n\r\n\r\n"));

    // The path works with the leading colon as well as without. The header ends in LF and the row
    // in CRLF, so converted line endings would show here.
    EXPECT_EQ(readResource(QStringLiteral(":/data/import_template.csv")),
              QByteArray("\xef\xbb\xbfissue,date,front1,front2,front3,front4,front5,back1,back2\n"
                         "26139,2026-12-05,3,13,17,29,32,4,5\r\n\r\n"));
}

TEST(Snapshot, AMissingResourceIsAFailureWithAMessage)
{
    const QString message =
        thrownMessage([] { readResource(QStringLiteral("/data/missing.csv")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("无法读取内置资源 /data/missing.csv：")))
        << message.toStdString();
}
