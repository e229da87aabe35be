/*
 * Runs the store's operations against real SQLite databases: opening and seeding, loading,
 * importing, resetting, and the listings of plans, logs, audits and templates. Most tests call one
 * operation and then look at the tables with plain SQL, so that a result is not judged only by the
 * code that produced it. Connections that wrap the real one record the statements sent or make a
 * chosen one fail, which shows how many reads and transactions an operation takes and whether a
 * failure leaves the tables unchanged. Fixed clocks make the stored time stamps predictable.
 */
#include "tests/support/StoreFixture.h"

#include "core/csv/DrawFileReading.h"
#include "core/csv/Snapshot.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/ManyMembers.h"
#include "tests/support/SnapshotSize.h"

#include <QStringList>

#include <functional>

namespace {

QString issueOf(const QList<Draw> &draws, qsizetype at)
{
    return draws.at(at).issue;
}

// Matches the issue exactly as stored, blanks included, so '26141' and ' 26141 ' are two different
// look-ups. A missing row gives a default Draw, which a test can compare with to show that a row
// is gone.
Draw storedDraw(Database &db, const QString &issue)
{
    const QList<SqlRow> rows =
        db.select(QStringLiteral("SELECT * FROM draws WHERE issue = ?"), {issue});
    return rows.isEmpty() ? Draw {} : rowToDraw(rows.first());
}

// The snapshot's newest draw, so it is also expected at the head of a freshly seeded list.
const Draw kStoredSnapshotDraw =
    makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}, "内置历史快照");

QStringList issuesOf(const QList<Draw> &draws)
{
    QStringList issues;
    for (const Draw &d : draws)
        issues.append(d.issue);
    return issues;
}

// Passes every statement on, noting its text.
class RecordingConnection : public InterceptedConnection
{
public:
    using InterceptedConnection::InterceptedConnection;

    // Public so that a test can clear it between two operations and see just the statements of the
    // second.
    QStringList statements;

private:
    // Only notes the text and doesn't throw; the statement then runs as usual.
    void intercept(const QString &sql) override { statements.append(sql); }
};

} // namespace

TEST_F(StoreTest, OpenStoreCreatesTheFiveTablesAndKeepsExistingOnes)
{
    Database fresh(m_dir.filePath(QStringLiteral("fresh.db")));
    // A plans table of another shape, made beforehand. If opening the store replaced it, the
    // column count at the end would no longer be 2.
    fresh.execute(QStringLiteral("CREATE TABLE plans (id INTEGER PRIMARY KEY, extra TEXT)"));
    openStore(fresh);
    // The second call checks that opening an already opened store does no harm, as happens at each
    // later start.
    openStore(fresh);
    QStringList tables;
    for (const SqlRow &row : fresh.select(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        tables.append(row.value(u"name").toString());
    // Besides the five tables of the test's name, the list holds two bookkeeping tables and
    // sqlite_sequence, which SQLite adds by itself once a table uses AUTOINCREMENT.
    EXPECT_EQ(tables,
              QStringList({"app_meta", "draws", "import_logs", "official_sync_audits", "plans",
                           "schema_migrations", "sqlite_sequence", "strategy_templates"}));
    const QList<SqlRow> planColumns = fresh.select(QStringLiteral("PRAGMA table_info(plans)"));
    EXPECT_EQ(planColumns.size(), 2);
}

// The store's start, as the worker runs it on opening the file: the tables and the whole snapshot,
// ready for a first load that only reads.
TEST_F(StoreTest, TheStartMakesTheTablesAndSeedsTheSnapshot)
{
    Database fresh(m_dir.filePath(QStringLiteral("fresh.db")));
    startStore(fresh);
    // Read with plain SQL instead of loadDraws, which would seed missing draws itself and so hide
    // a start that had not.
    EXPECT_EQ(fresh.select(QStringLiteral("SELECT issue FROM draws")).size(),
              loadSnapshotDraws().size());
    EXPECT_TRUE(listPlans(fresh).isEmpty());
    EXPECT_TRUE(listImportLogs(fresh).isEmpty());
    EXPECT_TRUE(listSyncAudits(fresh).isEmpty());
    EXPECT_TRUE(listStrategyTemplates(fresh).isEmpty());
}

// A reload of a store that holds the snapshot is one read and writes nothing; one that misses a
// snapshot draw (another program restored a backup without it) puts it back, then reads again.
TEST_F(StoreTest, AReloadIsOneReadUnlessASnapshotDrawIsMissing)
{
    startStore(db());
    // Wrapped only after the start, so the statements that made the tables and seeded the draws
    // are not in the record.
    RecordingConnection recorded(db());
    const QList<Draw> draws = loadDraws(recorded);
    // Comparing the whole list shows more than the one read: there was no BEGIN, no check of the
    // tables and no write.
    EXPECT_EQ(recorded.statements, QStringList {QStringLiteral(
                                       "SELECT * FROM draws ORDER BY draw_date DESC, issue DESC")});
    EXPECT_EQ(draws, loadSnapshotDraws());

    // Deleted through the plain connection and so not recorded. The two are the newest and the
    // oldest draw of the snapshot, so both ends of the order have to be restored.
    db().execute(QStringLiteral("DELETE FROM draws WHERE issue IN ('26139', '21140')"));
    recorded.statements.clear();
    EXPECT_EQ(loadDraws(recorded, fixedClock("2026-12-19T13:45:12.345Z")), draws);
    // Both draws go back in a single transaction, with one insert for each missing draw and none
    // for the rest of the snapshot.
    EXPECT_EQ(recorded.statements.count(QStringLiteral("BEGIN IMMEDIATE")), 1);
    EXPECT_EQ(recorded.statements.filter(QStringLiteral("INSERT INTO draws")).size(), 2);
    EXPECT_EQ(storedDraw(db(), QStringLiteral("21140")).source, QStringLiteral("内置历史快照"));
    // The restored row carries the time of this reload, taken from the clock passed in, not the
    // time of the first start.
    EXPECT_EQ(db().select(QStringLiteral("SELECT imported_at FROM draws WHERE issue = '26139'"))
                  .first()
                  .values.first()
                  .toString(),
              QStringLiteral("2026-12-19T13:45:12.345Z"));
}

TEST_F(StoreTest, FirstLoadSeedsTheWholeSnapshot)
{
    const QList<Draw> draws = loadDraws(db(), fixedClock("2026-12-19T13:45:12.345Z"));
    // Asserted, because first() and last() below need a list that isn't empty.
    ASSERT_EQ(draws.size(), snapshotSize());
    EXPECT_EQ(draws.first(), kStoredSnapshotDraw);
    EXPECT_EQ(draws.last().issue, QStringLiteral("21140"));
    EXPECT_EQ(draws, loadSnapshotDraws());
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize());
    // DISTINCT folds equal pairs together, so a single row proves that the whole seeding shares
    // one time stamp and one source.
    const QList<SqlRow> stamps =
        db().select(QStringLiteral("SELECT DISTINCT imported_at, source FROM draws"));
    ASSERT_EQ(stamps.size(), 1);
    EXPECT_EQ(stamps.first().value(u"imported_at").toString(),
              QStringLiteral("2026-12-19T13:45:12.345Z"));
    EXPECT_EQ(stamps.first().value(u"source").toString(), QStringLiteral("内置历史快照"));

    const DrawsWithMode withMode = loadDrawsWithMode(db());
    EXPECT_EQ(withMode.mode, QStringLiteral("sqlite"));
    EXPECT_EQ(withMode.draws, draws);
}

TEST_F(StoreTest, SeedingPutsBackDeletedSnapshotDrawsAndLeavesChangedOnesAlone)
{
    loadDraws(db());
    db().execute(QStringLiteral("DELETE FROM draws WHERE issue = '26139'"));
    db().execute(QStringLiteral("UPDATE draws SET front1 = 1, source = '' WHERE issue = '26135'"));
    // One load meets both cases: 26139 has no row and is added again, while 26135 has a row and is
    // left as it is.
    const QList<Draw> draws = loadDraws(db());
    EXPECT_EQ(draws.size(), snapshotSize());
    EXPECT_EQ(storedDraw(db(), QStringLiteral("26139")), kStoredSnapshotDraw);
    // The emptied source shows that seeding passed over this row, since a row written anew would
    // read 内置历史快照.
    const Draw changed = storedDraw(db(), QStringLiteral("26135"));
    EXPECT_EQ(changed.front.first(), 1);
    EXPECT_EQ(changed.source, QStringLiteral("本地数据库")); // an empty source reads this way
}

// Earlier versions stored a restored issue as written, so that the next load seeded the snapshot's
// draw beside it. A row that is a snapshot draw, or a stored draw, under another spelling of its
// issue is dropped; a row whose numbers differ is left as it is and stands for its issue. The
// store's start, a reload and an import all seed so.
TEST_F(StoreTest, SeedingDropsStoredRespellingsOfTheSameDrawAndLeavesTheRestAlone)
{
    // Three entry points that all seed. The first member serves as the database's file name and as
    // the label of a failed check.
    const std::pair<const char *, std::function<void(Database &)>> ways[] = {
        {"start",
         [](Database &db) {
             startStore(db);
         }},
        {"load",
         [](Database &db) {
             loadDraws(db);
         }},
        {"import",
         [](Database &db) {
             // An import of no draws at all, so that whatever changes in the draws comes from the
             // seeding alone.
             importDraws(db, {}, QStringLiteral("none.csv"), false);
         }},
    };
    for (const auto &[way, seed] : ways) {
        // Each way gets a database file of its own, so the rows that one run leaves can't affect
        // the next.
        Database db(m_dir.filePath(QString::fromLatin1(way) + QStringLiteral(".db")));
        startStore(db);
        // The seven numbers are pasted in as text because one marker stands for seven columns; the
        // issue and the date are bound, which keeps their blanks and odd characters exactly as
        // given. The columns follow the order issue, date, five front, two back, source, time.
        const auto insertRow = [&](const char *issue, const char *date, const char *numbers) {
            db.execute(QStringLiteral("INSERT INTO draws VALUES (?, ?, %1, '备份恢复', "
                                      "'2026-12-01T00:00:00.000Z')")
                           .arg(QLatin1String(numbers)),
                       {QString::fromUtf8(issue), QString::fromLatin1(date)});
        };
        const auto storedIssues = [&] {
            QStringList issues;
            for (const SqlRow &row : db.select(QStringLiteral("SELECT issue FROM draws")))
                issues.append(row.value(u"issue").toString());
            // Sorted, because the query sets no order and the lists are compared element by
            // element.
            issues.sort();
            return issues;
        };
        // Starts as the plain snapshot. Respellings that must disappear are not added to it, so a
        // row left behind by the seeding makes the lists differ.
        QStringList expected = storedIssues();
        // The snapshot's draw under another spelling only: it comes back as the snapshot has it.
        db.execute(QStringLiteral("UPDATE draws SET issue = ' 26139 ' WHERE issue = '26139'"));
        // Both spellings of one draw.
        insertRow("2026135", "2026-11-25", "1, 8, 20, 24, 33, 3, 4");
        // An ideographic space in front and a tab behind: trimming must cover more than ordinary
        // blanks.
        insertRow("\u300026134\t", "2026-11-23", "4, 15, 17, 24, 31, 6, 9");
        // A respelling with other numbers than the snapshot's: kept, the snapshot's not added.
        db.execute(QStringLiteral("UPDATE draws SET issue = '26133 ', front1 = 1 WHERE issue = "
                                  "'26133'"));
        expected.removeOne(QStringLiteral("26133"));
        expected.append(QStringLiteral("26133 "));
        // Other numbers than the stored draw's, a draw of its own, seven digits of another year.
        const std::pair<const char *, const char *> kept[] = {
            {" 26132", "2026-11-18"}, {" 26141 ", "2026-12-08"}, {"2025138", "2026-12-01"}};
        // The rows are expected back in the very spelling they were inserted with; seeding doesn't
        // tidy the issue of a row it keeps.
        for (const auto &[issue, date] : kept) {
            insertRow(issue, date, "1, 2, 3, 4, 5, 1, 2");
            expected.append(QString::fromLatin1(issue));
        }
        expected.sort();

        seed(db);
        EXPECT_EQ(storedIssues(), expected) << way;
        EXPECT_EQ(storedDraw(db, QStringLiteral("26139")), kStoredSnapshotDraw) << way;
        // Looked up with its trailing blank. The changed first number is still there, so the
        // snapshot's numbers were not written over it.
        EXPECT_EQ(storedDraw(db, QStringLiteral("26133 ")).front.first(), 1) << way;
        // Nothing is left to drop or seed: the next load writes nothing.
        const auto lastWrite = [&] {
            // Time stamps are stored as text of one fixed form, so the greatest text is also the
            // latest time.
            return db.select(QStringLiteral("SELECT MAX(imported_at) AS t FROM draws"))
                .first()
                .value(u"t")
                .toString();
        };
        const QString stamp = lastWrite();
        // A row written by this load would carry the 2030 stamp and raise the maximum read below,
        // while a row dropped or added would change the size.
        EXPECT_EQ(loadDraws(db, fixedClock("2030-01-01T00:00:00.000Z")).size(), expected.size())
            << way;
        EXPECT_EQ(lastWrite(), stamp) << way;
    }
}

// A row kept under another spelling of its issue is that issue's draw for an import: the same
// draw adds nothing, another is a conflict, and overwriting it replaces the row.
TEST_F(StoreTest, AnImportComparesWithARowKeptUnderAnotherSpelling)
{
    loadDraws(db());
    db().execute(QStringLiteral("INSERT INTO draws VALUES (' 26141 ', '2026-12-08', 1, 2, 3, 4, 5, "
                                "1, 2, '备份恢复', '2026-12-01T00:00:00.000Z')"));
    const Draw same = makeDraw("26141", "2026-12-08", {1, 2, 3, 4, 5}, {1, 2});
    const Draw other = makeDraw("26141", "2026-12-08", {1, 2, 3, 4, 6}, {1, 2});
    // Counters read inserted, updated, skipped, conflicts. The incoming draw has the same numbers
    // as the row under ' 26141 ', so it is just skipped.
    EXPECT_EQ(importDraws(db(), {same}, QStringLiteral("a.csv"), false).counters,
              (ImportCounters {0, 0, 1, 0}));
    // A draw that differs counts twice when overwriting is off: as a conflict and as skipped.
    EXPECT_EQ(importDraws(db(), {other}, QStringLiteral("a.csv"), false).counters,
              (ImportCounters {0, 0, 1, 1}));
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize() + 1);
    EXPECT_EQ(storedDraw(db(), QStringLiteral(" 26141 ")).front.last(), 5);

    // With overwriting on, the same draw counts as updated and still as a conflict, but no longer
    // as skipped.
    EXPECT_EQ(importDraws(db(), {other}, QStringLiteral("a.csv"), true).counters,
              (ImportCounters {0, 1, 0, 1}));
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize() + 1);
    // The row now stands under the plain issue and the look-up with blanks finds nothing. Together
    // with the unchanged count this shows a replacement, not a second row beside the first.
    EXPECT_EQ(storedDraw(db(), QStringLiteral("26141")).front.last(), 6);
    EXPECT_EQ(storedDraw(db(), QStringLiteral(" 26141 ")), Draw());
}

TEST_F(StoreTest, LoadedDrawsAreInCanonicalOrder)
{
    importDraws(db(),
                {makeDraw("99999", "2030-01-01", {1, 2, 3, 4, 5}, {1, 2}),
                 makeDraw("100000", "2030-01-01", {1, 2, 3, 4, 5}, {1, 2})},
                QStringLiteral("x.csv"), false);
    const QList<Draw> draws = loadDraws(db());
    // The loaded order is held against sortDraws, so that lists sorted in memory and lists read
    // from the table agree.
    QList<Draw> sorted = draws;
    sortDraws(sorted);
    EXPECT_EQ(draws, sorted);
    // Both draws have the same date, so the issue decides. In descending text order "99999" comes
    // before "100000" because 9 is greater than 1; compared as numbers they would change places.
    EXPECT_EQ(issueOf(draws, 0), QStringLiteral("99999")); // compared as text
    EXPECT_EQ(issueOf(draws, 1), QStringLiteral("100000"));
}

// What one setting of the overwrite flag must lead to. The incoming draws are the same for each
// case and stand in the test itself.
struct ImportCase
{
    bool overwrite;
    ImportCounters counters;
    QList<int> storedFront; // of 26139 afterwards
    const char *storedSource;
    QStringList written; // the issues the result names as written, newest first
};

class StoreImportTest
    : public StoreTest
    , public ::testing::WithParamInterface<ImportCase>
{
};

TEST_P(StoreImportTest, CountsAndWritesAsTheOverwriteFlagSays)
{
    const ImportCase &c = GetParam();
    // Three new issues, two already stored and one stored with other numbers. The two marked
    // identical name another source than the snapshot does, so a different source alone makes no
    // conflict.
    const QList<Draw> incoming {
        makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "a.csv"),
        makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 3}, "a.csv"),
        makeDraw("27003", "2027-01-06", {1, 2, 3, 4, 7}, {1, 4}, ""), // takes the file name
        makeDraw("26135", "2026-11-25", {1, 8, 20, 24, 33}, {3, 4}, "a.csv"), // identical
        makeDraw("26134", "2026-11-23", {4, 15, 17, 24, 31}, {6, 9}, "a.csv"), // identical
        makeDraw("26139", "2026-12-05", {1, 8, 16, 24, 35}, {3, 11}, "a.csv"), // differs
    };
    // The store hasn't been loaded before, so this import also seeds the snapshot; the counters
    // below cover only the incoming draws. The 2 is passed on to the log entry, where it stands
    // behind the conflicts.
    const ImportResult result =
        importDraws(db(), incoming, QStringLiteral("a.csv"), c.overwrite, 2, csvImportLogKind(),
                    fixedClock("2026-12-19T13:45:12.345Z"));
    EXPECT_EQ(result.counters, c.counters);
    // The draws written, each as it is stored now; the skipped ones are not among them.
    EXPECT_EQ(issuesOf(result.written), c.written);
    // Comparing with the stored row also covers what the import fills in, such as the file name
    // given to 27003 as its source.
    for (const Draw &written : result.written)
        EXPECT_EQ(written, storedDraw(db(), written.issue)) << written.issue.toStdString();

    const Draw stored = storedDraw(db(), QStringLiteral("26139"));
    EXPECT_EQ(stored.front, c.storedFront);
    EXPECT_EQ(stored.source, QString::fromUtf8(c.storedSource));
    EXPECT_EQ(storedDraw(db(), QStringLiteral("27003")).source, QStringLiteral("a.csv"));
    // Three more rows with either setting, because overwriting 26139 replaces a row and adds none.
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize() + 3);

    const QList<ImportLog> logs = listImportLogs(db());
    ASSERT_EQ(logs.size(), 1);
    // The entry has id 1 and is the only one, so seeding the snapshot leaves no log entry of its
    // own.
    EXPECT_EQ(logs.first(),
              (ImportLog {1, QStringLiteral("CSV手动导入"), QStringLiteral("a.csv"),
                          c.counters.inserted, c.counters.updated, c.counters.skipped,
                          c.counters.conflicts, 2, QStringLiteral("2026-12-19T13:45:12.345Z")}));
}

// With overwriting off, the two identical draws and the conflict make 3 skipped. With it on, the
// conflict moves from skipped to updated, giving 2 and 1, and 26139 joins the written issues; the
// conflict count stays 1 in both.
INSTANTIATE_TEST_SUITE_P(OverwriteOffAndOn, StoreImportTest,
                         ::testing::Values(ImportCase {false,
                                                       {3, 0, 3, 1},
                                                       {3, 13, 17, 29, 32},
                                                       "内置历史快照",
                                                       {"27003", "27002", "27001"}},
                                           ImportCase {true,
                                                       {3, 1, 2, 1},
                                                       {1, 8, 16, 24, 35},
                                                       "a.csv",
                                                       {"27003", "27002", "27001", "26139"}}));

TEST_F(StoreTest, ALaterIncomingDrawIsComparedWithTheEarlierOne)
{
    // The same issue twice in one file, differing only in the last front number, 5 against 6.
    const QList<Draw> incoming {makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}),
                                makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 6}, {1, 2})};
    const ImportResult first = importDraws(db(), incoming, QStringLiteral("b.csv"), false);
    // The first draw is inserted; the second is then compared with it, not with the table as it
    // was before the import, and becomes a skipped conflict.
    EXPECT_EQ(first.counters, (ImportCounters {1, 0, 1, 1}));
    EXPECT_EQ(storedDraw(db(), QStringLiteral("27001")).front, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(first.written, QList<Draw>({storedDraw(db(), QStringLiteral("27001"))}));
    const ImportResult again = importDraws(db(), incoming, QStringLiteral("b.csv"), true);
    // The table now holds the draw ending in 5. The first incoming draw equals it and is skipped;
    // the second differs and replaces it, which gives one updated and one conflict.
    EXPECT_EQ(again.counters, (ImportCounters {0, 1, 1, 1}));
    EXPECT_EQ(again.written, QList<Draw>({storedDraw(db(), QStringLiteral("27001"))}));
    EXPECT_EQ(again.written.first().front, QList<int>({1, 2, 3, 4, 6}));

    // A new issue twice over with overwrite on: inserted, then updated, named once as stored.
    const QList<Draw> twice {makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 5}, {1, 2}),
                             makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 7}, {1, 2})};
    const ImportResult both = importDraws(db(), twice, QStringLiteral("c.csv"), true);
    // The counters count steps and so name both the insert and the update, while the list of
    // written draws holds the issue once, with its final numbers.
    EXPECT_EQ(both.counters, (ImportCounters {1, 1, 0, 1}));
    ASSERT_EQ(both.written.size(), 1);
    EXPECT_EQ(both.written.first(), storedDraw(db(), QStringLiteral("27002")));
    EXPECT_EQ(both.written.first().front, QList<int>({1, 2, 3, 4, 7}));
}

// The import reads the table once, under its write lock, whatever it then writes.
TEST_F(StoreTest, AnImportReadsTheDrawsOnceUnderItsLock)
{
    // Seeded beforehand, so the recorded import has no snapshot draws to add.
    startStore(db());
    RecordingConnection recorded(db());
    // One new draw and one already stored, so that both the insert and the comparison run while
    // only a single read is allowed.
    importDraws(recorded,
                {makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}),
                 makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5})},
                QStringLiteral("d.csv"), false);
    const QStringList reads = recorded.statements.filter(QStringLiteral("SELECT"));
    EXPECT_EQ(reads, QStringList {QStringLiteral(
                         "SELECT * FROM draws ORDER BY draw_date DESC, issue DESC")});
    // BEGIN IMMEDIATE takes SQLite's write lock at once. With a read before it, another program
    // could change the draws between the comparison and the writes.
    EXPECT_EQ(recorded.statements.first(), QStringLiteral("BEGIN IMMEDIATE"));
    EXPECT_EQ(recorded.statements.last(), QStringLiteral("COMMIT"));
}

// A file of the newest stored draws as many players download them: the issue with the whole year
// (2026139) and one column per ball.
TEST_F(StoreTest, AFileOfStoredDrawsWithFullYearIssuesAddsNothing)
{
    const QList<Draw> stored = loadDraws(db());
    QString text = QStringLiteral("期号,开奖日期,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n");
    for (const Draw &draw : stored.first(5)) {
        // Puts the century in front: 26139 becomes 2026139, which the reading or the import must
        // match with the stored 26139.
        QStringList cells {QStringLiteral("20") + draw.issue, draw.date};
        // Front and back are joined into seven numbers, one cell for each ball column of the
        // header.
        for (int number : draw.front + draw.back)
            cells.append(QString::number(number));
        text += cells.join(u',') + u'\n';
    }
    const DrawFileReading reading = readDrawFile(text, QStringLiteral("full-year.csv"));
    ASSERT_EQ(reading.result.errors, QStringList());
    ASSERT_EQ(reading.result.draws.size(), 5);
    // The five draws count as skipped without a conflict, so the long issue was taken for the
    // stored one and nothing is named as written.
    EXPECT_EQ(
        importDraws(db(), reading.result.draws.toList(), QStringLiteral("full-year.csv"), false),
        (ImportResult {{0, 0, 5, 0}, {}}));
    EXPECT_EQ(loadDraws(db()), stored);
}

TEST_F(StoreTest, AnEmptyImportStillWritesItsLogEntry)
{
    // The result is wholly empty although the first import also seeds the snapshot: seeded draws
    // are neither counted nor named as written.
    EXPECT_EQ(importDraws(db(), {}, QStringLiteral("empty.csv"), false, 0,
                          QStringLiteral("中国体彩网官方同步")),
              ImportResult {});
    const QList<ImportLog> logs = listImportLogs(db());
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.first().source, QStringLiteral("中国体彩网官方同步"));
    EXPECT_EQ(logs.first().fileName, QStringLiteral("empty.csv"));
}

TEST_F(StoreTest, AnInvalidDrawStopsTheImportBeforeAnyWrite)
{
    loadDraws(db());
    const TableDump before = dump(db());
    // The valid draw stands first and the one with 36, above the highest front number 35, second.
    // An insert left behind from before the fault was found would show in the dump.
    const QList<Draw> incoming {makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}),
                                makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 36}, {1, 2})};
    EXPECT_EQ(thrownMessage([&] { importDraws(db(), incoming, QStringLiteral("c.csv"), true); }),
              QStringLiteral("27002 前区号码超出 01?35"));
    EXPECT_EQ(dump(db()), before);
}

// Where to break an operation: the statement text is matched by its beginning, and nth says which
// of the matching statements fails.
struct MidwayFailure
{
    const char *name;
    const char *statement; // prefix of the statement that fails
    int nth;
    const char *message;
};

class StoreFailureTest
    : public StoreTest
    , public ::testing::WithParamInterface<MidwayFailure>
{
};

// A failure anywhere inside an import or a reset leaves every table as it was.
TEST_P(StoreFailureTest, ImportAndResetLeaveEveryTableAsItWas)
{
    const MidwayFailure &f = GetParam();
    // A draw beyond the snapshot, a log entry and a plan give the dump something to lose. A reset
    // would remove this draw, so a half-done one can be told from an untouched table.
    importDraws(db(), {makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2})},
                QStringLiteral("first.csv"), false);
    addPlan(db(), {0,
                   QStringLiteral("p"),
                   QStringLiteral("单式"),
                   {{{1, 2, 3, 4, 5}, {1, 2}}},
                   1,
                   2,
                   {},
                   QStringLiteral("2026-12-19T13:45:12.345Z")});
    const TableDump before = dump(db());

    // Two new draws and one that overwrites a stored draw, so that the import has several writes
    // to undo, whichever statement fails.
    const QList<Draw> incoming {makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 2}),
                                makeDraw("27003", "2027-01-06", {1, 2, 3, 4, 7}, {1, 2}),
                                makeDraw("26139", "2026-12-05", {1, 8, 16, 24, 35}, {3, 11})};
    {
        // A failing connection of its own for each operation, so that matching statements are
        // counted from the start again.
        FailingConnection failing(db(), startsWith(f.statement), f.nth);
        EXPECT_EQ(thrownMessage(
                      [&] { importDraws(failing, incoming, QStringLiteral("second.csv"), true); }),
                  QString::fromUtf8(f.message));
    }
    EXPECT_EQ(dump(db()), before);
    {
        FailingConnection failing(db(), startsWith(f.statement), f.nth);
        // The reset meets the same fault as the import. The dump taken before both serves for each
        // check, since the import above must have left nothing behind.
        EXPECT_EQ(thrownMessage([&] { resetToSnapshot(failing); }), QString::fromUtf8(f.message));
    }
    EXPECT_EQ(dump(db()), before);
}

// One case fails with a draw already written, the other when every write is done and only the
// commit remains. The last argument names the tests after the cases; GoogleTest wants such names
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Statements, StoreFailureTest,
                         ::testing::Values(MidwayFailure {"SecondInsert", "INSERT INTO draws", 2,
                                                          "injected failure at INSERT"},
                                           MidwayFailure {"Commit", "COMMIT", 1,
                                                          "injected failure at COMMIT"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The log entry belongs to the import: without it, none of the draws stay.
TEST_F(StoreTest, AFailingLogEntryUndoesTheWholeImport)
{
    // Loaded first, so the snapshot is already part of the dump and seeding can't be mistaken for
    // a change made by the import.
    loadDraws(db());
    const TableDump before = dump(db());
    // The prefix names the log table, so the inserts into draws go through and the failure comes
    // after them.
    FailingConnection failing(db(), startsWith("INSERT INTO import_logs"), 1);
    EXPECT_EQ(thrownMessage([&] {
                  importDraws(failing, {makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 2})},
                              QStringLiteral("x.csv"), false);
              }),
              QStringLiteral("injected failure at INSERT"));
    EXPECT_EQ(dump(db()), before);
}

TEST_F(StoreTest, WritesAlongsideAnImportShareItsTransaction)
{
    loadDraws(db());
    const TableDump before = dump(db());
    // Filled from within the callback, because the import throws and so returns no counters.
    ImportCounters seen;
    EXPECT_EQ(thrownMessage([&] {
                  importDraws(db(), {makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 2})},
                              QStringLiteral("x.csv"), false, 0, csvImportLogKind(), systemClock(),
                              [&](SqlConnection &connection, const ImportCounters &counters) {
                                  // Noted before the throw. The value checked below shows that the
                                  // counting is finished when the callback runs: one draw
                                  // inserted.
                                  seen = counters;
                                  EXPECT_TRUE(connection.inTransaction());
                                  // An exception from the callback reaches the caller unchanged
                                  // and undoes the draws as well, so a caller's extra writes and
                                  // the import stand or fall together.
                                  throw UserError(QStringLiteral("alongside failed"));
                              });
              }),
              QStringLiteral("alongside failed"));
    EXPECT_EQ(seen, (ImportCounters {1, 0, 0, 0}));
    EXPECT_EQ(dump(db()), before);
}

TEST_F(StoreTest, AFailingRollbackIsReportedInsteadOfTheFirstFailure)
{
    loadDraws(db());
    int inserts = 0;
    // Fails the second draw insert and then the rollback.
    FailingConnection failing(
        db(),
        [&](const QString &sql) {
            // The counter moves only for inserts into draws and is true at the second one; any
            // other statement fails only if it is exactly ROLLBACK.
            return sql.startsWith(u"INSERT INTO draws") ? ++inserts == 2 : sql == u"ROLLBACK";
        },
        1);
    // The user sees the rollback's message, as it tells of the worse state: the transaction is
    // still open.
    EXPECT_EQ(thrownMessage([&] {
                  importDraws(failing,
                              {makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 2}),
                               makeDraw("27003", "2027-01-06", {1, 2, 3, 4, 7}, {1, 2})},
                              QStringLiteral("x.csv"), false);
              }),
              QStringLiteral("injected failure at ROLLBACK"));
    // The failed rollback didn't reach SQLite, so the transaction is ended here by hand on the
    // real connection. Without this the counts below would still include the import's first
    // insert.
    db().execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize());
    EXPECT_EQ(count(QStringLiteral("import_logs")), 0);
}

TEST_F(StoreTest, AFullDiskIsReportedAsSuchAndChangesNothing)
{
    loadDraws(db());
    const qint64 pages =
        db().select(QStringLiteral("PRAGMA page_count")).first().values.first().toLongLong();
    // Allows one page more than the file has now, far too little for 2000 draws. SQLite keeps this
    // limit per connection, so it is set on the same one that the import uses.
    db().select(QStringLiteral("PRAGMA max_page_count = ") + QString::number(pages + 1));
    QList<Draw> many;
    for (int i = 0; i < 2000; ++i)
        many.append({QString::number(3000000 + i),
                     QStringLiteral("2030-01-01"),
                     {1, 2, 3, 4, 5},
                     {1, 2},
                     QString()});
    // SQLite has rolled back by itself; its own text reaches the user.
    EXPECT_EQ(thrownMessage([&] { importDraws(db(), many, QStringLiteral("big.csv"), false); }),
              QStringLiteral("database or disk is full"));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize());
    EXPECT_EQ(count(QStringLiteral("import_logs")), 0);
}

TEST_F(StoreTest, ResetBringsBackTheSnapshotAndKeepsEverythingElse)
{
    // A new draw and an overwritten one: the reset has to remove the first and restore the numbers
    // of the second.
    importDraws(db(),
                {makeDraw("27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}),
                 makeDraw("26139", "2026-12-05", {1, 8, 16, 24, 35}, {3, 11})},
                QStringLiteral("a.csv"), true);
    addPlan(db(), {0,
                   QStringLiteral("p"),
                   QStringLiteral("单式"),
                   {{{1, 2, 3, 4, 5}, {1, 2}}},
                   1,
                   2,
                   QStringLiteral("n"),
                   QStringLiteral("2026-12-19T13:45:12.345Z")});
    // An audit with default fields is enough, since only its survival is checked.
    addSyncAudit(db(), {});
    const QList<Plan> plans = listPlans(db());
    const QList<ImportLog> logs = listImportLogs(db());
    const QList<SyncAudit> audits = listSyncAudits(db());

    const QList<Draw> snapshot = resetToSnapshot(db());
    EXPECT_EQ(snapshot, loadSnapshotDraws());
    // The returned list is compared with a fresh load as well, so it has to match what the table
    // really holds.
    EXPECT_EQ(loadDraws(db()), snapshot);
    EXPECT_EQ(listPlans(db()), plans);
    EXPECT_EQ(listImportLogs(db()), logs);
    EXPECT_EQ(listSyncAudits(db()), audits);
}

TEST_F(StoreTest, ListingsHoldTheNewestEntriesWhileTheTablesKeepAll)
{
    // Five more than the listing shows. The newest 100 of 105 run from id 105 down to 6, which is
    // what the first and last entries are checked for.
    for (int i = 1; i <= 105; ++i) {
        addImportLog(db(), {0, QStringLiteral("CSV手动导入"), QString::number(i), i, 0, 0, 0, 0,
                            QStringLiteral("t")});
    }
    // The same for audits, which are listed up to 30: of 35 the record counts 35 to 6 remain.
    for (int i = 1; i <= 35; ++i) {
        SyncAudit audit;
        audit.recordCount = i;
        addSyncAudit(db(), audit);
    }
    const QList<ImportLog> logs = listImportLogs(db());
    ASSERT_EQ(logs.size(), 100);
    EXPECT_EQ(logs.first().id, 105);
    EXPECT_EQ(logs.first().fileName, QStringLiteral("105"));
    EXPECT_EQ(logs.last().id, 6);
    const QList<SyncAudit> audits = listSyncAudits(db());
    ASSERT_EQ(audits.size(), 30);
    EXPECT_EQ(audits.first().recordCount, 35);
    EXPECT_EQ(audits.last().recordCount, 6);
    // The limit belongs to the listing alone; adding an entry doesn't delete old ones.
    EXPECT_EQ(count(QStringLiteral("import_logs")), 105);
    EXPECT_EQ(count(QStringLiteral("official_sync_audits")), 35);
}

TEST_F(StoreTest, AnAuditComesBackFieldForField)
{
    // The number fields differ from one another, so two columns swapped in writing or reading
    // would show. The raw text holds quotes and Chinese characters to check that it comes back
    // unaltered.
    const SyncAudit audit {0,
                           QStringLiteral("https://host/gateway/lottery/getHistoryPageListV1.qry"),
                           QStringLiteral("ab12"),
                           200,
                           QStringLiteral("application/json"),
                           12345,
                           100,
                           QStringLiteral("26040"),
                           QStringLiteral("26139"),
                           QStringLiteral("{\"value\":\"原始\"}"),
                           1,
                           2,
                           3,
                           4,
                           QStringLiteral("2026-12-19T13:45:12.345Z")};
    addSyncAudit(db(), audit);
    SyncAudit expected = audit;
    // The id given was 0; the table hands out its own, and the first one is 1.
    expected.id = 1;
    EXPECT_EQ(listSyncAudits(db()), QList<SyncAudit>({expected}));
}

TEST_F(StoreTest, PlansAreStoredWithCompactTicketsAndListedNewestFirst)
{
    const Plan first {0,
                      QStringLiteral("第一"),
                      QStringLiteral("复式"),
                      {{{1, 2, 3, 4, 5}, {1, 2}}, {{1, 2, 3, 4, 6}, {1, 2}}},
                      2,
                      4,
                      QString(),
                      QStringLiteral("2026-12-19T13:45:12.345Z")};
    const Plan second {0,
                       QStringLiteral("第二"),
                       QStringLiteral("单式"),
                       {{{7, 8, 9, 10, 11}, {3, 4}}},
                       1,
                       2,
                       QStringLiteral("备注"),
                       QStringLiteral("2026-12-20T13:45:12.345Z")};
    addPlan(db(), first);
    addPlan(db(), second);

    // Read as raw columns to pin the stored form: no blanks, front before back, and the tickets in
    // the order of the plan. Other programs may read this text too.
    EXPECT_EQ(db().select(QStringLiteral("SELECT tickets_json, note FROM plans WHERE id = 1"))
                  .first()
                  .values,
              QVariantList({QStringLiteral("[{\"front\":[1,2,3,4,5],\"back\":[1,2]},"
                                           "{\"front\":[1,2,3,4,6],\"back\":[1,2]}]"),
                            QString()}));
    Plan firstStored = first;
    firstStored.id = 1;
    Plan secondStored = second;
    secondStored.id = 2;
    EXPECT_EQ(listPlans(db()), QList<Plan>({secondStored, firstStored}));

    // Right in every field but the id, so the refusal can only come from the id.
    Plan unknown = secondStored;
    unknown.id = 99;
    EXPECT_FALSE(deletePlan(db(), unknown));
    EXPECT_EQ(listPlans(db()).size(), 2);
    EXPECT_TRUE(deletePlan(db(), secondStored));
    EXPECT_EQ(listPlans(db()), QList<Plan>({firstStored}));
    addPlan(db(), second); // ids of deleted plans are not handed out again
    // The deleted plan had the highest id, 2. A plain INTEGER PRIMARY KEY would hand out 2 again;
    // with 3, a window still showing the old plan can't mean the new one.
    EXPECT_EQ(listPlans(db()).first().id, 3);
}

// The window deletes the plan it shows: when another program has replaced or deleted that row
// since, nothing is deleted.
TEST_F(StoreTest, APlanIsDeletedOnlyWhileItIsTheOneShown)
{
    // Carries id 1 from the start because it will be the table's first plan, so it can be compared
    // with the listing directly.
    const Plan stored {1,
                       QStringLiteral("方案"),
                       QStringLiteral("单式"),
                       {{{1, 2, 3, 4, 5}, {1, 2}}},
                       1,
                       2,
                       QString(),
                       QStringLiteral("2026-12-19T13:45:12.345Z")};
    const auto changed = [&](const std::function<void(Plan &)> &change) {
        Plan plan = stored;
        change(plan);
        return plan;
    };
    // Each entry differs from the stored plan in one field, down to a single millisecond in the
    // creation time or one number of a ticket. Each must be enough to refuse the deletion.
    const QList<Plan> stale {
        changed([](Plan &p) { p.id = 2; }),
        changed([](Plan &p) { p.createdAt = QStringLiteral("2026-12-19T13:45:12.346Z"); }),
        changed([](Plan &p) { p.name = QStringLiteral("另一个方案"); }),
        changed([](Plan &p) {
            p.tickets.first().back = {1, 3};
        }),
        changed([](Plan &p) { p.note = QStringLiteral("n"); }),
    };
    addPlan(db(), stored);
    for (const Plan &shown : stale) {
        EXPECT_FALSE(deletePlan(db(), shown)) << shown.name.toStdString();
        // Checked after each refusal, because the answer false alone wouldn't show that the row is
        // still there.
        EXPECT_EQ(listPlans(db()), QList<Plan>({stored}));
    }
    EXPECT_TRUE(deletePlan(db(), stored));
    EXPECT_TRUE(listPlans(db()).isEmpty());
    // A second deletion of the same plan finds no row and says so, without an error.
    EXPECT_FALSE(deletePlan(db(), stored));
}

TEST_F(StoreTest, BrokenTicketJsonIsReportedNotGuessed)
{
    // The insert below is plain SQL and needs the tables to exist already.
    openStore(db());
    db().execute(QStringLiteral("INSERT INTO plans (name, plan_type, tickets_json, bet_count, "
                                "cost, created_at) VALUES ('p', 't', '[{', 1, 2, 't')"));
    // One unreadable row makes the whole listing fail, with the record and the column named,
    // rather than being left out or shown without tickets.
    EXPECT_EQ(thrownMessage([&] { listPlans(db()); }),
              QStringLiteral("记录 1 的 tickets_json 不是有效的 JSON"));
}

// A column restored by an earlier version, or written by another program: the plan is its tickets'
// front and back, read in time linear in the column's size.
TEST_F(StoreTest, APlanWhoseTicketCarriesManyMembersIsListedWithItsFrontAndBack)
{
    openStore(db());
    // The text is bound as a parameter, given its size. The first ticket hides its front and back
    // behind the generated members; the second writes a number as 5.0.
    db().execute(QStringLiteral("INSERT INTO plans (name, plan_type, tickets_json, bet_count, "
                                "cost, created_at) VALUES ('p', 't', ?, 1, 2, 't')"),
                 {QString::fromUtf8("[{" + manyMembers() +
                                    R"("front":[3,13,17,29,32],"back":[4,5]},)"
                                    R"({"front":[1,2,3,4,5.0],"back":[1,2]}])")});
    const QList<Plan> plans = listPlans(db());
    ASSERT_EQ(plans.size(), 1);
    // The other members are dropped and 5.0 is read as the whole number 5.
    EXPECT_EQ(plans.first().tickets,
              (QList<Ticket> {{{3, 13, 17, 29, 32}, {4, 5}}, {{1, 2, 3, 4, 5}, {1, 2}}}));
}

TEST_F(StoreTest, TemplatesAreListedByNameWithTheirJsonUntouched)
{
    openStore(db());
    // Inserted before the template named a, so the order by name must come from the listing. Its
    // constraints have z before a, which a rewrite with sorted names would turn round.
    db().execute(QStringLiteral("INSERT INTO strategy_templates VALUES (?, ?, ?, ?)"),
                 {QStringLiteral("t2"), QStringLiteral("b"),
                  QStringLiteral("{\"z\":1,\"a\":[true,null]}"), QStringLiteral("u2")});
    // A bare number is valid JSON too: the constraints need not be an object.
    db().execute(
        QStringLiteral("INSERT INTO strategy_templates VALUES (?, ?, ?, ?)"),
        {QStringLiteral("t1"), QStringLiteral("a"), QStringLiteral("7"), QStringLiteral("u1")});
    const QList<StrategyTemplate> templates = listStrategyTemplates(db());
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates.at(0), (StrategyTemplate {QStringLiteral("t1"), QStringLiteral("a"),
                                                  QStringLiteral("7"), QStringLiteral("u1")}));
    EXPECT_EQ(templates.at(1).id, QStringLiteral("t2"));
    EXPECT_EQ(templates.at(1).constraints, QStringLiteral("{\"z\":1,\"a\":[true,null]}"));

    // Constraints of any size are kept as they stand; a text that is no JSON is reported.
    const QString many = QString::fromUtf8("{" + manyMembers() + "\"sum\":[60,120]}");
    db().execute(QStringLiteral("UPDATE strategy_templates SET constraints_json = ? WHERE id = ?"),
                 {many, QStringLiteral("t1")});
    // Compared as text, so neither the order of the members nor their spacing may change on the
    // way through the check.
    EXPECT_EQ(listStrategyTemplates(db()).at(0).constraints, many);
    db().execute(QStringLiteral("UPDATE strategy_templates SET constraints_json = '{' WHERE id = "
                                "'t2'"));
    // The sound template t1 is listed first, yet the broken t2 still fails the listing as a whole,
    // and the message gives its id.
    EXPECT_EQ(thrownMessage([&] { listStrategyTemplates(db()); }),
              QStringLiteral("记录 t2 的 constraints_json 不是有效的 JSON"));
}

TEST_F(StoreTest, TimestampsAreUtcWithMilliseconds)
{
    // 21:45 at eight hours ahead of UTC is 13:45Z: the offset is worked into the time and not just
    // replaced by a Z.
    const QDateTime local =
        QDateTime::fromString(QStringLiteral("2026-12-19T21:45:12.345+08:00"), Qt::ISODateWithMs);
    EXPECT_EQ(storeTimestamp(local), QStringLiteral("2026-12-19T13:45:12.345Z"));
    // A time without milliseconds is still written with .000. The equal length keeps the order of
    // the texts the same as the order of the times.
    EXPECT_EQ(storeTimestamp(
                  QDateTime::fromString(QStringLiteral("2026-12-19T13:45:12Z"), Qt::ISODateWithMs)),
              QStringLiteral("2026-12-19T13:45:12.000Z"));
}
