#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/pages/common/SyncRuns.h"

#include <QSignalSpy>

namespace {

class SyncRunsTest : public UiTest
{
protected:
    SyncRuns &runs() { return m_fixture.context().sync; }

    PageFixture m_fixture;
};

} // namespace

// However it is asked for, a second run does not start while one is going on, of either kind: the
// service would queue it behind the first and fetch and import the same again.
TEST_F(SyncRunsTest, OneRunAtATimeOfEitherKind)
{
    QSignalSpy started(&runs(), &SyncRuns::started);
    QSignalSpy pages(&runs(), &SyncRuns::pageRequested);
    Q_EMIT m_fixture.sync.pageRequested(1); // no run: nobody's page
    EXPECT_EQ(pages.count(), 0);

    ASSERT_TRUE(runs().syncRecent());
    EXPECT_FALSE(runs().syncRecent());
    EXPECT_FALSE(runs().refreshFiveYears(m_fixture.now));
    EXPECT_EQ(m_fixture.sync.syncCount, 1);
    EXPECT_TRUE(m_fixture.sync.refreshReferences.isEmpty());
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(runs().isRunning(SyncKind::Recent));
    Q_EMIT m_fixture.sync.pageRequested(1);
    EXPECT_EQ(runs().fetchingPage(), 1);
    EXPECT_EQ(pages.count(), 1);

    m_fixture.sync.finishSync({0, 0, 100, 0});
    ASSERT_TRUE(waitUntil([&] { return !runs().running(); }));
    EXPECT_EQ(runs().fetchingPage(), 0);
    ASSERT_TRUE(runs().refreshFiveYears(m_fixture.now));
    EXPECT_FALSE(runs().syncRecent());
    EXPECT_EQ(m_fixture.sync.refreshReferences, QList<QDateTime> {m_fixture.now});
    EXPECT_EQ(m_fixture.sync.syncCount, 1);
}

// The end waits for one page to take it; the frame was told before, once, with no page at all.
TEST_F(SyncRunsTest, AnEndIsKeptForOnePageAfterTheFrameWasTold)
{
    QSignalSpy ended(&runs(), &SyncRuns::ended);
    runs().syncRecent();
    m_fixture.sync.finishSync({2, 0, 98, 0});
    ASSERT_TRUE(waitUntil([&] { return ended.count() == 1; }));
    EXPECT_EQ(m_fixture.reloads, QList<Changes>({Change::Draws | Change::Plans | Change::Logs}));
    EXPECT_FALSE(runs().takeRefreshEnd());
    const std::optional<RecentSyncEnd> end = runs().takeRecentEnd();
    ASSERT_TRUE(end && end->result);
    EXPECT_EQ(end->result->counters.inserted, 2);
    EXPECT_EQ(end->plansLine, QString()); // nothing written
    EXPECT_FALSE(runs().takeRecentEnd());

    runs().refreshFiveYears(m_fixture.now);
    m_fixture.sync.failRefresh(QStringLiteral("官方接口HTTP错误：503"));
    ASSERT_TRUE(waitUntil([&] { return ended.count() == 2; }));
    EXPECT_EQ(ended.at(1).at(0).value<SyncKind>(), SyncKind::FiveYears);
    EXPECT_EQ(m_fixture.reloads.size(), 1);
    const std::optional<RefreshEnd> failed = runs().takeRefreshEnd();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->result);
    EXPECT_EQ(failed->failure, QStringLiteral("官方接口HTTP错误：503"));
}
