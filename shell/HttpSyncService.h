#pragma once

#include "core/sync/OfficialSync.h"
#include "shell/HttpClient.h"
#include "shell/SyncService.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QThreadPool>

class DatabaseWorker;

struct HttpSyncSettings
{
    QString host = QString::fromLatin1(kOfficialApiHost);
    HttpLimits limits;
    QList<QSslCertificate> extraTrusted; // for a test server only
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTimeUtc();
    };
};

// Runs the official synchronisations off the UI thread: the fetch on a network thread of its
// own, then the import with its audit (or the failure entry) as one operation on the database
// worker, so the database keeps serving other pages while pages are fetched. Results arrive
// through the futures; attach continuations with a context object to get them on the UI thread.
class HttpSyncService : public SyncService
{
    Q_OBJECT

public:
    // worker must outlive the service.
    explicit HttpSyncService(DatabaseWorker &worker, HttpSyncSettings settings = {},
                             QObject *parent = nullptr);
    // Cancels the run in flight (it fails and logs its failure) and waits for it to end.
    ~HttpSyncService() override;

    QFuture<ImportResult> syncRecent() override;
    QFuture<RefreshOutcome> refreshFiveYears(const QDateTime &reference) override;

private:
    template<typename R>
    QFuture<R> start(std::function<R()> job);

    // The official API over m_client, with the settings' clock.
    OfficialApi api();
    DatabaseStep onWorker() const;

    DatabaseWorker &m_worker;
    HttpSyncSettings m_settings;
    HttpClient m_client;
    QThreadPool m_network;
};
