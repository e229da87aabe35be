/*
 * Carries official draws from a fetch into the database. A run is built first as a plain
 * description holding a fetch closure, a clock and the texts for the log. runOfficialSync calls
 * the closure, then hands the draws to the import in one database step, where the audit is made
 * from both the fetch and the import counters. If either part throws, a second step writes a
 * failure entry. The whole-run functions at the end pass a direct call as that step, so their
 * database work stays on the caller's thread.
 */
#include "core/sync/OfficialSync.h"

#include "core/analysis/HistoryWindow.h"
#include "core/store/Store.h"

namespace {

// The returned function holds a reference to db, so the connection must outlive it.
DatabaseStep direct(SqlConnection &db)
{
    return [&db](const std::function<void(SqlConnection &)> &step) {
        step(db);
    };
}

} // namespace

OfficialSyncRun officialRecentRun(const OfficialApi &api)
{
    OfficialSyncRun run;
    run.logKind = QStringLiteral("中国体彩网官方同步");
    run.fileName = officialApiUrlForDisplay(api.host);
    run.fetch = [api] {
        return fetchOfficialRecentDraws(api);
    };
    run.now = api.now;
    return run;
}

OfficialSyncRun officialRefreshRun(const OfficialApi &api, const QDateTime &reference)
{
    OfficialSyncRun run;
    run.logKind = QStringLiteral("近五年官方刷新");
    run.cutoffDate = fiveYearStartDate(reference);
    run.endDate = todayDateText(reference);
    // The three-argument arg fills every place in one pass, so a percent escape in the address is
    // not taken for a place marker.
    run.fileName = QStringLiteral("%1（%2 至 %3）")
                       .arg(officialApiUrlForDisplay(api.host), run.cutoffDate, run.endDate);
    // The window is copied into the closure, so the fetch still has its dates after the local run
    // is gone and uses the same ones the run reports.
    run.fetch = [api, cutoff = run.cutoffDate, end = run.endDate] {
        return fetchOfficialDrawsSince(api, cutoff, end);
    };
    run.now = api.now;
    return run;
}

ImportResult importOfficialDraws(SqlConnection &db, const OfficialSyncRun &run,
                                 const OfficialFetchResult &fetch)
{
    // The audit needs the import's counters, so it is written from a callback that receives them
    // along with the import's connection.
    return importDraws(db, fetch.draws, run.fileName, false, 0, run.logKind, run.now,
                       [&fetch](SqlConnection &db, const ImportCounters &counters) {
                           addSyncAudit(db, officialSyncAudit(fetch, counters));
                       });
}

SyncAudit officialSyncAudit(const OfficialFetchResult &fetch, const ImportCounters &counters)
{
    SyncAudit audit;
    audit.endpoint = fetch.endpoint;
    audit.sha256 = fetch.sha256;
    audit.httpStatus = fetch.httpStatus;
    audit.contentType = fetch.contentType;
    audit.responseBytes = fetch.responseBytes;
    audit.recordCount = fetch.draws.size();
    // first() and last() require a non-empty list, so a fetch without draws gets empty issue
    // texts.
    audit.firstIssue = fetch.draws.isEmpty() ? QString() : fetch.draws.first().issue;
    audit.lastIssue = fetch.draws.isEmpty() ? QString() : fetch.draws.last().issue;
    audit.rawJson = fetch.rawJson;
    audit.inserted = counters.inserted;
    audit.updated = counters.updated;
    audit.skipped = counters.skipped;
    audit.conflicts = counters.conflicts;
    audit.createdAt = fetch.receivedAt;
    return audit;
}

void addOfficialFailureLog(SqlConnection &db, const OfficialSyncRun &run)
{
    ImportLog entry;
    entry.source = run.logKind;
    entry.fileName = run.fileName;
    entry.errors = 1;
    entry.createdAt = storeTimestamp(run.now());
    addImportLog(db, entry);
}

// The step passed to database refers to the local outcome, so database must not return before the
// step has finished.
OfficialSyncOutcome runOfficialSync(const OfficialSyncRun &run, const DatabaseStep &database)
{
    try {
        OfficialSyncOutcome outcome;
        outcome.fetch = run.fetch();
        database([&](SqlConnection &db) {
            outcome.imported = importOfficialDraws(db, run, outcome.fetch);
        });
        return outcome;
    } catch (...) {
        // This is a separate step because a failed import keeps none of its own entries. Should it
        // throw as well, its exception leaves here in place of the first.
        database([&](SqlConnection &db) { addOfficialFailureLog(db, run); });
        throw;
    }
}

RefreshResult refreshResult(const OfficialSyncRun &run, const OfficialSyncOutcome &outcome)
{
    const ImportCounters &counters = outcome.imported.counters;
    RefreshResult result;
    result.inserted = counters.inserted;
    result.updated = counters.updated;
    result.skipped = counters.skipped;
    result.conflicts = counters.conflicts;
    result.cutoffDate = run.cutoffDate;
    result.endDate = run.endDate;
    result.fetched = outcome.fetch.draws.size();
    result.pageCount = outcome.fetch.pageCount;
    return result;
}

ImportCounters syncOfficialRecent(SqlConnection &db, const OfficialApi &api)
{
    return runOfficialSync(officialRecentRun(api), direct(db)).imported.counters;
}

RefreshResult refreshOfficialFiveYears(SqlConnection &db, const OfficialApi &api,
                                       const QDateTime &reference)
{
    const OfficialSyncRun run = officialRefreshRun(api, reference);
    return refreshResult(run, runOfficialSync(run, direct(db)));
}
