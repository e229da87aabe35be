// The official synchronisations outlive the pages that start them: a page opened while one runs
// shows it running and refuses a second, and the run's page shows how it ended, also when the
// user was elsewhere at the time; the frame reads the lists again once per run either way.
#include "tests/support/DrawSeries.h"
#include "tests/support/PlanBuilder.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSyncCaption = QStringLiteral("立即同步");
const QString kSyncBusy = QStringLiteral("正在同步…");
const QString kRefreshCaption = QStringLiteral("↻ 刷新近五年数据");
const QString kRefreshBusy = QStringLiteral("正在刷新…");
const QString kRefreshRunning =
    QStringLiteral("正在连接中国体彩网，并从最新一期开始分页回溯近五年数据…");

// A draw no store holds, long after the plan was made, whose numbers the plan's ticket has.
const Draw kWritten =
    makeDraw("30003", "2030-01-05", {1, 2, 3, 4, 5}, {1, 2}, "中国体彩网官方接口");
const QString kPlanLine = QStringLiteral("已核对 1 个方案：1 注中奖");

const QString kSynced =
    QStringLiteral("官方同步完成：新增 1 期，相同跳过 0 期，冲突 0 期（冲突未覆盖）。");
const RefreshResult kRefreshed {
    1, 0, 0, 0, QStringLiteral("2021-12-20"), QStringLiteral("2026-12-20"), 1, 1};
const QString kRefreshedText = QStringLiteral("刷新完成：官方共返回 1 期（1 页），新增 1 期，"
                                              "相同记录跳过 0 期。未发现同一期内容冲突。");

// The loaded frame over a real database file holding one plan, with a sync service the test
// finishes by hand. The store watch's timer is stopped: only the readings the runs cause count.
class SyncAcrossPagesTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        onDatabase([](SqlConnection &db) {
            addPlan(db, makePlan(QStringLiteral("我的方案"), QStringLiteral("手动选号"),
                                 {{kWritten.front, kWritten.back}},
                                 QStringLiteral("2026-12-01T01:00:00.000Z")));
        });
        ASSERT_NO_FATAL_FAILURE(startLoaded({.storeWatchMs = std::nullopt}));
    }

    // Opens id, passing through another page when it is the current one: a page built afresh.
    void open(PageId id)
    {
        if (m_frame->currentPage() == id)
            m_frame->navigate(id == PageId::Dashboard ? PageId::About : PageId::Dashboard);
        WindowTest::open(id);
    }

    template<typename T = QWidget>
    T *find(const char *name) const
    {
        return m_frame->content()->findChild<T *>(QString::fromLatin1(name));
    }

    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    void press(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // A label's text while it is shown, else empty.
    QString line(const char *name) const
    {
        const QLabel *label = find<QLabel>(name);
        return label && !label->isHidden() ? label->text() : QString();
    }

    // The run in flight stores its draw, as the service's import does, and ends.
    void finishSync()
    {
        storeWritten();
        m_sync.finishSync({1, 0, 0, 0}, {kWritten});
    }
    void finishRefresh()
    {
        storeWritten();
        m_sync.finishRefresh(kRefreshed, {kWritten});
    }
    void storeWritten()
    {
        onDatabase([](SqlConnection &db) {
            importDraws(db, {kWritten}, QStringLiteral("official"), false);
        });
    }
};

} // namespace

TEST_F(SyncAcrossPagesTest, ASyncLeftAndComeBackToShowsItRunningStartsNoSecondAndEndsThere)
{
    open(PageId::Settings);
    press("sync-now");
    ASSERT_EQ(m_sync.syncCount, 1);

    open(PageId::Dashboard);
    open(PageId::Settings);
    EXPECT_EQ(button("sync-now")->text(), kSyncBusy);
    EXPECT_FALSE(button("sync-now")->isEnabled());
    press("sync-now");
    button("sync-now")->click();
    EXPECT_EQ(m_sync.syncCount, 1);

    drainWorker();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    finishSync();
    ASSERT_TRUE(waitUntil([&] { return line("data-notice") == kSynced + u'\n' + kPlanLine; }))
        << line("data-notice").toStdString();
    EXPECT_EQ(button("sync-now")->text(), kSyncCaption);
    EXPECT_TRUE(button("sync-now")->isEnabled());
    drainWorker();
    EXPECT_EQ(draws.count(), 1);

    // Once shown, the result goes as every message of the page does.
    open(PageId::Settings);
    EXPECT_EQ(line("data-notice"), QString());
}

TEST_F(SyncAcrossPagesTest, ASyncEndingOnAnotherPageIsShownOnceWhenItsPageOpens)
{
    open(PageId::Settings);
    press("sync-now");
    open(PageId::History);
    // One synchronisation at a time: while this one runs, the refresh cannot be started.
    EXPECT_EQ(button("history-refresh")->text(), kRefreshCaption);
    EXPECT_FALSE(button("history-refresh")->isEnabled());
    press("history-refresh");
    EXPECT_TRUE(m_sync.refreshReferences.isEmpty());

    drainWorker();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    storeWritten();
    const int before = m_worker->issuedOperations();
    m_sync.finishSync({1, 0, 0, 0}, {kWritten});
    ASSERT_TRUE(waitUntil([&] { return button("history-refresh")->isEnabled(); }));
    EXPECT_EQ(line("history-status"), QString()); // not this page's run
    drainWorker();
    EXPECT_EQ(draws.count(), 1);
    EXPECT_EQ(m_worker->issuedOperations() - before, 1 + 1); // the one reading, the drain
    EXPECT_EQ(m_frame->draws().first(), kWritten);

    open(PageId::Settings);
    EXPECT_EQ(button("sync-now")->text(), kSyncCaption);
    EXPECT_EQ(line("data-notice"), kSynced + u'\n' + kPlanLine);
    EXPECT_EQ(line("data-error"), QString());
    open(PageId::Settings);
    EXPECT_EQ(line("data-notice"), QString());
    drainWorker();
    EXPECT_EQ(draws.count(), 1);
}

TEST_F(SyncAcrossPagesTest, ARefreshLeftAndComeBackToShowsItRunningStartsNoSecondAndEndsThere)
{
    open(PageId::History);
    press("history-refresh");
    ASSERT_EQ(m_sync.refreshReferences.size(), 1);
    open(PageId::Settings);
    EXPECT_EQ(button("sync-now")->text(), kSyncCaption);
    EXPECT_FALSE(button("sync-now")->isEnabled());
    press("sync-now");
    EXPECT_EQ(m_sync.syncCount, 0);
    Q_EMIT m_sync.pageRequested(3);
    deliverPostedEvents();

    open(PageId::History);
    EXPECT_EQ(button("history-refresh")->text(), kRefreshBusy);
    EXPECT_FALSE(button("history-refresh")->isEnabled());
    EXPECT_EQ(line("history-status"), kRefreshRunning + QStringLiteral(" 正在获取第 3 页…"));
    press("history-refresh");
    EXPECT_EQ(m_sync.refreshReferences.size(), 1);

    drainWorker();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    finishRefresh();
    ASSERT_TRUE(waitUntil([&] {
        return line("history-status") == kRefreshedText + u'\n' + kPlanLine;
    })) << line("history-status").toStdString();
    EXPECT_EQ(button("history-refresh")->text(), kRefreshCaption);
    EXPECT_TRUE(button("history-refresh")->isEnabled());
    drainWorker();
    EXPECT_EQ(draws.count(), 1);
    EXPECT_EQ(m_frame->draws().first(), kWritten);
    open(PageId::History);
    EXPECT_EQ(line("history-status"), QString());
}

TEST_F(SyncAcrossPagesTest, ARefreshEndingOnAnotherPageIsShownOnceWhenItsPageOpens)
{
    open(PageId::History);
    press("history-refresh");
    open(PageId::Dashboard);
    drainWorker();
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    finishRefresh();
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1; }));
    drainWorker();
    EXPECT_EQ(draws.count(), 1);

    // The settings page does not show the refresh's end, nor take it.
    open(PageId::Settings);
    EXPECT_EQ(line("data-notice"), QString());
    open(PageId::History);
    EXPECT_EQ(button("history-refresh")->text(), kRefreshCaption);
    EXPECT_EQ(line("history-status"), kRefreshedText + u'\n' + kPlanLine);
    open(PageId::History);
    EXPECT_EQ(line("history-status"), QString());
}

// A failure is the run's end too: its message waits for the run's page; the frame reads nothing.
TEST_F(SyncAcrossPagesTest, AFailureEndingOnAnotherPageIsShownWhenItsPageOpens)
{
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    open(PageId::Settings);
    press("sync-now");
    open(PageId::Dashboard);
    m_sync.failSync(QStringLiteral("官方接口HTTP错误：503"));
    deliverPostedEvents();
    open(PageId::Settings);
    EXPECT_EQ(line("data-error"), QStringLiteral("官方接口HTTP错误：503"));
    EXPECT_EQ(line("data-notice"), QString());
    EXPECT_TRUE(button("sync-now")->isEnabled());

    open(PageId::History);
    press("history-refresh");
    open(PageId::Dashboard);
    m_sync.failRefresh(QStringLiteral("官方接口HTTP错误：502"));
    deliverPostedEvents();
    open(PageId::History);
    EXPECT_EQ(line("history-status"), QStringLiteral("刷新失败：官方接口HTTP错误：502"));
    EXPECT_TRUE(button("history-refresh")->isEnabled());
    drainWorker();
    EXPECT_EQ(draws.count(), 0);
}
