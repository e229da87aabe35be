// The frame's reloads after a page's action: the action names what it changed, and the frame
// reads exactly that again in one operation on the worker, whether or not the page is still shown.
#include "tests/support/DrawSeries.h"
#include "tests/support/SnapshotSize.h"
#include "tests/ui/WindowTest.h"

#include "core/csv/Snapshot.h"
#include "core/store/Store.h"
#include "shell/Database.h"
#include "ui/pages/settings/SettingsPage.h"
#include "ui/widgets/RecordTable.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>

namespace {

const Draw kNewDraw = makeDraw("26140", "2026-12-08", {1, 2, 3, 4, 5}, {1, 2}, "new.csv");

// The window over a real database file, loaded, on the settings page with the preview of a file
// holding one new draw. The store watch's timer is stopped: only the trips of what the test does
// are counted.
class FrameReloadTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startLoaded({.storeWatchMs = std::nullopt}));
    }

    QPushButton *previewOfOneNewDraw()
    {
        m_frame->navigate(PageId::Settings);
        const QString path = m_dir.filePath(QStringLiteral("new.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                   "26140,2026-12-08,1,2,3,4,5,1,2\n");
        file.close();
        qobject_cast<SettingsPage *>(m_frame->content())->chooseCsvFile(path);
        QPushButton *import = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            import =
                m_frame->content()->findChild<QPushButton *>(QStringLiteral("import-add-only"));
            return import && import->isEnabled();
        }));
        drainWorker();
        return import;
    }

    int logRows() const
    {
        const auto *log = m_frame->content()->findChild<RecordTable *>(QStringLiteral("log-table"));
        return log ? log->model()->rowCount() : -1;
    }
};

} // namespace

// The import, then one reading of the draws, the plans and the page's log: two trips in all.
TEST_F(FrameReloadTest, AnImportIsFollowedByOneReadingOfWhatItChanged)
{
    QPushButton *import = previewOfOneNewDraw();
    ASSERT_NE(import, nullptr);
    ASSERT_EQ(logRows(), 0);
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    QSignalSpy plans(m_frame.get(), &AppFrame::plansReloaded);
    const int before = m_worker->issuedOperations();
    import->click();
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1 && logRows() == 1; }));
    drainWorker(); // a reading too many would be issued by now
    EXPECT_EQ(m_worker->issuedOperations() - before, 2 + 1); // the import, the reading, the drain
    EXPECT_EQ(plans.count(), 1);
    EXPECT_EQ(draws.count(), 1);
    EXPECT_EQ(m_frame->draws().first(), kNewDraw);
    EXPECT_EQ(m_frame->draws().size(), snapshotSize() + 1);
    const auto *notice = m_frame->content()->findChild<QLabel *>(QStringLiteral("data-notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("导入完成：新增 1 期，更新 0 期，跳过 0 期。"));
}

// Left while its import waits for the worker, the page is gone when the import ends: the frame's
// lists are read again all the same, without the log no page shows any more.
TEST_F(FrameReloadTest, APageLeftDuringTheImportStillHasTheFrameReload)
{
    QPushButton *import = previewOfOneNewDraw();
    ASSERT_NE(import, nullptr);
    auto gate = std::make_shared<QSemaphore>();
    m_worker->run([gate](SqlConnection &) { gate->acquire(); });
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    const int before = m_worker->issuedOperations();
    import->click();
    QPointer<QWidget> page = m_frame->content();
    m_frame->navigate(PageId::Dashboard);
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    gate->release(); // the import runs only once the page is gone
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1; }));
    drainWorker();
    EXPECT_EQ(m_worker->issuedOperations() - before, 2 + 1); // the import, the reading, the drain
    EXPECT_EQ(m_frame->draws().first(), kNewDraw);
    EXPECT_TRUE(m_frame->pageContext().lists.importLogs().isEmpty());
}

// Another program's restore of a backup without some snapshot draws: the frame's reload puts them
// back in the store and in its list, in the one reading it makes.
TEST_F(FrameReloadTest, AReloadPutsBackASnapshotDrawAnotherProgramRemoved)
{
    {
        Database other(databasePath());
        other.execute(QStringLiteral("DELETE FROM draws WHERE issue IN ('26139', '21140')"));
    }
    QSignalSpy draws(m_frame.get(), &AppFrame::drawsReloaded);
    const int before = m_worker->issuedOperations();
    m_frame->reloadLists(Change::Draws);
    ASSERT_TRUE(waitUntil([&] { return draws.count() == 1; }));
    EXPECT_EQ(m_worker->issuedOperations() - before, 1);
    EXPECT_EQ(m_frame->draws(), loadSnapshotDraws());
    const QList<Draw> stored =
        m_worker->run([](SqlConnection &db) { return loadDraws(db); }).result();
    EXPECT_EQ(stored, loadSnapshotDraws());
}
