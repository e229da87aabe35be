/*
 * Runs one synchronisation at a time and carries it to a stored end. follow() marks the run,
 * announces it and hands the future to a PageAction without a button; success has the lists
 * reloaded and the plans checked on a pool thread, failure goes through the error sink to fail().
 * Both paths store the end first and then call finish(), which frees the slot and emits ended(),
 * so a listener can take the end at once.
 */
#include "ui/pages/common/SyncRuns.h"

#include "shell/SyncService.h"
#include "ui/pages/common/FrameLists.h"
#include "ui/pages/common/NewDrawsCheck.h"
#include "ui/pages/common/OffThread.h"
#include "ui/pages/common/PageAction.h"

#include <utility>

namespace {

// Both runs write draws, the import log and an audit; the latest-100 one has the plans read with
// the draws, as every change made on the settings page does.
constexpr Changes kRecentChanges = Change::Draws | Change::Plans | Change::Logs;
constexpr Changes kRefreshChanges = Change::Draws | Change::Logs;

} // namespace

SyncRuns::SyncRuns(SyncService &service, const FrameLists &lists,
                   std::function<void(Changes)> reload, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_lists(lists)
    , m_reload(std::move(reload))
    , m_run(new PageAction(
          nullptr, QString(),
          [this](const QString &message) {
              // The empty text only clears a failure as a run starts.
              if (!message.isEmpty())
                  fail(message);
          },
          this))
{
    // Emitted on the network thread, so queued to this one.
    connect(&service, &SyncService::pageRequested, this, [this](int page) {
        // A queued request can arrive after its run has ended; it must not set the page number
        // again.
        if (m_running) {
            m_fetchingPage = page;
            Q_EMIT pageRequested(page);
        }
    });
}

bool SyncRuns::syncRecent()
{
    if (m_running)
        return false;
    follow(SyncKind::Recent, m_service.syncRecent(), kRecentChanges, m_recentEnd);
    return true;
}

bool SyncRuns::refreshFiveYears(const QDateTime &reference)
{
    if (m_running)
        return false;
    follow(SyncKind::FiveYears, m_service.refreshFiveYears(reference), kRefreshChanges,
           m_refreshEnd);
    return true;
}

std::optional<RecentSyncEnd> SyncRuns::takeRecentEnd()
{
    // exchange empties the member, so the same end is not shown twice.
    return std::exchange(m_recentEnd, std::nullopt);
}

std::optional<RefreshEnd> SyncRuns::takeRefreshEnd()
{
    return std::exchange(m_refreshEnd, std::nullopt);
}

template<typename Result>
void SyncRuns::follow(SyncKind kind, QFuture<Result> run, Changes changes,
                      std::optional<SyncEnd<Result>> &end)
{
    m_running = kind;
    m_fetchingPage = 0;
    Q_EMIT started(kind);
    // end refers to a member of this object, which also owns the action, so the reference stays
    // valid in the callback.
    m_run->run(run, [this, kind, changes, &end](const Result &result) {
        m_reload(changes);
        const auto done = [this, kind, &end, result](const QString &plansLine) {
            end = SyncEnd<Result> {result, QString(), plansLine};
            finish(kind);
        };
        if (result.written.isEmpty()) {
            done(QString());
            return;
        }
        const QList<Plan> plans = m_lists.plans();
        // The synchronisation itself has succeeded by now, so a failed check still stores the
        // result, only with an empty plans line.
        runOffThread([plans, written = result.written] { return newDrawsLine(plans, written); })
            .then(this, done)
            .onFailed(this, [done] { done(QString()); });
    });
}

void SyncRuns::fail(const QString &message)
{
    const SyncKind kind = *m_running;
    if (kind == SyncKind::Recent)
        m_recentEnd = RecentSyncEnd {std::nullopt, message, QString()};
    else
        m_refreshEnd = RefreshEnd {std::nullopt, message, QString()};
    finish(kind);
}

void SyncRuns::finish(SyncKind kind)
{
    // Cleared before the signal, so a slot of ended() may start the next run.
    m_running.reset();
    m_fetchingPage = 0;
    Q_EMIT ended(kind);
}
