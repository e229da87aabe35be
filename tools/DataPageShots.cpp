/*
 * Drives a frame through the draw history and analysis pages and has the caller's SaveShot write
 * an image of each state. A scripted sync service holds the refresh open between the button's
 * click and finish(), so that the running state can be shot before the finished one. The same
 * round of states runs at the configured window size and at two smaller ones, told apart by the
 * file name prefix. Failures gather in a bool through &=, which evaluates both sides, so one
 * failed save does not keep later shots from being taken.
 */
#include "tools/DataPageShots.h"

#include "harness/EventLoopWait.h"
#include "shell/DatabaseWorker.h"
#include "shell/Identity.h"
#include "shell/SyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/AppWindow.h"
#include "ui/frame/PageCanvas.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {

// A refresh that runs until the tool ends it with two conflicts. No page shown here syncs the
// latest 100 draws; that run ends cancelled at once.
class ScriptedSync : public SyncService
{
public:
    QFuture<ImportResult> syncRecent() override
    {
        // Never started or finished: its destructor cancels and finishes the future as the
        // function returns, so a watcher is not left waiting.
        QPromise<ImportResult> cancelled;
        return cancelled.future();
    }
    QFuture<RefreshOutcome> refreshFiveYears(const QDateTime &) override
    {
        // A finished promise cannot be started again, so each refresh gets a new one. Replacing
        // one that still runs would cancel its future.
        m_refresh = std::make_shared<QPromise<RefreshOutcome>>();
        m_refresh->start();
        return m_refresh->future();
    }
    void finish()
    {
        // Needs a refresh begun before, as m_refresh is empty until then. The result goes in
        // before finish(), since a finished promise takes no more results.
        m_refresh->addResult(RefreshOutcome {
            {3, 0, 749, 2, QStringLiteral("2021-12-20"), QStringLiteral("2026-12-20"), 752, 8},
            {}});
        m_refresh->finish();
    }

private:
    std::shared_ptr<QPromise<RefreshOutcome>> m_refresh;
};

template<typename T = QPushButton>
T *control(AppFrame &frame, const char *name)
{
    // Searches the shown page only, and gives null when either the name or the type T does not
    // match.
    return frame.content()->findChild<T *>(QString::fromLatin1(name));
}

bool clickThen(AppFrame &frame, const char *name)
{
    QPushButton *button = control(frame, name);
    if (!button)
        return false;
    button->click();
    settle(300);
    return true;
}

bool shoot(AppFrame &frame, const SaveShot &save, const QString &name, bool wholePage)
{
    bool ok = save(frame, name);
    if (wholePage) {
        if (auto *canvas = frame.findChild<PageCanvas *>())
            ok &= save(*canvas, name + QStringLiteral("-page"));
    }
    return ok;
}

bool states(AppFrame &frame, ScriptedSync &sync, const SaveShot &save, const QString &size)
{
    // An empty prefix stands for the configured size. There the plain first look of each page is
    // left out, while the analysis states are also saved as whole pages.
    const bool wide = size.isEmpty();
    bool ok = true;
    frame.navigate(PageId::History);
    settle(300);
    if (!wide)
        ok &= save(frame, size + QStringLiteral("history"));
    if (auto *search = control<QLineEdit>(frame, "history-search")) {
        search->setText(QStringLiteral("08"));
        settle(200);
        ok &= shoot(frame, save, size + QStringLiteral("history-search-08"), false);
        search->setText(QStringLiteral("2030-"));
        settle(200);
        ok &= shoot(frame, save, size + QStringLiteral("history-search-none"), true);
        // Without this the table and refresh shots below would still show the filtered, empty
        // list.
        search->clear();
    }
    ok &= saveTableShot(frame, save, size + QStringLiteral("history-table"), "history-table");
    // The click has to come first, as it creates the promise that finish() completes. The page
    // progress is emitted by hand because the script fetches nothing.
    ok &= clickThen(frame, "history-refresh");
    Q_EMIT sync.pageRequested(3);
    settle(200);
    ok &= shoot(frame, save, size + QStringLiteral("history-refreshing"), false);
    sync.finish();
    settle(600);
    ok &= shoot(frame, save, size + QStringLiteral("history-refreshed"), false);

    frame.navigate(PageId::Analysis);
    settle(300);
    if (!wide)
        ok &= save(frame, size + QStringLiteral("analysis"));
    ok &= saveTableShot(frame, save, size + QStringLiteral("analysis-frequency-table"),
                        "frequency-table");
    ok &= clickThen(frame, "analysis-area-back");
    ok &= shoot(frame, save, size + QStringLiteral("analysis-back"), wide);
    ok &= clickThen(frame, "analysis-view-structure");
    ok &= shoot(frame, save, size + QStringLiteral("analysis-structure"), wide);
    ok &= saveTableShot(frame, save, size + QStringLiteral("analysis-shapes-table"),
                        "recent-shapes-table");
    return ok;
}

} // namespace

bool saveDataPageStates(DatabaseWorker &worker, const SaveShot &save)
{
    ScriptedSync sync;
    AppFrame frame(worker, sync);
    configureMainWindow(frame);
    frame.show();
    if (!waitUntil([&] { return !frame.isLoading(); }, 20000))
        return false;
    if (frame.welcomeDialog())
        frame.welcomeDialog()->closeDialog();
    settle(200);
    bool ok = states(frame, sync, save, {});
    // The sizes follow the Identity constants but the prefixes are fixed text, so a change to
    // either constant needs the prefix changed too.
    for (const auto &[size, prefix] :
         {std::pair {QSize(1250, Identity::windowHeight), QStringLiteral("frame-1250x860-")},
          std::pair {QSize(Identity::windowMinWidth, Identity::windowMinHeight),
                     QStringLiteral("frame-1100x720-")}}) {
        frame.resize(size);
        frame.navigate(PageId::Dashboard);
        settle(200);
        ok &= states(frame, sync, save, prefix);
    }
    return ok;
}

bool saveTableShot(AppFrame &frame, const SaveShot &save, const QString &name, const char *table)
{
    auto *view = frame.content()->findChild<QAbstractScrollArea *>(QString::fromLatin1(table));
    auto *page = frame.findChild<QScrollArea *>(QStringLiteral("content"));
    if (!view || !page)
        return false;
    page->ensureWidgetVisible(view, 0, 0);
    QScrollBar *rows = view->verticalScrollBar();
    // Half of the scroll range. A table that fits has a maximum of 0 and stays at its first row.
    rows->setValue(rows->maximum() / 2);
    settle(200);
    const bool ok = save(frame, name);
    // Scrolled back whether or not the save worked, so that the next shot starts from the top.
    rows->setValue(0);
    page->verticalScrollBar()->setValue(0);
    return ok;
}
