// Every statement of the operations that write several rows, failed one at a time: each failure
// must leave every table row for row as it was, apart from the log entries the failure itself
// calls for.
#include "core/backup/Backup.h"
#include "core/sync/OfficialSync.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/HttpsOfficialPages.h"
#include "tests/support/SnapshotSize.h"
#include "tests/support/StatementFault.h"
#include "tests/support/StoreFixture.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using Mode = StatementFault::Mode;

const char kNow[] = "2026-12-19T13:45:12.345Z";
const QDate kToday(2026, 12, 19);

// Answers like the API over this history, without a network.
OfficialApi scriptedApi(const QList<Draw> &history, const StoreClock &clock)
{
    OfficialApi api;
    api.host = QStringLiteral("api.example");
    const HttpsTestServer::Handler answer = officialHistory(history);
    api.get = [answer](const QString &url) {
        HttpsTestRequest request;
        request.target = QUrl(url).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toUtf8();
        const HttpsTestReply reply = answer(request);
        return OfficialHttpResponse {reply.status, QStringLiteral("application/json"),
                                     QString::fromUtf8(reply.body)};
    };
    api.now = clock;
    return api;
}

// 40 new draws 50 days apart, newest first: more than five years on one page.
QList<Draw> sparseHistory()
{
    QList<Draw> draws = syntheticHistory(40, kToday);
    for (qsizetype i = 0; i < draws.size(); ++i)
        draws[i].date = kToday.addDays(-50 * i).toString(Qt::ISODate);
    return draws;
}

class FaultInjectionTest : public StoreTest
{
protected:
    virtual Mode mode() const = 0;

    void SetUp() override
    {
        StoreTest::SetUp();
        // Something in every table, written the ordinary way.
        importDraws(db(), {makeDraw("27001", "2027-01-04", {1, 2, 3, 4, 5}, {1, 2})},
                    QStringLiteral("first.csv"), false);
        addPlan(db(), {0,
                       QStringLiteral("p"),
                       QStringLiteral("单式"),
                       {{{1, 2, 3, 4, 5}, {1, 2}}},
                       1,
                       2,
                       {},
                       QString::fromLatin1(kNow)});
        db().execute(QStringLiteral("INSERT INTO strategy_templates VALUES ('t', 'n', '{}', 'u')"));
        addSyncAudit(db(), SyncAudit {});
    }

    // Runs operation on a connection that fails its k-th statement, for k = 1, 2, … until the
    // operation no longer reaches statement k. check(k) looks at the database after the failure;
    // the number of statements the operation has is returned.
    template<typename Operation, typename Check>
    int failEveryStatement(Operation operation, Check check)
    {
        for (int k = 1;; ++k) {
            StatementFault faulty(db(), k, mode());
            const QString message = thrownMessage([&] { operation(faulty); });
            if (!faulty.struck()) {
                EXPECT_TRUE(message.isEmpty()) << message.toStdString();
                // In the XML report (--gtest_output=xml): how many statements were failed in turn.
                RecordProperty("statements", k - 1);
                return k - 1;
            }
            EXPECT_EQ(message, StatementFault::message(k)) << "statement " << k;
            // A connection whose ROLLBACK failed too is given up, as when the program ends: the
            // database drops the unfinished transaction.
            if (db().inTransaction())
                db().execute(QStringLiteral("ROLLBACK"));
            check(k);
            if (::testing::Test::HasFailure())
                return k;
        }
    }

    // Tables as before, with the import log as before plus the entries given.
    void expectUnchangedBut(const TableDump &before, const QList<ImportLog> &logsBefore,
                            const QList<ImportLog> &added, int k)
    {
        QList<ImportLog> logs = listImportLogs(db());
        ASSERT_EQ(logs.size(), logsBefore.size() + added.size()) << "statement " << k;
        for (qsizetype i = 0; i < added.size(); ++i) {
            ImportLog expected = added[i];
            expected.id = logs[i].id;
            EXPECT_EQ(logs[i], expected) << "statement " << k;
        }
        logs.remove(0, added.size());
        EXPECT_EQ(logs, logsBefore) << "statement " << k;
        // Taken out again, with the id counter they moved on, to compare the rest.
        for (qsizetype i = 0; i < added.size(); ++i)
            db().execute(QStringLiteral("DELETE FROM import_logs WHERE id = ?"),
                         {listImportLogs(db()).first().id});
        db().execute(
            QStringLiteral("UPDATE sqlite_sequence SET seq = seq - ? WHERE name = 'import_logs'"),
            {added.size()});
        EXPECT_EQ(dump(db()), before) << "statement " << k;
    }
};

class StoreFaultTest
    : public FaultInjectionTest
    , public ::testing::WithParamInterface<Mode>
{
protected:
    Mode mode() const override { return GetParam(); }
};

TEST_P(StoreFaultTest, Import)
{
    const TableDump before = dump(db());
    const QList<ImportLog> logs = listImportLogs(db());
    const QList<Draw> incoming {
        makeDraw("27002", "2027-01-04", {1, 2, 3, 4, 6}, {1, 2}),
        makeDraw("27003", "2027-01-04", {1, 2, 3, 4, 7}, {1, 2}),
        makeDraw("27001", "2027-01-04", {1, 2, 3, 4, 8}, {1, 2})}; // differs from the stored one
    const int statements = failEveryStatement(
        [&](SqlConnection &connection) {
            importDraws(connection, incoming, QStringLiteral("second.csv"), true, 1);
        },
        [&](int k) { expectUnchangedBut(before, logs, {}, k); });
    EXPECT_GE(statements, 7); // BEGIN, the read, three writes, the log entry, COMMIT
    EXPECT_EQ(listImportLogs(db()).first().inserted, 2);
}

TEST_P(StoreFaultTest, ResetToSnapshot)
{
    const TableDump before = dump(db());
    const QList<ImportLog> logs = listImportLogs(db());
    const int statements =
        failEveryStatement([&](SqlConnection &connection) { resetToSnapshot(connection); },
                           [&](int k) { expectUnchangedBut(before, logs, {}, k); });
    EXPECT_GE(statements, snapshotSize() + 3);
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize());
}

TEST_P(StoreFaultTest, Restore)
{
    const char *const backup = R"({"format":"VARDELO_BACKUP","version":1,"appVersion":"0.1.1",
        "createdAt":"2026-12-19T13:45:12.345Z","storageMode":"sqlite","data":{
        "draws":[{"issue":"26139","date":"2026-12-05","front":[3,13,17,29,32],"back":[4,5],
                  "source":"内置历史快照"},
                 {"issue":"27009","date":"2027/1/20","front":[1,2,3,4,5],"back":[1,2],"source":""}],
        "plans":[{"id":7,"name":"方案","type":"随机","tickets":[{"front":[1,2,3,4,5],"back":[1,2]}],
                  "betCount":1,"cost":2,"note":"","createdAt":"2026-12-01T08:00:00.000Z"},
                 {"id":null,"name":"二","type":"复式","tickets":[],"betCount":0,"cost":0,
                  "note":"n","createdAt":"2026-12-02T08:00:00.000Z"}],
        "strategies":[{"id":"s1","name":"s1","constraints":{"a":1},
                       "updatedAt":"2026-12-01T08:00:00.000Z"}],
        "importLogs":[{"id":4,"source":"CSV手动导入","fileName":"a.csv","inserted":1,"updated":0,
                       "skipped":0,"conflicts":0,"errors":0,"createdAt":"2026-12-01T08:00:00.000Z"}],
        "officialSyncAudits":[]}})";
    const BackupDocument document = parseBackupText(QByteArray(backup));
    const TableDump before = dump(db());
    const QList<ImportLog> logs = listImportLogs(db());
    const int statements = failEveryStatement(
        [&](SqlConnection &connection) { restoreBackup(connection, document, restorePhrase()); },
        [&](int k) { expectUnchangedBut(before, logs, {}, k); });
    EXPECT_GE(statements, 8); // BEGIN, five deletes, the inserts, COMMIT
    EXPECT_EQ(count(QStringLiteral("draws")), 2);
    EXPECT_EQ(listImportLogs(db()).first().id, 4);
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultTest, ::testing::Values(Mode::Once, Mode::Persistent),
                         [](const auto &info) {
                             return std::string(info.param == Mode::Once ? "Once" : "Persistent");
                         });

// The database steps of a run exactly as the database worker gets them, the fetch done once.
void syncOn(SqlConnection &connection, OfficialSyncRun run, const OfficialFetchResult &fetched)
{
    run.fetch = [fetched] {
        return fetched;
    };
    runOfficialSync(
        run, [&connection](const std::function<void(SqlConnection &)> &step) { step(connection); });
}

struct SyncCase
{
    const char *name;
    std::function<OfficialSyncRun(const OfficialApi &)> run;
    QList<Draw> history;
    int fetched;
};

void PrintTo(const SyncCase &c, std::ostream *out)
{
    *out << c.name;
}

class SyncFaultTest
    : public FaultInjectionTest
    , public ::testing::WithParamInterface<std::tuple<Mode, SyncCase>>
{
protected:
    Mode mode() const override { return std::get<0>(GetParam()); }
};

TEST_P(SyncFaultTest, ImportAndAuditAreStoredTogetherOrNotAtAll)
{
    const SyncCase &c = std::get<1>(GetParam());
    const OfficialSyncRun run = c.run(scriptedApi(c.history, fixedClock(kNow)));
    const OfficialFetchResult fetched = run.fetch();
    ASSERT_EQ(fetched.draws.size(), c.fetched);
    const TableDump before = dump(db());
    const QList<ImportLog> logs = listImportLogs(db());
    const ImportLog failureEntry {
        0, run.logKind, run.fileName, 0, 0, 0, 0, 1, QString::fromLatin1(kNow)};
    const int statements = failEveryStatement(
        [&](SqlConnection &connection) { syncOn(connection, run, fetched); },
        [&](int k) {
            // Once: the failure is logged. Persistent: not even that can be written.
            expectUnchangedBut(
                before, logs,
                mode() == Mode::Once ? QList<ImportLog> {failureEntry} : QList<ImportLog> {}, k);
        });
    EXPECT_GE(statements, c.fetched);
    const QList<SyncAudit> audits = listSyncAudits(db());
    ASSERT_EQ(audits.size(), 2);
    EXPECT_EQ(audits.first().inserted, c.fetched);
    EXPECT_EQ(listImportLogs(db()).first().inserted, c.fetched);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SyncFaultTest,
    ::testing::Combine(::testing::Values(Mode::Once, Mode::Persistent),
                       ::testing::Values(SyncCase {"LatestHundred", officialRecentRun,
                                                   syntheticHistory(150, kToday), 100},
                                         SyncCase {"FiveYearRefresh",
                                                   [](const OfficialApi &api) {
                                                       return officialRefreshRun(
                                                           api, QDateTime(kToday, QTime(10, 0)));
                                                   },
                                                   sparseHistory(), 37})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param) == Mode::Once ? "Once" : "Persistent") +
               std::get<1>(info.param).name;
    });

} // namespace
