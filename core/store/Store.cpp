/*
 * Keeps lottery draws, saved plans, strategy templates, import logs and sync audits in SQL tables
 * and converts between rows and structs. Draws are held against a built-in snapshot: reading or
 * importing them first adds the snapshot draws that are missing and drops rows that repeat a draw
 * under another spelling of its issue. The check runs without a write transaction, and is made
 * again inside one when something must be written. An import compares the incoming draws with an
 * in-memory index, then writes rows, log entry and the caller's extra step in one transaction. The
 * tables must exist before anything else here is called.
 */
#include "core/store/Store.h"

#include "core/UserError.h"
#include "core/csv/Snapshot.h"
#include "core/rules/FullYearIssue.h"
#include "core/store/JsonDocument.h"
#include "core/store/Respellings.h"
#include "core/store/StoreJson.h"
#include "core/store/TicketsJson.h"
#include "core/store/Transaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The issue is a text key, so two spellings of one issue are two rows, which is why respellings
// have to be looked for. IF NOT EXISTS leaves an existing table as it is: a column added here
// would not reach a store created earlier.
const QString kCreateDraws = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS draws (issue TEXT PRIMARY KEY, draw_date TEXT NOT NULL, "
    "front1 INTEGER NOT NULL, front2 INTEGER NOT NULL, front3 INTEGER NOT NULL, "
    "front4 INTEGER NOT NULL, front5 INTEGER NOT NULL, back1 INTEGER NOT NULL, "
    "back2 INTEGER NOT NULL, source TEXT NOT NULL DEFAULT '内置数据', imported_at TEXT NOT NULL)");
// With AUTOINCREMENT, SQLite does not give a deleted plan's id to a later plan, so an old id held
// by a caller cannot come to mean a new one.
const QString kCreatePlans = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS plans (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
    "plan_type TEXT NOT NULL, tickets_json TEXT NOT NULL, bet_count INTEGER NOT NULL, "
    "cost INTEGER NOT NULL, note TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL)");
const QString kCreateStrategyTemplates = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS strategy_templates (id TEXT PRIMARY KEY, name TEXT NOT NULL, "
    "constraints_json TEXT NOT NULL, updated_at TEXT NOT NULL)");
const QString kCreateImportLogs = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS import_logs (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "source TEXT NOT NULL, file_name TEXT NOT NULL, inserted INTEGER NOT NULL, "
    "updated INTEGER NOT NULL, skipped INTEGER NOT NULL, conflicts INTEGER NOT NULL, "
    "errors INTEGER NOT NULL, created_at TEXT NOT NULL)");
const QString kCreateSyncAudits = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS official_sync_audits (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "endpoint TEXT NOT NULL, sha256 TEXT NOT NULL, http_status INTEGER NOT NULL, "
    "content_type TEXT NOT NULL, response_bytes INTEGER NOT NULL, record_count INTEGER NOT NULL, "
    "first_issue TEXT NOT NULL, last_issue TEXT NOT NULL, raw_json TEXT NOT NULL, "
    "inserted INTEGER NOT NULL, updated INTEGER NOT NULL, skipped INTEGER NOT NULL, "
    "conflicts INTEGER NOT NULL, created_at TEXT NOT NULL)");

const QString kInsertDraw = QStringLiteral(
    "INSERT INTO draws (issue, draw_date, front1, front2, front3, front4, front5, back1, back2, "
    "source, imported_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Built on kInsertDraw, so it takes the same eleven parameters in the same order. It has to be
// defined after it, as constants of one source file are initialised in the order they stand. On a
// known issue all ten other columns are replaced, source and import time included.
const QString kUpsertDraw =
    kInsertDraw +
    QStringLiteral(
        " ON CONFLICT(issue) DO UPDATE SET draw_date = excluded.draw_date, "
        "front1 = excluded.front1, front2 = excluded.front2, front3 = excluded.front3, "
        "front4 = excluded.front4, front5 = excluded.front5, back1 = excluded.back1, "
        "back2 = excluded.back2, source = excluded.source, imported_at = excluded.imported_at");

// The parameters in the column order of kInsertDraw: 2 for issue and date, 5 front numbers, 2 back
// numbers, 2 for source and time, which makes its 11 placeholders. A draw with another count of
// numbers would not match the statement.
QVariantList drawParams(const Draw &draw, const QString &source, const QString &importedAt)
{
    QVariantList params {draw.issue, draw.date};
    for (int number : draw.front)
        params.append(number);
    for (int number : draw.back)
        params.append(number);
    params << source << importedAt;
    return params;
}

// A NULL value or a column the row does not have gives an empty string, not an error, so a
// misspelled column name goes unnoticed.
QString text(const SqlRow &row, QStringView column)
{
    return row.value(column).toString();
}

// Gives 0 for NULL, for a missing column and for text that is not a number.
qint64 integer(const SqlRow &row, QStringView column)
{
    return row.value(column).toLongLong();
}

// Read in time linear in its size: a restored column may hold an object of a million members.
JsonDocument parseJsonColumn(const SqlRow &row, QStringView column)
{
    std::optional<JsonDocument> value = JsonDocument::parse(text(row, column).toUtf8());
    if (!value) {
        // The message names the row by its id column, so a query whose rows are parsed here must
        // select id as well.
        throw UserError(QStringLiteral("记录 %1 的 %2 不是有效的 JSON")
                            .arg(text(row, u"id"), column.toString()));
    }
    // A JsonDocument can only be moved, so it is moved out of the optional.
    return std::move(*value);
}

// Newest first, with the issue deciding between draws of one date. Both columns are TEXT and
// compare as text.
const QString kSelectDraws =
    QStringLiteral("SELECT * FROM draws ORDER BY draw_date DESC, issue DESC");

// The built-in snapshot, read and parsed on the first call of the process and kept; a failure is
// thrown, and the next call reads it again.
struct SnapshotDraws
{
    QList<Draw> draws;
    // The distinct issues of draws. Its size is the number seeded() has to reach.
    QSet<QString> issues;
};

const SnapshotDraws &snapshot()
{
    // The list stays in place and unchanged for the rest of the process. importDraws relies on
    // this when it keeps pointers to these draws in its index.
    static const SnapshotDraws parsed = [] {
        SnapshotDraws read {loadSnapshotDraws(), {}};
        read.issues.reserve(read.draws.size());
        for (const Draw &draw : std::as_const(read.draws))
            read.issues.insert(draw.issue);
        return read;
    }();
    return parsed;
}

// Reads the one column only, so that the usual check at start need not build every draw.
QSet<QString> storedIssues(SqlConnection &db)
{
    QSet<QString> stored;
    db.selectEach(QStringLiteral("SELECT issue FROM draws"), {},
                  [&stored](const SqlRow &row) { stored.insert(text(row, u"issue")); });
    return stored;
}

QList<Draw> selectDraws(SqlConnection &db)
{
    QList<Draw> draws;
    db.selectEach(kSelectDraws, {}, [&draws](const SqlRow &row) { draws.append(rowToDraw(row)); });
    return draws;
}

// The respellings among the stored draws, read only when an issue may be one.
Respellings respellingsOf(SqlConnection &db, const QSet<QString> &stored)
{
    return std::any_of(stored.cbegin(), stored.cend(), mayBeRespelled)
               ? findRespellings(selectDraws(db), snapshot().draws)
               : Respellings();
}

bool isSnapshotIssue(const QString &issue)
{
    return snapshot().issues.contains(issue);
}

// Whether seeding has nothing to write, given how many stored issues are snapshot issues: no
// respelling to drop, and every snapshot issue stored or stood for by a kept respelling. The
// issue is the table's key and a kept respelling stands for an issue no row holds, so counting
// them is enough.
bool seeded(qsizetype snapshotIssuesStored, const Respellings &respellings)
{
    // Only kept respellings of snapshot issues count; one may also stand for an issue the snapshot
    // does not have, and would make the sum too high.
    const auto stoodFor =
        std::count_if(respellings.kept.keyBegin(), respellings.kept.keyEnd(), isSnapshotIssue);
    // With a snapshot of 3 issues, 2 of them stored and the third stood for by a kept respelling,
    // 2 + 1 = 3 and nothing is missing. Without that respelling 2 is not 3, and seeding runs. A
    // duplicate to drop calls for a write even when the counts agree.
    return respellings.duplicates.isEmpty() &&
           snapshotIssuesStored + stoodFor == snapshot().issues.size();
}

// Drops the respellings that duplicate a draw, then inserts the snapshot draws whose issue is
// neither in stored nor stood for by a kept respelling, with one timestamp, and hands each to
// inserted. Runs inside the caller's write transaction: one transaction for the whole snapshot,
// not one per draw, keeps the write-ahead log near the size of the data it adds.
template<typename Stored, typename Inserted>
void seedMissing(SqlConnection &db, const Stored &stored, const Respellings &respellings,
                 const StoreClock &clock, Inserted inserted)
{
    // No draw is lost by this: findRespellings lists a row as a duplicate only when the issue's
    // own form is already stored or is inserted by the loop below. Both steps must therefore use
    // the same respellings.
    for (const QString &issue : respellings.duplicates)
        db.execute(QStringLiteral("DELETE FROM draws WHERE issue = ?"), {issue});
    const QString importedAt = storeTimestamp(clock());
    for (const Draw &draw : snapshot().draws) {
        if (!stored.contains(draw.issue) && !respellings.kept.contains(draw.issue)) {
            // A plain insert, not the upsert: a snapshot draw must never replace a stored row, and
            // an issue already held would be refused by the key.
            db.execute(kInsertDraw, drawParams(draw, snapshotSource(), importedAt));
            inserted(draw);
        }
    }
}

// Seeds under the write lock what is still missing then: another program may have seeded since
// the caller looked.
void seedUnderLock(SqlConnection &db, const StoreClock &clock)
{
    runInTransaction(db, [&] {
        // Read again inside the transaction. With the caller's earlier set, an issue stored by
        // another program in between would be inserted a second time and refused.
        const QSet<QString> stored = storedIssues(db);
        seedMissing(db, stored, respellingsOf(db, stored), clock, [](const Draw &) {});
    });
}

} // namespace

QString csvImportLogKind()
{
    return QStringLiteral("CSV手动导入");
}

// Can run at every start, since each statement does nothing when its table exists.
void openStore(SqlConnection &db)
{
    for (const QString *sql : {&kCreateDraws, &kCreatePlans, &kCreateStrategyTemplates,
                               &kCreateImportLogs, &kCreateSyncAudits}) {
        db.execute(*sql);
    }
}

void startStore(SqlConnection &db)
{
    // The tables come first, because seeding begins by reading draws.
    openStore(db);
    seedFromSnapshot(db);
}

void seedFromSnapshot(SqlConnection &db, const StoreClock &clock)
{
    // Most calls find the whole snapshot stored, and no respelling, and need no write lock.
    const QSet<QString> stored = storedIssues(db);
    if (!seeded(std::count_if(stored.cbegin(), stored.cend(), isSnapshotIssue),
                respellingsOf(db, stored)))
        seedUnderLock(db, clock);
}

// Judges from the full list it has to return anyway, so a complete store costs one read. After
// seeding the list is read again: the first one lacks the new rows and still holds the dropped
// duplicates.
QList<Draw> loadDraws(SqlConnection &db, const StoreClock &clock)
{
    QList<Draw> draws = selectDraws(db);
    const auto held = std::count_if(draws.cbegin(), draws.cend(),
                                    [](const Draw &draw) { return isSnapshotIssue(draw.issue); });
    if (seeded(held, findRespellings(draws, snapshot().draws)))
        return draws;
    seedUnderLock(db, clock);
    return selectDraws(db);
}

// Hands over the rows as they are, without seeding first. The visitor runs while the query is
// being read, so it must not run statements on db.
void forEachDraw(SqlConnection &db, const std::function<void(const Draw &)> &visit)
{
    db.selectEach(kSelectDraws, {}, [&visit](const SqlRow &row) { visit(rowToDraw(row)); });
}

DrawsWithMode loadDrawsWithMode(SqlConnection &db, const StoreClock &clock)
{
    return {loadDraws(db, clock), QStringLiteral("sqlite")};
}

// Sorts the incoming draws into new, same and differing by looking them up in an index of what is
// stored, and only then writes. Returns the counters and the rows written, one for each issue.
ImportResult importDraws(SqlConnection &db, const QList<Draw> &draws, const QString &fileName,
                         bool overwrite, qint64 errorCount, const QString &logKind,
                         const StoreClock &clock, const ImportAlongside &alongside)
{
    // All draws are checked before the transaction opens, so an exception for the last one still
    // leaves the store untouched.
    for (const Draw &draw : draws)
        validateDraw(draw);
    snapshot(); // a snapshot that cannot be read fails the import before it starts

    // Read and written under one write lock: a second importer waits for this one and then
    // compares with what this one stored.
    return runInTransaction(db, [&] {
        // By issue: the stored draw (a snapshot draw found missing is stored first), or the
        // incoming one written last under that issue. The lists outlive the index.
        const QList<Draw> stored = selectDraws(db);
        QHash<QString, const Draw *> index;
        index.reserve(stored.size() + draws.size());
        for (const Draw &draw : stored)
            index.insert(draw.issue, &draw);
        const Respellings respellings = findRespellings(stored, snapshot().draws);
        for (const QString &dropped : respellings.duplicates)
            index.remove(dropped);
        // A row kept under another spelling is compared as the draw of the issue it stands for.
        std::vector<Draw> respelled;
        // The index points into this vector. Without the reserve, a later push_back could move the
        // elements and leave those pointers dangling.
        respelled.reserve(std::size_t(respellings.kept.size()));
        for (auto kept = respellings.kept.cbegin(); kept != respellings.kept.cend(); ++kept) {
            // The lookup finds a row, because a stored issue is listed either as a duplicate or as
            // kept, not both, so the removal above has not taken it out.
            respelled.push_back(*index.value(kept.value()));
            // Only the copy gets the issue's own form; the stored row keeps its spelling until an
            // overwrite replaces it.
            respelled.back().issue = kept.key();
            index.insert(kept.key(), &respelled.back());
        }
        // The index serves as the set of stored issues and grows during the call. That is sound
        // because the loop runs over the snapshot, not over the index.
        seedMissing(db, index, respellings, clock,
                    [&index](const Draw &seeded) { index.insert(seeded.issue, &seeded); });

        ImportResult result;
        ImportCounters &counters = result.counters;
        QList<const Draw *> writes;
        // Each draw adds one to exactly one of inserted, updated and skipped, so these sum to the
        // number of draws; conflicts is counted on top. One new, one same and one differing draw
        // give inserted 1, skipped 2, conflicts 1 without overwrite, and inserted 1, updated 1,
        // skipped 1, conflicts 1 with it.
        for (const Draw &draw : draws) {
            const auto known = index.find(draw.issue);
            if (known == index.end()) {
                ++counters.inserted;
                writes.append(&draw);
                // A later draw of the same issue in this import is now compared with this one: if
                // it differs it is a conflict, even though the store never held the issue.
                index.insert(draw.issue, &draw);
            } else if (sameDraw(**known, draw)) {
                ++counters.skipped;
            } else {
                ++counters.conflicts;
                if (overwrite) {
                    ++counters.updated;
                    writes.append(&draw);
                    *known = &draw;
                } else {
                    ++counters.skipped;
                }
            }
        }

        const QString timestamp = storeTimestamp(clock());
        QHash<QString, qsizetype> writtenAt; // an issue written twice is stored as written last
        for (const Draw *draw : std::as_const(writes)) {
            // A copy, because the source may be filled in below and the caller's list is const.
            Draw row = *draw;
            if (row.source.isEmpty())
                row.source = fileName;
            // Overwriting a row kept under another spelling replaces it.
            if (const auto kept = respellings.kept.constFind(row.issue);
                kept != respellings.kept.constEnd())
                db.execute(QStringLiteral("DELETE FROM draws WHERE issue = ?"), {*kept});
            // Needs the upsert: the issue may be stored already, or may have been written earlier
            // in this loop.
            db.execute(kUpsertDraw, drawParams(row, row.source, timestamp));
            const auto earlier = writtenAt.constFind(row.issue);
            if (earlier != writtenAt.constEnd()) {
                // Replaces the earlier row in its place, so result.written holds what the table
                // holds. A new issue followed by a differing draw of it, with overwrite, is two
                // writes but one row here.
                result.written[*earlier] = row;
            } else {
                writtenAt.insert(row.issue, result.written.size());
                result.written.append(row);
            }
        }
        // Only after the loop, since writtenAt refers to rows by their position.
        sortDraws(result.written);
        addImportLog(db, {0, logKind, fileName, counters.inserted, counters.updated,
                          counters.skipped, counters.conflicts, errorCount, timestamp});
        // Still inside the transaction and after the log entry, so what it writes through db
        // belongs together with the imported draws.
        if (alongside)
            alongside(db, counters);
        return result;
    });
}

// The entry's id is not written; the database assigns one, which is why importDraws passes 0.
void addImportLog(SqlConnection &db, const ImportLog &entry)
{
    db.execute(QStringLiteral("INSERT INTO import_logs (source, file_name, inserted, updated, "
                              "skipped, conflicts, errors, created_at) VALUES (?, ?, ?, ?, ?, ?, "
                              "?, ?)"),
               {entry.source, entry.fileName, entry.inserted, entry.updated, entry.skipped,
                entry.conflicts, entry.errors, entry.createdAt});
}

QList<ImportLog> listImportLogs(SqlConnection &db)
{
    QList<ImportLog> entries;
    for (const SqlRow &row :
         db.select(QStringLiteral("SELECT * FROM import_logs ORDER BY id DESC LIMIT 100")))
        entries.append(rowToImportLog(row));
    return entries;
}

// The 14 values follow the column list by position, and the audit's id is left to the database. It
// opens no transaction of its own, so it can run inside a caller's.
void addSyncAudit(SqlConnection &db, const SyncAudit &audit)
{
    db.execute(QStringLiteral("INSERT INTO official_sync_audits (endpoint, sha256, http_status, "
                              "content_type, response_bytes, record_count, first_issue, "
                              "last_issue, raw_json, inserted, updated, skipped, conflicts, "
                              "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {audit.endpoint, audit.sha256, audit.httpStatus, audit.contentType,
                audit.responseBytes, audit.recordCount, audit.firstIssue, audit.lastIssue,
                audit.rawJson, audit.inserted, audit.updated, audit.skipped, audit.conflicts,
                audit.createdAt});
}

QList<SyncAudit> listSyncAudits(SqlConnection &db)
{
    QList<SyncAudit> audits;
    // Each row carries its whole raw_json, so the limit also bounds the text held in memory. Older
    // audits stay in the table.
    for (const SqlRow &row :
         db.select(QStringLiteral("SELECT * FROM official_sync_audits ORDER BY id DESC LIMIT 30")))
        audits.append(rowToSyncAudit(row));
    return audits;
}

QList<Draw> resetToSnapshot(SqlConnection &db, const StoreClock &clock)
{
    // Fetched before the transaction, so a snapshot that cannot be read throws while the stored
    // draws are still there.
    const QList<Draw> &draws = snapshot().draws;
    runInTransaction(db, [&] {
        // Removes every draw, including imported ones the snapshot does not have.
        db.execute(QStringLiteral("DELETE FROM draws"));
        const QString importedAt = storeTimestamp(clock());
        for (const Draw &draw : draws)
            db.execute(kInsertDraw, drawParams(draw, snapshotSource(), importedAt));
    });
    // The parsed snapshot itself, not read back from the table, so its order is the snapshot's own
    // and not that of kSelectDraws.
    return draws;
}

QList<Plan> listPlans(SqlConnection &db)
{
    QList<Plan> plans;
    for (const SqlRow &row : db.select(QStringLiteral("SELECT * FROM plans ORDER BY id DESC")))
        plans.append(rowToPlan(row));
    return plans;
}

// The tickets are stored as JSON text that rowToPlan must read back to equal tickets, or
// deletePlan would no longer recognise the plan. plan.id is not used.
void addPlan(SqlConnection &db, const Plan &plan)
{
    db.execute(QStringLiteral("INSERT INTO plans (name, plan_type, tickets_json, bet_count, cost, "
                              "note, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {plan.name, plan.type, QString::fromStdString(ticketsToJson(plan.tickets).dump()),
                plan.betCount, plan.cost, plan.note, plan.createdAt});
}

// Deletes the plan only while its row still equals the one the caller holds. If its note was
// changed in the meantime, or the row is gone, nothing is deleted and the result is false.
bool deletePlan(SqlConnection &db, const Plan &plan)
{
    return runInTransaction(db, [&] {
        const QList<SqlRow> rows =
            db.select(QStringLiteral("SELECT * FROM plans WHERE id = ?"), {plan.id});
        // The empty check must come first, as first() needs a row.
        if (rows.isEmpty() || rowToPlan(rows.first()) != plan)
            return false;
        db.execute(QStringLiteral("DELETE FROM plans WHERE id = ?"), {plan.id});
        return true;
    });
}

// SQLite changes this number when another connection has modified the database, not for this
// connection's own writes. Only values read on the same connection can be compared.
qint64 dataVersion(SqlConnection &db)
{
    return db.select(QStringLiteral("PRAGMA data_version")).first().values.first().toLongLong();
}

QList<StrategyTemplate> listStrategyTemplates(SqlConnection &db)
{
    QList<StrategyTemplate> templates;
    for (const SqlRow &row :
         db.select(QStringLiteral("SELECT * FROM strategy_templates ORDER BY name")))
        templates.append(rowToStrategyTemplate(row));
    return templates;
}

Draw rowToDraw(const SqlRow &row)
{
    Draw draw;
    draw.issue = text(row, u"issue");
    draw.date = text(row, u"draw_date");
    // Appended in column order, the order in which drawParams writes them, so the numbers keep
    // their places through a round trip.
    for (QStringView column : {u"front1", u"front2", u"front3", u"front4", u"front5"})
        draw.front.append(int(integer(row, column)));
    for (QStringView column : {u"back1", u"back2"})
        draw.back.append(int(integer(row, column)));
    draw.source = text(row, u"source");
    // The label is given to the returned draw only; the row keeps its empty source.
    if (draw.source.isEmpty())
        draw.source = QStringLiteral("本地数据库");
    return draw;
}

Plan rowToPlan(const SqlRow &row)
{
    Plan plan;
    plan.id = integer(row, u"id");
    plan.name = text(row, u"name");
    plan.type = text(row, u"plan_type");
    // Held in a variable because the values from root() are valid only while the document lives.
    const JsonDocument tickets = parseJsonColumn(row, u"tickets_json");
    // Checked here because iterating a value of another kind yields no elements, so an object
    // could otherwise pass for an empty list.
    if (!tickets.root().isArray())
        throw UserError(QStringLiteral("方案 %1 的 tickets_json 不是列表").arg(plan.id));
    plan.tickets = ticketsFromJson(tickets.root());
    plan.betCount = integer(row, u"bet_count");
    plan.cost = integer(row, u"cost");
    plan.note = text(row, u"note");
    plan.createdAt = text(row, u"created_at");
    return plan;
}

ImportLog rowToImportLog(const SqlRow &row)
{
    // Filled by position in the order of the struct's fields. Two swapped counters would still
    // compile.
    return {integer(row, u"id"),        text(row, u"source"),     text(row, u"file_name"),
            integer(row, u"inserted"),  integer(row, u"updated"), integer(row, u"skipped"),
            integer(row, u"conflicts"), integer(row, u"errors"),  text(row, u"created_at")};
}

SyncAudit rowToSyncAudit(const SqlRow &row)
{
    return {
        integer(row, u"id"),           text(row, u"endpoint"),     text(row, u"sha256"),
        integer(row, u"http_status"),  text(row, u"content_type"), integer(row, u"response_bytes"),
        integer(row, u"record_count"), text(row, u"first_issue"),  text(row, u"last_issue"),
        text(row, u"raw_json"),        integer(row, u"inserted"),  integer(row, u"updated"),
        integer(row, u"skipped"),      integer(row, u"conflicts"), text(row, u"created_at")};
}

// Invalid JSON throws, and so ends the whole of listStrategyTemplates, not just this entry.
StrategyTemplate rowToStrategyTemplate(const SqlRow &row)
{
    // Checked to be JSON, and kept as the text it is.
    parseJsonColumn(row, u"constraints_json");
    return {text(row, u"id"), text(row, u"name"), text(row, u"constraints_json"),
            text(row, u"updated_at")};
}
