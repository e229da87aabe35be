#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/common/FrameLists.h"
#include "ui/pages/common/PageContext.h"

#include <QWidget>

#include <optional>

class DatabaseWorker;
class PageCanvas;
class SyncService;
class QScrollArea;
class Sidebar;
class StoreWatch;
class SyncRuns;
class WelcomeDialog;

// The root of the interface: the sidebar, the content area with the current page (or the loading
// or error screen) and the welcome dialog. It owns the draw and plan lists (and the import log and
// audits while a page shows them) and the official synchronisations, loads the lists through the
// store at start and reloads what a page's action or a synchronisation changed, or everything when
// another program has changed the database: each reload one operation on the worker. Ctrl+1 …
// Ctrl+8 open the pages in sidebar order.
class AppFrame : public QWidget
{
    Q_OBJECT

public:
    // Without shell services the system's dialogs, browser and clock serve the pages.
    AppFrame(DatabaseWorker &worker, SyncService &sync, std::optional<ShellServices> shell = {},
             QWidget *parent = nullptr);

    PageId currentPage() const { return m_currentPage; }
    bool isLoading() const { return m_loading; }
    const QString &errorText() const { return m_errorText; }
    const QList<Draw> &draws() const { return m_lists.draws(); }
    const QList<Plan> &plans() const { return m_lists.plans(); }
    const QString &storageMode() const { return m_lists.storageMode(); }
    const PageContext &pageContext() const { return m_context; }
    // The page, loading screen or error screen in the content area.
    QWidget *content() const;
    Sidebar *sidebar() const { return m_sidebar; }
    WelcomeDialog *welcomeDialog() const { return m_welcome; }

public Q_SLOTS:
    // Makes id the current page at once, also while loading or on the error screen.
    void navigate(PageId id);
    // Restarts the interface: start-up load again, then the welcome dialog again.
    void reload();
    // Reads the lists of changes again in one operation, the import log and audits only while the
    // current page shows them, then shows the current page with them. A failing reload keeps the
    // lists as they were.
    void reloadLists(Changes changes);

Q_SIGNALS:
    void loadingFinished();
    void drawsReloaded();
    void plansReloaded();
    void welcomeClosed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void startLoad();
    void loadPlansAtStart(int generation);
    void finishLoad(int generation, const QString &error);
    void showContent();
    void openWelcome();
    void showReloaded(Changes changes);
    void reloadChangedElsewhere();
    void setPlans(const QList<Plan> &plans);
    void addPageShortcuts();

    DatabaseWorker &m_worker;
    FrameLists m_lists;
    SyncRuns *m_syncRuns;
    PageContext m_context;
    QWidget *m_body;
    Sidebar *m_sidebar;
    QScrollArea *m_scroll;
    PageCanvas *m_canvas;
    WelcomeDialog *m_welcome = nullptr;
    StoreWatch *m_watch;

    PageId m_currentPage = kFirstPage;
    bool m_loading = true;
    QString m_errorText;
    int m_generation = 0; // of the start-up load; results of an older one are dropped
};
