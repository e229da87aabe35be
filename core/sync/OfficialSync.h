#pragma once

#include "core/store/SqlConnection.h"
#include "core/store/StoreRecords.h"
#include "core/sync/OfficialApi.h"
#include "core/sync/OfficialFetch.h"

#include <QDateTime>
#include <QString>

#include <functional>

struct RefreshResult
{
    qint64 inserted = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    qint64 conflicts = 0;
    QString cutoffDate;
    QString endDate;
    qint64 fetched = 0; // draws inside the window handed to the import
    int pageCount = 0;

    friend bool operator==(const RefreshResult &, const RefreshResult &) = default;
};

// One synchronisation run, described before it starts. Fetching and the database steps are
// separate so that the fetch can run on a network thread while the database keeps serving
// others; only the import with its audit, or else the failure entry, touches it.
struct OfficialSyncRun
{
    QString logKind; // "中国体彩网官方同步" or "近五年官方刷新"
    QString fileName; // of the import and its log entries
    QString cutoffDate; // five-year refresh only
    QString endDate; // five-year refresh only
    std::function<OfficialFetchResult()> fetch;
    std::function<QDateTime()> now; // timestamps of the import and the failure entry
};

struct OfficialSyncOutcome
{
    OfficialFetchResult fetch;
    ImportResult imported;
};

// A five-year refresh as a page gets it: the result it shows and the draws the import wrote.
struct RefreshOutcome
{
    RefreshResult result;
    QList<Draw> written;
};

// The latest-100 synchronisation.
OfficialSyncRun officialRecentRun(const OfficialApi &api);
// The five-year refresh: the window is fixed from the reference time (local calendar).
OfficialSyncRun officialRefreshRun(const OfficialApi &api, const QDateTime &reference);

// The database steps of a run. The import (overwrite off) writes its log entry and the audit in
// its one transaction: all of them are stored or none.
ImportResult importOfficialDraws(SqlConnection &db, const OfficialSyncRun &run,
                                 const OfficialFetchResult &fetch);
SyncAudit officialSyncAudit(const OfficialFetchResult &fetch, const ImportCounters &counters);
void addOfficialFailureLog(SqlConnection &db, const OfficialSyncRun &run);

// Hands one database step to the connection and returns when it is done, throwing what the step
// threw: a direct call in the command-line tool, a trip to the database worker in the program.
using DatabaseStep = std::function<void(const std::function<void(SqlConnection &)> &step)>;

// Fetches, then imports with the audit in one database step; on any failure writes the failure
// entry of the import log and throws the failure (or the entry's own failure).
OfficialSyncOutcome runOfficialSync(const OfficialSyncRun &run, const DatabaseStep &database);

RefreshResult refreshResult(const OfficialSyncRun &run, const OfficialSyncOutcome &outcome);

// Whole runs on one connection.
ImportCounters syncOfficialRecent(SqlConnection &db, const OfficialApi &api);
RefreshResult refreshOfficialFiveYears(SqlConnection &db, const OfficialApi &api,
                                       const QDateTime &reference = QDateTime::currentDateTime());
