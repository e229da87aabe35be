#include "tests/ui/WindowTest.h"

#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorPage.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The pages in the frame at the configured size, over a fresh database: a busy button keeps the
// page where the user has it and the focus where it was.
class BusyButtonsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startLoaded());
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }
    QScrollBar *pageBar() const
    {
        return m_frame->findChild<QScrollArea *>(QStringLiteral("content"))->verticalScrollBar();
    }
};

TEST_F(BusyButtonsTest, SavingAPlanLeavesThePageScrolledToThePickersAndTheFocusOnSave)
{
    auto *page = qobject_cast<GeneratorPage *>(open(PageId::Generator));
    ASSERT_NE(page, nullptr);
    auto *generate = page->findChild<QPushButton *>(QStringLiteral("generate"));
    QTest::mouseClick(generate, Qt::LeftButton);
    pageBar()->setValue(pageBar()->maximum() / 2);
    deliverPostedEvents();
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
        deliverPostedEvents();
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
    deliverPostedEvents();
    EXPECT_TRUE(run->hasFocus());
    EXPECT_FALSE(strategy->hasFocus());
    // Three notches over the drop-down go to the page, not to the strategy.
    for (int notch = 0; notch < 3; ++notch)
        wheelOver(strategy, -120);
    EXPECT_EQ(strategy->currentText(), QStringLiteral("频次加权"));
    EXPECT_GT(pageBar()->value(), 0);
}

} // namespace
