// Two writers on one database file, each with its own connection on its own thread, as two copies
// of the program (or the window and the command-line tool) would be. Every round releases both at
// once; afterwards the store, the import log and the counters must tell one story.
#include "tests/support/StoreFixture.h"

#include "core/backup/Backup.h"
#include "core/csv/Snapshot.h"
#include "core/sync/OfficialSync.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr int kRounds = 20;
constexpr int kDrawsPerFile = 30;

using Writer = std::function<void(SqlConnection &db, int round)>;

// Releases two threads together, round after round. Not std::barrier: libstdc++ 12's can miss a
// wake-up where the system offers no futex (Windows), and both threads then wait for good.
class StartTogether
{
public:
    void arriveAndWait()
    {
        std::unique_lock lock(m_mutex);
        const int round = m_round;
        if (++m_arrived == 2) {
            m_arrived = 0;
            ++m_round;
            m_released.notify_all();
            return;
        }
        m_released.wait(lock, [&] { return m_round != round; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    int m_arrived = 0;
    int m_round = 0;
};

// Runs a and b for every round, each on its own connection to path and its own thread, both
// released together each round. Failures of either are returned as texts.
QStringList runTogether(const QString &path, int rounds, const Writer &a, const Writer &b)
{
    StartTogether start;
    QStringList failures;
    std::mutex failuresMutex;
    const auto writer = [&](const Writer &write) {
        Database db(path);
        for (int round = 0; round < rounds; ++round) {
            start.arriveAndWait();
            try {
                write(db, round);
            } catch (const std::exception &error) {
                const std::lock_guard lock(failuresMutex);
                failures.append(QString::fromUtf8(error.what()));
            }
        }
    };
    std::thread other(writer, std::cref(b));
    writer(a);
    other.join();
    return failures;
}

// The draws one file of a round holds: the same new issues in both files, other numbers.
QList<Draw> roundDraws(int round, bool second)
{
    QList<Draw> draws;
    for (int i = 0; i < kDrawsPerFile; ++i) {
        draws.append({QString::number(300000 + round * 100 + i), QStringLiteral("2030-01-01"),
                      second ? QList<int> {6, 7, 8, 9, 10} : QList<int> {1, 2, 3, 4, 5},
                      second ? QList<int> {3, 4} : QList<int> {1, 2}, QString()});
    }
    return draws;
}

QString fileName(int round, bool second)
{
    return QStringLiteral("%1-%2.csv")
        .arg(second ? QStringLiteral("b") : QStringLiteral("a"))
        .arg(round);
}

ImportLog logOf(Database &db, const QString &name)
{
    const QList<SqlRow> rows =
        db.select(QStringLiteral("SELECT * FROM import_logs WHERE file_name = ?"), {name});
    return rows.size() == 1 ? rowToImportLog(rows.first()) : ImportLog {};
}

QList<Draw> storedRound(Database &db, int round)
{
    QList<Draw> draws;
    for (const SqlRow &row : db.select(
             QStringLiteral("SELECT * FROM draws WHERE issue BETWEEN ? AND ? ORDER BY issue"),
             {QString::number(300000 + round * 100), QString::number(300000 + round * 100 + 99)}))
        draws.append(rowToDraw(row));
    return draws;
}

// The numbers of draws, without their sources.
QList<QList<int>> numbersOf(const QList<Draw> &draws)
{
    QList<QList<int>> numbers;
    for (const Draw &draw : draws)
        numbers.append(draw.front + draw.back);
    return numbers;
}

ImportCounters counters(qint64 inserted, qint64 updated, qint64 skipped, qint64 conflicts)
{
    return {inserted, updated, skipped, conflicts};
}

bool sameCounters(const ImportLog &log, const ImportCounters &expected)
{
    return log.inserted == expected.inserted && log.updated == expected.updated &&
           log.skipped == expected.skipped && log.conflicts == expected.conflicts;
}

class ConcurrentWritersTest
    : public StoreTest
    , public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        loadDraws(db()); // seeded, as after the first start
    }

    // The writer that came first inserted every draw; the second compared with them.
    void expectOneAfterTheOther(int round, const ImportCounters &a, const ImportCounters &b,
                                bool overwrite)
    {
        const ImportCounters first = counters(kDrawsPerFile, 0, 0, 0);
        const ImportCounters second = overwrite ? counters(0, kDrawsPerFile, 0, kDrawsPerFile)
                                                : counters(0, 0, kDrawsPerFile, kDrawsPerFile);
        const bool aFirst = a == first;
        EXPECT_TRUE(aFirst ? b == second : (b == first && a == second))
            << "round " << round << ": a " << a.inserted << '/' << a.updated << '/' << a.skipped
            << '/' << a.conflicts << ", b " << b.inserted << '/' << b.updated << '/' << b.skipped
            << '/' << b.conflicts;
        // What is stored is the first file's numbers, or with overwrite on the second's.
        const bool storedA = aFirst != overwrite;
        EXPECT_EQ(numbersOf(storedRound(db(), round)), numbersOf(roundDraws(round, !storedA)))
            << "round " << round;
    }
};

} // namespace

TEST_P(ConcurrentWritersTest, TwoImportsOfTheSameNewIssuesRunOneAfterTheOther)
{
    const bool overwrite = GetParam();
    QList<ImportCounters> a(kRounds), b(kRounds);
    const auto importer = [overwrite](QList<ImportCounters> &results, bool second) {
        return [&results, overwrite, second](SqlConnection &db, int round) {
            results[round] =
                importDraws(db, roundDraws(round, second), fileName(round, second), overwrite)
                    .counters;
        };
    };
    EXPECT_EQ(runTogether(path(), kRounds, importer(a, false), importer(b, true)), QStringList());

    for (int round = 0; round < kRounds; ++round) {
        expectOneAfterTheOther(round, a[round], b[round], overwrite);
        EXPECT_TRUE(sameCounters(logOf(db(), fileName(round, false)), a[round])) << round;
        EXPECT_TRUE(sameCounters(logOf(db(), fileName(round, true)), b[round])) << round;
    }
    EXPECT_EQ(count(QStringLiteral("import_logs")), 2 * kRounds);
}

INSTANTIATE_TEST_SUITE_P(Overwrite, ConcurrentWritersTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "On" : "Off"); });

// The synchronisation's database step against a CSV import of the same issues: its audit and
// its log entry carry the counters of what it really did.
TEST_F(StoreTest, ASynchronisationAndAnImportAtOnceRunOneAfterTheOther)
{
    loadDraws(db());
    OfficialSyncRun run;
    run.logKind = QStringLiteral("中国体彩网官方同步");
    run.now = systemClock();
    QList<ImportCounters> synced(kRounds), imported(kRounds);
    const Writer sync = [&](SqlConnection &connection, int round) {
        OfficialSyncRun thisRun = run;
        thisRun.fileName = fileName(round, false);
        OfficialFetchResult fetch;
        fetch.draws = roundDraws(round, false);
        fetch.endpoint = thisRun.fileName;
        synced[round] = importOfficialDraws(connection, thisRun, fetch).counters;
    };
    const Writer csv = [&](SqlConnection &connection, int round) {
        imported[round] =
            importDraws(connection, roundDraws(round, true), fileName(round, true), false).counters;
    };
    EXPECT_EQ(runTogether(path(), kRounds, sync, csv), QStringList());

    const ImportCounters first = counters(kDrawsPerFile, 0, 0, 0);
    const ImportCounters second = counters(0, 0, kDrawsPerFile, kDrawsPerFile);
    for (int round = 0; round < kRounds; ++round) {
        const bool syncFirst = synced[round] == first;
        EXPECT_EQ(synced[round], syncFirst ? first : second) << round;
        EXPECT_EQ(imported[round], syncFirst ? second : first) << round;
        EXPECT_EQ(numbersOf(storedRound(db(), round)), numbersOf(roundDraws(round, !syncFirst)))
            << round;
        const QList<SqlRow> audit =
            db().select(QStringLiteral("SELECT * FROM official_sync_audits WHERE endpoint = ?"),
                        {fileName(round, false)});
        ASSERT_EQ(audit.size(), 1) << round;
        const SyncAudit stored = rowToSyncAudit(audit.first());
        EXPECT_EQ(counters(stored.inserted, stored.updated, stored.skipped, stored.conflicts),
                  synced[round])
            << round;
        EXPECT_TRUE(sameCounters(logOf(db(), fileName(round, false)), synced[round])) << round;
    }
}

// Two first starts on one new file: both see the whole snapshot, stored once.
TEST_F(StoreTest, TwoFirstLoadsOfANewFileSeedItOnce)
{
    const qsizetype snapshot = loadSnapshotDraws().size();
    for (int round = 0; round < 10; ++round) {
        const QString file = m_dir.filePath(QStringLiteral("new-%1.db").arg(round));
        StartTogether start;
        qsizetype loaded[2] = {0, 0};
        QString failure[2];
        const auto firstStart = [&](int which) {
            start.arriveAndWait();
            try {
                Database connection(file);
                startStore(connection);
                loaded[which] = loadDraws(connection).size();
            } catch (const std::exception &error) {
                failure[which] = QString::fromUtf8(error.what());
            }
        };
        std::thread other(firstStart, 1);
        firstStart(0);
        other.join();
        EXPECT_EQ(failure[0], QString()) << round;
        EXPECT_EQ(failure[1], QString()) << round;
        EXPECT_EQ(loaded[0], snapshot) << round;
        EXPECT_EQ(loaded[1], snapshot) << round;
        Database check(file);
        EXPECT_EQ(check.select(QStringLiteral("SELECT issue FROM draws")).size(), snapshot);
    }
}

// A window deletes the plan its card shows while another program restores a backup whose plan
// has the same id: whichever comes first, the restored plan survives.
TEST_F(StoreTest, ADeleteOfAStalePlanNeverRemovesTheRestoredOne)
{
    const auto document = [](const char *createdAt, const char *name) {
        nlohmann::ordered_json plans = nlohmann::ordered_json::array();
        for (int id = 1; id <= 3; ++id) {
            plans.push_back({{"id", id},
                             {"name", std::string(name) + std::to_string(id)},
                             {"type", "单式"},
                             {"tickets", {{{"front", {1, 2, 3, 4, 5}}, {"back", {1, 2}}}}},
                             {"betCount", 1},
                             {"cost", 2},
                             {"note", ""},
                             {"createdAt", createdAt}});
        }
        const nlohmann::ordered_json json = {
            {"format", "VARDELO_BACKUP"},
            {"version", 1},
            {"appVersion", "0.1.1"},
            {"createdAt", createdAt},
            {"storageMode", "sqlite"},
            {"data",
             {{"draws",
               {{{"issue", "26139"},
                 {"date", "2026-12-05"},
                 {"front", {3, 13, 17, 29, 32}},
                 {"back", {4, 5}},
                 {"source", "内置历史快照"}}}},
              {"plans", plans},
              {"strategies", nlohmann::ordered_json::array()},
              {"importLogs", nlohmann::ordered_json::array()},
              {"officialSyncAudits", nlohmann::ordered_json::array()}}}};
        return parseBackupText(QByteArray::fromStdString(json.dump()));
    };
    const BackupDocument shown = document("2026-12-01T08:00:00.000Z", "看到的方案");
    const BackupDocument replacement = document("2026-12-02T08:00:00.000Z", "恢复的方案");
    const auto plansNow = [&] {
        QStringList plans;
        for (const Plan &plan : listPlans(db()))
            plans.append(QStringLiteral("%1 %2 %3").arg(plan.id).arg(plan.name, plan.createdAt));
        return plans;
    };
    restoreBackup(db(), replacement, restorePhrase());
    const QStringList restored = plansNow();

    for (int round = 0; round < kRounds; ++round) {
        restoreBackup(db(), shown, restorePhrase());
        const Plan stale = listPlans(db()).first(); // id 3, as the window's card holds it
        ASSERT_EQ(stale.id, 3);
        EXPECT_EQ(runTogether(
                      path(), 1,
                      [&](SqlConnection &connection, int) {
                          restoreBackup(connection, replacement, restorePhrase());
                      },
                      [&](SqlConnection &connection, int) {
                          // Later and later, so that it comes before, during and after the restore.
                          std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
                          deletePlan(connection, stale);
                      }),
                  QStringList());
        EXPECT_EQ(plansNow(), restored) << round;
    }
}
