// Backup and restore at scale: 100 000 draws and 10 000 plans (30 tickets each) in the store.
// Targets: building and restoring each under 5 s; parsing a backup text of about
// 100 MB within about three times its size in memory (text included).
// And backups of 2.6 MB whose one ticket, or one strategy's constraints, carries 200 000 members:
// the restore, the plans loaded after it and the next backup, each linear in the text's size.
#include "bench/ManyKeysBackup.h"
#include "core/backup/Backup.h"
#include "core/store/Store.h"
#include "shell/Database.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int kDraws = 100000;
constexpr int kPlans = 10000;
constexpr int kTicketsPerPlan = 30;

QList<Draw> manyDraws()
{
    QList<Draw> draws;
    draws.reserve(kDraws);
    const QDate start(2030, 1, 1);
    for (int i = 0; i < kDraws; ++i) {
        const int shift = i % 30;
        draws.append({QString::number(300000 + i),
                      start.addDays(i % 20000).toString(Qt::ISODate),
                      {1 + shift, 2 + shift, 3 + shift, 4 + shift, 5 + shift},
                      {1 + i % 11, 12},
                      QStringLiteral("bench.csv")});
    }
    return draws;
}

Plan plan(int i)
{
    Plan plan {0,
               QStringLiteral("方案 %1").arg(i),
               QStringLiteral("随机"),
               {},
               kTicketsPerPlan,
               2 * kTicketsPerPlan,
               QStringLiteral("备注"),
               QStringLiteral("2026-12-19T13:45:12.345Z")};
    for (int t = 0; t < kTicketsPerPlan; ++t) {
        const int shift = (i + t) % 30;
        plan.tickets.append(
            {{1 + shift, 2 + shift, 3 + shift, 4 + shift, 5 + shift}, {1 + t % 11, 12}});
    }
    return plan;
}

// The store of the benchmarks, filled once per process.
struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    std::unique_ptr<BackupDocument> document;
    QByteArray text;

    Fixture()
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("source.db")));
        startStore(*db);
        importDraws(*db, manyDraws(), QStringLiteral("bench.csv"), false);
        db->execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < kPlans; ++i)
            addPlan(*db, plan(i));
        db->execute(QStringLiteral("COMMIT"));
        document = std::make_unique<BackupDocument>(buildBackup(*db));
        text = backupFileText(*document);
    }

    static Fixture &get()
    {
        static Fixture fixture;
        return fixture;
    }
};

void BM_BuildBackup(benchmark::State &state)
{
    Fixture &fixture = Fixture::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildBackup(*fixture.db));
    state.counters["draws"] = double(fixture.document->counts().draws);
    state.counters["plans"] = double(fixture.document->counts().plans);
}
BENCHMARK(BM_BuildBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the Settings page does after building: the file text.
void BM_BackupFileText(benchmark::State &state)
{
    Fixture &fixture = Fixture::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(backupFileText(*fixture.document));
    state.counters["MB"] = double(fixture.text.size()) / 1e6;
}
BENCHMARK(BM_BackupFileText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RestoreBackup(benchmark::State &state)
{
    Fixture &fixture = Fixture::get();
    Database target(fixture.dir.filePath(QStringLiteral("target.db")));
    startStore(target);
    for (auto _ : state)
        benchmark::DoNotOptimize(restoreBackup(target, *fixture.document, restorePhrase()));
}
BENCHMARK(BM_RestoreBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Parsing the file text of the store above, made about 100 MB with more plans' tickets. Memory is
// the peak resident size during the parse above what was resident before the file's bytes were
// read (so the bytes count), over the text's size.
void BM_ParseBackupText100MB(benchmark::State &state)
{
    Fixture &fixture = Fixture::get();
    QByteArray text = fixture.text;
    // Repeat the plans until the text is about 100 MB.
    const QByteArray plansKey = "\n    \"plans\": [\n";
    const qsizetype plansAt = text.indexOf(plansKey) + plansKey.size();
    const qsizetype plansEnd = text.indexOf("\n    ],\n    \"strategies\"", plansAt);
    const QByteArray plans = text.mid(plansAt, plansEnd - plansAt);
    QByteArray more;
    while (text.size() + more.size() + plans.size() < 100'000'000)
        more += plans + ",\n";
    text.insert(plansAt, more);
    more.clear();
    more.squeeze();

    double ratio = 0;
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The file's bytes as read, handed over as the Settings page and the CLI hand them.
        QByteArray bytes(text.constData(), text.size());
        malloc_trim(0);
        const qint64 before = statusKib("VmRSS:") - bytes.size() / 1024;
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // resets the peak resident size
        clear.close();
        state.ResumeTiming();
        {
            const BackupDocument document = parseBackupText(std::move(bytes));
            held = document.heldBytes();
            state.PauseTiming();
            const qint64 peak = statusKib("VmHWM:");
            ratio = double(peak - before) * 1024 / double(text.size());
        }
        state.ResumeTiming();
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["memory_per_text_byte"] = ratio;
    state.counters["document_per_text_byte"] = double(held) / double(text.size());
}
BENCHMARK(BM_ParseBackupText100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// A store restored from such a backup, made once per process for each kind.
struct ManyKeysStore
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    QByteArray text;

    explicit ManyKeysStore(ManyKeys where)
        : text(manyKeysBackup(where))
    {
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("many-keys.db")));
        startStore(*db);
        restoreBackup(*db, parseBackupText(QByteArray(text)), restorePhrase());
    }

    static ManyKeysStore &get(ManyKeys where)
    {
        static ManyKeysStore ticket(ManyKeys::InTicket);
        static ManyKeysStore constraints(ManyKeys::InConstraints);
        return where == ManyKeys::InTicket ? ticket : constraints;
    }
};

void BM_RestoreTicketOfManyKeys(benchmark::State &state)
{
    ManyKeysStore &store = ManyKeysStore::get(ManyKeys::InTicket);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            restoreBackup(*store.db, parseBackupText(QByteArray(store.text)), restorePhrase()));
    }
    state.counters["MB"] = double(store.text.size()) / 1e6;
}
BENCHMARK(BM_RestoreTicketOfManyKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every reload of the plans after that restore: the window's and `vardelo-cli plans`.
void BM_ListPlansAfterRestoreOfManyKeys(benchmark::State &state)
{
    ManyKeysStore &store = ManyKeysStore::get(ManyKeys::InTicket);
    for (auto _ : state)
        benchmark::DoNotOptimize(listPlans(*store.db));
    state.counters["MB"] = double(store.text.size()) / 1e6;
}
BENCHMARK(BM_ListPlansAfterRestoreOfManyKeys)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildBackupWithConstraintsOfManyKeys(benchmark::State &state)
{
    ManyKeysStore &store = ManyKeysStore::get(ManyKeys::InConstraints);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildBackup(*store.db));
    state.counters["MB"] = double(store.text.size()) / 1e6;
}
BENCHMARK(BM_BuildBackupWithConstraintsOfManyKeys)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
