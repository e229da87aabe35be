/*
 * Gives page tests a sync service they finish by hand and shell services that answer from the
 * fixture's public fields. A sync or refresh parks a promise, and the matching finish or fail call
 * settles it later, which lets the waiting code go on. Reloads are recorded, and one that names
 * the logs also reads them on the worker and hands them to the lists, so a test drains the worker
 * before looking at them.
 */
#include "tests/ui/PageFixture.h"

#include "core/UserError.h"
#include "core/store/Store.h"
#include "tests/ui/UiTestSupport.h"

namespace {

template<typename T>
QFuture<T> pending(std::shared_ptr<QPromise<T>> &slot)
{
    // A new run replaces the promise held here, so only the latest run can be finished by hand.
    slot = std::make_shared<QPromise<T>>();
    slot->start();
    return slot->future();
}

template<typename T>
void finish(std::shared_ptr<QPromise<T>> &slot, const T &value)
{
    // With no run in flight this does nothing, so the destructor may fail both kinds of run
    // unconditionally.
    if (slot) {
        slot->addResult(value);
        slot->finish();
        slot.reset();
    }
}

template<typename T>
void failWith(std::shared_ptr<QPromise<T>> &slot, const QString &message)
{
    if (slot) {
        slot->setException(std::make_exception_ptr(UserError(message)));
        slot->finish();
        slot.reset();
    }
}

} // namespace

QFuture<ImportResult> FakeSyncService::syncRecent()
{
    ++syncCount;
    return pending(m_sync);
}

QFuture<RefreshOutcome> FakeSyncService::refreshFiveYears(const QDateTime &reference)
{
    refreshReferences.append(reference);
    return pending(m_refresh);
}

void FakeSyncService::finishSync(const ImportCounters &counters, const QList<Draw> &written)
{
    finish(m_sync, ImportResult {counters, written});
}

void FakeSyncService::finishRefresh(const RefreshResult &result, const QList<Draw> &written)
{
    finish(m_refresh, RefreshOutcome {result, written});
}

void FakeSyncService::failSync(const QString &message)
{
    failWith(m_sync, message);
}

void FakeSyncService::failRefresh(const QString &message)
{
    failWith(m_refresh, message);
}

PageFixture::PageFixture()
    : worker(std::make_unique<DatabaseWorker>(databasePath(), startStore))
    , m_runs(
          std::make_unique<SyncRuns>(sync, lists, [this](Changes changes) { reloaded(changes); }))
{
    lists.setStorageMode(QStringLiteral("sqlite"));
    ShellServices shell;
    // The services read the fixture's fields when called, so a test may change an answer after
    // construction.
    shell.openUrl = [this](const QString &url) {
        openedUrls.append(url);
        if (!openUrlFailure.isEmpty()) {
            throw UserError(openUrlFailure);
        }
    };
    shell.chooseOpenPath = [this](const QString &filter) {
        openFilters.append(filter);
        return openPath;
    };
    shell.chooseSavePath = [this](const QString &name, const QString &) {
        saveSuggestions.append(name);
        return savePath;
    };
    shell.askConfirmation = [this](const QString &text) {
        confirmationTexts.append(text);
        return confirmation;
    };
    shell.now = [this] {
        return now;
    };
    m_context.reset(new PageContext {lists, *worker, *m_runs, shell, [this](Changes changes) {
                                         reloaded(changes);
                                     }});
}

void PageFixture::reloaded(Changes changes)
{
    reloads.append(changes);
    if (changes.testFlag(Change::Logs))
        readLogs();
}

PageFixture::~PageFixture()
{
    // Runs still pending end as failures, so nothing waits on them.
    sync.failSync(QStringLiteral("test ended"));
    // Members are still alive in the destructor's body, so whatever reacts to these failures can
    // still use them.
    sync.failRefresh(QStringLiteral("test ended"));
}

void PageFixture::readLogs()
{
    // The result is delivered on the thread of the lists; if the read throws, they keep their old
    // logs.
    worker->run([](SqlConnection &db) {
              return std::pair {listImportLogs(db), listSyncAudits(db)};
          })
        .then(&lists, [this](const std::pair<QList<ImportLog>, QList<SyncAudit>> &logs) {
            lists.setLogs(logs.first, logs.second);
        });
}

void PageFixture::drainWorker(int rounds)
{
    // With two rounds, the first may deliver a result that asks for a log reload, and the second
    // waits for that read and delivers it.
    for (int round = 0; round < rounds; ++round) {
        onDatabase([](SqlConnection &) {});
        deliverPostedEvents();
    }
}
