#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/store/Store.h"
#include "shell/Database.h"
#include "shell/DatabaseWorker.h"
#include "ui/frame/AppFrame.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/welcome/WelcomeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The pages in the frame at the configured size, over a fresh database: a busy button keeps the
// page where the user has it and the focus where it was.
class BusyButtonsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_worker = std::make_unique<DatabaseWorker>(m_dir.filePath(QStringLiteral("vardelo.db")),
                                                    startStore);
        m_frame = std::make_unique<AppFrame>(*m_worker, m_sync);
        m_frame->resize(1360, 860);
        m_frame->show();
        ASSERT_TRUE(waitUntil([&] { return !m_frame->isLoading(); }, 30000));
        m_frame->welcomeDialog()->closeDialog();
        settle();
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    void TearDown() override
    {
        m_frame.reset();
        m_worker.reset();
    }

    QWidget *open(PageId id)
    {
        m_frame->navigate(id);
        settle();
        return m_frame->content();
    }
    QScrollBar *pageBar() const
    {
        return m_frame->findChild<QScrollArea *>(QStringLiteral("content"))->verticalScrollBar();
    }

    QTemporaryDir m_dir;
    FakeSyncService m_sync;
    std::unique_ptr<DatabaseWorker> m_worker;
    std::unique_ptr<AppFrame> m_frame;
};

TEST_F(BusyButtonsTest, SavingAPlanLeavesThePageScrolledToThePickersAndTheFocusOnSave)
{
    auto *page = qobject_cast<GeneratorPage *>(open(PageId::Generator));
    ASSERT_NE(page, nullptr);
    auto *generate = page->findChild<QPushButton *>(QStringLiteral("generate"));
    QTest::mouseClick(generate, Qt::LeftButton);
    pageBar()->setValue(pageBar()->maximum() / 2);
    settle();
    const int scrolled = pageBar()->value();
    ASSERT_GT(scrolled, 0);
    const QPoint generateAt = generate->mapTo(m_frame.get(), QPoint());

    QPushButton *save = page->actionBar()->saveButton();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "click");
        const int before = int(m_frame->plans().size());
        if (byKey) {
            save->setFocus(Qt::TabFocusReason);
            QTest::keyClick(save, Qt::Key_Return);
        } else {
            QTest::mouseClick(save, Qt::LeftButton);
        }
        // Neither while the save runs nor after it does the focus go to the mode switch at the
        // top of the page, which the page would scroll to.
        EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("segment-0"))->hasFocus());
        EXPECT_EQ(pageBar()->value(), scrolled);
        ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == before + 1; }));
        settle();
        EXPECT_TRUE(save->hasFocus());
        EXPECT_EQ(pageBar()->value(), scrolled);
        EXPECT_EQ(generate->mapTo(m_frame.get(), QPoint()), generateAt);
    }
}

TEST_F(BusyButtonsTest, ARunLeavesTheFocusOnItsButtonSoTheWheelScrollsThePage)
{
    QWidget *page = open(PageId::Backtest);
    auto *run = page->findChild<QPushButton *>(QStringLiteral("backtest-run"));
    auto *strategy = page->findChild<QComboBox *>(QStringLiteral("backtest-strategy"));
    ASSERT_TRUE(run && strategy);
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return run->isEnabled(); }, 30000));
    settle();
    EXPECT_TRUE(run->hasFocus());
    EXPECT_FALSE(strategy->hasFocus());
    // Three notches over the drop-down go to the page, not to the strategy.
    for (int notch = 0; notch < 3; ++notch)
        wheelOver(strategy, -120);
    EXPECT_EQ(strategy->currentText(), QStringLiteral("频次加权"));
    EXPECT_GT(pageBar()->value(), 0);
}

} // namespace
