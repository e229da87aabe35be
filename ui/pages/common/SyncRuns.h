#pragma once

#include "core/store/StoreRecords.h"
#include "core/sync/OfficialSync.h"
#include "ui/pages/common/PageContext.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class FrameLists;
class PageAction;
class SyncService;

// The latest-100 synchronisation (settings page) and the five-year refresh (history page).
enum class SyncKind { Recent, FiveYears };

// How a run ended: its result, or its failure's message; after a success that wrote draws, the
// line of the saved plans' check against them ("已核对 {m} 个方案：…", empty when there is none).
template<typename Result>
struct SyncEnd
{
    std::optional<Result> result;
    QString failure;
    QString plansLine;
};
using RecentSyncEnd = SyncEnd<ImportResult>;
using RefreshEnd = SyncEnd<RefreshOutcome>;

// The official synchronisations as every page sees them. Pages are built afresh on each visit, so
// a run lives here, as long as the frame: one at a time of either kind (a second would fetch and
// import the same draws again behind the first), and how the last run of each kind ended, kept
// until a page of its kind shows it: the one shown when it ends, or else the next one opened.
// Once a run has succeeded, the frame reads again what it changed, once, whatever page is shown;
// the run counts as going on until the plans have been checked against its draws.
class SyncRuns : public QObject
{
    Q_OBJECT

public:
    SyncRuns(SyncService &service, const FrameLists &lists, std::function<void(Changes)> reload,
             QObject *parent = nullptr);

    const std::optional<SyncKind> &running() const { return m_running; }
    bool isRunning(SyncKind kind) const { return m_running == kind; }
    // The page the running fetch asks for (from 1); 0 before its first request.
    int fetchingPage() const { return m_fetchingPage; }

    // Each starts its run unless one is going on; false then, and nothing is started.
    bool syncRecent();
    bool refreshFiveYears(const QDateTime &reference);

    // How the last run of the kind ended, for the page that shows it; nothing once taken.
    std::optional<RecentSyncEnd> takeRecentEnd();
    std::optional<RefreshEnd> takeRefreshEnd();

Q_SIGNALS:
    void started(SyncKind kind);
    // The running fetch asks for its page-th page.
    void pageRequested(int page);
    // The run is over and its end waits to be taken.
    void ended(SyncKind kind);

private:
    template<typename Result>
    void follow(SyncKind kind, QFuture<Result> run, Changes changes,
                std::optional<SyncEnd<Result>> &end);
    void fail(const QString &message);
    void finish(SyncKind kind);

    SyncService &m_service;
    const FrameLists &m_lists;
    std::function<void(Changes)> m_reload;
    PageAction *m_run;
    std::optional<SyncKind> m_running;
    int m_fetchingPage = 0;
    std::optional<RecentSyncEnd> m_recentEnd;
    std::optional<RefreshEnd> m_refreshEnd;
};
