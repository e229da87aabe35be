// Start-up time and memory of the program, measured on vardelo-app-probe, which starts the window
// exactly as the program does (see BenchAppProbe.cpp).
#include "bench/FiftyBigPlans.h"
#include "bench/TenThousandDraws.h"
#include "core/store/Store.h"
#include "shell/Database.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProbeRun
{
    double untilMs = -1; // wall time from starting the process to the awaited line
    QMap<QString, double> values;
};

// This build's probe, or another build's named by VARDELO_APP_PROBE, so that two builds can be
// compared on the same databases.
QString probePath()
{
    const QString other = qEnvironmentVariable("VARDELO_APP_PROBE");
    return other.isEmpty() ? QStringLiteral(VARDELO_APP_PROBE) : other;
}

// Offscreen unless QT_QPA_PLATFORM says otherwise: under an X server (xvfb-run with
// QT_QPA_PLATFORM=xcb) the memory is that of a desktop, where a graphics context costs its share.
ProbeRun runProbe(const QString &mode, const QString &database, const QString &awaited)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.setStandardErrorFile(QProcess::nullDevice());
    ProbeRun run;
    QElapsedTimer clock;
    clock.start();
    probe.start(probePath(), {mode, database});
    while (probe.waitForReadyRead(90000)) {
        while (probe.canReadLine()) {
            const QList<QByteArray> parts = probe.readLine().trimmed().split(' ');
            const QString name = QString::fromLatin1(parts.value(0));
            if (run.untilMs < 0 && name == awaited) {
                run.untilMs = double(clock.nsecsElapsed()) / 1e6;
            }
            run.values.insert(name, parts.value(1).toDouble());
        }
    }
    probe.waitForFinished(30000);
    return run;
}

void reportStart(benchmark::State &state, const ProbeRun &run)
{
    if (run.untilMs < 0) {
        state.SkipWithError("the probe did not paint the dashboard");
        return;
    }
    state.SetIterationTime(run.untilMs / 1000.0);
    state.counters["first_paint_ms"] = run.values.value(QStringLiteral("first-paint"));
}

// First start on a fresh folder: the database is created and seeded from the snapshot.
void BM_StartToDashboardFirstStart(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        reportStart(state,
                    runProbe(QStringLiteral("startup"), dir.filePath(QStringLiteral("vardelo.db")),
                             QStringLiteral("dashboard")));
    }
}
BENCHMARK(BM_StartToDashboardFirstStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A later start on the seeded database, its files in the cache.
void BM_StartToDashboardSecondStart(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("vardelo.db"));
    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard"));
    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard"));
    for (auto _ : state) {
        reportStart(state,
                    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard")));
    }
}
BENCHMARK(BM_StartToDashboardSecondStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A later start on the built-in history with 50 plans of 5000 tickets, which the dashboard
// checks against the draws since they were made.
void BM_StartToDashboardFiftyBigPlans(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("vardelo.db"));
    {
        Database db(database);
        startStore(db);
        for (const Plan &plan : fiftyBigPlans())
            addPlan(db, plan);
    }
    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard"));
    for (auto _ : state) {
        reportStart(state,
                    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard")));
    }
}
BENCHMARK(BM_StartToDashboardFiftyBigPlans)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A database holding the snapshot and 10 000 more draws.
QString databaseWithTenThousandDraws(QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("vardelo.db"));
    Database db(path);
    startStore(db);
    importDraws(db, tenThousandDraws(), QStringLiteral("bench.csv"), false);
    return path;
}

// A later start on a database of 10 000 draws: its opening includes SQLite's quick check.
void BM_StartToDashboardTenThousandDraws(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString database = databaseWithTenThousandDraws(dir);
    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard"));
    for (auto _ : state) {
        reportStart(state,
                    runProbe(QStringLiteral("startup"), database, QStringLiteral("dashboard")));
    }
}
BENCHMARK(BM_StartToDashboardTenThousandDraws)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The quick check alone, as the start runs it on that database.
void BM_QuickCheckTenThousandDraws(benchmark::State &state)
{
    QTemporaryDir dir;
    Database db(databaseWithTenThousandDraws(dir));
    const QString check = QStringLiteral("PRAGMA quick_check(10)");
    for (auto _ : state)
        benchmark::DoNotOptimize(db.select(check));
    state.counters["file_KiB"] = double(QFileInfo(db.path()).size()) / 1024;
}
BENCHMARK(BM_QuickCheckTenThousandDraws)->Unit(benchmark::kMillisecond);

// Resident memory once the welcome video has played to its end, then once every page was opened
// once, and the most it took (while the video played).
void BM_MemoryAfterVideoAndEveryPage(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        const ProbeRun run =
            runProbe(QStringLiteral("memory"), dir.filePath(QStringLiteral("vardelo.db")),
                     QStringLiteral("rss-kib"));
        if (run.untilMs < 0) {
            state.SkipWithError("the probe did not report its memory");
            return;
        }
        state.SetIterationTime(run.untilMs / 1000.0);
        state.counters["after_video_MiB"] =
            run.values.value(QStringLiteral("video-end-rss-kib")) / 1024.0;
        state.counters["rss_MiB"] = run.values.value(QStringLiteral("rss-kib")) / 1024.0;
        state.counters["peak_MiB"] = run.values.value(QStringLiteral("peak-kib")) / 1024.0;
        state.counters["anon_MiB"] = run.values.value(QStringLiteral("anon-kib")) / 1024.0;
        state.counters["file_MiB"] = run.values.value(QStringLiteral("file-kib")) / 1024.0;
    }
}
BENCHMARK(BM_MemoryAfterVideoAndEveryPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
