/*
 * Drives PageAction through operations whose end the tests decide themselves. A test passes the
 * future of a started QPromise to run(), checks the busy state at once, then finishes the promise
 * and turns the event loop until the outcome has come back. A result goes to the page's callback
 * and after it to the frame, whose reloads the fixture records; a failure goes to the error label.
 * The tests also destroy the page or the frame while the operation is under way, and follow the
 * keyboard focus and scroll position around a busy button.
 */
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/UserError.h"
#include "ui/pages/common/PageAction.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace {

// A page with one button, its error line and one action.
struct TestPage : QWidget
{
    TestPage()
    {
        auto *column = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("开始导入"));
        error = new QLabel;
        // An explicit hide() lasts when the label joins the layout, and isHidden() reads that
        // state even on a page that is never shown, so the tests can check the error line without
        // a window.
        error->hide();
        column->addWidget(button);
        column->addWidget(error);
        // The action gets the page as its parent, and the layout makes the button and label the
        // page's children, so destroying a TestPage in mid-operation takes all of them away
        // together.
        action = new PageAction(button, QStringLiteral("正在导入…"), errorLine(error), this);
    }

    QPushButton *button;
    QLabel *error;
    PageAction *action;
};

// The page in a window's scroll area, with a drop-down far below the button: the next control,
// which the page would scroll to if the focus went there.
struct ScrolledPage
{
    ScrolledPage()
    {
        auto *page = new TestPage;
        auto *column = static_cast<QVBoxLayout *>(page->layout());
        // With 600 pixels above the button and 900 below it in a window 300 high, the button is
        // reached by scrolling only, and the drop-down is out of sight while the button shows.
        column->insertSpacing(0, 600);
        column->addSpacing(900);
        next = new QComboBox;
        next->addItems({QStringLiteral("频次加权"), QStringLiteral("遗漏加权")});
        column->addWidget(next);
        // The scroll area owns the page from here on, so the raw pointers page and next are valid
        // for as long as scroll lives.
        scroll.setWidget(page);
        scroll.setWidgetResizable(true);
        scroll.resize(400, 300);
        scroll.show();
        // hasFocus() is true only in the active window, and the focus tests depend on it.
        scroll.activateWindow();
        this->page = page;
        // The layout has to be carried out first: until then the button has no final position and
        // the scroll bar no range for ensureWidgetVisible() to work with.
        deliverPostedEvents();
        scroll.ensureWidgetVisible(page->button);
        deliverPostedEvents();
    }

    QScrollArea scroll;
    TestPage *page;
    QComboBox *next;
};

class PageActionTest : public UiTest
{
protected:
    // Gives an operation that has started but not ended. The test must hold the pointer until it
    // has finished the promise, since a QPromise destroyed earlier cancels its future. It is
    // shared because QPromise can't be copied.
    std::shared_ptr<QPromise<int>> pending()
    {
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        return promise;
    }

    // GoogleTest builds a new fixture for each test, so reloads recorded in one test don't show up
    // in another.
    PageFixture m_fixture;
};

TEST_F(PageActionTest, TheButtonIsBusyWhileItRunsThenTheResultGoesToThePage)
{
    TestPage page;
    auto promise = pending();
    int result = 0;
    page.action->run(promise->future(), [&](int value) { result = value; });
    // No event has been delivered since run(), so the busy state has to be set within the call
    // itself.
    EXPECT_TRUE(page.action->isBusy());
    EXPECT_EQ(page.button->text(), QStringLiteral("正在导入…"));
    EXPECT_FALSE(page.button->isEnabled());

    promise->addResult(42);
    promise->finish();
    // The result arrives through the event loop. No second wait follows, so the action has to be
    // idle again by the time the result is seen.
    ASSERT_TRUE(waitUntil([&] { return result == 42; }));
    EXPECT_FALSE(page.action->isBusy());
    EXPECT_EQ(page.button->text(), QStringLiteral("开始导入"));
    EXPECT_TRUE(page.button->isEnabled());
    EXPECT_TRUE(page.error->isHidden());
}

TEST_F(PageActionTest, AnOperationThatHasAlreadyEndedHandsItsResultOverFromTheEventLoop)
{
    TestPage page;
    auto promise = pending();
    promise->addResult(42);
    promise->finish();
    int result = 0;
    page.action->run(promise->future(), [&](int value) { result = value; });
    // Not yet: the page may still be setting up what the result goes to.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(page.action->isBusy());
    EXPECT_FALSE(page.button->isEnabled());

    ASSERT_TRUE(waitUntil([&] { return result == 42; }));
    EXPECT_FALSE(page.action->isBusy());
    EXPECT_TRUE(page.button->isEnabled());
}

TEST_F(PageActionTest, AFailureShowsItsMessageUntilTheNextRunClearsIt)
{
    TestPage page;
    auto promise = pending();
    bool handed = false;
    page.action->run(promise->future(), [&](int) { handed = true; });
    promise->setException(std::make_exception_ptr(UserError(QStringLiteral("数据库已锁定"))));
    promise->finish();
    // Waits for the busy state to end, not for a result, because a failure never calls the
    // callback.
    ASSERT_TRUE(waitUntil([&] { return !page.action->isBusy(); }));
    EXPECT_FALSE(handed);
    EXPECT_EQ(page.error->text(), QStringLiteral("数据库已锁定"));
    EXPECT_FALSE(page.error->isHidden());
    EXPECT_TRUE(page.button->isEnabled());

    auto again = pending();
    page.action->run(again->future(), [](int) {});
    // Checked before any event is delivered: run() itself clears the old message, without waiting
    // for the new outcome.
    EXPECT_TRUE(page.error->isHidden());
    again->addResult(1);
    again->finish();
    EXPECT_TRUE(waitUntil([&] { return !page.action->isBusy(); }));
}

TEST_F(PageActionTest, ARealWorkerOperationRunsOffTheInterfaceThread)
{
    TestPage page;
    QThread *ranOn = nullptr;
    QString issue;
    page.action->run(m_fixture.worker->run([&](SqlConnection &) {
        ranOn = QThread::currentThread();
        return QStringLiteral("26139");
    }),
                     [&](const QString &value) { issue = value; });
    // ranOn is written on the worker's thread. Waiting for the result that the same operation
    // returns makes sure that the write is done before it is read here.
    ASSERT_TRUE(waitUntil([&] { return !issue.isEmpty(); }));
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(issue, QStringLiteral("26139"));
}

// The action itself tells the frame what changed, once, after the page has had the result.
TEST_F(PageActionTest, ASuccessHandsTheResultOverThenHasTheFrameReloadWhatChanged)
{
    TestPage page;
    auto promise = pending();
    QList<Changes> reloadsAtResult {Change::Logs}; // not what the fixture holds: must be replaced
    // The callback copies the reload list as it stands at that moment. An empty copy proves that
    // the page had its result before the frame was told.
    page.action->run(promise->future(), [&](int) { reloadsAtResult = m_fixture.reloads; },
                     {&m_fixture.context(), Change::Draws | Change::Plans});
    promise->addResult(7);
    promise->finish();
    ASSERT_TRUE(waitUntil([&] { return !m_fixture.reloads.isEmpty(); }));
    EXPECT_TRUE(reloadsAtResult.isEmpty());
    // Gives a second, unwanted reload the chance to arrive. The list must then hold one entry with
    // both flags combined, not one entry for each.
    deliverPostedEvents();
    EXPECT_EQ(m_fixture.reloads, QList<Changes> {Change::Draws | Change::Plans});
}

TEST_F(PageActionTest, AResultArrivingAfterThePageWasLeftIsDroppedAndTheFrameTold)
{
    auto page = std::make_unique<TestPage>();
    QPointer<QPushButton> button = page->button;
    auto promise = pending();
    bool handed = false;
    page->action->run(promise->future(), [&](int) { handed = true; },
                      {&m_fixture.context(), Change::Draws});
    page.reset(); // the user left the page
    EXPECT_TRUE(button.isNull());
    promise->addResult(7);
    promise->finish();
    // The callback went with the page, but the operation still succeeded and its changes stand, so
    // the frame has to hear of them.
    ASSERT_TRUE(waitUntil([&] { return !m_fixture.reloads.isEmpty(); }));
    EXPECT_FALSE(handed);
    EXPECT_EQ(m_fixture.reloads, QList<Changes> {Change::Draws});
}

TEST_F(PageActionTest, AnOperationEndingAfterItsFrameIsGoneTellsNobody)
{
    // A frame of its own over the fixture's worker, gone before the operation ends.
    struct Frame
    {
        Frame(const PageContext &like, std::shared_ptr<bool> told)
            : context {lists, like.worker, like.sync, like.shell, [told](Changes) {
                           *told = true;
                       }}
        {
        }
        // Must stay declared before context: members are built in this order, and context is
        // initialised from lists.
        FrameLists lists;
        PageContext context;
    };
    // Shared with the frame's callback, so the flag can still be read after the frame is
    // destroyed.
    auto told = std::make_shared<bool>(false);
    auto frame = std::make_unique<Frame>(m_fixture.context(), told);
    auto page = std::make_unique<TestPage>();
    auto promise = pending();
    page->action->run(promise->future(), [](int) {}, {&frame->context, Change::Draws});
    page.reset();
    frame.reset();
    promise->addResult(7);
    promise->finish();
    // Nothing is expected to happen, so there is no condition to wait for; the posted events are
    // delivered and the flag is checked after them.
    deliverPostedEvents();
    EXPECT_FALSE(*told);
}

TEST_F(PageActionTest, AFailureTellsTheFrameNothingWhetherOrNotThePageIsLeft)
{
    TestPage shown;
    auto failing = pending();
    shown.action->run(failing->future(), [](int) {}, {&m_fixture.context(), Change::Plans});
    failing->setException(std::make_exception_ptr(UserError(QStringLiteral("失败"))));
    failing->finish();
    ASSERT_TRUE(waitUntil([&] { return !shown.action->isBusy(); }));

    auto page = std::make_unique<TestPage>();
    auto promise = pending();
    page->action->run(promise->future(), [](int) {}, {&m_fixture.context(), Change::Plans});
    page.reset();
    promise->setException(std::make_exception_ptr(UserError(QStringLiteral("失败"))));
    promise->finish();
    deliverPostedEvents();
    // One check covers both halves, as the shown page and the abandoned one report to the same
    // fixture.
    EXPECT_TRUE(m_fixture.reloads.isEmpty());
}

TEST_F(PageActionTest, ABusyButtonKeepsThePlaceAndHasItsFocusBackWhenItEnds)
{
    ScrolledPage window;
    QPushButton *button = window.page->button;
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const int scrolled = window.scroll.verticalScrollBar()->value();
    // Away from the top, a jump back to 0 would show up in the later comparisons as well as a jump
    // down to the drop-down.
    ASSERT_GT(scrolled, 0);

    auto promise = pending();
    window.page->action->run(promise->future(), [](int) {});
    // Disabling a focused widget makes Qt pass the focus on. Any scrolling or focus change still
    // queued has to happen before the checks below.
    deliverPostedEvents();
    EXPECT_FALSE(button->isEnabled());
    // The focus went nowhere: not to the next control, which would take the wheel, nor to the
    // sidebar; the page did not scroll.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(window.next->hasFocus());
    EXPECT_EQ(window.scroll.verticalScrollBar()->value(), scrolled);

    promise->addResult(1);
    promise->finish();
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }));
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(window.scroll.verticalScrollBar()->value(), scrolled);
}

TEST_F(PageActionTest, AFocusTheUserMovedWhileTheButtonWasBusyStaysWhereTheyPutIt)
{
    ScrolledPage window;
    QPushButton *button = window.page->button;
    button->setFocus(Qt::TabFocusReason);
    auto promise = pending();
    window.page->action->run(promise->future(), [](int) {});
    // The button's focus may be given back only if nothing else has taken it meanwhile; here the
    // drop-down has, so it must keep it.
    window.next->setFocus(Qt::MouseFocusReason);
    promise->addResult(1);
    promise->finish();
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }));
    EXPECT_TRUE(window.next->hasFocus());
}

TEST_F(PageActionTest, AnActionWithoutButtonSaysWhenItIsBusy)
{
    QWidget page;
    auto *error = new QLabel(&page);
    auto *action = new PageAction(nullptr, QString(), errorLine(error), &page);
    // The spy has to exist before run(), which goes busy at once; created later, it would miss the
    // first signal and the count would stop at 1.
    QSignalSpy busy(action, &PageAction::busyChanged);
    auto promise = pending();
    action->run(promise->future(), [](int) {});
    promise->addResult(1);
    promise->finish();
    ASSERT_TRUE(waitUntil([&] { return busy.count() == 2; }));
    // The spy keeps one argument list per signal: at(0).at(0) is the flag of the first, true on
    // starting, and at(1).at(0) that of the second, false on ending.
    EXPECT_EQ(busy.at(0).at(0).toBool(), true);
    EXPECT_EQ(busy.at(1).at(0).toBool(), false);
}

} // namespace
