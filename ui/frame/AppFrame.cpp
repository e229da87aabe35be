/*
 * Takes the interface from loading to a shown page and keeps it current. startLoad reads the draws
 * on the worker, loadPlansAtStart the plans, and finishLoad then shows the page and the welcome
 * dialog; a failure of either read ends in finishLoad too. showContent chooses from m_loading,
 * m_errorText and m_currentPage, so these are set before it is called. Later changes go through
 * reloadLists, which replaces the lists and rebuilds the page where needed. The lambdas given to
 * the worker touch only the database and copied values; the handlers bound to this work on lists
 * and widgets.
 */
#include "ui/frame/AppFrame.h"

#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "ui/frame/ErrorScreen.h"
#include "ui/frame/InputPolicy.h"
#include "ui/frame/LoadingScreen.h"
#include "ui/frame/PageCanvas.h"
#include "ui/frame/Sidebar.h"
#include "ui/frame/StoreWatch.h"
#include "ui/pages/common/FailureText.h"
#include "ui/pages/common/SyncRuns.h"
#include "ui/platform/FreedMemory.h"
#include "ui/style/Style.h"
#include "ui/welcome/WelcomeDialog.h"
#include "ui/widgets/DropDownAccessible.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

// What one reload reads, each list only when asked for.
struct StoredLists
{
    // Unset means not asked for, which differs from read and found empty: an empty list still has
    // to replace the old one.
    std::optional<QList<Draw>> draws;
    std::optional<QList<Plan>> plans;
    std::optional<std::pair<QList<ImportLog>, QList<SyncAudit>>> logs;
};

StoredLists readLists(SqlConnection &db, Changes changes)
{
    StoredLists read;
    if (changes.testFlag(Change::Draws)) {
        read.draws = loadDraws(db);
    }
    if (changes.testFlag(Change::Plans)) {
        read.plans = listPlans(db);
    }
    if (changes.testFlag(Change::Logs)) {
        read.logs = std::pair {listImportLogs(db), listSyncAudits(db)};
    }
    return read;
}

} // namespace

// Members are built in the order the header declares them: m_lists, then m_syncRuns, then
// m_context, which takes both. Moving them there would hand out objects not yet built.
AppFrame::AppFrame(DatabaseWorker &worker, SyncService &sync, std::optional<ShellServices> shell,
                   QWidget *parent)
    : QWidget(parent)
    , m_worker(worker)
    , m_syncRuns(new SyncRuns(
          sync, m_lists, [this](Changes changes) { reloadLists(changes); }, this))
    , m_context {m_lists, worker, *m_syncRuns, shell ? *shell : systemShellServices(this),
                 [this](Changes changes) {
                     reloadLists(changes);
                 }}
    , m_body(new QWidget(this))
    , m_sidebar(new Sidebar(navigationItems()))
    , m_scroll(new QScrollArea)
    , m_canvas(new PageCanvas)
    , m_watch(new StoreWatch(worker, this, this))
{
    installInputPolicy();
    installDropDownAccessibility();
    setObjectName(QStringLiteral("app-frame"));
    m_body->setObjectName(QStringLiteral("frame-body"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_body);
    auto *columns = new QHBoxLayout(m_body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(m_sidebar);
    m_scroll->setObjectName(QStringLiteral("content"));
    Style::setRole(m_scroll, QStringLiteral("content"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_canvas);
    columns->addWidget(m_scroll, 1);
    // The content is never narrower than the frame's minimum width; narrower windows scroll.
    m_body->setMinimumWidth(Style::kContentMinWidth);

    m_sidebar->setCurrent(m_currentPage);
    connect(m_sidebar, &Sidebar::navigate, this, &AppFrame::navigate);
    addPageShortcuts();
    connect(m_watch, &StoreWatch::changedElsewhere, this, &AppFrame::reloadChangedElsewhere);
    // Comes last, as it puts the loading screen into the canvas and uses the watch.
    startLoad();
}

void AppFrame::addPageShortcuts()
{
    for (const NavigationItem &item : navigationItems()) {
        // Relies on page ids that count from 0: id 0 gives Ctrl+1 and id 7 gives Ctrl+8. Past id 8
        // the sum is no longer a digit key.
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(item.id))),
                                       this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id = item.id] { navigate(id); });
    }
}

QWidget *AppFrame::content() const
{
    return m_canvas->content();
}

// During a load the choice is just recorded, and finishLoad opens that page. On the error screen
// it moves the sidebar, but reload() goes back to the first page. Choosing the current page again
// does not rebuild it, so its state stays.
void AppFrame::navigate(PageId id)
{
    if (id == m_currentPage) {
        return;
    }
    m_currentPage = id;
    m_sidebar->setCurrent(id);
    if (!m_loading && m_errorText.isEmpty()) {
        showContent();
    }
}

void AppFrame::reload()
{
    // As a fresh start of the interface: its state begins anew.
    m_lists.setDraws({});
    m_lists.setStorageMode(QString());
    m_currentPage = kFirstPage;
    m_sidebar->setCurrent(m_currentPage);
    setPlans({});
    startLoad();
}

void AppFrame::startLoad()
{
    // The handlers of a load carry its number. If reload() comes during load 1, the counter moves
    // to 2, and late results of load 1 fail the comparison and are dropped.
    const int generation = ++m_generation;
    m_loading = true;
    m_errorText.clear();
    showContent();
    // Marked before the read: marking afterwards could hide a change that another program made
    // while the read was under way.
    m_watch->markLoaded();
    m_worker.run([](SqlConnection &db) { return loadDrawsWithMode(db); })
        .then(this,
              [this, generation](const DrawsWithMode &result) {
                  if (generation != m_generation) {
                      return;
                  }
                  m_lists.setStorageMode(result.mode);
                  m_lists.setDraws(result.draws);
                  // The plans are read once the draws are in; if the draws fail, this step is
                  // skipped and the load ends with the error.
                  loadPlansAtStart(generation);
              })
        .onFailed(this, [this, generation](const std::exception &error) {
            finishLoad(generation, failureText(error));
        });
}

void AppFrame::loadPlansAtStart(int generation)
{
    m_worker.run([](SqlConnection &db) { return listPlans(db); })
        .then(this,
              [this, generation](const QList<Plan> &plans) {
                  if (generation == m_generation) {
                      setPlans(plans);
                  }
                  // An empty error stands for success, so failureText must not return an empty
                  // string for a failure. A stale load needs no test here, as finishLoad makes its
                  // own.
                  finishLoad(generation, QString());
              })
        .onFailed(this, [this, generation](const std::exception &error) {
            finishLoad(generation, failureText(error));
        });
}

// Success and failure both pass through here, so the welcome dialog opens and loadingFinished is
// emitted after a failed load as well; a stale load does neither.
void AppFrame::finishLoad(int generation, const QString &error)
{
    if (generation != m_generation) {
        return;
    }
    m_loading = false;
    m_errorText = error;
    showContent();
    openWelcome();
    Q_EMIT loadingFinished();
}

// Builds the content anew on each call, so state held inside the old page is lost. Loading goes
// before an error, and an error before the page.
void AppFrame::showContent()
{
    QWidget *content = nullptr;
    if (m_loading) {
        content = new LoadingScreen;
    } else if (!m_errorText.isEmpty()) {
        auto *screen = new ErrorScreen(m_errorText);
        // This signal leads through reload() and startLoad() back into showContent, which replaces
        // the very screen that is emitting it.
        connect(screen, &ErrorScreen::reloadRequested, this, &AppFrame::reload);
        content = screen;
    } else {
        content = createPage(m_currentPage, m_context);
    }
    // The import log and the audits are kept only for a page that shows them.
    if (!pageShowsLogs(m_currentPage) &&
        (!m_lists.importLogs().isEmpty() || !m_lists.syncAudits().isEmpty())) {
        m_lists.setLogs({}, {});
    }
    m_canvas->setContent(content);
    // The scroll area takes focus (the keys scroll the page); it reads as the page it shows.
    m_scroll->setAccessibleName(navigationItem(m_currentPage).label);
    // The scroll area outlives its pages, so the last page's position would otherwise carry over.
    m_scroll->verticalScrollBar()->setValue(0);
}

void AppFrame::openWelcome()
{
    if (m_welcome) {
        m_welcome->closeDialog();
    }
    // QObject emits destroyed before it deletes its children, so the memory is handed back from a
    // zero timer, in a later turn of the event loop when they are gone.
    m_welcome = new WelcomeDialog(m_body, this);
    // Once the player is gone, so are its decoder's picture buffers.
    connect(m_welcome, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [] { returnFreedMemoryToSystem(); }); });
    connect(m_welcome, &WelcomeDialog::closed, this, [this, dialog = m_welcome] {
        // Deleted later because the dialog is still inside its own signal. The comparison below
        // covers a dialog that reports closed after a newer one took its place: m_welcome must
        // then keep pointing to the newer.
        dialog->deleteLater();
        if (m_welcome == dialog) {
            m_welcome = nullptr;
        }
        Q_EMIT welcomeClosed();
    });
    m_welcome->show();
}

// A failing reload is not caught: the lists keep what they held and the frame shows nothing.
void AppFrame::reloadLists(Changes changes)
{
    // On a page without logs, Draws with Logs becomes Draws alone, and Logs alone becomes nothing,
    // which ends the call without a read or a signal.
    changes.setFlag(Change::Logs, changes.testFlag(Change::Logs) && pageShowsLogs(m_currentPage));
    if (!changes) {
        return;
    }
    m_worker.run([changes](SqlConnection &db) { return readLists(db, changes); })
        .then(this, [this, changes](const StoredLists &read) {
            if (read.draws) {
                m_lists.setDraws(*read.draws);
            }
            if (read.plans) {
                setPlans(*read.plans);
            }
            // Not for a page left meanwhile.
            if (read.logs && pageShowsLogs(m_currentPage)) {
                m_lists.setLogs(read.logs->first, read.logs->second);
            }
            // Follows the last list, so a rebuilt page does not mix old and new data; the signals
            // come after it, when the page already shows the result.
            showReloaded(changes);
            if (read.draws) {
                Q_EMIT drawsReloaded();
            }
            if (read.plans) {
                Q_EMIT plansReloaded();
            }
        });
}

void AppFrame::reloadChangedElsewhere()
{
    // The error screen has a reload of its own.
    if (!m_loading && !m_errorText.isEmpty()) {
        return;
    }
    // Before the read, as in startLoad. This point is also reached during the start-up load, when
    // m_errorText is empty.
    m_watch->markLoaded();
    reloadLists(Change::Draws | Change::Plans | Change::Logs);
}

void AppFrame::showReloaded(Changes changes)
{
    // The shown page sees the new list, as every page opened afterwards does: a page with state of
    // its own takes it in place from the lists, the others are built anew.
    if (!m_loading && m_errorText.isEmpty() && pageRebuildsOnReload(m_currentPage, changes)) {
        // Not reached while loading, since finishLoad builds the page from the lists anyway.
        showContent();
    }
}

// Plans enter the lists through here, also when they are cleared, which keeps the sidebar's count
// equal to their number.
void AppFrame::setPlans(const QList<Plan> &plans)
{
    m_lists.setPlans(plans);
    m_sidebar->setPlanCount(int(plans.size()));
}

void AppFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_welcome) {
        m_welcome->raise();
    }
}
