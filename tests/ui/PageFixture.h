#pragma once

#include "shell/DatabaseWorker.h"
#include "shell/SyncService.h"
#include "ui/pages/common/FrameLists.h"
#include "ui/pages/common/PageContext.h"
#include "ui/pages/common/SyncRuns.h"

#include <QDateTime>
#include <QList>
#include <QPromise>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>

// gtest prints what a page changed as its bits.
inline void PrintTo(const Changes &changes, std::ostream *out)
{
    *out << "Changes(" << changes.toInt() << ')';
}

// A sync service whose runs the test finishes by hand.
class FakeSyncService : public SyncService
{
public:
    QFuture<ImportResult> syncRecent() override;
    QFuture<RefreshOutcome> refreshFiveYears(const QDateTime &reference) override;

    // The runs' results, with the draws they are to have written.
    void finishSync(const ImportCounters &counters, const QList<Draw> &written = {});
    void finishRefresh(const RefreshResult &result, const QList<Draw> &written = {});
    // Fails the run in flight with a UserError of message.
    void failSync(const QString &message);
    void failRefresh(const QString &message);

    QList<QDateTime> refreshReferences; // of every refresh asked for
    int syncCount = 0;

private:
    std::shared_ptr<QPromise<ImportResult>> m_sync;
    std::shared_ptr<QPromise<RefreshOutcome>> m_refresh;
};

// What a page test needs: a real database file in a temporary folder with its worker (the store
// started), the frame's lists, a fake sync service (with the runs over it that the frame keeps)
// and shell services that answer as the test says and record what they were asked. The context
// records every reload a page asks for; of the lists, it reads only the import log and the audits
// again, as the frame does for the page it shows (the tests set the draws and plans themselves).
// The context lives as long as the fixture.
class PageFixture
{
public:
    PageFixture();
    ~PageFixture();

    const PageContext &context() const { return *m_context; }

private:
    QTemporaryDir m_dir; // first: the worker's file is in it

public:
    FrameLists lists;
    FakeSyncService sync;
    std::unique_ptr<DatabaseWorker> worker;

    // Answers of the shell services.
    std::optional<QString> openPath; // of the open-file dialog; nothing: cancelled
    std::optional<QString> savePath; // of the save dialog; nothing: cancelled
    bool confirmation = true;
    QDateTime now = QDateTime(QDate(2026, 12, 20), QTime(9, 30));
    // A failure for openUrl to throw as UserError; empty: it succeeds.
    QString openUrlFailure;

    // What they were asked.
    QStringList openedUrls;
    QStringList openFilters;
    QStringList saveSuggestions; // suggested names
    QStringList confirmationTexts;
    QList<Changes> reloads;

    QString databasePath() const { return m_dir.filePath(QStringLiteral("vardelo.db")); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Runs fn on the worker and waits for it.
    template<typename F>
    auto onDatabase(F fn)
    {
        auto future = worker->run(std::move(fn));
        future.waitForFinished();
        return future;
    }
    // Waits for every operation issued so far and delivers their results, and those of the
    // operations they issued in turn, rounds times.
    void drainWorker(int rounds = 2);

private:
    void reloaded(Changes changes);
    void readLogs();

    std::unique_ptr<SyncRuns> m_runs;
    std::unique_ptr<PageContext> m_context;
};
