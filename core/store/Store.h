#pragma once

#include "core/Timestamp.h"
#include "core/rules/Draw.h"
#include "core/store/SqlConnection.h"
#include "core/store/StoreRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The local store: every SQL statement of the program's data. Plain synchronous functions over
// one connection; in the program they run on the database worker (shell/DatabaseWorker.h), one
// operation at a time. Failures throw UserError with the database's own text.

// Kind of a CSV file imported on the Settings page, the default log kind of importDraws.
QString csvImportLogKind();

// Creates the five tables when missing (draws, plans, strategy_templates, import_logs,
// official_sync_audits); existing tables are left as they are.
void openStore(SqlConnection &db);

// The store's start on a connection just opened, before any other operation of the store: the
// tables, then the snapshot draws that are missing. The program's database worker runs it when it
// opens the file, the command-line tool when it opens a database.
void startStore(SqlConnection &db);

// Inserts every snapshot draw whose issue is not stored (source "内置历史快照", one timestamp), all
// in one transaction, taken only when one is missing. Stored draws are never touched, even when
// they differ, except a row that earlier versions stored under another spelling of its issue
// (Respellings.h): dropped when it is the same draw as the one stored or seeded under the issue
// itself, else left as it is and taken as that draw. The snapshot is read and parsed
// once per process.
void seedFromSnapshot(SqlConnection &db, const StoreClock &clock = systemClock());

// All stored draws in canonical order: one read, which also tells whether a snapshot draw has gone
// (another program's restore); only then is it seeded again and read anew.
QList<Draw> loadDraws(SqlConnection &db, const StoreClock &clock = systemClock());
// The stored draws handed to visit one at a time, none held after its visit: for lists too long
// to hold. No seeding: the store's start has done it. visit must not use the connection.
void forEachDraw(SqlConnection &db, const std::function<void(const Draw &)> &visit);
DrawsWithMode loadDrawsWithMode(SqlConnection &db, const StoreClock &clock = systemClock());

// Writes that are stored together with an import or not at all (the audit of a
// synchronisation), given the import's counters.
using ImportAlongside = std::function<void(SqlConnection &, const ImportCounters &)>;

// Merges draws into the table: new issues inserted, identical ones skipped, differing ones
// counted as conflicts and written only with overwrite on. Reading the stored draws (with the
// seeding of a snapshot draw found missing), the writes, the log entry of kind logKind and then
// alongside run in one write transaction, so a crash or a failure anywhere leaves all of them or
// none, and another program importing at the same time is compared with what this one stored.
// A row kept under another spelling of an issue (Respellings.h) is compared as that issue's
// draw, and overwriting it replaces it. An invalid draw throws before anything is written. The
// result holds the counters and the draws written, as stored.
ImportResult importDraws(SqlConnection &db, const QList<Draw> &draws, const QString &fileName,
                         bool overwrite, qint64 errorCount = 0,
                         const QString &logKind = csvImportLogKind(),
                         const StoreClock &clock = systemClock(),
                         const ImportAlongside &alongside = {});

void addImportLog(SqlConnection &db, const ImportLog &entry); // entry.id is ignored
QList<ImportLog> listImportLogs(SqlConnection &db); // the 100 newest, newest first

void addSyncAudit(SqlConnection &db, const SyncAudit &audit); // audit.id is ignored
QList<SyncAudit> listSyncAudits(SqlConnection &db); // the 30 newest, newest first

// Replaces all draws by the snapshot in one transaction and returns the snapshot's draws.
// Plans, templates, log entries and audits are untouched.
QList<Draw> resetToSnapshot(SqlConnection &db, const StoreClock &clock = systemClock());

QList<Plan> listPlans(SqlConnection &db); // newest first
void addPlan(SqlConnection &db, const Plan &plan); // plan.id is ignored; the database assigns it
// Deletes the plan when its stored row is still the one given, every field alike; otherwise
// (another program deleted or replaced it) deletes nothing and returns false.
bool deletePlan(SqlConnection &db, const Plan &plan);

QList<StrategyTemplate> listStrategyTemplates(SqlConnection &db); // ordered by name

// SQLite's data_version of this connection: it changes when another connection (another program)
// has committed a change to the file since the last call, and never for this connection's own.
qint64 dataVersion(SqlConnection &db);

// Row mappers.
Draw rowToDraw(const SqlRow &row);
Plan rowToPlan(const SqlRow &row);
ImportLog rowToImportLog(const SqlRow &row);
SyncAudit rowToSyncAudit(const SqlRow &row);
StrategyTemplate rowToStrategyTemplate(const SqlRow &row);
