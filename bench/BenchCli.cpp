// vardelo-cli at scale, run as a user runs it: time and peak memory (the child's largest resident
// size) of `draws` over 1.9 million stored draws and of `validate-backup` on backups of about
// 314 MB and on a backup of about 97 MB as the program writes it (100 000 draws, 10 360 plans),
// each against the size of the data's text (the printed draws, the backup file).
// Target: peak memory under three times that size.
// Also `check` of 5000 tickets over 100 and 300 draws (target: memory flat in the number of
// draws), `check-plans` over 50 plans of 5000 tickets, and `plans` after the restore of a backup
// whose one ticket carries 200 000 members (target: linear in the backup's size).
// And the page's largest backtest as a whole process, beside bench_analysis's BM_Backtest (the
// engine alone) and the start of a command that does next to nothing.
#include "bench/FiftyBigPlans.h"
#include "bench/ManyKeysBackup.h"
#include "core/analysis/BacktestConfig.h"
#include "core/backup/Backup.h"
#include "core/rules/Ticket.h"
#include "core/store/Store.h"
#include "shell/Database.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

extern char **environ;

namespace {

constexpr int kDraws = 1'900'000;

struct ChildRun
{
    bool ok = false;
    double seconds = 0;
    double peakBytes = 0;
};

// Runs vardelo-cli with args, its output into outPath, and waits for it.
ChildRun runCli(const QStringList &args, const QString &outPath)
{
    std::vector<QByteArray> texts {QByteArray(VARDELO_CLI)};
    for (const QString &arg : args)
        texts.push_back(arg.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                     QFile::encodeName(outPath).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ChildRun run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakBytes = double(usage.ru_maxrss) * 1024;
    return run;
}

void measure(benchmark::State &state, const QStringList &args, const QString &outPath,
             double textBytes)
{
    double peak = 0;
    for (auto _ : state) {
        const ChildRun run = runCli(args, outPath);
        if (!run.ok) {
            state.SkipWithError("vardelo-cli failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakBytes);
    }
    if (textBytes == 0)
        textBytes = double(QFileInfo(outPath).size());
    state.counters["text_MB"] = textBytes / 1e6;
    state.counters["peak_rss_MB"] = peak / 1e6;
    state.counters["peak_per_text_byte"] = peak / textBytes;
}

struct Folder
{
    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    static Folder &get()
    {
        static Folder folder;
        return folder;
    }
};

// A store of 1.9 million draws besides the snapshot's, made once per process.
QString bigStore()
{
    const QString path = Folder::get().path("draws.db");
    if (QFileInfo::exists(path))
        return path;
    Database db(path);
    startStore(db);
    const QString insert = QStringLiteral(
        "INSERT INTO draws (issue, draw_date, front1, front2, front3, front4, front5, back1, "
        "back2, source, imported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDate start(1100, 1, 1);
    db.execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < kDraws; ++i) {
        const int shift = i % 30;
        db.execute(insert,
                   {QString::number(3000000 + i), start.addDays(i).toString(Qt::ISODate), 1 + shift,
                    2 + shift, 3 + shift, 4 + shift, 5 + shift, 1 + i % 11, 12,
                    QStringLiteral("bench.csv"), QStringLiteral("2026-12-19T13:45:12.345Z")});
    }
    db.execute(QStringLiteral("COMMIT"));
    return path;
}

// A backup within the size limit that is about 314 MB: audits whose raw responses are Chinese
// text (three bytes for one code unit), in `audits` equal parts.
QString bigBackup(const char *name, int audits)
{
    const QString path = Folder::get().path(name);
    if (QFileInfo::exists(path))
        return path;
    const qsizetype units = 104'500'000; // of the 104 857 600 allowed
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"format":"VARDELO_BACKUP","version":1,"data":{"draws":[{"issue":"27001",)"
               R"("date":"2027-01-02","front":[1,2,3,4,5],"back":[1,2],"source":"a.csv"}],)"
               R"("plans":[],"strategies":[],"importLogs":[],"officialSyncAudits":[)");
    const QByteArray part = QStringLiteral("中").toUtf8().repeated(units / audits);
    for (int i = 0; i < audits; ++i) {
        file.write(i == 0 ? "{" : ",{");
        file.write(R"("id":)" + QByteArray::number(i + 1) +
                   R"(,"endpoint":"https://x","createdAt":"2026-12-03T08:00:00.000Z","rawJson":")");
        file.write(part);
        file.write("\"}");
    }
    file.write("]}}");
    return path;
}

// A backup as the program writes it, indented, of about 97 MB: 100 000 draws and 10 360 plans of
// 30 tickets. Its data are written here as compact text, restored and backed up again by
// vardelo-cli: made in this process, they would count in the measured child's peak, which
// starts from this process's own (posix_spawn, exec).
QString writtenBackup()
{
    const QString path = Folder::get().path("written.json");
    if (QFileInfo::exists(path))
        return path;
    const QString compact = Folder::get().path("compact.json");
    {
        QFile file(compact);
        file.open(QIODevice::WriteOnly);
        file.write(R"({"format":"VARDELO_BACKUP","version":1,"data":{"draws":[)");
        const QDate start(2030, 1, 1);
        for (int i = 0; i < 100000; ++i) {
            const int s = i % 30;
            file.write(QStringLiteral(R"(%1{"issue":"%2","date":"%3","front":[%4,%5,%6,%7,%8],)"
                                      R"("back":[%9,12],"source":"bench.csv"})")
                           .arg(i ? QStringLiteral(",") : QString(), QString::number(3000000 + i),
                                start.addDays(i % 20000).toString(Qt::ISODate))
                           .arg(1 + s)
                           .arg(2 + s)
                           .arg(3 + s)
                           .arg(4 + s)
                           .arg(5 + s)
                           .arg(1 + i % 11)
                           .toUtf8());
        }
        file.write(R"(],"plans":[)");
        for (int i = 0; i < 10360; ++i) {
            QByteArray tickets;
            for (int t = 0; t < 30; ++t) {
                const int s = (i + t) % 30;
                tickets += QStringLiteral(R"(%1{"front":[%2,%3,%4,%5,%6],"back":[%7,12]})")
                               .arg(t ? QStringLiteral(",") : QString())
                               .arg(1 + s)
                               .arg(2 + s)
                               .arg(3 + s)
                               .arg(4 + s)
                               .arg(5 + s)
                               .arg(1 + t % 11)
                               .toUtf8();
            }
            file.write((i ? "," : "") +
                       QStringLiteral(R"({"id":%1,"name":"方案 %2","type":"随机",)")
                           .arg(i + 1)
                           .arg(i)
                           .toUtf8() +
                       R"("tickets":[)" + tickets +
                       R"(],"betCount":30,"cost":60,"note":"备注",)"
                       R"("createdAt":"2026-12-19T13:45:12.345Z"})");
        }
        file.write(R"(],"strategies":[],"importLogs":[],"officialSyncAudits":[]}})");
    }
    const QString db = Folder::get().path("written.db");
    const QString out = Folder::get().path("written.out");
    runCli({QStringLiteral("--db"), db, QStringLiteral("restore"), compact,
            QStringLiteral("--confirm"), restorePhrase()},
           out);
    runCli({QStringLiteral("--db"), db, QStringLiteral("backup"), path}, out);
    return path;
}

void BM_DrawsCommand(benchmark::State &state)
{
    const QString db = bigStore();
    measure(state, {QStringLiteral("--db"), db, QStringLiteral("draws")},
            Folder::get().path("draws.json"), 0);
}
BENCHMARK(BM_DrawsCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void validate(benchmark::State &state, const QString &backup)
{
    measure(state, {QStringLiteral("validate-backup"), backup}, Folder::get().path("counts.json"),
            double(QFileInfo(backup).size()));
}

void BM_ValidateBackupAsWritten(benchmark::State &state)
{
    validate(state, writtenBackup());
}
BENCHMARK(BM_ValidateBackupAsWritten)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ValidateBackupOfManyLargeTexts(benchmark::State &state)
{
    validate(state, bigBackup("many.json", 100));
}
BENCHMARK(BM_ValidateBackupOfManyLargeTexts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ValidateBackupOfOneLargeText(benchmark::State &state)
{
    validate(state, bigBackup("one.json", 1));
}
BENCHMARK(BM_ValidateBackupOfOneLargeText)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Makes the file at path, when it is not there yet, in a child process: a spawned child reports
// this process's resident size at its start as part of its own peak, so what is only needed to
// make the file is never held here.
QString madeAside(const char *name, const std::function<void(const QString &)> &make)
{
    const QString path = Folder::get().path(name);
    if (QFileInfo::exists(path))
        return path;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        make(path);
        _exit(0); // leaving the folder to this process
    }
    waitpid(pid, nullptr, 0);
    return path;
}

// 5000 distinct tickets of one of the fifty big plans, as a file for --tickets.
QString ticketsFile()
{
    return madeAside("tickets.json", [](const QString &path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(
            QByteArray::fromStdString(ticketsToJson(fiftyBigPlans().first().tickets).dump()));
    });
}

// 5000 tickets over the snapshot's newest N draws: 5000 N check records.
void BM_CheckCommand(benchmark::State &state)
{
    measure(state,
            {QStringLiteral("check"), QStringLiteral("--tickets"), ticketsFile(),
             QStringLiteral("--sample"), QString::number(state.range(0))},
            Folder::get().path("checks.json"), 0);
}
BENCHMARK(BM_CheckCommand)
    ->Arg(100)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The snapshot's draws and fifty plans of 5000 tickets made before all of them.
QString bigPlansStore()
{
    return madeAside("plans.db", [](const QString &path) {
        Database db(path);
        startStore(db);
        db.execute(QStringLiteral("BEGIN"));
        for (const Plan &plan : fiftyBigPlans())
            addPlan(db, plan);
        db.execute(QStringLiteral("COMMIT"));
    });
}

void BM_CheckPlansCommand(benchmark::State &state)
{
    measure(state, {QStringLiteral("--db"), bigPlansStore(), QStringLiteral("check-plans")},
            Folder::get().path("check-plans.json"), 0);
}
BENCHMARK(BM_CheckPlansCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Every `plans` after such a restore read the ticket's members again.
void BM_PlansCommandAfterRestoreOfManyKeys(benchmark::State &state)
{
    const QString path = madeAside("many-keys.db", [](const QString &path) {
        Database db(path);
        startStore(db);
        restoreBackup(db, parseBackupText(manyKeysBackup(ManyKeys::InTicket)), restorePhrase());
    });
    measure(state, {QStringLiteral("--db"), path, QStringLiteral("plans")},
            Folder::get().path("plans.json"), double(manyKeysBackup(ManyKeys::InTicket).size()));
}
BENCHMARK(BM_PlansCommandAfterRestoreOfManyKeys)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The floor under every command: the process's start, with one seeded value to print.
void BM_StartAndOneValue(benchmark::State &state)
{
    measure(state, {QStringLiteral("rng"), QStringLiteral("x"), QStringLiteral("1")},
            Folder::get().path("rng.json"), 0);
}
BENCHMARK(BM_StartAndOneValue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// The largest backtest the page offers over all earlier draws: 200 validation draws, 20 tickets,
// 100 baseline runs. Arguments: strategy, threads (0: all cores).
void BM_BacktestCommand(benchmark::State &state)
{
    const QString strategy = strategyId(kBacktestStrategies.at(state.range(0)));
    measure(state,
            {QStringLiteral("backtest"), QStringLiteral("--strategy"), strategy,
             QStringLiteral("--training-window"), QStringLiteral("0"),
             QStringLiteral("--validation-count"), QStringLiteral("200"),
             QStringLiteral("--tickets-per-draw"), QStringLiteral("20"),
             QStringLiteral("--baseline-runs"), QStringLiteral("100"), QStringLiteral("--threads"),
             QString::number(state.range(1))},
            Folder::get().path("backtest.json"), 0);
    state.SetLabel(strategy.toStdString() + (state.range(1) == 1 ? " 1 thread" : " all cores"));
}
BENCHMARK(BM_BacktestCommand)
    ->ArgNames({"strategy", "threads"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace
