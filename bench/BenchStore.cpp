/*
 * Times the store's work with draws on database files in temporary directories: reading the
 * snapshot, loading, first seeding and a large import. The seeding and import benchmarks create a
 * new database in each iteration with the clock paused, so none meets rows left by an earlier one.
 * The loading benchmark starts its store once, before the loop.
 */
#include "core/csv/Snapshot.h"
#include "core/store/Store.h"
#include "shell/Database.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString freshPath(QTemporaryDir &dir)
{
    // Shared by all callers and never reset, so each call in the process names a new file.
    static int counter = 0;
    return dir.filePath(QStringLiteral("bench-%1.db").arg(++counter));
}

// 20 000 valid draws under issues no snapshot holds.
QList<Draw> newDraws(int count)
{
    QList<Draw> draws;
    const QDate start(2030, 1, 1);
    for (int i = 0; i < count; ++i) {
        // shift runs from 0 to 29, so the front numbers end at 34 at most; the first back number
        // is 1 to 11, always below 12. For i = 29: 30 to 34 and 8, 12.
        const int shift = i % 30;
        draws.append({QString::number(3000000 + i),
                      start.addDays(i).toString(Qt::ISODate),
                      {1 + shift, 2 + shift, 3 + shift, 4 + shift, 5 + shift},
                      {1 + i % 11, 12},
                      QStringLiteral("bench.csv")});
    }
    return draws;
}

void BM_LoadSnapshotDraws(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadSnapshotDraws());
}
BENCHMARK(BM_LoadSnapshotDraws)->Unit(benchmark::kMillisecond);

// Every reload of the program: one select, the check for missing snapshot draws, mapping.
void BM_LoadDrawsSeeded(benchmark::State &state)
{
    QTemporaryDir dir;
    Database db(freshPath(dir));
    startStore(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadDraws(db));
}
BENCHMARK(BM_LoadDrawsSeeded)->Unit(benchmark::kMillisecond);

// First start: every snapshot draw inserted, one statement each, in one transaction.
void BM_FirstStartSeeding(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<Database>(freshPath(dir));
        // openStore, not startStore: the seeding is left to the timed call.
        openStore(*db);
        state.ResumeTiming();
        seedFromSnapshot(*db);
    }
}
BENCHMARK(BM_FirstStartSeeding)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Import20000NewDraws(benchmark::State &state)
{
    QTemporaryDir dir;
    const QList<Draw> draws = newDraws(20000);
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<Database>(freshPath(dir));
        startStore(*db);
        state.ResumeTiming();
        benchmark::DoNotOptimize(importDraws(*db, draws, QStringLiteral("bench.csv"), false));
    }
}
BENCHMARK(BM_Import20000NewDraws)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
