#pragma once

#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "shell/DatabaseWorker.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/StoreWatch.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>

class SqlConnection;

// How the window opens.
struct WindowOptions
{
    QSize size = QSize(1360, 860);
    std::optional<ShellServices> shell = std::nullopt; // nothing: the system's
    // How often the store watch asks the store; nothing: never, so that only the readings the test
    // causes reach the worker.
    std::optional<int> storeWatchMs = StoreWatch::kIntervalMs;
};

// The window as the program shows it: the frame over a real database file in a temporary folder
// (its worker with the store started) and a sync service the test finishes by hand. The frame
// goes before the worker it uses.
class WindowTest : public UiTest
{
protected:
    void TearDown() override;

    QString databasePath() const { return m_dir.filePath(QStringLiteral("vardelo.db")); }
    // The worker, made on databasePath() at first use: a test may fill the store before the
    // window opens.
    DatabaseWorker &worker();
    // Runs fn on the worker and waits for it.
    template<typename F>
    auto onDatabase(F fn)
    {
        auto future = worker().run(std::move(fn));
        future.waitForFinished();
        return future;
    }

    // Makes the frame (over a new worker on path, when one is given) and shows it: its start-up
    // load is under way.
    void start(const WindowOptions &options = {}, const QString &path = {});
    // Waits for the start-up load to end.
    [[nodiscard]] bool waitForLoad();
    // Closes the welcome dialog and waits until it is gone.
    void closeWelcome();
    // The window as the user first works in it: started, loaded, the welcome dialog gone.
    void startLoaded(const WindowOptions &options = {});
    // Makes id the current page and delivers what building it posted; the page.
    QWidget *open(PageId id);
    // Waits for every operation issued so far and delivers their results (itself one more
    // operation on the worker).
    void drainWorker();

    QTemporaryDir m_dir;
    FakeSyncService m_sync;
    std::unique_ptr<DatabaseWorker> m_worker;
    std::unique_ptr<AppFrame> m_frame;
};

// The window sizes of the visual style: the configured one, the widest at which the grids take
// their narrower forms, the smallest.
inline const QList<QSize> kVisualStyleSizes = {QSize(1360, 860), QSize(1250, 860),
                                               QSize(1100, 720)};

void PrintTo(const QSize &size, std::ostream *out);

// The window at the size of the test's parameter, loaded over the store fillStore wrote.
class SizedWindowTest
    : public WindowTest
    , public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override;
    // Runs on the worker, the store opened, before the window opens.
    virtual void fillStore(SqlConnection &db) = 0;
};
