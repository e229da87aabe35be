/*
 * Each synchronisation becomes one job on a pool with a single thread. The job fetches through
 * api() and reaches the database through onWorker(), and start() carries its result or exception
 * into a future. The network thread waits while a database step runs on the worker.
 */
#include "shell/HttpSyncService.h"

#include "shell/DatabaseWorker.h"
#include "shell/HttpOfficialApi.h"

#include <QPromise>

#include <memory>

HttpSyncService::HttpSyncService(DatabaseWorker &worker, HttpSyncSettings settings, QObject *parent)
    : SyncService(parent)
    , m_worker(worker)
    , m_settings(std::move(settings))
    , m_client(makeOfficialHttpClient(m_settings.host, m_settings.limits))
{
    m_client.addTrustedCertificates(m_settings.extraTrusted);
    m_network.setMaxThreadCount(1); // one run at a time, pages strictly one after another
}

HttpSyncService::~HttpSyncService()
{
    // Cancelling first keeps the wait short, and queued runs fail as well. The wait is needed
    // because jobs use m_client and this object.
    m_client.cancel();
    m_network.waitForDone();
}

OfficialApi HttpSyncService::api()
{
    OfficialApi api = officialApiOver(m_client, m_settings.host);
    api.now = m_settings.now;
    // Each run fetches its pages one after another, so the n-th request is page n.
    api.get = [this, get = std::move(api.get),
               requested = std::make_shared<int>(0)](const QString &url) {
        // Emitted on the network thread, before the request goes out; the first page is 1.
        Q_EMIT pageRequested(++*requested);
        return get(url);
    };
    return api;
}

DatabaseStep HttpSyncService::onWorker() const
{
    DatabaseWorker &worker = m_worker;
    return [&worker](const std::function<void(SqlConnection &)> &step) {
        // step is captured by reference, which holds only because this waits until the worker is
        // done.
        worker.run([&step](SqlConnection &db) { step(db); }).waitForFinished();
    };
}

template<typename R>
QFuture<R> HttpSyncService::start(std::function<R()> job)
{
    // QPromise cannot be copied, so the job holds it through a shared pointer.
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> future = promise->future();
    m_network.start([promise, job = std::move(job)] {
        try {
            promise->addResult(job());
        } catch (...) {
            // Hands the failure to whoever reads the future; it must not leave the pool's thread
            // function.
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

QFuture<ImportResult> HttpSyncService::syncRecent()
{
    return start<ImportResult>([run = officialRecentRun(api()), database = onWorker()] {
        return runOfficialSync(run, database).imported;
    });
}

QFuture<RefreshOutcome> HttpSyncService::refreshFiveYears(const QDateTime &reference)
{
    return start<RefreshOutcome>(
        [run = officialRefreshRun(api(), reference), database = onWorker()] {
            const OfficialSyncOutcome outcome = runOfficialSync(run, database);
            return RefreshOutcome {refreshResult(run, outcome), outcome.imported.written};
        });
}
