/*
 * Drives the plans page as a user would: entries are picked in its combo boxes, buttons are
 * clicked, and the resulting texts, models and stored plans are compared. open() writes the plans
 * to the fixture's database, fills the shared lists with plans and draws, and only then builds the
 * page on the fixture's context. After a save or delete the page emits changed, and the test
 * reloads the plans itself in the frame's place. Deletes, exports, saves and the reading of pasted
 * text finish later, so the tests wait for a visible effect before checking the outcome.
 */
#include "tests/support/DrawSeries.h"
#include "tests/support/LocalZone.h"
#include "tests/support/PlanBuilder.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/ui/ModelCheck.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/rules/Combinations.h"
#include "core/store/Store.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PasteTicketsDialog.h"
#include "ui/pages/plans/PlanCard.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/pages/plans/ReviewTable.h"
#include "ui/widgets/TicketRow.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Thirty draws, newest first: issues 26030 down to 26001, 26014 on 2026-02-02 and 26013 on
// 2026-01-31. Their numbers come from 1-15, 22 and 31 (front) and 1, 2, 4 and 11 (back).
QList<Draw> historyWithTheFirstPrize()
{
    return drawSeries(
        30, {.newestIssue = 26030, .newestDate = QDate(2026, 3, 6), .daysApart = 2}, [](int i) {
            // i counts from the newest draw, so n is the end of the issue number: i = 16 gives n =
            // 14, issue 26014, dated 32 days before 2026-03-06, which is 2026-02-02.
            const int n = 30 - i;
            if (n == 14 || n == 13)
                return Ticket {{3, 8, 15, 22, 31}, {4, 11}};
            // n % 11 runs from 0 to 10, so the front is five consecutive numbers between 1 and 15.
            // Such a run holds at most one number of kFirstPrize and its back pair shares none, so
            // that ticket wins in 26013 and 26014 alone.
            return Ticket {{1 + n % 11, 2 + n % 11, 3 + n % 11, 4 + n % 11, 5 + n % 11}, {1, 2}};
        });
}

const Ticket kFirstPrize {{3, 8, 15, 22, 31}, {4, 11}}; // the numbers of 26013 and 26014
// None of these numbers occurs in any draw of historyWithTheFirstPrize, front or back, so the
// ticket matches 0+0 throughout.
const Ticket kNeverHits {{20, 21, 30, 33, 35}, {3, 7}};

class PlansPageTest : public UiTest
{
protected:
    void SetUp() override { UiTest::SetUp(); }

    // Stores the plans (the first one given ends up last, as the store lists newest first) and
    // hands the frame's lists to a new page.
    void open(const QList<Plan> &plans, const QList<Draw> &draws = historyWithTheFirstPrize())
    {
        // The job holds its own copy of the plans and does not depend on the caller's list.
        m_fixture.onDatabase([plans](SqlConnection &db) {
            for (const Plan &plan : plans)
                addPlan(db, plan);
        });
        // The lists are filled before the page exists, so it is built from complete data; later
        // calls to setDraws or setPlans test how a living page follows a change.
        m_fixture.lists.setDraws(draws);
        reloadPlans();
        m_page = std::make_unique<PlansPage>(m_fixture.context());
        m_page->resize(1116, 2400);
        m_page->show();
        // Delivers what show and resize have queued, such as layout requests, so that a test
        // starts from settled geometry.
        deliverPostedEvents();
    }

    // Plays the frame's part: reads the plans back from the database, newest first, and hands them
    // to the lists. result() blocks until the database has answered, so the new list is in place
    // on return.
    void reloadPlans()
    {
        m_fixture.lists.setPlans(
            m_fixture.onDatabase([](SqlConnection &db) { return listPlans(db); }).result());
    }

    DrawCheckPanel &check() { return *m_page->checkPanel(); }
    ReviewPanel &review() { return *m_page->reviewPanel(); }

    // Picks an entry by its exact text as a user would. setCurrentIndex alone does not emit
    // activated, which Qt reserves for user action, so the signal is sent by hand. If the entry is
    // missing, the assertion leaves this helper but not the calling test, which goes on with the
    // old choice.
    static void choose(QComboBox *choice, const QString &text)
    {
        const int index = choice->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        choice->setCurrentIndex(index);
        Q_EMIT choice->activated(index);
    }
    void chooseIssue(const char *entry) { choose(check().drawChoice(), QString::fromUtf8(entry)); }

    // All entries in order, including the prompt at index 0 that stands for no choice.
    QStringList entries(QComboBox *choice) const
    {
        QStringList texts;
        for (int i = 0; i < choice->count(); ++i)
            texts.append(choice->itemText(i));
        return texts;
    }

    // False for a widget that does not exist as well as for a hidden one, so
    // EXPECT_FALSE(shown(...)) accepts either. A visible result also needs every parent to be
    // visible.
    bool shown(const char *name) const
    {
        auto *widget = m_page->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    // Cards follow the store's order, so index 0 is the plan added last. An index past the end
    // gives a null pointer.
    PlanCard *card(int index) const { return m_page->cards().value(index); }

    // In POSIX notation CST-8 is eight hours ahead of UTC, which fixes the local times in names
    // and on cards. Members are destroyed in reverse order, so the page goes first, while the
    // fixture whose context it was given still exists; keep m_page last.
    LocalZone m_zone {"CST-8"};
    PageFixture m_fixture;
    std::unique_ptr<PlansPage> m_page;
};

} // namespace

TEST_F(PlansPageTest, WithoutPlans)
{
    open({});
    EXPECT_TRUE(shown("plans-empty"));
    const QStringList texts =
        labelTexts(m_page->findChild<QWidget *>(QStringLiteral("plans-empty")));
    EXPECT_TRUE(texts.contains(QStringLiteral("还没有保存的方案")));
    EXPECT_TRUE(texts.contains(QStringLiteral("前往选号中心生成号码并保存")));
    EXPECT_TRUE(texts.contains(QStringLiteral("◇")));
    EXPECT_EQ(entries(review().planChoice()), QStringList {QStringLiteral("请选择方案")});
    EXPECT_TRUE(shown("review-no-plan"));
    // A chosen draw with no plan to check gives no lines at all.
    chooseIssue("26014 · 2026-02-02");
    EXPECT_TRUE(check().lineTexts().isEmpty());
}

TEST_F(PlansPageTest, TheCaptionNamesTheRuleOfTheChosenDraw)
{
    open({makePlan(QStringLiteral("方案甲"), QStringLiteral("手动"), {kFirstPrize})});
    const QStringList drawEntries = entries(check().drawChoice());
    // Thirty draws plus the prompt.
    ASSERT_EQ(drawEntries.size(), 31);
    EXPECT_EQ(drawEntries.first(), QStringLiteral("请选择期号"));
    EXPECT_EQ(drawEntries[1], QStringLiteral("26030 · 2026-03-06"));
    EXPECT_EQ(drawEntries.last(), QStringLiteral("26001 · 2026-01-07"));
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 按期号自动选择规则"));
    EXPECT_TRUE(check().lineTexts().isEmpty());
    // The rule changes between these two neighbouring draws: 26014 falls under the seven-prize
    // rule, 26013 under the nine-prize rule. Both have the same numbers, so any difference in the
    // results comes from the rule alone.
    chooseIssue("26014 · 2026-02-02");
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 七奖级规则"));
    chooseIssue("26013 · 2026-01-31");
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 九奖级规则"));
    chooseIssue("请选择期号");
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 按期号自动选择规则"));
}

TEST_F(PlansPageTest, EveryPlanGetsALineWithItsWinningTickets)
{
    // The third ticket has four of the front numbers of 26013 and 26014 and neither back number,
    // 4+0. Its 1 stands last, so the ticket is matched although its numbers are not sorted.
    open({makePlan(QStringLiteral("方案甲"), QStringLiteral("复式"),
                   {kNeverHits, kFirstPrize, {{3, 8, 15, 22, 1}, {1, 2}}}),
          makePlan(QStringLiteral("方案乙"), QStringLiteral("手动"), {kNeverHits})});
    chooseIssue("26014 · 2026-02-02");
    // 方案乙 was stored second and so comes first. Ticket numbers count from 1 over the whole plan,
    // losing tickets included: the winners of 方案甲 are 2 and 3.
    EXPECT_EQ(check().lineTexts(),
              QStringList({QStringLiteral("方案乙 0 / 1 注命中"),
                           QStringLiteral("方案甲 2 / 3 注命中 第 2 注：一等奖 (5+2) "
                                          "第 3 注：五等奖 (4+0)")}));
    // The same 4+0 is a fifth prize under the seven-prize rule and a seventh prize under the
    // nine-prize rule.
    chooseIssue("26013 · 2026-01-31");
    EXPECT_TRUE(check().lineTexts().value(1).endsWith(QStringLiteral("第 3 注：七等奖 (4+0)")));
}

TEST_F(PlansPageTest, ATicketEqualToTheDrawWinsTheFirstPrize)
{
    open({makePlan(QStringLiteral("单式"), QStringLiteral("手动"), {kFirstPrize})});
    chooseIssue("26013 · 2026-01-31");
    EXPECT_EQ(check().lineTexts(),
              QStringList {QStringLiteral("单式 1 / 1 注命中 第 1 注：一等奖 (5+2)")});
}

TEST_F(PlansPageTest, TheWindowOfFiftyWithThirtyDrawsChecksThirty)
{
    open({makePlan(QStringLiteral("方案甲"), QStringLiteral("手动"), {kFirstPrize})});
    // The last entry carries the number of draws at hand; the three before it are fixed, even
    // where they exceed that number.
    EXPECT_EQ(entries(review().windowChoice()),
              QStringList({QStringLiteral("最近 50 期"), QStringLiteral("最近 100 期"),
                           QStringLiteral("最近 300 期"), QStringLiteral("全部 30 期")}));
    EXPECT_EQ(review().windowChoice()->currentText(), QStringLiteral("最近 100 期"));
    EXPECT_EQ(entries(review().planChoice()).value(1), QStringLiteral("方案甲 · 1 注"));
    choose(review().planChoice(), QStringLiteral("方案甲 · 1 注"));
    choose(review().windowChoice(), QStringLiteral("最近 50 期"));
    // The tile counts the draws really checked, 30, not the 50 asked for.
    EXPECT_EQ(review().tileTexts().value(0), QStringLiteral("核对期数 30"));
    choose(review().windowChoice(), QStringLiteral("全部 30 期"));
    // One ticket wins in two draws, so the draws with a hit and the winning tickets both come to
    // 2. Prize tiles follow the three counts.
    EXPECT_EQ(review().tileTexts(),
              QStringList({QStringLiteral("核对期数 30"), QStringLiteral("有命中期数 2"),
                           QStringLiteral("命中总注数 2"), QStringLiteral("一等奖 2")}));
}

TEST_F(PlansPageTest, APlanThatNeverHit)
{
    open({makePlan(QStringLiteral("冷门"), QStringLiteral("手动"), {kNeverHits})});
    choose(review().planChoice(), QStringLiteral("冷门 · 1 注"));
    // Without a hit there is no prize tile, just the three counts.
    EXPECT_EQ(review().tileTexts(),
              QStringList({QStringLiteral("核对期数 30"), QStringLiteral("有命中期数 0"),
                           QStringLiteral("命中总注数 0")}));
    // The review shows one of three states: no plan chosen, no hits, or the table.
    EXPECT_TRUE(shown("review-no-hits"));
    EXPECT_TRUE(labelTexts(m_page->findChild<QWidget *>(QStringLiteral("review-no-hits")))
                    .contains(QStringLiteral("这些期次没有找到命中")));
    EXPECT_FALSE(shown("review-table-box"));
    EXPECT_FALSE(shown("review-no-plan"));
}

TEST_F(PlansPageTest, TheHitTableNamesTheRuleAndEveryWinningTicket)
{
    open({makePlan(QStringLiteral("方案甲"), QStringLiteral("复式"),
                   {kFirstPrize, kNeverHits, {{3, 8, 15, 22, 1}, {4, 11}}})});
    choose(review().planChoice(), QStringLiteral("方案甲 · 3 注"));
    ASSERT_TRUE(shown("review-table-box"));
    ReviewHitModel *model = review().table()->hitModel();
    // Draws without a winning ticket get no row, so 26014 and 26013 are the only two.
    ASSERT_EQ(model->rowCount(), 2);
    const auto cell = [&](int row, int column) {
        return model->index(row, column).data().toString();
    };
    EXPECT_EQ(cell(0, ReviewHitModel::Issue), QStringLiteral("26014 七奖级规则"));
    EXPECT_EQ(cell(0, ReviewHitModel::Date), QStringLiteral("2026-02-02"));
    EXPECT_EQ(cell(0, ReviewHitModel::Hits), QStringLiteral("2"));
    // The losing second ticket is left out, but the third keeps its place in the plan as #3. Its
    // 4+2 is a third prize here and a fourth prize in the row below, under the other rule.
    EXPECT_EQ(cell(0, ReviewHitModel::Detail), QStringLiteral("#1 一等奖 (5+2) #3 三等奖 (4+2)"));
    EXPECT_EQ(cell(1, ReviewHitModel::Issue), QStringLiteral("26013 九奖级规则"));
    EXPECT_EQ(cell(1, ReviewHitModel::Detail), QStringLiteral("#1 一等奖 (5+2) #3 四等奖 (4+2)"));
    EXPECT_EQ(model->headerData(ReviewHitModel::Detail, Qt::Horizontal).toString(),
              QStringLiteral("命中明细"));
    // Totals per prize in the order first won, newest draw first.
    EXPECT_EQ(review().tileTexts().mid(3),
              QStringList({QStringLiteral("一等奖 2"), QStringLiteral("三等奖 1"),
                           QStringLiteral("四等奖 1")}));
}

TEST_F(PlansPageTest, TheHitTableIsNamedAndAClickOnARowGivesItTheArrowKeys)
{
    open({makePlan(QStringLiteral("方案甲"), QStringLiteral("复式"),
                   {kFirstPrize, kNeverHits, {{3, 8, 15, 22, 1}, {4, 11}}})});
    choose(review().planChoice(), QStringLiteral("方案甲 · 3 注"));
    deliverPostedEvents();
    ReviewTable *table = review().table();
    ASSERT_TRUE(table->isVisible());
    m_page->activateWindow();
    // A widget has focus only while its window is active, so hasFocus() below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name),
              QStringLiteral("历史命中回看"));
    const QRect first = table->visualRect(table->hitModel()->index(0, ReviewHitModel::Date));
    // An item view takes mouse events on its viewport, and visualRect gives viewport coordinates,
    // so the click must go there and not to the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(table->hasFocus());
    EXPECT_EQ(table->currentIndex().row(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 1);
}

TEST_F(PlansPageTest, ManyHitsMakeTallRowsThatScrollWithin480)
{
    // 300 tickets that all share the back pair 1 + 2 of most draws: each such draw wins them all.
    QList<int> high;
    // With fronts from 16 to 35 a ticket shares no front number with the draws of consecutive
    // numbers, so each win there comes from the back pair alone, 0+2.
    for (int n = 16; n <= 35; ++n)
        high.append(n);
    QList<Ticket> tickets;
    for (const QList<int> &front : combinations(high, 5).first(300))
        tickets.append({front, {1, 2}});
    open({makePlan(QStringLiteral("大复式"), QStringLiteral("复式"), tickets)});
    choose(review().planChoice(), QStringLiteral("大复式 · 300 注"));
    deliverPostedEvents();
    ReviewTable *table = review().table();
    // 28 of the 30 draws have the back pair 1 and 2; 26013 and 26014 have 4 and 11.
    ASSERT_GT(table->hitModel()->rowCount(), 2);
    EXPECT_EQ(table->hitModel()->hit(0).hitCount, 300);
    // 300 tags wrap into a row taller than the table, which scrolls within its 480 px.
    EXPECT_EQ(table->height(), 480);
    EXPECT_GT(table->rowHeight(0), 480);
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
}

// The hit table's model as the review feeds it: a plan with two hits, other windows, a plan
// without hits (no review), a plan whose 300 tickets win in most draws, then the frame's draws
// cut to a few.
TEST_F(PlansPageTest, TheHitTablesModelPassesQtsModelTesterAsTheReviewFeedsIt)
{
    QList<int> high;
    for (int n = 16; n <= 35; ++n)
        high.append(n);
    QList<Ticket> many;
    for (const QList<int> &front : combinations(high, 5).first(300))
        many.append({front, {1, 2}});
    open({makePlan(QStringLiteral("大复式"), QStringLiteral("复式"), many),
          makePlan(QStringLiteral("冷门"), QStringLiteral("手动"), {kNeverHits}),
          makePlan(QStringLiteral("方案甲"), QStringLiteral("复式"),
                   {kFirstPrize, kNeverHits, {{3, 8, 15, 22, 1}, {4, 11}}})});
    ReviewHitModel *model = review().table()->hitModel();
    // Attached while no plan is chosen, so it watches the model through every change that follows.
    // The local name hides the fixture's check(), which this test therefore cannot call.
    ModelCheck check(model);
    choose(review().planChoice(), QStringLiteral("方案甲 · 3 注"));
    EXPECT_EQ(model->rowCount(), 2);
    choose(review().windowChoice(), QStringLiteral("最近 50 期"));
    EXPECT_EQ(model->rowCount(), 2);
    choose(review().planChoice(), QStringLiteral("冷门 · 1 注"));
    // A plan without hits must empty the model, not leave the rows of the plan before it.
    EXPECT_EQ(model->rowCount(), 0);
    choose(review().planChoice(), QStringLiteral("大复式 · 300 注"));
    const int most = model->rowCount();
    EXPECT_GT(most, 20);
    // The five newest draws, 26030 to 26026, all have the back pair 1 and 2, so at most five rows
    // can remain. The change comes through the lists, with no choice made on the page.
    m_fixture.lists.setDraws(historyWithTheFirstPrize().first(5));
    EXPECT_LT(model->rowCount(), most);
}

TEST_F(PlansPageTest, CardsShowTheTypeTimeNameCostAndThreeTickets)
{
    QList<Ticket> five;
    // Only the first number differs, so the rows below show which tickets were taken and in what
    // order.
    for (int i = 1; i <= 5; ++i)
        five.append({{i, 10, 20, 30, 35}, {1, 2}});
    open({makePlan(QStringLiteral("随机方案 2026/3/7 09:05:00"), QStringLiteral("随机"), five)});
    ASSERT_EQ(m_page->cards().size(), 1);
    const QStringList texts = labelTexts(card(0));
    EXPECT_TRUE(texts.contains(QStringLiteral("随机 · 2026/3/7 09:05:00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("随机方案 2026/3/7 09:05:00")));
    // Number and unit are separate labels, so each part is looked up alone. Five tickets at ¥ 2
    // cost 10.
    for (const char *part : {"5", " 注", "¥ ", "10", "展示前 3 注"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(part))) << part;
    QStringList rows;
    for (const TicketRow *row : card(0)->findChildren<TicketRow *>())
        rows.append(row->text());
    // Three of the five tickets are shown, with each number padded to two digits.
    EXPECT_EQ(rows, QStringList({QStringLiteral("第 1 注：01 10 20 30 35 + 01 02"),
                                 QStringLiteral("第 2 注：02 10 20 30 35 + 01 02"),
                                 QStringLiteral("第 3 注：03 10 20 30 35 + 01 02")}));
    EXPECT_FALSE(shown("plans-empty"));
}

TEST_F(PlansPageTest, CardsTwoPerRowThenOneAt1250)
{
    open({makePlan(QStringLiteral("一"), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QStringLiteral("二"), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QStringLiteral("三"), QStringLiteral("手动"), {kFirstPrize})});
    m_page->resize(1360, 2400);
    // A resize only queues the new layout; the positions are stale until the events are delivered.
    deliverPostedEvents();
    // Two cards share a row when their y is equal and a column when their x is equal; the third
    // card wraps to the next row.
    EXPECT_EQ(card(0)->y(), card(1)->y());
    EXPECT_GT(card(2)->y(), card(0)->y());
    m_page->resize(1250, 2400);
    deliverPostedEvents();
    EXPECT_EQ(card(0)->x(), card(1)->x());
    EXPECT_GT(card(1)->y(), card(0)->y());
}

TEST_F(PlansPageTest, ExportsThreeLinesUnderASafeNameThroughTheSaveDialog)
{
    open({makePlan(QStringLiteral("随机方案 2026/3/7 09:05:00"), QStringLiteral("随机"),
                   {{{3, 8, 15, 22, 31}, {4, 11}}, {{1, 2, 3, 4, 5}, {1, 12}}})});
    // The path the fixture answers with when the page asks where to save. The suggested name is
    // recorded apart from it, so the file lands in chosen.csv whatever was suggested.
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("chosen.csv"));
    QTest::mouseClick(card(0)->exportButton(), Qt::LeftButton);
    // The slashes and colons of the plan's name become underscores, as they are not allowed in
    // file names on every platform.
    ASSERT_EQ(m_fixture.saveSuggestions,
              QStringList {QStringLiteral("随机方案 2026_3_7 09_05_00.csv")});
    QFile file(*m_fixture.savePath);
    // The file can exist before it is fully written, so the wait also needs the button to be
    // enabled again.
    ASSERT_TRUE(waitUntil([&] { return file.exists() && card(0)->exportButton()->isEnabled(); }));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A UTF-8 byte order mark, the header and one line per ticket. The mark stays in a literal of
    // its own: joined to "front1", the escape \xbf would take the f as another hex digit.
    EXPECT_EQ(bytes, QByteArray("\xef\xbb\xbf"
                                "front1,front2,front3,front4,front5,back1,back2\n"
                                "3,8,15,22,31,4,11\n"
                                "1,2,3,4,5,1,12"));
    // Three lines with two breaks: nothing follows the last ticket, not even a newline.
    EXPECT_EQ(bytes.count('\n'), 2);
    EXPECT_FALSE(shown("plans-error"));
}

// Plan names come from backups too: what cannot be seen is dropped, and a name of nothing gets one.
TEST_F(PlansPageTest, TheSuggestedNameHidesNothingAndIsNeverJustAnExtension)
{
    // U+202E turns the text after it right to left, so this name would read as if it ended in
    // another extension. The other two names, blanks and a null string, both fall back to 方案.
    open({makePlan(QStringLiteral("x\u202Egnp.exe"), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QStringLiteral("  "), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QString(), QStringLiteral("手动"), {kFirstPrize})});
    // With no path the save dialog counts as cancelled: the suggestion is still recorded but
    // nothing is written.
    m_fixture.savePath.reset();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(card(i)->exportButton(), Qt::LeftButton);
    QStringList suggested = m_fixture.saveSuggestions;
    // Sorting frees the comparison from the order of the cards, which is newest first.
    suggested.sort();
    EXPECT_EQ(suggested, (QStringList {QStringLiteral("xgnp.exe.csv"), QStringLiteral("方案.csv"),
                                       QStringLiteral("方案.csv")}));
}

TEST_F(PlansPageTest, ACancelledExportWritesNothingAndAFailedOneSaysWhy)
{
    open({makePlan(QStringLiteral("方案"), QStringLiteral("手动"), {kFirstPrize})});
    // A cancelled dialog is a normal end, so it leaves no error on the page.
    m_fixture.savePath.reset();
    QTest::mouseClick(card(0)->exportButton(), Qt::LeftButton);
    EXPECT_EQ(m_fixture.saveSuggestions.size(), 1);
    EXPECT_FALSE(shown("plans-error"));

    // The folder does not exist, so the file cannot be opened for writing and the failure reaches
    // the page's error label.
    m_fixture.savePath = m_fixture.filePath(QStringLiteral("missing/folder/plan.csv"));
    QTest::mouseClick(card(0)->exportButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("plans-error"); }));
    EXPECT_TRUE(m_page->findChild<QLabel *>(QStringLiteral("plans-error"))
                    ->text()
                    .startsWith(QStringLiteral("无法保存文件")));
}

TEST_F(PlansPageTest, DeletesAtOnceThenTheReloadedListKeepsTheChoices)
{
    open({makePlan(QStringLiteral("留下"), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QStringLiteral("删掉"), QStringLiteral("手动"), {kFirstPrize})});
    chooseIssue("26014 · 2026-02-02");
    choose(review().planChoice(), QStringLiteral("删掉 · 1 注"));
    // Stored last, so the plan to delete is the first card.
    ASSERT_EQ(card(0)->plan().name, QStringLiteral("删掉"));
    // The spy must exist before the click, or it could miss the signal. changed tells that the
    // delete is through; the card itself goes with the reload below.
    QSignalSpy changed(m_page.get(), &PlansPage::changed);
    QTest::mouseClick(card(0)->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(m_fixture.confirmationTexts.isEmpty()); // nothing asked
    reloadPlans();
    deliverPostedEvents();
    ASSERT_EQ(m_page->cards().size(), 1);
    EXPECT_EQ(card(0)->plan().name, QStringLiteral("留下"));
    // The draw is still there, so its choice and the lines survive the reload, while the review
    // falls back to its prompt because its plan is gone.
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 七奖级规则"));
    EXPECT_EQ(check().lineTexts(),
              QStringList {QStringLiteral("留下 1 / 1 注命中 第 1 注：一等奖 (5+2)")});
    EXPECT_TRUE(shown("review-no-plan"));
    EXPECT_EQ(review().planChoice()->currentText(), QStringLiteral("请选择方案"));
}

// The focus on a deleted card's button goes to that button of the card in its place, not on
// down the page; with no card left, to 粘贴号码.
TEST_F(PlansPageTest, TheFocusOfADeletedCardStaysWhereItWas)
{
    open({makePlan(QStringLiteral("乙"), QStringLiteral("手动"), {kFirstPrize}),
          makePlan(QStringLiteral("甲"), QStringLiteral("手动"), {kFirstPrize})});
    m_page->activateWindow();
    // The first round deletes 甲 and leaves 乙, the second deletes 乙 and leaves nothing. The empty
    // string stands for no card left.
    for (const QString &remaining : {QStringLiteral("乙"), QString()}) {
        card(0)->deleteButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card(0)->deleteButton(), Qt::Key_Space);
        // The card stays until the reload, so its button being enabled again shows that the delete
        // has ended. Reloading earlier could read the plan back before it is gone.
        ASSERT_TRUE(waitUntil([&] { return card(0)->deleteButton()->isEnabled(); }));
        reloadPlans();
        deliverPostedEvents();
        if (remaining.isEmpty()) {
            EXPECT_TRUE(m_page->cards().isEmpty());
            EXPECT_TRUE(m_page->pasteButton()->hasFocus());
        } else {
            ASSERT_EQ(m_page->cards().size(), 1);
            EXPECT_EQ(card(0)->plan().name, remaining);
            EXPECT_TRUE(card(0)->deleteButton()->hasFocus());
        }
    }
}

TEST_F(PlansPageTest, ARefusedDeleteSaysWhyAndChangesNothing)
{
    open({makePlan(QStringLiteral("方案"), QStringLiteral("手动"), {kFirstPrize})});
    // The trigger aborts any delete from plans inside SQLite, so the page meets a real database
    // error, whose message must reach the label.
    m_fixture.onDatabase([](SqlConnection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON plans "
                                  "BEGIN SELECT RAISE(ABORT, '数据库只读'); END"));
    });
    QSignalSpy changed(m_page.get(), &PlansPage::changed);
    QTest::mouseClick(card(0)->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("plans-error"); }));
    EXPECT_TRUE(m_page->findChild<QLabel *>(QStringLiteral("plans-error"))
                    ->text()
                    .contains(QStringLiteral("数据库只读")));
    // No signal means the frame has no reason to reload, and the card stays.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_page->cards().size(), 1);
}

TEST_F(PlansPageTest, NewDrawsKeepTheChosenIssue)
{
    open({makePlan(QStringLiteral("方案"), QStringLiteral("手动"), {kFirstPrize})});
    chooseIssue("26013 · 2026-01-31");
    QList<Draw> more = historyWithTheFirstPrize();
    more.prepend(
        {QStringLiteral("26031"), QStringLiteral("2026-03-10"), {1, 2, 3, 4, 5}, {1, 2}, {}});
    // The new draw moves 26013 from entry 18 to entry 19, so the choice has to be kept by issue
    // and not by index.
    m_fixture.lists.setDraws(more);
    EXPECT_EQ(check().drawChoice()->currentText(), QStringLiteral("26013 · 2026-01-31"));
    EXPECT_EQ(check().caption(), QStringLiteral("PRIZE CHECK · 九奖级规则"));
    EXPECT_EQ(review().windowChoice()->itemText(3), QStringLiteral("全部 31 期"));
    // Leaves 26031 to 26027. With the chosen issue gone, the prompt is selected again and the
    // lines are cleared.
    m_fixture.lists.setDraws(more.mid(0, 5)); // 26013 gone: no draw chosen
    EXPECT_EQ(check().drawChoice()->currentIndex(), 0);
    EXPECT_TRUE(check().lineTexts().isEmpty());
}

// The 粘贴号码 dialog and the cards' 复制号码.
class PasteTicketsTest : public PlansPageTest
{
protected:
    // Clicks the page's button and returns the dialog. A fatal assertion cannot be used in a
    // function that returns a value, so callers assert the pointer themselves before using it.
    PasteTicketsDialog *openDialog()
    {
        QTest::mouseClick(m_page->pasteButton(), Qt::LeftButton);
        PasteTicketsDialog *dialog = m_page->pasteDialog();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // Appends the text at the end in one edit, unlike keyClicks, which changes the text once per
    // key.
    static void type(PasteTicketsDialog *dialog, const QString &text)
    {
        dialog->textArea()->setFocus();
        dialog->textArea()->moveCursor(QTextCursor::End);
        dialog->textArea()->insertPlainText(text);
    }

    // Until the dialog has read what its text area holds.
    static bool readIn(PasteTicketsDialog *dialog)
    {
        return waitUntil([&] { return !dialog->isReading(); });
    }

    // Reads the database directly, so it sees a saved plan before reloadPlans has brought it to
    // the lists.
    QList<Plan> storedPlans()
    {
        return m_fixture.onDatabase([](SqlConnection &db) { return listPlans(db); }).result();
    }
};

TEST_F(PasteTicketsTest, CountsPricesAndNamesTheBadLinesAsTheUserTypes)
{
    open({});
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("粘贴号码"));
    EXPECT_EQ(dialog->textArea()->accessibleName(), QStringLiteral("号码文本"));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 0 注 · ¥ 0"));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());

    // The leading "1." is taken as a line number and not as a sixth front number.
    QTest::keyClicks(dialog->textArea(), QStringLiteral("1. 01 05 12 23 30 + 03 09"));
    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 1 注 · ¥ 2"));
    EXPECT_TRUE(dialog->problemTexts().isEmpty());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());

    // Full-width digits, commas and bar are read like plain ones. Six front and two back numbers
    // make C(6,5) * C(2,2) = 6 tickets, so the total is 1 + 6 = 7 and the cost ¥ 14.
    type(dialog, QStringLiteral("\n０１，０２，０３，０４，０５，０６｜０７，０８"));
    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 7 注 · ¥ 14 · 复式"));

    type(dialog, QStringLiteral("\n01 02 03\n\n01 05 12 23 36 + 03 09"));
    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 7 注 · ¥ 14 · 复式"));
    EXPECT_EQ(dialog->problemTexts(),
              (QStringList {QStringLiteral("第 3 行：缺少前区与后区之间的“+”“|”或“-”"),
                            QStringLiteral("第 5 行：前区号码 36 超出 01—35")}));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());

    // Past the limit: counted, but nothing to save.
    dialog->textArea()->setPlainText(
        QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 + 01 02 03 04 05"));
    ASSERT_TRUE(readIn(dialog));
    // C(12,5) * C(5,2) = 792 * 10 = 7920 tickets at ¥ 2 each, above the limit of 5000.
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 7920 注 · ¥ 15840 · 复式"));
    EXPECT_EQ(dialog->problemTexts(),
              QStringList {QStringLiteral("第 1 行：到此行共 7920 注，超过 5000 注安全上限")});
    EXPECT_FALSE(dialog->saveButton()->isEnabled());

    // Six bad lines: five named, one counted.
    dialog->textArea()->setPlainText(QStringLiteral("x\nx\nx\nx\nx\nx"));
    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->problemTexts().size(), 6);
    EXPECT_EQ(dialog->problemTexts().last(), QStringLiteral("另有 1 行有问题"));

    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // The dialog closes by way of the event loop, so its end is awaited.
    EXPECT_TRUE(waitUntil([&] { return !m_page->pasteDialog(); }));
    EXPECT_TRUE(storedPlans().isEmpty());
}

// Megabytes of text are read once the typing pauses, off the interface thread: the text area
// takes the change at once, and saving waits for the reading.
TEST_F(PasteTicketsTest, ALargeTextIsReadAfterAPause)
{
    open({});
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // A small valid text first, so that an enabled save button and a known summary are there to be
    // compared with while the large text waits.
    type(dialog, QStringLiteral("01 05 12 23 30 + 03 09"));
    ASSERT_TRUE(readIn(dialog));
    ASSERT_TRUE(dialog->saveButton()->isEnabled());

    const QString line = QStringLiteral("01 05 12 23 36 + 03 09\n");
    // A line is 23 characters long, so 4194304 / 23 gives 182361 whole lines, each with the
    // invalid number 36.
    const qsizetype lines = 4 * 1024 * 1024 / line.size();
    dialog->textArea()->setPlainText(line.repeated(lines));
    EXPECT_TRUE(dialog->isReading());
    // The summary still belongs to the small text, which is why saving must be blocked: the button
    // would otherwise act on a text that is no longer there.
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 1 注 · ¥ 2")) << "read while typing";
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    // A click on the disabled button must do nothing; the check of the stored plans at the end
    // proves it.
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);

    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 0 注 · ¥ 0"));
    const QStringList problems = dialog->problemTexts();
    ASSERT_EQ(problems.size(), 6);
    EXPECT_EQ(problems.first(), QStringLiteral("第 1 行：前区号码 36 超出 01—35"));
    // Five lines are named and the other 182356 are counted. The empty line after the last break
    // is not among them.
    EXPECT_EQ(problems.last(), QStringLiteral("另有 %1 行有问题").arg(lines - 5));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    EXPECT_TRUE(storedPlans().isEmpty());
}

// The text changes while it is read: that reading's result never shows, the newer text's does.
TEST_F(PasteTicketsTest, ANewerTextDropsTheOlderReading)
{
    open({});
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    bool changed = false;
    // After the dialog's own handler, which has sent the first text to be read.
    QObject::connect(dialog->readTimer(), &QTimer::timeout, dialog, [&] {
        if (!std::exchange(changed, true))
            dialog->textArea()->setPlainText(QStringLiteral("02 06 13 24 31 + 04 10"));
    });
    type(dialog, QStringLiteral("01 02 03 04 05 06 + 07 08"));
    // Collects each summary that differs from the one before it. The first text would give 6
    // tickets for ¥ 12, and that must never turn up between the empty summary and the single
    // ticket. The name hides the fixture's shown().
    QStringList shown;
    ASSERT_TRUE(waitUntil([&] {
        if (shown.isEmpty() || shown.last() != dialog->summary())
            shown.append(dialog->summary());
        return changed && !dialog->isReading();
    }));
    EXPECT_EQ(shown,
              (QStringList {QStringLiteral("共 0 注 · ¥ 0"), QStringLiteral("共 1 注 · ¥ 2")}));
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
}

// Many bad lines: the problems' box shows all its lines, the text keeps its room and the buttons
// stay in the dialog, which grows as it must.
TEST_F(PasteTicketsTest, ManyBadLinesShowWholeAndLeaveTheTextItsRoom)
{
    open({});
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->textArea()->setPlainText(
        QStringLiteral("第一行有一个很长的错误 x y z\nx\nx\nx\nx\nx\nx\nx"));
    ASSERT_TRUE(readIn(dialog));
    deliverPostedEvents();
    auto *problems = dialog->findChild<QLabel *>(QStringLiteral("paste-problems"));
    ASSERT_TRUE(problems->isVisible());
    // A wrapped label needs heightForWidth at its present width to show all its text; anything
    // less would cut lines off.
    EXPECT_GE(problems->height(), problems->heightForWidth(problems->width()));
    EXPECT_GE(dialog->textArea()->height(), dialog->textArea()->minimumHeight());
    EXPECT_LE(dialog->saveButton()->geometry().bottom(), dialog->height());
}

TEST_F(PasteTicketsTest, SavesACompoundPlanNamedAsTheGeneratorNamesThem)
{
    open({});
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // The second line parts its areas by the words 前区 and 后区 instead of a sign. It makes 6
    // tickets, 7 with the first line.
    type(dialog, QStringLiteral("01 05 12 23 30 + 03 09\n前区 01 02 03 04 05 06 后区 07 08\n"));
    ASSERT_TRUE(readIn(dialog));
    QSignalSpy changed(m_page.get(), &PlansPage::changed);
    // The save button answers the screen reader's press.
    QAccessibleInterface *save = QAccessible::queryAccessibleInterface(dialog->saveButton());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(QAccessible::Name), QStringLiteral("保存方案"));
    // Presses the button through the accessibility interface, without a mouse or key event.
    save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !m_page->pasteDialog(); }));

    const QList<Plan> stored = storedPlans();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].type, QStringLiteral("复式"));
    // The name carries local time, while createdAt holds the same moment in UTC, eight hours
    // earlier.
    EXPECT_EQ(stored[0].name, QStringLiteral("复式方案 2026/12/20 09:30:00"));
    EXPECT_EQ(stored[0].createdAt, QStringLiteral("2026-12-20T01:30:00.000Z"));
    EXPECT_EQ(stored[0].betCount, 7);
    EXPECT_EQ(stored[0].cost, 14);
    EXPECT_EQ(stored[0].tickets.first(), (Ticket {{1, 5, 12, 23, 30}, {3, 9}}));

    // The frame's reload brings the card.
    reloadPlans();
    deliverPostedEvents();
    ASSERT_EQ(m_page->cards().size(), 1);
    EXPECT_EQ(card(0)->plan().name, QStringLiteral("复式方案 2026/12/20 09:30:00"));
}

TEST_F(PasteTicketsTest, AStoreThatRefusesThePlanSaysSoInTheDialog)
{
    open({});
    // The trigger goes in after open(), which has to store its plans unhindered, and makes any
    // later insert fail.
    m_fixture.onDatabase([](SqlConnection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER keep BEFORE INSERT ON plans "
                                  "BEGIN SELECT RAISE(ABORT, '数据库只读'); END"));
    });
    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    type(dialog, QStringLiteral("01 05 12 23 30 + 03 09"));
    ASSERT_TRUE(readIn(dialog));
    QSignalSpy changed(m_page.get(), &PlansPage::changed);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !dialog->errorText().isEmpty(); }));
    EXPECT_TRUE(dialog->errorText().contains(QStringLiteral("数据库只读")));
    // A refused save keeps the dialog open with its button enabled, so the user can try again
    // without pasting anew.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PasteTicketsTest, CopiedTicketsPastedBackMakeTheSamePlan)
{
    const QList<Ticket> tickets {kFirstPrize, kNeverHits, {{1, 2, 3, 4, 35}, {11, 12}}};
    open({makePlan(QStringLiteral("原方案"), QStringLiteral("随机"), tickets)});
    QPushButton *copy = card(0)->copyButton();
    EXPECT_EQ(copy->text(), QStringLiteral("复制号码"));
    QTest::mouseClick(copy, Qt::LeftButton);
    // One ticket per line in the plan's order, in a form the paste dialog reads. No line break
    // follows the last ticket.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("03 08 15 22 31 + 04 11\n20 21 30 33 35 + 03 07\n"
                             "01 02 03 04 35 + 11 12"));
    EXPECT_EQ(copy->text(), QStringLiteral("已复制 3 注"));
    // The confirmation on the button is temporary; the limit of 5000 ms leaves it time to return
    // to its label.
    EXPECT_TRUE(waitUntil([&] { return copy->text() == QStringLiteral("复制号码"); }, 5000));

    PasteTicketsDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->textArea()->paste();
    ASSERT_TRUE(readIn(dialog));
    EXPECT_EQ(dialog->summary(), QStringLiteral("共 3 注 · ¥ 6"));
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    // Until the dialog has had the result: handed over after the fixture is gone, it would tell
    // a freed context.
    ASSERT_TRUE(waitUntil([&] { return !m_page->pasteDialog(); }));
    // The original and the pasted plan, newest first. Every line holds a single ticket, so the new
    // plan is 手动 even though the one it was copied from is 随机.
    ASSERT_EQ(storedPlans().size(), 2);
    const Plan pasted = storedPlans().first();
    EXPECT_EQ(pasted.type, QStringLiteral("手动"));
    EXPECT_EQ(pasted.tickets, tickets);
}
