// vardelo-crash-test RUNS CLI: kills `CLI import` and `CLI restore` with SIGKILL at random moments,
// RUNS times over one database, and after each run checks that the file opens, passes SQLite's
// integrity check, and holds each import with its log entry, or the restore, entirely or not at
// all. Prints the figures; exits with 1 on the first violation. Run by ./dev crash-test RUNS.
#include "core/UserError.h"
#include "core/backup/Backup.h"
#include "core/store/Store.h"
#include "shell/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

// Large enough that committing an import fills the write-ahead log past SQLite's automatic
// checkpoint, so that the checkpoint after the commit is a window a kill can hit.
constexpr int kImportFiles = 2;
constexpr int kRowsPerFile = 200000;

using Table = QList<QVariantList>;
using Tables = QMap<QString, Table>;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "crash-test: %s\n", message.toUtf8().constData());
    std::exit(1);
}

// Every row of every table; sqlite_sequence (id counters, which only grow) left out.
Tables dump(Database &db)
{
    Tables tables;
    for (const SqlRow &table :
         db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                  "name <> 'sqlite_sequence' ORDER BY name"))) {
        const QString name = table.values.first().toString();
        Table &rows = tables[name];
        for (const SqlRow &row : db.select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(name)))
            rows.append(row.values);
    }
    return tables;
}

// Without the draws' imported_at, which a restore sets anew.
Tables withoutImportTime(Tables tables)
{
    for (QVariantList &row : tables[QStringLiteral("draws")])
        row.removeLast();
    return tables;
}

// Opens the file as the program does (with its quick check), then the full integrity check.
Tables checkedDump(const QString &path)
{
    try {
        Database db(path);
        const QList<SqlRow> check = db.select(QStringLiteral("PRAGMA integrity_check"));
        if (check.size() != 1 || check.first().values.first().toString() != u"ok")
            fail(QStringLiteral("integrity check: ") + check.first().values.first().toString());
        return dump(db);
    } catch (const UserError &error) {
        fail(QStringLiteral("the database does not open: ") + error.message());
    }
}

struct ImportFile
{
    QString path;
    QString name;
    QSet<QString> issues;
};

ImportFile writeImportFile(const QString &folder, int index, std::mt19937 &random)
{
    ImportFile file;
    file.name = QStringLiteral("import-%1.csv").arg(index);
    file.path = folder + u'/' + file.name;
    QByteArray text = "issue,date,front1,front2,front3,front4,front5,back1,back2\n";
    const QDate first(3000 + index * 100, 1, 1);
    for (int i = 0; i < kRowsPerFile; ++i) {
        const QString issue = QString::number(5000000 + index * 1000000 + i);
        file.issues.insert(issue);
        int numbers[35];
        for (int n = 0; n < 35; ++n)
            numbers[n] = n + 1;
        std::shuffle(numbers, numbers + 35, random);
        const int back = int(random() % 11) + 1;
        text += issue.toLatin1() + ',' + first.addDays(i).toString(Qt::ISODate).toLatin1();
        for (int k = 0; k < 5; ++k)
            text += ',' + QByteArray::number(numbers[k]);
        text += ',' + QByteArray::number(back) + ',' + QByteArray::number(back + 1) + '\n';
    }
    QFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        fail(QStringLiteral("cannot write ") + file.path);
    return file;
}

struct Run
{
    bool completed = false; // ended by itself (else killed)
    int exitCode = 0;
    qint64 ms = 0;
};

// Starts the command and kills it after killAfterMs unless it ends first.
Run run(const QString &cli, const QStringList &args, qint64 killAfterMs)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(cli, args);
    if (!process.waitForStarted())
        fail(QStringLiteral("cannot start ") + cli);
    Run result;
    result.completed = process.waitForFinished(int(killAfterMs));
    if (!result.completed) {
        process.kill(); // SIGKILL
        process.waitForFinished();
    }
    result.ms = clock.elapsed();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

Table withoutIssues(const Table &draws, const QSet<QString> &issues)
{
    Table rest;
    for (const QVariantList &row : draws) {
        if (!issues.contains(row.first().toString()))
            rest.append(row);
    }
    return rest;
}

qsizetype countIssues(const Table &draws, const QSet<QString> &issues)
{
    qsizetype count = 0;
    for (const QVariantList &row : draws)
        count += issues.contains(row.first().toString());
    return count;
}

// After an import of file: either nothing changed, or all its draws are there with exactly one
// new log entry, and nothing else changed. Returns whether the import took place.
bool checkImport(const Tables &before, const Tables &after, const ImportFile &file, bool completed)
{
    const qsizetype had = countIssues(before[QStringLiteral("draws")], file.issues);
    const qsizetype has = countIssues(after[QStringLiteral("draws")], file.issues);
    if (has != 0 && has != kRowsPerFile)
        fail(QStringLiteral("%1 of the %2 draws of %3 stored")
                 .arg(has)
                 .arg(kRowsPerFile)
                 .arg(file.name));
    if (after == before) {
        if (completed)
            fail(QStringLiteral("a completed import of %1 changed nothing").arg(file.name));
        return false;
    }
    Tables rest = after;
    Tables restBefore = before;
    for (Tables *tables : {&rest, &restBefore}) {
        (*tables)[QStringLiteral("draws")] =
            withoutIssues((*tables)[QStringLiteral("draws")], file.issues);
        tables->remove(QStringLiteral("import_logs"));
    }
    if (rest != restBefore)
        fail(QStringLiteral("an import of %1 changed other rows").arg(file.name));
    const Table &logsBefore = before[QStringLiteral("import_logs")];
    const Table &logsAfter = after[QStringLiteral("import_logs")];
    if (logsAfter.size() != logsBefore.size() + 1 ||
        logsAfter.mid(0, logsBefore.size()) != logsBefore)
        fail(QStringLiteral("an import of %1 did not add exactly one log entry").arg(file.name));
    // id, source, file_name, inserted, ...
    const QVariantList &entry = logsAfter.last();
    const qint64 inserted = entry.at(3).toLongLong();
    if (entry.at(2).toString() != file.name || has != kRowsPerFile ||
        inserted != (had ? 0 : kRowsPerFile))
        fail(QStringLiteral("the log entry of %1 does not match its draws").arg(file.name));
    return true;
}

// After a restore: either nothing changed, or the database holds exactly the restored state.
bool checkRestore(const Tables &before, const Tables &after, const Tables &restored, bool completed)
{
    const Tables afterNoTime = withoutImportTime(after);
    if (after == before && afterNoTime != restored) {
        if (completed)
            fail(QStringLiteral("a completed restore changed nothing"));
        return false;
    }
    if (afterNoTime != restored)
        fail(QStringLiteral("the database holds part of a restore"));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int runs = args.value(1).toInt(&ok);
    if (args.size() != 3 || !ok || runs < 1) {
        std::fprintf(stderr, "usage: vardelo-crash-test RUNS PATH-TO-vardelo-cli\n");
        return 2;
    }
    const QString cli = args.at(2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vardelo.db"));
    const QString backup = dir.filePath(QStringLiteral("backup.json"));
    std::mt19937 random(20261219);

    // A seeded database with something in every list, and its backup.
    {
        Database db(path);
        QList<Draw> draws;
        for (int i = 0; i < 2000; ++i)
            draws.append({QString::number(4000000 + i),
                          QDate(2900, 1, 1).addDays(i).toString(Qt::ISODate),
                          {1, 2, 3, 4, 5 + i % 30},
                          {1, 2 + i % 10},
                          QString()});
        importDraws(db, draws, QStringLiteral("before.csv"), false);
        addPlan(db, {0,
                     QStringLiteral("方案"),
                     QStringLiteral("单式"),
                     {{{1, 2, 3, 4, 5}, {1, 2}}},
                     1,
                     2,
                     QString(),
                     QStringLiteral("2026-12-19T13:45:12.345Z")});
        QFile out(backup);
        const QByteArray text = backupFileText(buildBackup(db));
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            fail(QStringLiteral("cannot write the backup"));
    }
    QList<ImportFile> files;
    for (int i = 0; i < kImportFiles; ++i)
        files.append(writeImportFile(dir.path(), i, random));

    // The state a restore leads to, and how long the commands take, from runs on a copy.
    const QString scratch = dir.filePath(QStringLiteral("scratch.db"));
    QFile::copy(path, scratch);
    const QStringList restoreArgs {QStringLiteral("restore"), backup, QStringLiteral("--confirm"),
                                   restorePhrase()};
    // The longest an import and a restore took: each is killed within 1.3 times its own.
    qint64 longestImportMs = 0;
    for (const ImportFile &file : files) {
        const Run done = run(
            cli, {QStringLiteral("--db"), scratch, QStringLiteral("import"), file.path}, 600000);
        longestImportMs = std::max(longestImportMs, done.ms);
    }
    const Run restoredRun =
        run(cli, QStringList {QStringLiteral("--db"), scratch} + restoreArgs, 600000);
    if (!restoredRun.completed || restoredRun.exitCode != 0)
        fail(QStringLiteral("a restore on the copy failed"));
    qint64 longestRestoreMs = restoredRun.ms;
    const Tables restored = withoutImportTime(checkedDump(scratch));

    int imports = 0, importsKilled = 0, importsTaken = 0, restores = 0, restoresKilled = 0,
        restoresTaken = 0;
    Tables before = checkedDump(path);
    for (int i = 0; i < runs; ++i) {
        const bool restoring = random() % 3 == 0;
        const ImportFile &file = files.at(int(random() % kImportFiles));
        qint64 &longestMs = restoring ? longestRestoreMs : longestImportMs;
        const qint64 killAfter = qint64(random() % quint64(longestMs * 13 / 10 + 1));
        const QStringList command =
            restoring
                ? QStringList {QStringLiteral("--db"), path} + restoreArgs
                : QStringList {QStringLiteral("--db"), path, QStringLiteral("import"), file.path};
        const Run result = run(cli, command, killAfter);
        if (result.completed && result.exitCode != 0)
            fail(QStringLiteral("%1 ended with status %2")
                     .arg(command.join(u' '))
                     .arg(result.exitCode));
        if (result.completed)
            longestMs = std::max(longestMs, result.ms);
        const Tables after = checkedDump(path);
        if (restoring) {
            ++restores;
            restoresKilled += !result.completed;
            restoresTaken += checkRestore(before, after, restored, result.completed);
        } else {
            ++imports;
            importsKilled += !result.completed;
            importsTaken += checkImport(before, after, file, result.completed);
        }
        before = after;
        std::fprintf(stderr, "\r%d/%d runs", i + 1, runs);
    }
    std::fprintf(stderr, "\n");
    std::printf(
        "crash-test: %d runs, every check passed: the file opened and passed the integrity "
        "check after each.\n"
        "  imports:  %d (%d killed), %d stored whole with their log entry, %d left no trace\n"
        "  restores: %d (%d killed), %d stored whole, %d left no trace\n",
        runs, imports, importsKilled, importsTaken, imports - importsTaken, restores,
        restoresKilled, restoresTaken, restores - restoresTaken);
    return 0;
}
