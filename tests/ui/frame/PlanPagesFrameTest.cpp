/*
 * Runs the generator and plans pages inside a loaded frame and checks that the sidebar badge, the
 * frame's plan list and the cards agree after saving, deleting and pasting. A click starts a
 * write, and its effect comes back later as a reload of the frame's list. The tests therefore wait
 * for that list to reach the expected size, then deliver posted events before looking at the
 * cards. A page pointer is good only until the frame moves to another page.
 */
#include "tests/support/PlanBuilder.h"
#include "tests/ui/WindowTest.h"

#include "core/store/Store.h"
#include "shell/Database.h"
#include "ui/frame/NavButton.h"
#include "ui/frame/Sidebar.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/NumberEntry.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/generator/RandomMode.h"
#include "ui/pages/plans/PasteTicketsDialog.h"
#include "ui/pages/plans/PlanCard.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The generator and the plans page inside the frame, over a fresh database.
class PlanPagesFrameTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ShellServices shell;
        // The fixed clock makes plan names predictable: 7 March 2026 at 09:05 appears as "2026/3/7
        // 09:05:00" in the expected names.
        shell.now = [] {
            return QDateTime(QDate(2026, 3, 7), QTime(9, 5));
        };
        // Returning no path stands for a cancelled dialog and keeps a real one from opening.
        shell.chooseSavePath = [](const QString &, const QString &) {
            return std::nullopt;
        };
        // A fatal assertion inside startLoaded returns only from that function; the wrapper makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(startLoaded({.shell = shell}));
    }

    QString badge() const { return m_frame->sidebar()->button(PageId::Plans)->badgeText(); }
    // Hands back the page as its own type, or null when the page shown is of another class. This
    // name hides the base class's open, hence the qualified call.
    template<typename Page>
    Page *open(PageId id)
    {
        return qobject_cast<Page *>(WindowTest::open(id));
    }

    // Generates five tickets and saves them; waits for the frame's reload.
    void saveFivePlansWorth(GeneratorPage *page)
    {
        // Read before the clicks, so that the wait is for exactly one more plan whatever the list
        // held: 0 becomes 1 on the first call, 1 becomes 2 on the second. If the wait fails, the
        // assertion leaves only this helper and the caller goes on to its own checks.
        const qsizetype before = m_frame->plans().size();
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("generate")),
                          Qt::LeftButton);
        QTest::mouseClick(page->actionBar()->saveButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == before + 1; }));
    }
};

} // namespace

TEST_F(PlanPagesFrameTest, TheBadgeFollowsSavingAndDeleting)
{
    EXPECT_EQ(badge(), QString());
    auto *generator = open<GeneratorPage>(PageId::Generator);
    ASSERT_NE(generator, nullptr);
    saveFivePlansWorth(generator);
    EXPECT_EQ(badge(), QStringLiteral("1"));
    EXPECT_EQ(m_frame->plans().first().name, QStringLiteral("随机方案 2026/3/7 09:05:00"));
    saveFivePlansWorth(generator);
    EXPECT_EQ(badge(), QStringLiteral("2"));

    auto *plans = open<PlansPage>(PageId::Plans);
    ASSERT_NE(plans, nullptr);
    ASSERT_EQ(plans->cards().size(), 2);
    QTest::mouseClick(plans->cards().first()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 1; }));
    EXPECT_EQ(badge(), QStringLiteral("1"));
    // The frame's list is already new here, but the page may still have the rebuild of its cards
    // queued.
    deliverPostedEvents();
    EXPECT_EQ(plans->cards().size(), 1); // the same page, with the reloaded list
    EXPECT_EQ(m_frame->content(), plans);
}

TEST_F(PlanPagesFrameTest, TheGeneratorStartsAgainFromItsDefaultsOnANewVisit)
{
    auto *generator = open<GeneratorPage>(PageId::Generator);
    QTest::mouseClick(generator->findChild<QPushButton *>(QStringLiteral("generate")),
                      Qt::LeftButton);
    // The values set here differ from the defaults checked below, so a kept page would show: count
    // 9 against 5, ball 7 clicked against unmarked, mode 2 against 0.
    generator->findChild<NumberEntry *>(QStringLiteral("count"))->setValue(QStringLiteral("9"));
    QTest::mouseClick(
        generator->randomMode()->findChild<NumberPicker *>(QStringLiteral("front-picker"))->ball(7),
        Qt::LeftButton);
    QTest::mouseClick(generator->modeSwitch()->button(2), Qt::LeftButton);

    open<PlansPage>(PageId::Plans);
    // The old pointer is replaced because the first page went away with the navigation; the checks
    // must read the new one.
    generator = open<GeneratorPage>(PageId::Generator);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->modeSwitch()->currentIndex(), 0);
    EXPECT_TRUE(generator->randomMode()->tickets().isEmpty());
    EXPECT_EQ(generator->findChild<NumberEntry *>(QStringLiteral("count"))->value(),
              QStringLiteral("5"));
    EXPECT_EQ(generator->randomMode()
                  ->findChild<NumberPicker *>(QStringLiteral("front-picker"))
                  ->ball(7)
                  ->state(),
              PickState::Unmarked);
    EXPECT_EQ(generator->actionBar()->summary()->text(), QStringLiteral("当前：0 注 / ¥ 0"));
    // One action bar: the one of the page left went with it.
    EXPECT_EQ(m_frame->findChildren<ActionBar *>().size(), 1);
    open<PlansPage>(PageId::Plans);
    EXPECT_TRUE(m_frame->findChildren<ActionBar *>().isEmpty());
}

// Another program replaced the plans (a restore) while the page showed the old ones: deleting
// the stale card with id 3 must not delete the new plan that now has id 3. Nothing is deleted,
// the page says why and shows the plans as they are now.
TEST_F(PlanPagesFrameTest, DeletingAStaleCardDeletesNothingAndReloads)
{
    onDatabase([](SqlConnection &db) {
        // Later plans get later dates and, in a new database, higher ids, so the newest has id 3
        // and is the first card, as the assertion on the stale card confirms.
        for (int i = 1; i <= 3; ++i) {
            addPlan(db, makePlan(QStringLiteral("看到的方案 %1").arg(i), QStringLiteral("单式"),
                                 {{{1, 2, 3, 4, 5}, {1, 2}}},
                                 QStringLiteral("2026-03-0%1T01:00:00.000Z").arg(i)));
        }
    });
    // The plans were written past the frame, which has to be told to read them.
    m_frame->reloadLists(Change::Plans);
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 3; }));
    auto *plans = open<PlansPage>(PageId::Plans);
    ASSERT_NE(plans, nullptr);
    PlanCard *stale = plans->cards().first();
    ASSERT_EQ(stale->plan().id, 3);

    const QString restored = QStringLiteral("恢复的方案");
    {
        // The scope ends this second connection before the click. The row is inserted with an
        // explicit id 3, so that the stale card's id matches a row again, though a different plan.
        Database other(databasePath());
        other.execute(QStringLiteral("DELETE FROM plans"));
        other.execute(QStringLiteral("INSERT INTO plans (id, name, plan_type, tickets_json, "
                                     "bet_count, cost, note, created_at) VALUES (3, ?, '单式', "
                                     "'[{\"front\":[6,7,8,9,10],\"back\":[3,4]}]', 1, 2, '', "
                                     "'2026-03-07T01:00:00.000Z')"),
                      {restored});
    }
    QTest::mouseClick(stale->deleteButton(), Qt::LeftButton);

    auto *error = plans->findChild<QLabel *>(QStringLiteral("plans-error"));
    // Waiting for one plan proves the reload: the frame still held three, and dropping just the
    // clicked card from that list would leave two.
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 1; }));
    deliverPostedEvents();
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(),
              QStringLiteral("未删除：该方案已被其他程序修改或删除，方案列表已重新载入。"));
    EXPECT_EQ(m_frame->plans().first().name, restored);
    ASSERT_EQ(plans->cards().size(), 1);
    EXPECT_EQ(plans->cards().first()->plan().name, restored);
    EXPECT_EQ(badge(), QStringLiteral("1"));
    // Reads the stored rows themselves, since the frame and the page show only what they last
    // loaded.
    const auto stored = onDatabase([](SqlConnection &db) { return listPlans(db); });
    EXPECT_EQ(stored.result().size(), 1);
    EXPECT_EQ(stored.result().first().name, restored);
}

TEST_F(PlanPagesFrameTest, PastedTicketsBecomeAPlanAsAGeneratedOneDoes)
{
    auto *plans = open<PlansPage>(PageId::Plans);
    ASSERT_NE(plans, nullptr);
    QTest::mouseClick(plans->pasteButton(), Qt::LeftButton);
    PasteTicketsDialog *dialog = plans->pasteDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->textArea()->setPlainText(QStringLiteral("01 05 12 23 30 + 03 09"));
    // The save button may not be enabled as soon as the text is set, and a click on a disabled
    // button is dropped.
    ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return m_frame->plans().size() == 1; }));
    EXPECT_EQ(badge(), QStringLiteral("1"));
    // The clock is the same as for generated plans, so only the prefix tells a pasted plan from a
    // random one.
    EXPECT_EQ(m_frame->plans().first().name, QStringLiteral("手动方案 2026/3/7 09:05:00"));
    deliverPostedEvents();
    ASSERT_EQ(plans->cards().size(), 1);
    EXPECT_EQ(m_frame->content(), plans);
}
