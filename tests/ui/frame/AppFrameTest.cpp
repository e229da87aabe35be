/*
 * Follows the main window over a real database file: loading, changing pages, reloading lists,
 * telling its own writes from another connection's, and failing to open the store. A test usually
 * changes the store through the worker or a second Database, sets off a reload, an activation or
 * the watch timer, and reads the outcome from the frame's lists, the sidebar badge and the cards
 * of the shown page. Results arrive through the event loop, so a check has to follow a wait on a
 * signal or state, or a drained worker. Signal spies are made before the call that sets off the
 * signal.
 */
#include "tests/support/DrawSeries.h"
#include "tests/support/PlanBuilder.h"
#include "tests/support/SnapshotSize.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "shell/Database.h"
#include "ui/frame/NavButton.h"
#include "ui/frame/Sidebar.h"
#include "ui/pages/about/AboutPage.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/welcome/WelcomeDialog.h"
#include "ui/widgets/LoadingRing.h"
#include "ui/widgets/LogoTile.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/RecordTable.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives the same contents at each call; stored twice it still makes two plans, which the timer
// test relies on.
Plan onePlan()
{
    return makePlan(QStringLiteral("测试方案"), QStringLiteral("随机选号"),
                    {{{1, 2, 3, 4, 5}, {1, 2}}}, QStringLiteral("2026-12-19T13:45:12.345Z"));
}

// The frame over a real database file in a temporary folder, seeded from the built-in snapshot.
class AppFrameTest : public WindowTest
{
protected:
    // Issue 26140, newer than the snapshot's latest, and one plan, stored behind the frame's back.
    void storeANewerDrawAndAPlan()
    {
        const Draw newer = makeDraw("26140", "2026-12-08", {1, 2, 3, 4, 5}, {1, 2}, "CSV导入");
        // Capturing newer by reference is allowed because onDatabase returns only after the worker
        // has finished.
        onDatabase([&](SqlConnection &db) {
            importDraws(db, {newer}, QStringLiteral("new.csv"), false);
            addPlan(db, onePlan());
        });
    }

    QString contentName() const { return m_frame->content()->objectName(); }
    NavButton *navButton(PageId id) const { return m_frame->sidebar()->button(id); }
    QString recordCount() const
    {
        // Card 0 of the dashboard, in creation order, shows the number of draws. value(0) is null
        // when the page has no cards, so this may be called only with the dashboard shown.
        return m_frame->content()->findChildren<MetricCard *>().value(0)->value();
    }
    QString planCount() const
    {
        // Card 2 shows the number of plans, under the same condition.
        return m_frame->content()->findChildren<MetricCard *>().value(2)->value();
    }
};

TEST_F(AppFrameTest, LoadsTheSnapshotShowsTheDashboardThenTheWelcomeDialog)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // These checks have to stand before waitForLoad, which runs the event loop until the loading
    // screen is gone.
    EXPECT_TRUE(m_frame->isLoading());
    EXPECT_EQ(contentName(), QStringLiteral("loading-screen"));
    EXPECT_EQ(m_frame->welcomeDialog(), nullptr);
    const auto *ring = m_frame->content()->findChild<LoadingRing *>();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isTurning());
    QStringList loadingTexts = labelTexts(m_frame->content());
    EXPECT_EQ(loadingTexts,
              (QStringList {QStringLiteral("正在初始化数据"),
                            QStringLiteral("首次桌面启动将写入本地 SQLite 数据库…")}));

    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(m_frame->errorText().isEmpty());
    // The database file did not exist before, so what the list holds is the built-in snapshot
    // written at start-up.
    EXPECT_EQ(m_frame->draws().size(), snapshotSize());
    // The draws are listed newest first.
    EXPECT_EQ(m_frame->draws().first().issue, QStringLiteral("26139"));
    EXPECT_EQ(m_frame->storageMode(), QStringLiteral("sqlite"));
    EXPECT_TRUE(m_frame->plans().isEmpty());
    EXPECT_EQ(m_frame->currentPage(), PageId::Dashboard);
    EXPECT_NE(qobject_cast<DashboardPage *>(m_frame->content()), nullptr);
    EXPECT_EQ(recordCount(), QString::number(snapshotSize()));
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
    EXPECT_TRUE(m_frame->welcomeDialog()->isVisible());
    EXPECT_TRUE(navButton(PageId::Dashboard)->isCurrent());
}

TEST_F(AppFrameTest, ANavigationClickDuringLoadingShowsThatPageWhenLoadingEnds)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(m_frame->isLoading());
    // The click takes effect in two steps: current page and sidebar entry change at once, while
    // the loading screen stays until there is data to build the page from.
    QTest::mouseClick(navButton(PageId::About), Qt::LeftButton);
    EXPECT_EQ(m_frame->currentPage(), PageId::About);
    EXPECT_TRUE(navButton(PageId::About)->isCurrent());
    EXPECT_FALSE(navButton(PageId::Dashboard)->isCurrent());
    EXPECT_EQ(contentName(), QStringLiteral("loading-screen"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_NE(qobject_cast<AboutPage *>(m_frame->content()), nullptr);
    EXPECT_EQ(contentName(), QStringLiteral("page-about"));
}

TEST_F(AppFrameTest, OnePageLivesAtATimeBuiltAfreshOnEveryVisit)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    // The guarded pointer turns null when the page is destroyed. A plain address could not tell a
    // kept page from a new one made at the same place.
    QPointer<QWidget> first = m_frame->content();
    QTest::mouseClick(navButton(PageId::Dashboard),
                      Qt::LeftButton); // the current entry: nothing changes
    deliverPostedEvents();
    EXPECT_EQ(m_frame->content(), first.data());

    QTest::mouseClick(navButton(PageId::About), Qt::LeftButton);
    // The old page goes by deferred deletion, so it is counted as gone only once the posted events
    // have been delivered.
    deliverPostedEvents();
    EXPECT_TRUE(first.isNull());
    QTest::mouseClick(navButton(PageId::Dashboard), Qt::LeftButton);
    deliverPostedEvents();
    EXPECT_NE(qobject_cast<DashboardPage *>(m_frame->content()), nullptr);
    int pages = 0;
    for (const QWidget *w : m_frame->findChildren<QWidget *>()) {
        // The canvas and the heading share the prefix without being pages, so they are left out.
        // Each widget adds 0 or 1 to the sum.
        pages += w->objectName().startsWith(QStringLiteral("page-")) &&
                 w->objectName() != u"page-canvas" && w->objectName() != u"page-heading";
    }
    EXPECT_EQ(pages, 1);
}

TEST_F(AppFrameTest, EveryEntryOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    // From the last entry backwards, so that every click changes the page.
    QList<NavigationItem> items = navigationItems();
    std::reverse(items.begin(), items.end());
    for (const NavigationItem &item : items) {
        QTest::mouseClick(navButton(item.id), Qt::LeftButton);
        EXPECT_EQ(m_frame->currentPage(), item.id);
        // The object name is the prefix and the entry's own name, so a page renamed on one side
        // only fails here.
        EXPECT_EQ(contentName(), QStringLiteral("page-") + item.name);
        EXPECT_NE(m_frame->content()->findChild<QWidget *>(QStringLiteral("page-heading")), nullptr)
            << item.name.toStdString();
    }
}

TEST_F(AppFrameTest, SidebarListsTheEightEntriesInOrder)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    QStringList entries;
    for (const NavButton *b : m_frame->sidebar()->findChildren<NavButton *>()) {
        // Icon, space and caption form one string, so a single comparison covers both texts and
        // the order, findChildren giving siblings in creation order.
        entries << b->icon() + u' ' + b->text();
    }
    EXPECT_EQ(entries,
              (QStringList {QStringLiteral("⌂ 数据概览"), QStringLiteral("▦ 开奖数据库"),
                            QStringLiteral("⌁ 统计分析"), QStringLiteral("↻ 历史回测"),
                            QStringLiteral("◎ 选号中心"), QStringLiteral("◇ 号码方案"),
                            QStringLiteral("⚙ 设置与数据"), QStringLiteral("ⓘ 关于我们")}));
    const auto *logo = m_frame->sidebar()->findChild<LogoTile *>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->accessibleName(), QStringLiteral("青岚 LOGO"));
    EXPECT_TRUE(logo->isPlaying());
    // Only labels are gathered, so these are the texts around the entries, not the captions of the
    // entries themselves.
    const QStringList sidebarTexts = labelTexts(m_frame->sidebar());
    EXPECT_EQ(sidebarTexts,
              (QStringList {QStringLiteral("青岚大乐透助手"), QStringLiteral("QINGLAN"),
                            QStringLiteral("●"), QStringLiteral("本地运行"),
                            QStringLiteral("数据不会上传"),
                            QStringLiteral("仅供数据研究与娱乐参考\n请理性购彩 · 18岁以下禁购")}));
}

TEST_F(AppFrameTest, ThePlanBadgeAppearsOnceAPlanIsSaved)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    EXPECT_TRUE(navButton(PageId::Plans)->badgeText().isEmpty());
    onDatabase([](SqlConnection &db) { addPlan(db, onePlan()); });
    // The plan was written behind the frame's back, so the badge can change only through the
    // reload below. The spy has to exist before it is asked for.
    QSignalSpy reloaded(m_frame.get(), &AppFrame::plansReloaded);
    m_frame->reloadLists(Change::Plans);
    ASSERT_TRUE(waitUntil([&] { return reloaded.count() == 1; }));
    EXPECT_EQ(navButton(PageId::Plans)->badgeText(), QStringLiteral("1"));
    // The dashboard opened afterwards counts it.
    QTest::mouseClick(navButton(PageId::About), Qt::LeftButton);
    // The way over the about page is needed: a click on the entry already current builds no new
    // dashboard.
    QTest::mouseClick(navButton(PageId::Dashboard), Qt::LeftButton);
    EXPECT_EQ(planCount(), QStringLiteral("1"));
}

TEST_F(AppFrameTest, ReloadingBothListsPicksUpNewDrawsAndPlans)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    storeANewerDrawAndAPlan();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    QSignalSpy plans(m_frame.get(), &AppFrame::plansReloaded);
    m_frame->reloadLists(Change::Draws | Change::Plans);
    // Each list reports with a signal of its own and the two may come at different times, so both
    // are waited for.
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1 && plans.count() == 1; }));
    EXPECT_EQ(m_frame->draws().size(), snapshotSize() + 1);
    // The added issue is newer than the snapshot's latest and therefore stands first.
    EXPECT_EQ(m_frame->draws().first().issue, QStringLiteral("26140"));
    EXPECT_EQ(m_frame->plans().size(), 1);
}

TEST_F(AppFrameTest, TheShownPageGetsTheReloadedLists)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    const int stored = snapshotSize();
    storeANewerDrawAndAPlan();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    QSignalSpy plans(m_frame.get(), &AppFrame::plansReloaded);
    m_frame->reloadLists(Change::Draws | Change::Plans);
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1 && plans.count() == 1; }));
    // Still on the dashboard, without navigating: it counts the new draw and the new plan.
    ASSERT_NE(qobject_cast<DashboardPage *>(m_frame->content()), nullptr);
    EXPECT_EQ(recordCount(), QString::number(stored + 1));
    EXPECT_EQ(planCount(), QStringLiteral("1"));

    // A page that shows neither list stays as it is.
    QTest::mouseClick(navButton(PageId::About), Qt::LeftButton);
    QPointer<QWidget> about = m_frame->content();
    m_frame->reloadLists(Change::Draws | Change::Plans);
    // The spies are those of the first reload and go on counting, so the second one is complete at
    // 2.
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 2 && plans.count() == 2; }));
    // A rebuilt page would have another address, and the guarded pointer would have turned null
    // with the old one.
    EXPECT_EQ(m_frame->content(), about.data());
}

// Another program (here a second connection, as vardelo-cli has) changes the file: the window
// reloads both lists once it is activated, the sidebar and the shown page with them. The store
// watch's timer is stopped: the activation alone brings the reload.
TEST_F(AppFrameTest, AChangeByAnotherProgramIsReloadedWhenTheWindowIsActivated)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded({.storeWatchMs = std::nullopt}));
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    {
        // The inner scope closes the second connection before the window is activated, so its
        // writes are finished by then.
        Database other(databasePath());
        importDraws(other,
                    {{QStringLiteral("26140"),
                      QStringLiteral("2026-12-08"),
                      {1, 2, 3, 4, 5},
                      {1, 2},
                      QString()}},
                    QStringLiteral("other.csv"), false);
        addPlan(other, onePlan());
    }
    // The event is sent straight to the frame, so the test does not depend on the window system
    // really changing the active window.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_frame.get(), &activate);
    // The plans are judged by the list and the draws by their signal; the checks below need both
    // to have arrived.
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 1 && draws.count() == 1; }));
    EXPECT_EQ(m_frame->draws().first().issue, QStringLiteral("26140"));
    EXPECT_EQ(navButton(PageId::Plans)->badgeText(), QStringLiteral("1"));
    EXPECT_EQ(recordCount(), QString::number(snapshotSize() + 1));
    EXPECT_EQ(planCount(), QStringLiteral("1"));
}

// Without activation, the timer notices it (here every 50 ms); the program's own writes and an
// unchanged file cause no reload.
TEST_F(AppFrameTest, AChangeByAnotherProgramIsNoticedOnTheTimerAndNothingElseIs)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded({.storeWatchMs = 50}));
    QSignalSpy plans(m_frame.get(), &AppFrame::plansReloaded);
    // Two drains are needed: the first gets past the check that activation issues and delivers its
    // answer, the second past a reload the answer may have set off. After one alone, a count of 0
    // would prove nothing.
    const auto activateAndWait = [&] {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_frame.get(), &activate);
        drainWorker(); // the check
        drainWorker(); // a reload it would have issued
    };
    onDatabase([](SqlConnection &db) { addPlan(db, onePlan()); });
    activateAndWait();
    // The plan is in the store, but the program's own worker wrote it, so the watch does not take
    // it for a foreign change and the window's list stays empty.
    EXPECT_EQ(plans.count(), 0);
    EXPECT_TRUE(m_frame->plans().isEmpty());

    {
        Database other(databasePath());
        addPlan(other, onePlan());
    }
    ASSERT_TRUE(waitUntil([&] { return plans.count() == 1; }));
    // The reload set off by the second program's plan also brings the one written earlier through
    // the worker, hence 2.
    EXPECT_EQ(m_frame->plans().size(), 2);
    activateAndWait();
    // Nothing has changed since that reload, so a further check leaves the count at 1.
    EXPECT_EQ(plans.count(), 1);
}

// The settings page keeps the import log of its own: it is loaded again too.
TEST_F(AppFrameTest, TheSettingsPageReloadsItsLogAfterAnotherProgramsImport)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    QTest::mouseClick(navButton(PageId::Settings), Qt::LeftButton);
    const auto *log = m_frame->content()->findChild<RecordTable *>(QStringLiteral("log-table"));
    ASSERT_NE(log, nullptr);
    // Without this wait the 0 rows below might only mean that the log has not been read yet.
    drainWorker(); // the page's own reading of the log
    ASSERT_EQ(log->model()->rowCount(), 0);
    {
        Database other(databasePath());
        // An import without any draws still leaves one entry in the log, so the log can be seen to
        // grow with no new draw in play.
        importDraws(other, {}, QStringLiteral("other.csv"), false);
    }
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_frame.get(), &activate);
    // The table is still read through the pointer taken earlier, so the page has to refresh its
    // log in place rather than be built again.
    ASSERT_TRUE(waitUntil([&] { return log->model()->rowCount() == 1; }));
    EXPECT_EQ(m_frame->currentPage(), PageId::Settings);
}

TEST_F(AppFrameTest, AFailingReloadKeepsTheListsAndShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startLoaded());
    onDatabase([](SqlConnection &db) { addPlan(db, onePlan()); });
    // A first reload that succeeds gives the frame a list and a badge to keep; otherwise, after
    // the failure, there would be nothing to lose.
    m_frame->reloadLists(Change::Plans);
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 1; }));
    // A stored plan that cannot be read makes the next listing fail.
    onDatabase([](SqlConnection &db) {
        // This is valid JSON but an object, where the reader expects a list, so the row is found
        // and then fails to be read.
        db.execute(QStringLiteral("UPDATE plans SET tickets_json = '{}'"));
    });
    QSignalSpy reloaded(m_frame.get(), &AppFrame::plansReloaded);
    m_frame->reloadLists(Change::Plans);
    drainWorker(); // behind the reload
    // A failed reload sends no signal to wait for. The 0 means something only because the drain
    // has gone past the reload.
    EXPECT_EQ(reloaded.count(), 0);
    EXPECT_EQ(m_frame->plans().size(), 1);
    EXPECT_EQ(navButton(PageId::Plans)->badgeText(), QStringLiteral("1"));
    EXPECT_NE(qobject_cast<DashboardPage *>(m_frame->content()), nullptr);
}

TEST_F(AppFrameTest, APlanListFailureAtStartShowsTheErrorAndKeepsTheDraws)
{
    {
        // A worker of its own prepares the file and is destroyed at the end of the scope, before
        // the window's worker opens the same file.
        DatabaseWorker setup(databasePath(), startStore);
        auto done = setup.run([](SqlConnection &db) {
            addPlan(db, onePlan());
            db.execute(QStringLiteral("UPDATE plans SET tickets_json = '{}'"));
        });
        // The scope must not be left before the plan is stored and altered.
        done.waitForFinished();
    }
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(m_frame->errorText(), QStringLiteral("方案 1 的 tickets_json 不是列表"));
    // The unreadable plan spoils only the plan list: the draws stay available in the frame
    // although the error screen takes the place of the page.
    EXPECT_EQ(m_frame->draws().size(), snapshotSize());
    EXPECT_EQ(contentName(), QStringLiteral("error-screen"));
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
}

TEST_F(AppFrameTest, TheErrorScreenReloadsAndShowsTheWelcomeDialogAgain)
{
    // A plain file stands where the database's folder should be.
    const QString folder = m_dir.filePath(QStringLiteral("data"));
    // While a file has this name no folder can be made there, so the store cannot be opened below
    // it.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_NO_FATAL_FAILURE(start({}, folder + QStringLiteral("/vardelo.db")));
    ASSERT_TRUE(waitForLoad());
    EXPECT_FALSE(m_frame->errorText().isEmpty());
    EXPECT_EQ(contentName(), QStringLiteral("error-screen"));
    const QStringList texts = labelTexts(m_frame->content());
    EXPECT_EQ(texts, (QStringList {QStringLiteral("初始化失败"), m_frame->errorText()}));
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
    EXPECT_TRUE(m_frame->welcomeDialog()->isVisible());
    // Closed here so that the dialog seen at the end can only have come from the reload.
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    EXPECT_EQ(m_frame->welcomeDialog(), nullptr);

    // Navigation works on the error screen too; the page shows once the data has loaded.
    QTest::mouseClick(navButton(PageId::About), Qt::LeftButton);
    // The choice of page is taken, but with no data loaded the error screen stays.
    EXPECT_EQ(contentName(), QStringLiteral("error-screen"));

    // The cause goes away while the window is running, so the retry has to open the store anew
    // through the same worker.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    auto *retry = m_frame->content()->findChild<QPushButton *>(QStringLiteral("reload-button"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), QStringLiteral("重新加载"));
    QTest::mouseClick(retry, Qt::LeftButton);
    // mouseClick delivers the click before it returns, so the loading state shows right after it,
    // ahead of any wait.
    EXPECT_TRUE(m_frame->isLoading());
    EXPECT_EQ(contentName(), QStringLiteral("loading-screen"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(m_frame->errorText().isEmpty());
    // The interface started anew, on the dashboard, with the welcome dialog again.
    EXPECT_EQ(m_frame->currentPage(), PageId::Dashboard);
    // The about page chosen on the error screen is dropped by the restart.
    EXPECT_NE(qobject_cast<DashboardPage *>(m_frame->content()), nullptr);
    EXPECT_EQ(m_frame->draws().size(), snapshotSize());
    ASSERT_NE(m_frame->welcomeDialog(), nullptr);
    EXPECT_TRUE(m_frame->welcomeDialog()->isVisible());
}

// A file SQLite opens but that fails its quick check: the path and the check's findings are
// shown as written, and nothing is written into the file.
TEST_F(AppFrameTest, ADamagedDatabaseShowsItsPathAndTheChecksFindings)
{
#ifdef Q_OS_WIN
    // Windows refuses < and > in names; entities would be just as changed by rich text.
    const QString folder = m_dir.filePath(QStringLiteral("&lt;b&gt;数据&amp;"));
#else
    // The folder's name looks like markup, so a label that took the error for rich text would show
    // a different path.
    const QString folder = m_dir.filePath(QStringLiteral("<b>数据</b>"));
#endif
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/vardelo.db");
    {
        DatabaseWorker setup(path, startStore);
        // Waiting makes sure that the store is fully written, and the end of the scope lets go of
        // the file before it is cut.
        setup.run([](SqlConnection &db) { loadDraws(db); }).waitForFinished();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The start of the file, with its header, is untouched, so it still passes for a database.
    ASSERT_TRUE(file.resize(file.size() - 4096)); // the last page cut off
    file.seek(0);
    // Read back after the cut, these bytes are what the file has to hold at the end.
    const QByteArray damaged = file.readAll();
    file.close();

    ASSERT_NO_FATAL_FAILURE(start({}, path));
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(contentName(), QStringLiteral("error-screen"));
    const QString expectedStart = QStringLiteral("数据库文件未通过完整性检查，未做任何改动：%1\n")
                                      .arg(QDir::toNativeSeparators(path));
    const QString error = m_frame->errorText();
    EXPECT_TRUE(error.startsWith(expectedStart)) << error.toStdString();
    // The findings follow the path after the line break. Their wording is not compared, only that
    // there are some.
    EXPECT_GT(error.size(), expectedStart.size());
    auto *text = m_frame->content()->findChild<QLabel *>(QStringLiteral("error-text"));
    ASSERT_NE(text, nullptr);
    // What a screen reader reads is what the label shows: the text as it stands, tags and all.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), error);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole content is compared, so even a small change made by opening or checking the file
    // would show.
    EXPECT_EQ(file.readAll(), damaged);
}

// The welcome dialog's close button and a page's button hold the focus in turn; neither passes it
// on to a sidebar entry when it goes.
TEST_F(AppFrameTest, FocusLeftBehindLightsNoSidebarEntry)
{
    ASSERT_NO_FATAL_FAILURE(start());
    m_frame->activateWindow();
    // Focus is given only in an active window, so activation is awaited before the welcome dialog
    // can come up and take it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    ASSERT_TRUE(waitForLoad());
    ASSERT_NO_FATAL_FAILURE(closeWelcome());
    // An entry counts as plain when the pixel at half its width, 3 below the top, is fully
    // transparent. paintedImage starts from a transparent image, so alpha 0 means that no
    // highlight was painted there. The wait comes first, or a fade still running could be caught
    // halfway.
    const auto plain = [this](PageId id) {
        EXPECT_TRUE(waitForAnimations(m_frame->sidebar())); // the fade
        const QImage image = paintedImage(*navButton(id));
        return qAlpha(image.pixel(image.width() / 2, 3)) == 0;
    };
    m_frame->navigate(PageId::About);
    EXPECT_TRUE(plain(PageId::Dashboard));

    auto *button = m_frame->content()->findChild<QPushButton *>(QStringLiteral("website-button"));
    ASSERT_NE(button, nullptr);
    // The page's button holds the focus when navigating takes the page away, so Qt has to do
    // without the widget in focus.
    button->setFocus(Qt::MouseFocusReason);
    m_frame->navigate(PageId::History);
    EXPECT_TRUE(plain(PageId::Dashboard));
    // The entry of the page just left is checked as well as the first one, as either could have
    // been handed the focus.
    EXPECT_TRUE(plain(PageId::About));
}

} // namespace
