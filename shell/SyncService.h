#pragma once

#include "core/store/StoreRecords.h"
#include "core/sync/OfficialSync.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>

// The official synchronisations as the pages see them: each run goes off the interface thread and
// its result (or its failure, with its message) arrives through the future.
class SyncService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Both with the draws the import wrote.
    virtual QFuture<ImportResult> syncRecent() = 0;
    virtual QFuture<RefreshOutcome> refreshFiveYears(const QDateTime &reference) = 0;

Q_SIGNALS:
    // The running fetch asks for its page-th page (from 1). May be emitted from another thread;
    // connections to widgets are queued.
    void pageRequested(int page);
};
