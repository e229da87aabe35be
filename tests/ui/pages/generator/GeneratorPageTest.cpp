/*
 * Drives a whole GeneratorPage through clicks and entries and checks its texts, its action bar and
 * the plans that reach the database. Each test of the page starts with it shown in random mode;
 * the mode switch leads to the manual, dantuo and wheel modes, which keep their own choices but
 * share the bar, its save button and the notices. Saves and wheels are finished off the interface
 * thread, so a test presses, waits for a signal or a visible notice, and only then reads the
 * result. A fixed zone of UTC+8 and the fixture's clock make plan names predictable.
 */
#include "tests/support/LocalZone.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/rules/Draw.h"
#include "core/rules/PrizeTable.h"
#include "core/store/Store.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelProof.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/DantuoMode.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/ManualMode.h"
#include "ui/pages/generator/NumberEntry.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/generator/RandomMode.h"
#include "ui/pages/generator/WheelFigures.h"
#include "ui/pages/generator/WheelMode.h"
#include "ui/pages/generator/WheelResult.h"
#include "ui/widgets/SegmentedSwitch.h"
#include "ui/widgets/TicketRow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

class GeneratorPageTest : public UiTest
{
protected:
    void SetUp() override
    {
        // The base comes first. The page is then shown and its posted events are delivered before
        // a test begins, because clicks and geometry checks need a page that is laid out.
        UiTest::SetUp();
        m_page = std::make_unique<GeneratorPage>(m_fixture.context());
        m_page->resize(1116, 1400);
        m_page->show();
        deliverPostedEvents();
    }

    GeneratorPage &page() { return *m_page; }

    // A missing label gives a text with the name looked for, so the comparison fails with a
    // message instead of a crash on null. findChild() takes the first match, hidden or not: where
    // several modes use a name, such as bet-count, a test of a later mode has to search inside
    // that mode.
    QString text(const char *name) const
    {
        auto *label = m_page->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    }
    // isVisible() needs the ancestors visible too, so a widget of a mode that is switched away
    // counts as not shown. Scrolling does not matter: a widget outside the viewport is still
    // visible in this sense.
    bool shown(const char *name) const
    {
        auto *widget = m_page->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }
    QString barText() const { return m_page->actionBar()->summary()->text(); }

    // 0 is random, 1 manual, 2 dantuo and 3 the wheel. It is a click on the switch, so that the
    // page's own reaction to it runs.
    void chooseMode(int index)
    {
        QTest::mouseClick(page().modeSwitch()->button(index), Qt::LeftButton);
    }

    // Clicks the numbers on the picker of area in the shown mode.
    void click(BallArea area, const QList<int> &numbers)
    {
        const char *name = area == BallArea::Front ? "front-picker" : "back-picker";
        QWidget *mode = page().currentMode();
        auto *picker = mode->findChild<NumberPicker *>(QString::fromLatin1(name));
        ASSERT_NE(picker, nullptr);
        // A number given twice is clicked twice, which tests use to reach the second state: {3, 3}
        // excludes 3 in random mode and makes it a drag number in dantuo mode. The ASSERT above
        // leaves only this helper, not the calling test.
        for (int number : numbers)
            QTest::mouseClick(picker->ball(number), Qt::LeftButton);
    }
    PickBall *ball(GeneratorMode *mode, BallArea area, int number) const
    {
        const char *name = area == BallArea::Front ? "front-picker" : "back-picker";
        return mode->findChild<NumberPicker *>(QString::fromLatin1(name))->ball(number);
    }

    void pressGenerate()
    {
        QTest::mouseClick(page().findChild<QPushButton *>(QStringLiteral("generate")),
                          Qt::LeftButton);
    }
    void pressSave() { QTest::mouseClick(page().actionBar()->saveButton(), Qt::LeftButton); }

    QList<Plan> storedPlans()
    {
        return m_fixture.onDatabase([](SqlConnection &db) { return listPlans(db); }).result();
    }

    // Saves and waits for the store to answer; the plans stored afterwards.
    QList<Plan> saveAndWait()
    {
        // The spy is set before the press so the signal cannot be missed. A failed save does not
        // emit saved(), so the visible error is the other way out of the wait. The plans are read
        // back from the database in either case, which lets a refusal be tested as an empty list.
        QSignalSpy saved(m_page.get(), &GeneratorPage::saved);
        pressSave();
        waitUntil([&] { return saved.count() > 0 || shown("generator-error"); });
        return storedPlans();
    }

    // In wheel mode: picks the numbers and waits for the wheel of them.
    void pickWheel(const QList<int> &front, const QList<int> &back)
    {
        // Chooses numbers and nothing more: the figures follow at once, but no wheel exists until
        // the generate button is pressed, by generateWheel() or by the test.
        chooseMode(3);
        click(BallArea::Front, front);
        click(BallArea::Back, back);
    }
    // Null means that no wheel was made, as when the request is refused with an error. Otherwise
    // the pointer leads into the mode's own wheel and is good only until a change of the choice
    // drops it.
    const Wheel *generateWheel()
    {
        WheelMode *mode = page().wheelMode();
        QTest::mouseClick(mode->generateButton(), Qt::LeftButton);
        waitUntil([&] { return mode->wheel().has_value() || shown("generator-error"); });
        return mode->wheel() ? &*mode->wheel() : nullptr;
    }

    QStringList ticketRows() const
    {
        QStringList rows;
        for (const TicketRow *row : m_page->randomMode()->findChildren<TicketRow *>())
            rows.append(row->text());
        return rows;
    }

    // POSIX counts zones positive to the west, so CST-8 is eight hours ahead of UTC. The order of
    // the members matters: they are destroyed from the last up, so the page goes before the
    // fixture whose context it was built on.
    LocalZone m_zone {"CST-8"};
    PageFixture m_fixture;
    std::unique_ptr<GeneratorPage> m_page;
};

QString entryText(GeneratorPage &page, const char *name)
{
    return page.findChild<NumberEntry *>(QString::fromLatin1(name))->value();
}

} // namespace

TEST_F(GeneratorPageTest, OpensInRandomModeWithTheDefaultsAndAnEmptyBar)
{
    EXPECT_EQ(page().modeSwitch()->currentText(), QStringLiteral("条件随机"));
    EXPECT_TRUE(page().randomMode()->isVisible());
    EXPECT_FALSE(page().manualMode()->isVisible());
    EXPECT_EQ(entryText(page(), "count"), QStringLiteral("5"));
    EXPECT_EQ(entryText(page(), "odd-min"), QStringLiteral("1"));
    EXPECT_EQ(entryText(page(), "odd-max"), QStringLiteral("4"));
    EXPECT_EQ(entryText(page(), "sum-min"), QStringLiteral("60"));
    EXPECT_EQ(entryText(page(), "sum-max"), QStringLiteral("130"));
    EXPECT_EQ(entryText(page(), "max-consecutive"), QStringLiteral("2"));
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));
    EXPECT_EQ(text("result-title"), QStringLiteral("等待生成"));
    EXPECT_TRUE(shown("result-empty"));
    EXPECT_FALSE(page().findChild<QPushButton *>(QStringLiteral("clear-tickets"))->isEnabled());
    EXPECT_FALSE(shown("generator-error"));
    EXPECT_FALSE(shown("generator-success"));
    EXPECT_EQ(text("condition-summary-text"),
              QStringLiteral("生成 5 注；每注前区奇数 1—4 个；前区 5 个号码之和为 60—130；"
                             "连续号码最多 2 个。"));
}

TEST_F(GeneratorPageTest, TheSummaryFollowsTheEntriesAsTyped)
{
    auto *sumMax = page().findChild<NumberEntry *>(QStringLiteral("sum-max"));
    // Clearing the upper sum leaves the summary with 60— and nothing after it: the text repeats
    // what is typed without judging it. The 0 typed into count lands behind its 5, giving 50.
    sumMax->setFocus();
    sumMax->selectAll();
    QTest::keyClick(sumMax, Qt::Key_Backspace);
    EXPECT_EQ(sumMax->value(), QString());
    QTest::keyClicks(page().findChild<NumberEntry *>(QStringLiteral("count")), QStringLiteral("0"));
    EXPECT_EQ(text("condition-summary-text"),
              QStringLiteral("生成 50 注；每注前区奇数 1—4 个；前区 5 个号码之和为 60—；"
                             "连续号码最多 2 个。"));
}

TEST_F(GeneratorPageTest, StepsStayWithinTheBoundsButTypedValuesPass)
{
    auto *odd = page().findChild<NumberEntry *>(QStringLiteral("odd-max"));
    // From the default 4 a step of 10 would reach 14 and stops at the bound 5. From a kept 9 one
    // step down would be 8, still too high, so it also lands on 5.
    odd->stepBy(10);
    EXPECT_EQ(odd->value(), QStringLiteral("5"));
    odd->setValue(QStringLiteral("9")); // beyond the bounds: kept, and judged when generating
    EXPECT_EQ(odd->value(), QStringLiteral("9"));
    odd->stepBy(-1);
    EXPECT_EQ(odd->value(), QStringLiteral("5"));
    odd->setValue(QStringLiteral("1.5"));
    // A step up from 1.5 lands on the whole number 2, not on 2.5, and a step up from an empty
    // entry gives 1. A typed letter is not taken in at all.
    odd->stepBy(1);
    EXPECT_EQ(odd->value(), QStringLiteral("2"));
    auto *count = page().findChild<NumberEntry *>(QStringLiteral("count"));
    count->setValue(QString());
    count->stepBy(1);
    EXPECT_EQ(count->value(), QStringLiteral("1"));
    QTest::keyClicks(count, QStringLiteral("x"));
    EXPECT_EQ(count->value(), QStringLiteral("1"));
}

TEST_F(GeneratorPageTest, AClickCyclesRequiredExcludedUnmarked)
{
    PickBall *seven = ball(page().randomMode(), BallArea::Front, 7);
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(seven->state(), PickState::Required);
    EXPECT_EQ(seven->markName(), QStringLiteral("front-selected"));
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(seven->state(), PickState::Excluded);
    EXPECT_EQ(page().randomMode()->frontMarks().excluded, QList<int>({7}));
    QTest::mouseClick(seven, Qt::LeftButton);
    EXPECT_EQ(seven->state(), PickState::Unmarked);
    EXPECT_FALSE(hasMarks(page().randomMode()->frontMarks()));
}

TEST_F(GeneratorPageTest, EveryGeneratedTicketHoldsTheRequiredNumbers)
{
    click(BallArea::Front, {7});
    click(BallArea::Back, {12});
    pressGenerate();
    EXPECT_EQ(text("generator-success"), QStringLiteral("已生成 5 注不重复号码。"));
    const QList<Ticket> &tickets = page().randomMode()->tickets();
    ASSERT_EQ(tickets.size(), 5);
    for (const Ticket &ticket : tickets) {
        EXPECT_TRUE(ticket.front.contains(7));
        EXPECT_TRUE(ticket.back.contains(12));
    }
    EXPECT_EQ(text("result-title"), QStringLiteral("5 注"));
    EXPECT_EQ(barText(), QStringLiteral("当前：5 注 / ¥ 10"));
    const QStringList rows = ticketRows();
    ASSERT_EQ(rows.size(), 5);
    // Read with its position spelled out, which then sounds like no sixth number.
    QStringList first;
    for (int number : tickets[0].front)
        first.append(twoDigit(number));
    first.append(QStringLiteral("+"));
    for (int number : tickets[0].back)
        first.append(twoDigit(number));
    EXPECT_EQ(rows[0], QStringLiteral("第 1 注：") + first.join(u' '));
    EXPECT_TRUE(rows[4].startsWith(QStringLiteral("第 5 注："))) << rows[4].toStdString();
    EXPECT_FALSE(shown("result-empty"));
}

// The list grows with its rows up to 600 px and scrolls beyond that. The posted events have to be
// delivered before the height is read, because the layout settles only then.
TEST_F(GeneratorPageTest, AHundredTicketsScrollWithin600)
{
    page().findChild<NumberEntry *>(QStringLiteral("count"))->setValue(QStringLiteral("100"));
    pressGenerate();
    EXPECT_EQ(ticketRows().size(), 100);
    EXPECT_TRUE(ticketRows().last().startsWith(QStringLiteral("第 100 注：")));
    auto *list = page().findChild<QScrollArea *>(QStringLiteral("ticket-list"));
    ASSERT_NE(list, nullptr);
    deliverPostedEvents();
    EXPECT_EQ(list->height(), 600);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);

    page().findChild<NumberEntry *>(QStringLiteral("count"))->setValue(QStringLiteral("2"));
    pressGenerate();
    deliverPostedEvents();
    EXPECT_LT(list->height(), 600); // as tall as its two rows
}

TEST_F(GeneratorPageTest, SavingBeforeGeneratingIsRefused)
{
    EXPECT_TRUE(saveAndWait().isEmpty());
    EXPECT_EQ(text("generator-error"), QStringLiteral("请先生成或选择号码。"));
}

TEST_F(GeneratorPageTest, SavesFiveRandomTicketsAsAPlan)
{
    pressGenerate();
    QSignalSpy saved(m_page.get(), &GeneratorPage::saved);
    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(saved.count(), 1);
    const Plan &plan = plans.first();
    EXPECT_EQ(plan.type, QStringLiteral("随机"));
    // The name carries local time and createdAt UTC, both from the same moment: 09:30 in the
    // test's UTC+8 is 01:30Z.
    EXPECT_EQ(plan.name, QStringLiteral("随机方案 2026/12/20 09:30:00"));
    EXPECT_EQ(plan.tickets, page().randomMode()->tickets());
    EXPECT_EQ(plan.betCount, 5);
    EXPECT_EQ(plan.cost, 10);
    EXPECT_EQ(plan.note, QString());
    EXPECT_EQ(plan.createdAt, QStringLiteral("2026-12-20T01:30:00.000Z"));
    EXPECT_EQ(text("generator-success"), QStringLiteral("方案已保存到本机。"));
    EXPECT_FALSE(shown("generator-error"));

    // Nothing on the page changes, so saving again stores a second plan.
    EXPECT_EQ(saveAndWait().size(), 2);
}

TEST_F(GeneratorPageTest, AMarkAtSavingMakesTheRandomPlanConditional)
{
    pressGenerate();
    // The two clicks bring back number 3 to excluded. The tickets were made without a mark, but
    // the type and name follow the marks at the moment of saving, so the plan counts as
    // conditional.
    click(BallArea::Back, {3, 3}); // excluded after generating
    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().type, QStringLiteral("条件随机"));
    EXPECT_EQ(plans.first().name, QStringLiteral("条件随机方案 2026/12/20 09:30:00"));
}

TEST_F(GeneratorPageTest, AFailedGenerationKeepsTheList)
{
    pressGenerate();
    const QList<Ticket> before = page().randomMode()->tickets();
    // A count of 0 is refused, and the five old tickets stay both in the mode and on screen, so a
    // mistake in a condition loses nothing.
    page().findChild<NumberEntry *>(QStringLiteral("count"))->setValue(QStringLiteral("0"));
    pressGenerate();
    EXPECT_EQ(text("generator-error"), QStringLiteral("生成注数需在1?100之间"));
    EXPECT_FALSE(shown("generator-success"));
    EXPECT_EQ(page().randomMode()->tickets(), before);
    EXPECT_EQ(ticketRows().size(), 5);

    // The count goes back to 5 first; otherwise its own error could come before the one for the
    // missing upper bound.
    page().findChild<NumberEntry *>(QStringLiteral("count"))->setValue(QStringLiteral("5"));
    page().findChild<NumberEntry *>(QStringLiteral("odd-max"))->setValue(QString());
    pressGenerate();
    EXPECT_EQ(text("generator-error"), QStringLiteral("条件上下限设置不合法"));
}

TEST_F(GeneratorPageTest, ClearEmptiesTheListAndKeepsTheNotices)
{
    pressGenerate();
    QTest::mouseClick(page().findChild<QPushButton *>(QStringLiteral("clear-tickets")),
                      Qt::LeftButton);
    EXPECT_TRUE(page().randomMode()->tickets().isEmpty());
    EXPECT_EQ(text("result-title"), QStringLiteral("等待生成"));
    EXPECT_TRUE(shown("result-empty"));
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));
    EXPECT_EQ(text("generator-success"), QStringLiteral("已生成 5 注不重复号码。"));
}

TEST_F(GeneratorPageTest, ManualSixPlusTwoIsACompoundOfSixTickets)
{
    chooseMode(1);
    EXPECT_TRUE(page().manualMode()->isVisible());
    EXPECT_FALSE(page().randomMode()->isVisible());
    // 6 is clicked first, yet the selection comes back in rising order. Six fronts hold C(6, 5) =
    // 6 choices of five and two backs make one pair, so 6 bets at 2 yuan cost 12. The plan stores
    // the six single tickets they expand to.
    click(BallArea::Front, {6, 1, 2, 3, 4, 5});
    click(BallArea::Back, {1, 2});
    EXPECT_EQ(page().manualMode()->selection().front, QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(text("selection-title"), QStringLiteral("前区 6 个 · 后区 2 个"));
    EXPECT_EQ(text("bet-count"), QStringLiteral("6"));
    EXPECT_EQ(text("bet-cost"), QStringLiteral("12"));
    EXPECT_EQ(barText(), QStringLiteral("当前：6 注 / ¥ 12"));
    EXPECT_EQ(ball(page().manualMode(), BallArea::Front, 6)->markName(),
              QStringLiteral("front-selected"));
    EXPECT_EQ(ball(page().manualMode(), BallArea::Back, 2)->markName(),
              QStringLiteral("back-selected"));
    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().type, QStringLiteral("复式"));
    EXPECT_EQ(plans.first().tickets.size(), 6);
    EXPECT_EQ(plans.first().cost, 12);
}

TEST_F(GeneratorPageTest, ManualFivePlusTwoIsASingleBet)
{
    chooseMode(1);
    click(BallArea::Front, {3, 8, 15, 22, 31});
    click(BallArea::Back, {4, 11});
    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().type, QStringLiteral("手动"));
    EXPECT_EQ(plans.first().tickets, QList<Ticket>({{{3, 8, 15, 22, 31}, {4, 11}}}));
}

// Four fronts hold no choice of five, so the bar counts 0 bets. Saving says what is missing
// instead of storing a plan without tickets.
TEST_F(GeneratorPageTest, ManualFourPlusTwoIsRefused)
{
    chooseMode(1);
    click(BallArea::Front, {1, 2, 3, 4});
    click(BallArea::Back, {1, 2});
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));
    EXPECT_TRUE(saveAndWait().isEmpty());
    EXPECT_EQ(text("generator-error"), QStringLiteral("手动选号至少需要前区5个、后区2个号码。"));
}

// C(12, 5) = 792 fronts times C(5, 2) = 10 back pairs is 7920 bets, 15840 yuan. The count is shown
// although it passes the limit of 5000; the note warns beforehand, and saving gives the same
// sentence as its error.
TEST_F(GeneratorPageTest, TwelvePlusFiveCounts7920AtOnceAndIsRefused)
{
    chooseMode(1);
    click(BallArea::Front, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    click(BallArea::Back, {1, 2, 3, 4, 5});
    EXPECT_EQ(text("bet-count"), QStringLiteral("7920"));
    EXPECT_EQ(text("bet-cost"), QStringLiteral("15840"));
    EXPECT_EQ(barText(), QStringLiteral("当前：7920 注 / ¥ 15840"));
    EXPECT_TRUE(shown("bet-note"));
    EXPECT_EQ(text("bet-note"), QStringLiteral("超过5000注安全上限，无法保存展开。"));
    EXPECT_TRUE(saveAndWait().isEmpty());
    EXPECT_EQ(text("generator-error"), QStringLiteral("超过5000注安全上限，无法保存展开。"));

    QTest::mouseClick(
        page().manualMode()->findChild<QPushButton *>(QStringLiteral("clear-selection")),
        Qt::LeftButton);
    EXPECT_EQ(text("selection-title"), QStringLiteral("前区 0 个 · 后区 0 个"));
    EXPECT_EQ(ball(page().manualMode(), BallArea::Front, 12)->state(), PickState::Unmarked);
    EXPECT_FALSE(page().manualMode()->findChild<QLabel *>(QStringLiteral("bet-note"))->isVisible());
}

TEST_F(GeneratorPageTest, DanTuoWithNothingMarkedShowsTheRuleNote)
{
    chooseMode(2);
    DantuoMode *mode = page().dantuoMode();
    // The labels are looked up inside the dantuo mode, since the manual mode has labels of the
    // same names.
    auto *note = mode->findChild<QLabel *>(QStringLiteral("bet-note"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("请按规则选择：前区固定5个或至少6个（含1—4胆）；"
                                           "后区固定2个或1胆+至少2拖。"));
    EXPECT_EQ(mode->findChild<QLabel *>(QStringLiteral("bet-count"))->text(), QStringLiteral("0"));
    EXPECT_EQ(mode->findChild<QLabel *>(QStringLiteral("selection-title"))->text(),
              QStringLiteral("前区胆码 0 · 拖码 0；后区胆码 0 · 拖码 0"));
}

// 3 is in each ticket and the other four fronts come from the five drag numbers: C(5, 4) = 5,
// which with one back pair makes 5 bets. Without a back dan, two drag numbers are simply the fixed
// pair, and the stored note then has nothing after 后区胆码.
TEST_F(GeneratorPageTest, SavesADanTuoPlanWithItsNote)
{
    chooseMode(2);
    click(BallArea::Front, {3});
    click(BallArea::Front, {1, 1, 2, 2, 4, 4, 5, 5, 6, 6}); // two clicks: drag
    click(BallArea::Back, {7, 7, 8, 8});
    DantuoMode *mode = page().dantuoMode();
    EXPECT_EQ(ball(mode, BallArea::Front, 3)->markName(), QStringLiteral("front-dan"));
    EXPECT_EQ(ball(mode, BallArea::Front, 1)->markName(), QStringLiteral("front-drag"));
    EXPECT_EQ(ball(mode, BallArea::Back, 8)->markName(), QStringLiteral("back-drag"));
    EXPECT_EQ(mode->findChild<QLabel *>(QStringLiteral("selection-title"))->text(),
              QStringLiteral("前区胆码 1 · 拖码 5；后区胆码 0 · 拖码 2"));
    EXPECT_EQ(barText(), QStringLiteral("当前：5 注 / ¥ 10"));
    EXPECT_FALSE(mode->findChild<QLabel *>(QStringLiteral("bet-note"))->isVisible());
    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().type, QStringLiteral("胆拖"));
    EXPECT_EQ(plans.first().betCount, 5);
    EXPECT_EQ(plans.first().note, QStringLiteral("前区胆码:3 拖码:1,2,4,5,6；后区胆码: 拖码:7,8"));
}

TEST_F(GeneratorPageTest, ABackDanIsDarkBlueAndAThirdClickClearsIt)
{
    chooseMode(2);
    PickBall *two = ball(page().dantuoMode(), BallArea::Back, 2);
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_EQ(two->markName(), QStringLiteral("back-dan"));
    QTest::mouseClick(two, Qt::LeftButton);
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_EQ(two->state(), PickState::Unmarked);
    EXPECT_TRUE(page().dantuoMode()->selection().back.drag.isEmpty());
}

// The fixed 1 needs four more of the 20 drag numbers, and C(20, 4) = 4845 stays under the limit of
// 5000; a 21st drag number would give 5985 and pass it.
TEST_F(GeneratorPageTest, TheLargestExpansionSavesFromTheWorker)
{
    chooseMode(2);
    click(BallArea::Front, {1});
    QList<int> drag;
    for (int n = 2; n <= 21; ++n)
        drag << n << n; // 20 drag numbers: C(20, 4) = 4845 bets
    click(BallArea::Front, drag);
    click(BallArea::Back, {1, 1, 2, 2});
    EXPECT_EQ(barText(), QStringLiteral("当前：4845 注 / ¥ 9690"));
    pressSave();
    // The store works on the worker: the page answers before it is done.
    EXPECT_FALSE(page().actionBar()->saveButton()->isEnabled());
    EXPECT_TRUE(page().modeSwitch()->button(0)->isEnabled());
    // Setting the spy after the press misses nothing: the button is still disabled, so the save
    // has not ended for the page, and its end is taken up only when waitUntil() lets events run.
    QSignalSpy saved(m_page.get(), &GeneratorPage::saved);
    ASSERT_TRUE(waitUntil([&] { return saved.count() == 1; }));
    EXPECT_TRUE(page().actionBar()->saveButton()->isEnabled());
    const QList<Plan> plans = storedPlans();
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans.first().tickets.size(), 4845);
    EXPECT_EQ(plans.first().cost, 9690);
}

TEST_F(GeneratorPageTest, AStoreFailureShowsItsMessage)
{
    m_fixture.onDatabase([](SqlConnection &db) {
        // openStore() comes first, because a trigger can be created only on a table that exists.
        // RAISE(ABORT) then makes SQLite fail the insert with the given text, which the page has
        // to pass on to the user.
        openStore(db);
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON plans "
                                  "BEGIN SELECT RAISE(ABORT, '磁盘已满'); END"));
    });
    pressGenerate();
    QSignalSpy saved(m_page.get(), &GeneratorPage::saved);
    pressSave();
    ASSERT_TRUE(waitUntil([&] { return shown("generator-error"); }));
    EXPECT_TRUE(text("generator-error").contains(QStringLiteral("磁盘已满")))
        << text("generator-error").toStdString();
    // Beside the save button as well.
    EXPECT_EQ(page().actionBar()->outcome()->text(), text("generator-error"));
    EXPECT_TRUE(page().actionBar()->outcome()->isVisible());
    EXPECT_EQ(saved.count(), 0);
    EXPECT_FALSE(shown("generator-success"));
}

// The bar counts the mode on display each time: nothing for the random mode, which has a mark but
// no tickets, and 1 bet for the manual 5 + 2 once that mode is back.
TEST_F(GeneratorPageTest, EachModeKeepsItsSelectionsWhileSwitching)
{
    click(BallArea::Front, {9});
    chooseMode(1);
    click(BallArea::Front, {1, 2, 3, 4, 5});
    click(BallArea::Back, {1, 2});
    chooseMode(2);
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));
    chooseMode(0);
    EXPECT_EQ(ball(page().randomMode(), BallArea::Front, 9)->state(), PickState::Required);
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));
    chooseMode(1);
    EXPECT_EQ(barText(), QStringLiteral("当前：1 注 / ¥ 2"));
    EXPECT_EQ(ball(page().manualMode(), BallArea::Back, 2)->state(), PickState::Selected);
}

TEST_F(GeneratorPageTest, PickerBallsTellScreenReadersTheirStateAndAnswerPress)
{
    PickBall *seven = ball(page().randomMode(), BallArea::Front, 7);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(seven);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Button);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("07"));
    EXPECT_EQ(node->text(QAccessible::Description), QString());
    EXPECT_TRUE(node->state().checkable);
    EXPECT_FALSE(node->state().checked);
    EXPECT_FALSE(node->state().pressed);
    QAccessibleActionInterface *actions = node->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action clicks the way a pressed button does, a moment later.
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return seven->state() == PickState::Required; }));
    // checked is set for an excluded ball as well as for a required one, so it only tells that the
    // ball is marked; which mark it is stands in the description.
    EXPECT_EQ(node->text(QAccessible::Description), QStringLiteral("必选"));
    EXPECT_TRUE(node->state().checked);
    EXPECT_TRUE(node->state().pressed);
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return seven->state() == PickState::Excluded; }));
    EXPECT_EQ(node->text(QAccessible::Description), QStringLiteral("排除"));
    EXPECT_TRUE(node->state().checked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return seven->state() == PickState::Unmarked; }));
    EXPECT_FALSE(node->state().checked);
    EXPECT_FALSE(node->state().pressed);

    chooseMode(2);
    PickBall *dan = ball(page().dantuoMode(), BallArea::Front, 3);
    QAccessible::queryAccessibleInterface(dan)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return dan->state() == PickState::Dan; }));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dan)->text(QAccessible::Description),
              QStringLiteral("胆码"));
}

TEST_F(GeneratorPageTest, TheFrontAndBackPickersAreGroupsOfTheirOwnName)
{
    // The casts give the list one element type, the common base. The modes that are not on display
    // are included, and their pickers must be named and grouped all the same.
    for (GeneratorMode *mode : {static_cast<GeneratorMode *>(page().randomMode()),
                                static_cast<GeneratorMode *>(page().manualMode()),
                                static_cast<GeneratorMode *>(page().dantuoMode()),
                                static_cast<GeneratorMode *>(page().wheelMode())}) {
        for (const auto &[area, name] : {std::pair {BallArea::Front, QStringLiteral("前区号码")},
                                         std::pair {BallArea::Back, QStringLiteral("后区号码")}}) {
            // Number 05 is read inside the group of its area.
            QAccessibleInterface *five = QAccessible::queryAccessibleInterface(ball(mode, area, 5));
            QAccessibleInterface *group = five->parent();
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->role(), QAccessible::Grouping);
            EXPECT_EQ(group->text(QAccessible::Name), name);
            EXPECT_EQ(five->text(QAccessible::Name), QStringLiteral("05"));
        }
    }
}

TEST_F(GeneratorPageTest, ABurstOfClicksOnSaveStoresOnePlan)
{
    pressGenerate();
    QPushButton *save = page().actionBar()->saveButton();
    QWindow *window = save->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = save->mapTo(save->window(), save->rect().center());
    // Clicks as the window system reports them, 10 ms apart: each comes within the double-click
    // time of the one before, and after the save before has already ended.
    const auto pressAndRelease = [&] {
        for (const auto &[type, buttons] :
             {std::pair {QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
              std::pair {QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
            // 5 ms per event make 10 ms from one press to the next. The events go in at the
            // window, not at the button, so that the application's own double-click detection sees
            // them and a second press may arrive as a double click.
            QTest::lastMouseTimestamp += 5;
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), buttons, Qt::LeftButton, type,
                                Qt::NoModifier, QTest::lastMouseTimestamp);
        }
    };
    QSignalSpy saved(m_page.get(), &GeneratorPage::saved);
    for (int clicks : {2, 3, 4}) {
        SCOPED_TRACE(clicks);
        // A burst of its own, long after the one before.
        QTest::lastMouseTimestamp += 10000;
        // The spy and the database run on through all three rounds, so each round is measured
        // against the count it began with: one more plan, whether 2, 3 or 4 clicks came.
        const int before = int(saved.count());
        pressAndRelease();
        EXPECT_FALSE(save->isEnabled()); // while the first save runs
        ASSERT_TRUE(waitUntil([&] { return saved.count() == before + 1 && save->isEnabled(); }));
        // The remaining clicks fall on a button that is enabled again. Draining the worker after
        // each one gives a second save time to finish, so a wrongly stored plan would show in the
        // counts below.
        for (int click = 1; click < clicks; ++click) {
            pressAndRelease();
            m_fixture.drainWorker();
        }
        EXPECT_EQ(saved.count(), before + 1);
        EXPECT_EQ(storedPlans().size(), before + 1);
    }
}

// Rows of balls lie 8 px apart. With ten columns ball 11 opens the second row; at 1250 px there
// are nine columns and it is ball 10. The back picker keeps its twelve in one row at both widths.
TEST_F(GeneratorPageTest, PickersAndPanelsReflowAt1250)
{
    auto *front = page().randomMode()->findChild<NumberPicker *>(QStringLiteral("front-picker"));
    auto *back = page().randomMode()->findChild<NumberPicker *>(QStringLiteral("back-picker"));
    auto *conditions = page().findChild<QWidget *>(QStringLiteral("conditions-panel"));
    auto *result = page().findChild<QWidget *>(QStringLiteral("result-panel"));
    page().resize(1360, 1400);
    deliverPostedEvents();
    EXPECT_EQ(front->columnCount(), 10);
    EXPECT_EQ(back->columnCount(), 12);
    EXPECT_EQ(conditions->y(), result->y());
    EXPECT_LT(conditions->x(), result->x());
    // Balls are round: as high as wide.
    EXPECT_EQ(front->ball(1)->width(), front->ball(1)->height());
    EXPECT_EQ(front->ball(11)->y(), front->ball(1)->y() + front->ball(1)->height() + 8);

    page().resize(1250, 1400);
    deliverPostedEvents();
    EXPECT_EQ(front->columnCount(), 9);
    EXPECT_EQ(front->ball(10)->y(), front->ball(1)->y() + front->ball(1)->height() + 8);
    EXPECT_EQ(back->columnCount(), 12);
    EXPECT_EQ(conditions->x(), result->x());
    EXPECT_GT(result->y(), conditions->y());
}

TEST_F(GeneratorPageTest, TheActionBarStaysAtTheLowerRightOfTheWindow)
{
    ActionBar *bar = page().actionBar();
    ASSERT_TRUE(bar->isVisible());
    const QWidget *host = bar->parentWidget();
    ASSERT_NE(host, nullptr);
    // QRect::right() is x + width - 1, so 1 is added to get the true edge, and likewise for
    // bottom(). The bar keeps 38 px from the right and 20 px from the bottom of its host, before
    // and after a resize.
    EXPECT_EQ(bar->geometry().right() + 1, host->width() - 38);
    EXPECT_EQ(bar->geometry().bottom() + 1, host->height() - 20);
    page().resize(1300, 900);
    deliverPostedEvents();
    EXPECT_EQ(bar->geometry().right() + 1, host->width() - 38);
    EXPECT_EQ(bar->geometry().bottom() + 1, host->height() - 20);
    QAccessibleInterface *save = QAccessible::queryAccessibleInterface(bar->saveButton());
    EXPECT_EQ(save->text(QAccessible::Name), QStringLiteral("保存当前方案"));
}

// In a window of 860 px with the page at its top the notices below the panels are out of sight;
// the outcome of a save shows in the bar, where the user pressed, for a few seconds, in the place
// of the count: over no more of the page than the bar covers anyway.
TEST_F(GeneratorPageTest, TheOutcomeOfASaveShowsInTheBarInView)
{
    QScrollArea window;
    window.setWidgetResizable(true);
    window.setWidget(m_page.get());
    window.resize(1116, 860);
    window.show();
    deliverPostedEvents();
    ActionBar *bar = page().actionBar();
    // Inside a scroll area the bar hangs on the viewport and not on the page, so it does not
    // scroll away with the page. It has to be reached through actionBar(), since a search among
    // the page's children would not find it here.
    ASSERT_EQ(bar->parentWidget(), window.viewport());
    const QRect view = window.viewport()->rect();
    // Brings a widget's rectangle into viewport coordinates, so that it can be compared with view
    // whatever its parent is.
    const auto inWindow = [&](const QWidget *widget) {
        return QRect(widget->mapTo(window.viewport(), QPoint()), widget->size());
    };

    chooseMode(1);
    click(BallArea::Front, {1, 2, 3, 4});
    click(BallArea::Back, {1, 2});
    pressSave();
    auto *notice = m_page->findChild<QLabel *>(QStringLiteral("generator-error"));
    ASSERT_TRUE(notice->isVisible());
    deliverPostedEvents();
    // isVisible() holds even for a widget scrolled out of view, so the notice passes the check
    // above and still lies outside the viewport. This is the case the outcome in the bar is for.
    EXPECT_FALSE(view.intersects(inWindow(notice)));
    QLabel *outcome = bar->outcome();
    ASSERT_TRUE(outcome->isVisible());
    EXPECT_EQ(outcome->text(), QStringLiteral("手动选号至少需要前区5个、后区2个号码。"));
    EXPECT_EQ(outcome->property("role").toString(), QStringLiteral("alert error save-outcome"));
    EXPECT_TRUE(bar->isAncestorOf(outcome));
    EXPECT_TRUE(view.contains(inWindow(bar)));
    // The height of the button plus 12 px above and below: the message may not make the bar
    // taller, and the bet count makes room for it.
    EXPECT_LE(bar->height(), bar->saveButton()->height() + 2 * 12);
    EXPECT_FALSE(bar->summary()->isVisible());

    click(BallArea::Front, {5});
    ASSERT_EQ(saveAndWait().size(), 1);
    EXPECT_TRUE(outcome->isVisible());
    EXPECT_EQ(outcome->text(), QStringLiteral("方案已保存到本机。"));
    EXPECT_EQ(outcome->property("role").toString(), QStringLiteral("alert success save-outcome"));
    // The notices stay where they are; the outcome goes after a few seconds (here cut short), the
    // count is back.
    EXPECT_TRUE(shown("generator-success"));
    EXPECT_EQ(bar->outcomeTime(), std::chrono::seconds(4));
    bar->setOutcomeTime(std::chrono::milliseconds(1));
    EXPECT_TRUE(waitUntil([&] { return outcome->isHidden(); }));
    EXPECT_TRUE(bar->summary()->isVisible());
    EXPECT_TRUE(shown("generator-success"));
    // setWidget() made the scroll area the owner of the page. Taking it back leaves m_page as the
    // sole owner; otherwise the page would be deleted with the window and again by the unique_ptr.
    window.takeWidget();
}

namespace {

QList<int> numbersUpTo(int last)
{
    QList<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

TEST_F(GeneratorPageTest, TheWheelModeShowsItsFiguresLive)
{
    chooseMode(3);
    EXPECT_TRUE(page().wheelMode()->isVisible());
    WheelFigures *figures = page().wheelMode()->figures();
    EXPECT_EQ(figures->noteLabel()->text(),
              QStringLiteral("旋转矩阵前区需选择 6—20 个号码，当前 0 个。"));
    EXPECT_FALSE(figures->guaranteeLabel()->isVisible());
    EXPECT_EQ(barText(), QStringLiteral("当前：0 注 / ¥ 0"));

    click(BallArea::Front, {1, 3, 5, 8, 10, 13, 17, 21, 25, 29, 32, 33});
    click(BallArea::Back, {4, 5, 9, 11});
    EXPECT_EQ(text("wheel-title"), QStringLiteral("前区 12 个 · 后区 4 个"));
    const WheelRequest request = page().wheelMode()->request();
    EXPECT_EQ(request.front, QList<int>({1, 3, 5, 8, 10, 13, 17, 21, 25, 29, 32, 33}));
    // The size of the wheel is asked of wheelBetCount() rather than written down, and the page
    // must agree with it. Four backs form C(4, 2) = 6 pairs and each front is joined to each of
    // them, so the total divides by 6; the full compound is C(12, 5) = 792 times 6 = 4752.
    const qint64 count = wheelBetCount(request);
    ASSERT_GT(count, 0);
    EXPECT_EQ(count % 6, 0); // every front with the six back pairs
    EXPECT_EQ(figures->countLabel()->text(), QString::number(count));
    EXPECT_EQ(figures->costLabel()->text(), QString::number(2 * count));
    EXPECT_EQ(figures->compoundLabel()->text(), QStringLiteral("4752")); // 792 x 6
    EXPECT_FALSE(figures->noteLabel()->isVisible());
    EXPECT_EQ(barText(), QStringLiteral("当前：%1 注 / ¥ %2").arg(count).arg(2 * count));
    EXPECT_EQ(
        figures->guaranteeLabel()->text(),
        QStringLiteral("若 5 个前区开奖号码都在所选 12 个号码中，至少一注命中 4 个；若 2 个后区"
                       "开奖号码也都在所选 4 个号码中，其中至少一注同时命中后区 2 个。"));
    EXPECT_EQ(figures->tiersLabel()->text(),
              QStringLiteral("九奖级规则：至少四等奖　七奖级规则：至少三等奖"));

    // 中3保3 and 中2保1: fewer fronts, two back pairs, lower tiers.
    QTest::mouseClick(page().wheelMode()->frontGuarantee()->button(4), Qt::LeftButton);
    // Four backs fall into two pairs without overlap, such as 4 5 and 9 11: when two drawn numbers
    // are among the four, some pair holds at least one of them. So each front is used twice and
    // the count is even.
    QTest::mouseClick(page().wheelMode()->backGuarantee()->button(1), Qt::LeftButton);
    const WheelRequest lower = page().wheelMode()->request();
    EXPECT_EQ(lower.frontMatch, 3);
    EXPECT_EQ(lower.frontHits, 3);
    EXPECT_EQ(lower.backGuarantee, BackGuarantee::TwoOne);
    EXPECT_EQ(figures->countLabel()->text(), QString::number(wheelBetCount(lower)));
    EXPECT_EQ(wheelBetCount(lower) % 2, 0);
    EXPECT_LT(wheelBetCount(lower), count);
    EXPECT_EQ(figures->tiersLabel()->text(),
              QStringLiteral("九奖级规则：至少八等奖　七奖级规则：至少六等奖"));
    EXPECT_TRUE(figures->guaranteeLabel()->text().startsWith(
        QStringLiteral("若至少 3 个前区开奖号码在所选 12 个号码中，至少一注命中其中 3 个")));
}

TEST_F(GeneratorPageTest, AWheelIsMadeOffTheInterfaceThreadProvenAndSaved)
{
    // 中4保4 over 11 numbers is the Steiner system: 66 fronts, each with three back pairs.
    pickWheel(numbersUpTo(11), {1, 2, 3});
    QTest::mouseClick(page().wheelMode()->frontGuarantee()->button(2), Qt::LeftButton);
    // Each front of five covers five fours, and 11 numbers hold C(11, 4) = 330 fours, so 330 / 5 =
    // 66 fronts cover each exactly once. Times three back pairs that is 198 bets, 396 yuan; the
    // 330 and the 3 come back in the proof text below.
    EXPECT_EQ(page().wheelMode()->figures()->countLabel()->text(), QStringLiteral("198"));
    QPushButton *generate = page().wheelMode()->generateButton();
    QTest::mouseClick(generate, Qt::LeftButton);
    // Busy until the worker thread's wheel arrives.
    EXPECT_FALSE(generate->isEnabled());
    EXPECT_EQ(generate->text(), QStringLiteral("正在生成并验证…"));
    ASSERT_TRUE(waitUntil([&] { return page().wheelMode()->wheel().has_value(); }));
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_EQ(generate->text(), QStringLiteral("生成旋转矩阵"));
    const Wheel &wheel = *page().wheelMode()->wheel();
    EXPECT_TRUE(wheel.checked);
    // The test runs firstBrokenCase() itself on the finished tickets: an empty result means that
    // no case breaks the guarantee. The checked flag alone would only repeat what the wheel says
    // of itself.
    EXPECT_FALSE(firstBrokenCase(wheel.tickets, wheel.request));
    EXPECT_EQ(text("generator-success"), QStringLiteral("已生成 198 注旋转矩阵，保证已逐一验证。"));
    EXPECT_EQ(text("wheel-result-title"), QStringLiteral("198 注 · 已逐一验证"));
    EXPECT_EQ(
        text("wheel-proof"),
        QStringLiteral("已逐一检查 330 种前区开奖情况与 3 种后区开奖情况的每一种组合，保证全部"
                       "成立。下面列出前 100 注，保存后方案保留全部 198 注。"));
    const QStringList rows = page().wheelMode()->result()->ticketTexts();
    // The list on screen stops at kListedTickets, while the plan saved below must hold all 198.
    ASSERT_EQ(rows.size(), WheelResult::kListedTickets);
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("第 1 注：")));
    EXPECT_FALSE(shown("wheel-empty"));
    EXPECT_EQ(barText(), QStringLiteral("当前：198 注 / ¥ 396"));

    const QList<Plan> plans = saveAndWait();
    ASSERT_EQ(plans.size(), 1);
    const Plan &plan = plans.first();
    EXPECT_EQ(plan.type, QStringLiteral("旋转矩阵"));
    EXPECT_EQ(plan.name, QStringLiteral("旋转矩阵方案 2026/12/20 09:30:00"));
    EXPECT_EQ(plan.tickets, wheel.tickets);
    EXPECT_EQ(plan.betCount, 198);
    EXPECT_EQ(plan.cost, 396);
    EXPECT_EQ(
        plan.note,
        QStringLiteral("前区:1,2,3,4,5,6,7,8,9,10,11；后区:1,2,3；保证:中4保4，后区全部组合"));
}

TEST_F(GeneratorPageTest, AChangeOfChoiceDropsTheWheelAndSavingWantsOneAgain)
{
    pickWheel(numbersUpTo(8), {1, 2});
    ASSERT_NE(generateWheel(), nullptr);
    // With one more number the wheel on show no longer fits the choice, so it is dropped and its
    // review is switched off with it. Saving does not make a new wheel by itself; it asks the user
    // to generate one first.
    click(BallArea::Front, {9});
    EXPECT_FALSE(page().wheelMode()->wheel().has_value());
    EXPECT_EQ(text("wheel-result-title"), QStringLiteral("等待生成"));
    EXPECT_TRUE(shown("wheel-empty"));
    EXPECT_FALSE(page().wheelMode()->reviewButton()->isEnabled());
    EXPECT_TRUE(saveAndWait().isEmpty());
    EXPECT_EQ(text("generator-error"), QStringLiteral("请先点击“生成旋转矩阵”。"));
    // The bar counts the wheel of the new choice all the same.
    EXPECT_EQ(barText(), QStringLiteral("当前：%1 注 / ¥ %2")
                             .arg(wheelBetCount(page().wheelMode()->request()))
                             .arg(2 * wheelBetCount(page().wheelMode()->request())));
}

// Twelve backs give C(12, 2) = 66 pairs for each front, so 76 fronts already pass the limit: 76 x
// 66 = 5016. The second half fails at the other end: five fronts are under the minimum of 6, and
// the bet count is then 0. In both cases the note among the figures and the error after pressing
// are the same sentence.
TEST_F(GeneratorPageTest, AWheelAboveTheLimitOrOfTooFewNumbersIsRefused)
{
    pickWheel(numbersUpTo(20), numbersUpTo(12));
    QTest::mouseClick(page().wheelMode()->frontGuarantee()->button(4), Qt::LeftButton);
    EXPECT_GT(page().wheelMode()->betCount(), 5000);
    EXPECT_EQ(page().wheelMode()->figures()->noteLabel()->text(),
              QStringLiteral("超过5000注安全上限，无法保存展开。"));
    EXPECT_EQ(generateWheel(), nullptr);
    EXPECT_EQ(text("generator-error"), QStringLiteral("超过5000注安全上限，无法保存展开。"));

    QTest::mouseClick(page().findChild<QPushButton *>(QStringLiteral("clear-wheel")),
                      Qt::LeftButton);
    click(BallArea::Front, {1, 2, 3, 4, 5});
    click(BallArea::Back, {1, 2});
    EXPECT_EQ(page().wheelMode()->betCount(), 0);
    EXPECT_EQ(page().wheelMode()->figures()->noteLabel()->text(),
              QStringLiteral("旋转矩阵前区需选择 6—20 个号码，当前 5 个。"));
    EXPECT_EQ(generateWheel(), nullptr);
    EXPECT_EQ(text("generator-error"),
              QStringLiteral("旋转矩阵前区需选择 6—20 个号码，当前 5 个。"));
}

// The wheel has fronts 1 to 11 and backs 1 to 3 under 中4保4. 26051 has one front among them and
// 26049 three, both below four; 26050 has 1 2 3 4 and both backs; 26048 has all five fronts, but
// backs 4 and 5. So the front condition is met twice and both conditions together once, out of 4
// draws.
TEST_F(GeneratorPageTest, TheHistoricalCheckShowsTheGuaranteeHeldEachTime)
{
    m_fixture.lists.setDraws({
        // Only low prizes on the newest draw: the review lists them first, the tiles last.
        {QStringLiteral("26051"), QStringLiteral("2026-05-04"), {1, 31, 32, 33, 34}, {1, 2}, {}},
        {QStringLiteral("26050"), QStringLiteral("2026-05-02"), {1, 2, 3, 4, 30}, {1, 2}, {}},
        {QStringLiteral("26049"), QStringLiteral("2026-04-29"), {1, 2, 3, 30, 31}, {1, 2}, {}},
        {QStringLiteral("26048"), QStringLiteral("2026-04-27"), {5, 6, 7, 8, 9}, {4, 5}, {}},
    });
    pickWheel(numbersUpTo(11), {1, 2, 3});
    QTest::mouseClick(page().wheelMode()->frontGuarantee()->button(2), Qt::LeftButton);
    ASSERT_NE(generateWheel(), nullptr);
    QPushButton *review = page().wheelMode()->reviewButton();
    EXPECT_EQ(review->text(), QStringLiteral("历史验证"));
    QTest::mouseClick(review, Qt::LeftButton);
    EXPECT_FALSE(review->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return shown("wheel-review-result"); }));
    EXPECT_TRUE(review->isEnabled());
    EXPECT_EQ(
        text("wheel-review-text"),
        QStringLiteral("前区条件满足 2 期，每期都至少一注命中 4 个前区号码；两区条件都满足 1 期，"
                       "每期都有一注同时命中后区 2 个。保证每期都成立。"));
    const QStringList tiles = page().wheelMode()->result()->tileTexts();
    ASSERT_GE(tiles.size(), 5);
    EXPECT_EQ(tiles.mid(0, 3),
              QStringList({QStringLiteral("核对期数 4"), QStringLiteral("前区条件满足 2"),
                           QStringLiteral("两区条件满足 1")}));
    // 26050: the block holding 1 2 3 4 with the back pair 1 2 wins 三等奖 (4 + 2, seven tiers).
    EXPECT_TRUE(tiles.contains(QStringLiteral("三等奖 1"))) << tiles.join(u'|').toStdString();
    EXPECT_TRUE(tiles.contains(QStringLiteral("有命中期数 4"))) << tiles.join(u'|').toStdString();
    // The prizes after the five figures, from the best down.
    QList<int> ranks;
    // The part before the space is the prize, as in 三等奖 1. Ranks rise as prizes get lower, so best
    // first means sorted upwards. At least two are required, or the order would prove nothing.
    for (const QString &prize : tiles.mid(5))
        ranks.append(prizeRank(prize.section(u' ', 0, 0)));
    ASSERT_GE(ranks.size(), 2) << tiles.join(u'|').toStdString();
    EXPECT_TRUE(std::is_sorted(ranks.cbegin(), ranks.cend())) << tiles.join(u'|').toStdString();
}

TEST_F(GeneratorPageTest, TheWheelsControlsAreNamedByTheirCaptionsAndReadInOrder)
{
    // The wheel and its review are made first, so that the parts shown only with a result take
    // part in the check of the reading order at the end.
    pickWheel(numbersUpTo(8), {1, 2});
    ASSERT_NE(generateWheel(), nullptr);
    QTest::mouseClick(page().wheelMode()->reviewButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("wheel-review-result"); }));
    for (SegmentedSwitch *choice :
         {page().wheelMode()->frontGuarantee(), page().wheelMode()->backGuarantee()}) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(choice);
        EXPECT_EQ(node->text(QAccessible::Name), choice == page().wheelMode()->frontGuarantee()
                                                     ? QStringLiteral("前区保证")
                                                     : QStringLiteral("后区保证"));
        for (int i = 0; i < choice->count(); ++i) {
            QAccessibleInterface *option = QAccessible::queryAccessibleInterface(choice->button(i));
            EXPECT_EQ(option->text(QAccessible::Name), choice->button(i)->text());
            EXPECT_EQ(option->state().checked, i == 0);
        }
    }
    // The option's press action chooses it, as a click does.
    QAccessible::queryAccessibleInterface(page().wheelMode()->frontGuarantee()->button(1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(waitUntil([&] { return page().wheelMode()->request().frontHits == 3; }));
    for (QPushButton *button :
         {page().wheelMode()->generateButton(), page().wheelMode()->reviewButton(),
          page().findChild<QPushButton *>(QStringLiteral("clear-wheel"))})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                  button->text());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  page().findChild<QScrollArea *>(QStringLiteral("wheel-tickets")))
                  ->text(QAccessible::Name),
              QStringLiteral("旋转矩阵结果"));
    const QStringList faults = readingOrderFaults(m_page.get());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(WheelReviewSentence, SaysHowOftenTheConditionsWereMetAndWhetherItHeld)
{
    const WheelRequest request {{1, 2, 3, 4, 5, 6, 7}, {1, 2}, 3, 3, BackGuarantee::TwoOne};
    WheelReview review;
    // The number of draws is all this sentence takes from them, so forty empty ones will do. With
    // no front condition met it says just that, and not that the guarantee held, which would be
    // true but empty.
    review.review.draws.resize(40);
    EXPECT_EQ(
        reviewSentence(review, request),
        QStringLiteral("这 40 期中没有一期有 3 个前区开奖号码落在所选号码中：保证条件从未满足。"));
    // Met and held are equal, so the guarantee counts as kept although no draw met both
    // conditions: a condition that did not occur does not break it.
    review.frontMet = review.frontHeld = 6;
    EXPECT_EQ(reviewSentence(review, request),
              QStringLiteral(
                  "前区条件满足 6 期，每期都至少一注命中 3 个前区号码；没有一期两区条件都满足。"
                  "保证每期都成立。"));
    // Tickets that lost a case (not a wheel this program makes) are reported as such.
    review.bothMet = 2;
    // One of the two draws is without its ticket, and that is enough to turn the last sentence
    // around. The text names 1 back number because the request is TwoOne.
    review.bothHeld = 1;
    EXPECT_EQ(
        reviewSentence(review, request),
        QStringLiteral("前区条件满足 6 期，每期都至少一注命中 3 个前区号码；两区条件都满足 2 期，"
                       "其中 1 期有一注同时命中后区 1 个。保证未能每期成立。"));
}
