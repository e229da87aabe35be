/*
 * Builds the window under test and takes it down again. The frame is made over a database worker
 * and the fake sync service, then shown; the welcome dialog can be closed only after the load has
 * ended, so start, waitForLoad and closeWelcome run in that order, as in startLoaded. A store to
 * be shown from the beginning is filled through the worker first, as SizedWindowTest does.
 */
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QPointer>
#include <QTimer>

void WindowTest::TearDown()
{
    // Runs still pending end as failures, so that nothing waits on them.
    m_sync.failSync(QStringLiteral("test ended"));
    m_sync.failRefresh(QStringLiteral("test ended"));
    m_frame.reset(); // before the worker, which it uses
    m_worker.reset();
}

DatabaseWorker &WindowTest::worker()
{
    if (!m_worker)
        m_worker = std::make_unique<DatabaseWorker>(databasePath(), startStore);
    return *m_worker;
}

void WindowTest::start(const WindowOptions &options, const QString &path)
{
    // Set before worker() is called below, which then returns this one and makes none on the
    // default path.
    if (!path.isEmpty())
        m_worker = std::make_unique<DatabaseWorker>(path, startStore);
    m_frame = std::make_unique<AppFrame>(worker(), m_sync, options.shell);
    auto *watch = m_frame->findChild<QTimer *>(QStringLiteral("store-watch-timer"));
    ASSERT_NE(watch, nullptr);
    if (options.storeWatchMs)
        watch->setInterval(*options.storeWatchMs);
    else
        watch->stop();
    m_frame->resize(options.size);
    m_frame->show();
}

bool WindowTest::waitForLoad()
{
    return waitUntil([&] { return !m_frame->isLoading(); }, 30000);
}

void WindowTest::closeWelcome()
{
    // The guarded pointer turns null when the dialog is destroyed, which the wait below looks for.
    QPointer<WelcomeDialog> dialog = m_frame->welcomeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->closeDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }));
}

void WindowTest::startLoaded(const WindowOptions &options)
{
    ASSERT_NO_FATAL_FAILURE(start(options));
    ASSERT_TRUE(waitForLoad());
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
}

void WindowTest::drainWorker()
{
    onDatabase([](SqlConnection &) {});
    deliverPostedEvents();
}

QWidget *WindowTest::open(PageId id)
{
    m_frame->navigate(id);
    deliverPostedEvents();
    return m_frame->content();
}

void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << "x" << size.height();
}

void SizedWindowTest::SetUp()
{
    WindowTest::SetUp();
    onDatabase([this](SqlConnection &db) {
        openStore(db);
        fillStore(db);
    });
    ASSERT_NO_FATAL_FAILURE(startLoaded({.size = GetParam()}));
}
