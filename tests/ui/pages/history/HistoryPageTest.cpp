/*
 * Drives the real history page widget through its child widgets, found by object name, and checks
 * what they show: the cards, the table, the search, the pager, the gaps and the refresh. The first
 * fixture puts draws into shared lists, opens the page on them and plays the sync service's part
 * by hand, ending each run with chosen counters or an error. The second fixture reuses those
 * helpers but runs the real HTTP service against a local HTTPS server, with draws stored in a
 * database. In both, the reported changes collect in one list, which shows whether and how often a
 * refresh told the frame. Draws must be in the lists before the page opens if its first view is to
 * show them.
 */
#include "tests/support/DrawSeries.h"
#include "tests/support/HttpsOfficialPages.h"
#include "tests/ui/ModelCheck.h"
#include "tests/ui/PageFixture.h"
#include "tests/ui/UiTestSupport.h"

#include "core/analysis/HistoryWindow.h"
#include "core/store/Store.h"
#include "shell/HttpSyncService.h"
#include "ui/frame/AppFrame.h"
#include "ui/frame/PageRegistry.h"
#include "ui/pages/history/HistoryPage.h"
#include "ui/welcome/WelcomeDialog.h"
#include "ui/widgets/MetricCard.h"
#include "ui/widgets/RecordTable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <memory>

namespace {

// The fixture's clock: the window runs from 2021-12-20 to 2026-12-20.
const QDate kToday(2026, 12, 20);

// A refresh writes the draws, the import log and an audit.
const Changes kRefreshChanges = Change::Draws | Change::Logs;

// count draws newest first, one a day back from yesterday, issues 26300 downwards; every eighth
// one from the second holds 35 (among them 26235, the only issue with "35" in it).
QList<Draw> historyToYesterday(int count)
{
    // The index i counts back from the newest draw, so 35 falls on i = 1, 9, 17 and so on. With 95
    // draws the last is i = 89, which makes 12 of them. Issue 26235 is i = 65 and 65 % 8 is 1, so
    // a search for "35" finds it once, by number and by issue alike.
    return drawSeries(count, {.newestIssue = 26300, .newestDate = kToday.addDays(-1)}, [](int i) {
        return Ticket {{1, 2, 3, 4, i % 8 == 1 ? 35 : 5}, {1, 2}};
    });
}

class HistoryPageTest : public UiTest
{
protected:
    // The lists are filled before the page is created, so the first view already has the draws.
    // Later calls to setDraws() test the update of an open page instead.
    void open(const QList<Draw> &draws)
    {
        m_fixture.lists.setDraws(draws);
        openPage();
    }

    // Without a context the page gets the fixture's own, with the hand-driven sync service. The
    // refresh tests further down pass one built around the real service.
    void openPage(const PageContext *context = nullptr)
    {
        // The cast is unchecked and relies on createPage() giving a HistoryPage for
        // PageId::History. Any page opened before is destroyed by the reset.
        m_page.reset(static_cast<HistoryPage *>(
            createPage(PageId::History, context ? *context : m_fixture.context())));
        m_page->resize(1100, 900);
        m_page->show();
    }

    template<typename T>
    T *child(const char *name) const
    {
        // A missing widget is reported by its name and null is returned. EXPECT is used because
        // googletest's ASSERT macros return without a value and so only compile in void functions.
        T *widget = m_page->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    MetricCard *card(const char *name) const { return child<MetricCard>(name); }
    QPushButton *refreshButton() const { return child<QPushButton>("history-refresh"); }
    QString text(const char *name) const { return child<QLabel>(name)->text(); }
    // isHidden() looks at the widget's own state, so the answer does not depend on whether its
    // parents are on screen.
    bool shown(const char *name) const { return !child<QWidget>(name)->isHidden(); }
    QString statusText() const
    {
        // A hidden label may still hold text, so a hidden status reads as empty.
        return shown("history-status") ? text("history-status") : QString();
    }

    // The issue column of the rows shown.
    QStringList rowIssues() const
    {
        const QAbstractItemModel *model = child<RecordTable>("history-table")->model();
        QStringList issues;
        for (int row = 0; row < model->rowCount(); ++row)
            issues.append(model->index(row, 0).data().toString());
        return issues;
    }

    QStringList rowCells(int row) const
    {
        const QAbstractItemModel *model = child<RecordTable>("history-table")->model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        return cells;
    }

    // Clears the box and then types key by key, so the page sees each longer text in turn, as with
    // a real user. An empty text only clears the box.
    void search(const QString &text)
    {
        QLineEdit *box = child<QLineEdit>("history-search");
        box->clear();
        QTest::keyClicks(box, text);
    }

    // Sends a real mouse click, which a disabled button ignores. One test relies on this to show
    // that a second press starts no second run.
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    PageFixture m_fixture;
    // Declared after m_fixture so that it is destroyed first: the page works on the fixture's
    // lists and context.
    std::unique_ptr<HistoryPage> m_page;
};

} // namespace

TEST_F(HistoryPageTest, ADatabaseWhollyOutsideTheWindowShowsAnEmptyWindow)
{
    // Both draws are older than the window's first day, 2021-12-20. They count towards the
    // database total of 2 but towards nothing else.
    open({makeDraw("21100", "2021-09-01"), makeDraw("20001", "2020-01-01")});

    EXPECT_EQ(card("history-range")->value(), "2021-12-20 至 2026-12-20");
    EXPECT_EQ(card("history-range")->hint(), "每次刷新都按本机当天日期重新计算");
    EXPECT_EQ(card("history-count")->value(), "0 期");
    EXPECT_EQ(card("history-count")->hint(), "本地数据库总计 2 期");
    EXPECT_EQ(card("history-ends")->value(), "— / —");
    EXPECT_EQ(card("history-ends")->hint(), "暂无 / 暂无");
    EXPECT_EQ(card("history-gaps")->value(), "0 个");
    EXPECT_EQ(card("history-gaps")->hint(), "当前窗口未发现中间缺号");
    EXPECT_FALSE(card("history-gaps")->property("role").toString().contains("history-gap-card"));
    EXPECT_FALSE(shown("history-gap-detail"));
    EXPECT_FALSE(shown("history-status"));

    EXPECT_EQ(text("history-match-count"), "近五年找到 0 条");
    EXPECT_TRUE(rowIssues().isEmpty());
    EXPECT_TRUE(shown("history-empty"));
    EXPECT_EQ(text("history-empty"), "当前近五年窗口内没有匹配记录");
    // With no rows the pager still says page 1 of 1, never 0, and both buttons are off.
    EXPECT_EQ(text("history-pager"), "第 1 / 1 页");
    EXPECT_FALSE(child<QPushButton>("history-previous")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("history-next")->isEnabled());
}

TEST_F(HistoryPageTest, RowsShowTheDrawWithItsSumOddEvenRatioAndSource)
{
    // The sum and the ratio come from the front numbers alone: 3 + 13 + 17 + 29 + 32 = 94, with
    // four odd and one even. The back numbers 4 and 5 would change both if they were counted.
    Draw latest = makeDraw("26139", "2026-12-05", {3, 13, 17, 29, 32}, {4, 5}, "内置历史快照");
    open({latest});
    EXPECT_EQ(rowCells(0), (QStringList {"26139", "2026-12-05", "03 13 17 29 32", "04 05", "94",
                                         "4 : 1", "内置历史快照"}));
    EXPECT_FALSE(shown("history-empty"));
    const QAbstractItemModel *model = child<RecordTable>("history-table")->model();
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headers,
              (QStringList {"期号", "开奖日期", "前区", "后区", "和值", "奇偶比", "来源"}));
}

TEST_F(HistoryPageTest, NinetyFiveMatchesPageByThirtyAndANarrowerSearchGoesBackToPageOne)
{
    // 95 rows at 30 a page make three full pages and a fourth with 5.
    open(historyToYesterday(95));
    EXPECT_EQ(text("history-match-count"), "近五年找到 95 条");
    EXPECT_EQ(text("history-pager"), "第 1 / 4 页");
    EXPECT_EQ(rowIssues().size(), 30);
    EXPECT_FALSE(child<QPushButton>("history-previous")->isEnabled());

    for (int i = 0; i < 3; ++i)
        click("history-next");
    EXPECT_EQ(text("history-pager"), "第 4 / 4 页");
    EXPECT_EQ(rowIssues().size(), 5);
    // Page 4 begins at index 90, and 26300 - 90 = 26210.
    EXPECT_EQ(rowIssues().first(), "26210");
    EXPECT_FALSE(child<QPushButton>("history-next")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("history-previous")->isEnabled());
    click("history-previous");
    EXPECT_EQ(text("history-pager"), "第 3 / 4 页");
    // Back to page 4, which the coming search no longer has: its 12 matches fit on one page. A
    // page number that was kept would point past the end.
    click("history-next");

    search("35");
    EXPECT_EQ(text("history-match-count"), "近五年找到 12 条");
    EXPECT_EQ(text("history-pager"), "第 1 / 1 页");
    EXPECT_EQ(rowIssues().size(), 12);
    EXPECT_EQ(rowIssues().first(), "26299");
}

TEST_F(HistoryPageTest, TypingSetsThePageBackToOneEvenWhenStillSeveralPagesMatch)
{
    open(historyToYesterday(95));
    click("history-next");
    click("history-next");
    // Each issue from 26300 down to 26206 contains a 2, so all 95 still match and four pages
    // remain. Page 3 would still be valid, so only a deliberate reset leads to page 1.
    search("2");
    EXPECT_EQ(text("history-match-count"), "近五年找到 95 条");
    EXPECT_EQ(text("history-pager"), "第 1 / 4 页");
}

// The table's model as the page feeds it: a full page, the last short one, a search with fewer
// matches and one with none, the frame's draws replaced by a handful and by none.
TEST_F(HistoryPageTest, TheTablesModelPassesQtsModelTesterAsThePageFeedsIt)
{
    open(historyToYesterday(95));
    // Takes the model once and stays alive to the end of the test, so all the changes below happen
    // to the model it was given.
    ModelCheck check(child<RecordTable>("history-table")->model());
    const auto rows = [&] {
        return rowIssues().size();
    };
    EXPECT_EQ(rows(), 30);
    for (int i = 0; i < 3; ++i)
        click("history-next");
    EXPECT_EQ(rows(), 5);
    click("history-previous");
    EXPECT_EQ(rows(), 30);
    search("35");
    EXPECT_EQ(rows(), 12);
    search("x");
    EXPECT_EQ(rows(), 0);
    // Typing nothing just clears the box, which brings back the first full page after a search
    // with no match.
    search("");
    EXPECT_EQ(rows(), 30);
    // The count is read straight after setDraws(), with no wait: the open page has to follow the
    // lists at once.
    m_fixture.lists.setDraws(historyToYesterday(8));
    EXPECT_EQ(rows(), 8);
    m_fixture.lists.setDraws({});
    EXPECT_EQ(rows(), 0);
}

TEST_F(HistoryPageTest, SearchesByNumberIssueAndDate)
{
    open({
        makeDraw("26138", "2026-12-16", {1, 9, 17, 25, 33}, {3, 11}),
        makeDraw("26108", "2026-10-05", {2, 10, 18, 26, 34}, {4, 12}),
        makeDraw("26080", "2026-07-30", {8, 14, 20, 28, 35}, {5, 6}),
        makeDraw("26035", "2026-03-24", {3, 11, 19, 27, 31}, {1, 2}),
        makeDraw("25135", "2025-11-18", {4, 12, 21, 29, 32}, {7, 9}),
        makeDraw("25120", "2025-10-08", {5, 13, 22, 30, 31}, {8, 10}),
    });
    // The cases tell the ways to match apart. "08" finds 26108 by its issue and 25120 by its back
    // number 8. "8" also finds 25135, which has no number 8 but is dated the 18th. "35" finds
    // 26080 by its front number and 26035 and 25135 by their issues. 26035 has no 8 in its issue,
    // date or numbers, so it stays out of the "8" case.
    const QList<std::pair<QString, QStringList>> cases {
        {"08", {"26108", "26080", "25120"}},
        {"8", {"26138", "26108", "26080", "25135", "25120"}},
        {"2026-12", {"26138"}},
        {"35", {"26080", "26035", "25135"}},
    };
    for (const auto &[text, issues] : cases) {
        search(text);
        EXPECT_EQ(rowIssues(), issues) << text.toStdString();
        // The loop's own variable text hides the helper of the same name, hence this->.
        EXPECT_EQ(this->text("history-match-count"),
                  QStringLiteral("近五年找到 %1 条").arg(issues.size()));
    }
}

TEST_F(HistoryPageTest, TheSearchBoxsClearButtonIsNamedAndClearsIt)
{
    open({
        makeDraw("26138", "2026-12-16", {1, 9, 17, 25, 33}, {3, 11}),
        makeDraw("26108", "2026-10-05", {2, 10, 18, 26, 34}, {4, 12}),
    });
    // The box needs text first, as QLineEdit shows its clear button only while there is something
    // to clear.
    search(QStringLiteral("26138"));
    ASSERT_EQ(rowIssues(), QStringList {QStringLiteral("26138")});
    QToolButton *clear = nullptr;
    // The button is Qt's own child of the line edit and is not looked up by a name here, so it is
    // picked as the tool button that is visible.
    for (QToolButton *button : child<QLineEdit>("history-search")->findChildren<QToolButton *>()) {
        if (button->isVisible())
            clear = button;
    }
    ASSERT_NE(clear, nullptr);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(clear);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("清空搜索"));
    // Presses the button through the accessibility interface, the way a screen reader would, so
    // both its name and its action are tested there.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(child<QLineEdit>("history-search")->text(), QString());
    EXPECT_EQ(rowIssues(), (QStringList {QStringLiteral("26138"), QStringLiteral("26108")}));
}

TEST_F(HistoryPageTest, ThirtyOneGapsShowThirtyInTheDetailAndFourOnTheCard)
{
    // 26001 and 26063 with every odd sequence number between: the 31 even ones are missing.
    QList<Draw> draws;
    // Runs downwards to keep the list newest first, and pads to three digits, so 1 becomes 26001.
    // The dates go from 2026-01-02 to 2026-03-05, all inside the window.
    for (int sequence = 63; sequence >= 1; sequence -= 2) {
        draws.append(makeDraw(QStringLiteral("26%1").arg(sequence, 3, 10, QLatin1Char('0')),
                              QDate(2026, 1, 1).addDays(sequence).toString(Qt::ISODate)));
    }
    open(draws);
    EXPECT_EQ(card("history-gaps")->value(), "31 个");
    EXPECT_EQ(card("history-gaps")->hint(), "例如：26002、26004、26006、26008");
    EXPECT_TRUE(card("history-gaps")->property("role").toString().contains("history-gap-card"));
    ASSERT_TRUE(shown("history-gap-detail"));
    const QString detail = text("history-gap-list");
    EXPECT_TRUE(detail.startsWith("26002、26004、"));
    // The gaps are 26002, 26004 and on to 26062, 31 in all. The thirtieth is 26060, so the list
    // stops there and gives the full count, and 26062 must not appear.
    EXPECT_TRUE(detail.endsWith("、26060 等 31 个")) << detail.toStdString();
    EXPECT_FALSE(detail.contains("26062"));
    EXPECT_TRUE(labelTexts(m_page.get()).contains("缺口提示"));
}

TEST_F(HistoryPageTest, TheBuiltInSnapshotShowsItsThreeMissingIssuesAsGaps)
{
    // Nothing is stored by this test: the draws are those the fixture's database already holds.
    // result() waits for the query.
    const QList<Draw> stored =
        m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result();
    open(stored);
    EXPECT_EQ(card("history-gaps")->value(), "3 个");
    EXPECT_EQ(card("history-gaps")->hint(), "例如：26136、26137、26138");
    // Only the first 8 characters, "26139 / ", are compared, which leaves the oldest issue open.
    EXPECT_EQ(card("history-ends")->value().left(8), "26139 / ");
    EXPECT_EQ(text("history-gap-list"), "26136、26137、26138");
}

TEST_F(HistoryPageTest, TheReferenceDateStaysUntilTheRefreshMovesIt)
{
    // 21141 is dated 2021-12-21: inside a window that starts on 2021-12-20, outside one that
    // starts on 2021-12-22. It shows which of the two the page is using.
    open({makeDraw("26139", "2026-12-05"), makeDraw("21141", "2021-12-21")});
    m_fixture.now = QDateTime(QDate(2026, 12, 22), QTime(0, 5)); // the clock moves on
    // 26140 is dated one day after the old window's end. It raises the database total to 3 but
    // must not become the newest issue until the reference date moves.
    m_fixture.lists.setDraws({makeDraw("26140", "2026-12-21"), makeDraw("26139", "2026-12-05"),
                              makeDraw("21141", "2021-12-21")});
    EXPECT_EQ(card("history-range")->value(), "2021-12-20 至 2026-12-20");
    EXPECT_EQ(card("history-ends")->value(), "26139 / 21141"); // the new list, the old window
    EXPECT_EQ(card("history-count")->hint(), "本地数据库总计 3 期");

    // The run is never finished here: the window moves when the refresh starts, not when it ends.
    // 26140 then comes in and 21141 drops out.
    click("history-refresh");
    ASSERT_EQ(m_fixture.sync.refreshReferences.size(), 1);
    EXPECT_EQ(m_fixture.sync.refreshReferences[0], m_fixture.now);
    EXPECT_EQ(m_page->referenceTime(), m_fixture.now);
    EXPECT_EQ(card("history-range")->value(), "2021-12-22 至 2026-12-22");
    EXPECT_EQ(card("history-ends")->value(), "26140 / 26139");
}

TEST_F(HistoryPageTest, WhileARefreshRunsTheButtonIsBusyAndTheRestOfThePageWorks)
{
    open(historyToYesterday(95));
    // Leaves page 1 first, so that the return to it when the refresh starts can be seen.
    click("history-next");
    click("history-refresh");
    EXPECT_EQ(refreshButton()->text(), "正在刷新…");
    EXPECT_FALSE(refreshButton()->isEnabled());
    EXPECT_TRUE(m_page->isRefreshing());
    EXPECT_EQ(statusText(), "正在连接中国体彩网，并从最新一期开始分页回溯近五年数据…");
    EXPECT_EQ(m_page->status()->kindName(), "info");
    EXPECT_EQ(text("history-pager"), "第 1 / 4 页"); // the refresh starts on page 1

    // Matches 26290 to 26299, ten issues, and shows that the search works during a run.
    search("2629");
    EXPECT_EQ(text("history-match-count"), "近五年找到 10 条");
    click("history-refresh"); // disabled: no second run
    EXPECT_EQ(m_fixture.sync.refreshReferences.size(), 1);

    // The test emits the service's progress signal itself. Posted events are delivered before the
    // status is read, so a queued update has arrived by then.
    Q_EMIT m_fixture.sync.pageRequested(3);
    deliverPostedEvents();
    EXPECT_EQ(statusText(), "正在连接中国体彩网，并从最新一期开始分页回溯近五年数据… "
                            "正在获取第 3 页…");

    // A result with no new draws and no conflicts is enough here, as only the end of the run
    // matters.
    m_fixture.sync.finishRefresh({0, 0, 0, 0, "2021-12-20", "2026-12-20", 0, 8});
    ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }));
    EXPECT_EQ(refreshButton()->text(), "↻ 刷新近五年数据");
    EXPECT_TRUE(refreshButton()->isEnabled());
    Q_EMIT m_fixture.sync.pageRequested(4); // no run going on: nobody's page
    deliverPostedEvents();
    EXPECT_TRUE(statusText().startsWith("刷新完成："));
}

// The refresh pressed from the keyboard: while it runs the focus goes nowhere, not on to the
// search box (which would take the keys); it is back on the button when the run ends.
TEST_F(HistoryPageTest, TheRefreshButtonHasItsFocusBackWhenTheRunEnds)
{
    open(historyToYesterday(95));
    // A widget has keyboard focus only while its window is active, so the test waits for that
    // before it sets the focus.
    m_page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    refreshButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(refreshButton(), Qt::Key_Space);
    ASSERT_TRUE(m_page->isRefreshing());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    m_fixture.sync.finishRefresh({0, 0, 0, 0, "2021-12-20", "2026-12-20", 0, 8});
    ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }));
    EXPECT_TRUE(refreshButton()->hasFocus());
}

TEST_F(HistoryPageTest, ASuccessfulRefreshTellsTheFrameThenShowsItsCounters)
{
    open(historyToYesterday(3));
    click("history-refresh");
    // Counters of 5 new, 649 skipped, 2 conflicts, 654 returned and 7 pages. The skipped ones
    // include the conflicts, so the text gives 649 - 2 = 647 identical draws. Any conflict turns
    // the status from success into a warning.
    m_fixture.sync.finishRefresh({5, 0, 649, 2, "2021-12-20", "2026-12-20", 654, 7});
    ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }));
    EXPECT_EQ(m_fixture.reloads, (QList<Changes> {kRefreshChanges}));
    EXPECT_EQ(m_page->status()->kindName(), "warning");
    EXPECT_EQ(statusText(), "刷新完成：官方共返回 654 期（7 页），新增 5 期，相同记录跳过 647 期。"
                            "发现 2 条同一期冲突，已安全跳过，未覆盖本地记录。");
    EXPECT_TRUE(child<QLabel>("history-status")->property("role").toString().contains("warning"));

    // The frame's reload arrives: the page takes the new list in place, search and status kept.
    search("2630");
    // Eight draws run from 26300 to 26293 and only 26300 contains "2630". The card counts the
    // whole window and shows 8, while the table keeps to the search and shows one row.
    m_fixture.lists.setDraws(historyToYesterday(8));
    EXPECT_EQ(card("history-count")->value(), "8 期");
    EXPECT_EQ(rowIssues(), (QStringList {"26300"}));
    EXPECT_TRUE(statusText().startsWith("刷新完成："));
}

TEST_F(HistoryPageTest, TheDrawsTheRefreshAddedAreCheckedAgainstThePlans)
{
    const QList<Draw> eight = historyToYesterday(8);
    Plan plan;
    plan.name = QStringLiteral("我的方案");
    // 5 + 2, 4 + 2 and 5 + 2 on the three draws the refresh adds.
    plan.tickets = {{eight.first().front, eight.first().back}};
    plan.createdAt = QStringLiteral("2000-01-01T12:00:00.000Z");
    m_fixture.lists.setPlans({plan});
    // The page starts with the five older draws. The three newest are handed over only as the
    // refresh's result, matching its counters of 3 new and 5 skipped.
    open(eight.mid(3));
    click("history-refresh");
    // The draws the refresh wrote are checked; the frame's lists need not have them yet.
    m_fixture.sync.finishRefresh({3, 0, 5, 0, "2021-12-20", "2026-12-20", 8, 1}, eight.mid(0, 3));
    // Waits for the line break, not for the end of the run: the result of the plan check is the
    // second line and may come after the refresh line.
    ASSERT_TRUE(waitUntil([&] { return statusText().contains(u'\n'); }));
    const QStringList lines = statusText().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("刷新完成：")) << lines[0].toStdString();
    // One ticket that wins on three draws counts as three winning tickets, but as one plan.
    EXPECT_EQ(lines[1], QStringLiteral("已核对 1 个方案：3 注中奖"));
    EXPECT_EQ(m_page->status()->kindName(), "success");
}

TEST_F(HistoryPageTest, AFailedRefreshShowsTheMessageAndChangesNothingElse)
{
    open(historyToYesterday(3));
    click("history-refresh");
    m_fixture.sync.failRefresh("官方接口HTTP错误：503");
    ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }));
    EXPECT_EQ(statusText(), "刷新失败：官方接口HTTP错误：503");
    EXPECT_EQ(m_page->status()->kindName(), "error");
    // A failed run reports no change, so the frame has no reason to reload.
    EXPECT_TRUE(m_fixture.reloads.isEmpty());
    EXPECT_TRUE(refreshButton()->isEnabled());
    EXPECT_EQ(card("history-count")->value(), "3 期");
}

TEST_F(HistoryPageTest, ARefreshStillRunningWhenThePageIsLeftStillTellsTheFrame)
{
    open(historyToYesterday(3));
    click("history-refresh");
    // The page goes while its run is still open. The report to the frame must therefore not depend
    // on the page being alive.
    m_page.reset();
    m_fixture.sync.finishRefresh({1, 0, 0, 0, "2021-12-20", "2026-12-20", 1, 1});
    ASSERT_TRUE(waitUntil([&] { return !m_fixture.reloads.isEmpty(); }));
    EXPECT_EQ(m_fixture.reloads, (QList<Changes> {kRefreshChanges}));
}

namespace {

// The page over the real sync service, against the loopback server serving official pages.
class HistoryRefreshTest : public HistoryPageTest
{
protected:
    // Builds the chain in order of use: the service works on the fixture's worker, the runs on the
    // service, and the context on the runs. Lists, worker and shell stay the fixture's.
    HistoryRefreshTest()
    {
        HttpSyncSettings settings;
        settings.host = m_server.host();
        // The local server's certificate has to be trusted explicitly for the HTTPS connection to
        // succeed.
        settings.extraTrusted = {HttpsTestServer::certificate()};
        m_service = std::make_unique<HttpSyncService>(*m_fixture.worker, settings);
        // Only records the changes, in the same list the base tests check. It does not reload the
        // lists, so they keep the draws from before the refresh.
        const auto reload = [this](Changes changes) {
            m_fixture.reloads.append(changes);
        };
        m_runs = std::make_unique<SyncRuns>(*m_service, m_fixture.lists, reload);
        m_context = std::make_unique<PageContext>(PageContext {
            m_fixture.lists, *m_fixture.worker, *m_runs, m_fixture.context().shell, reload});
    }

    ~HistoryRefreshTest() override
    {
        // The page belongs to the base class and would otherwise outlive this class's members,
        // including the context and runs it was opened with. It goes first, then the rest in
        // reverse order of creation.
        m_page.reset();
        m_context.reset();
        m_runs.reset();
        m_service.reset(); // before the worker it uses
    }

    void store(const QList<Draw> &draws)
    {
        // The draws are captured by value, so the database job does not depend on the caller's
        // list. The result is not waited for here; stored() waits for its own query.
        m_fixture.onDatabase([draws](SqlConnection &db) {
            importDraws(db, draws, QStringLiteral("before.csv"), false);
        });
    }

    QList<Draw> stored()
    {
        return m_fixture.onDatabase([](SqlConnection &db) { return loadDraws(db); }).result();
    }

    void refreshAndWait()
    {
        click("history-refresh");
        // Up to 30 seconds, since this run fetches its pages over a real connection.
        ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }, 30000));
    }

    // What the refresh of the fixture's day takes from the official history.
    struct Expected
    {
        int inWindow = 0;
        int pages = 0;
    };
    // Works out from the served history what a refresh should report, so the tests need no fixed
    // totals. The dates are ISO text, whose alphabetical order is also their order in time.
    Expected expected() const
    {
        const QString start = fiveYearStartDate(m_fixture.now);
        const QString end = todayDateText(m_fixture.now);
        Expected e;
        for (const Draw &d : m_history)
            e.inWindow += d.date >= start && d.date <= end;
        // Looks at the last draw of each page of 100, at indexes 99, 199, 299 and so on, and goes
        // on while it is later than the window's start. The index is capped for a short last page.
        // The history has to reach back to the start date, because that is what ends the loop.
        while (m_history[std::min<qsizetype>(100 * (e.pages + 1), m_history.size()) - 1].date >
               start)
            ++e.pages;
        // Adds the page on which the loop stopped, as it is fetched too. If the draw at index 299
        // is the first not after the start, the loop leaves 2 and the result is 3.
        ++e.pages;
        return e;
    }

    QList<Draw> m_history = syntheticHistory(900, kToday.addDays(-1));
    HttpsTestServer m_server;
    std::unique_ptr<HttpSyncService> m_service;
    std::unique_ptr<SyncRuns> m_runs;
    std::unique_ptr<PageContext> m_context;
};

// Gives the same issue with different back numbers, which makes a conflict. The second pair covers
// draws that already have 1 and 2, so the result always differs from the original.
Draw changed(Draw d)
{
    d.back = d.back == QList<int> {1, 2} ? QList<int> {3, 4} : QList<int> {1, 2};
    return d;
}

} // namespace

TEST_F(HistoryRefreshTest, WithTwoConflictsItEndsInAWarningAndKeepsTheStoredDraws)
{
    m_server.setHandler(officialHistory(m_history));
    // Two stored draws contradict what the server will send for the same issues. They count as
    // returned but not as new, hence inWindow - 2 below.
    store({changed(m_history[5]), changed(m_history[10])});
    m_fixture.lists.setDraws(stored());
    openPage(m_context.get());

    refreshAndWait();
    const Expected e = expected();
    EXPECT_EQ(m_page->status()->kindName(), "warning");
    EXPECT_EQ(statusText(),
              QStringLiteral("刷新完成：官方共返回 %1 期（%2 页），新增 %3 期，相同记录跳过 0 期。"
                             "发现 2 条同一期冲突，已安全跳过，未覆盖本地记录。")
                  .arg(e.inWindow)
                  .arg(e.pages)
                  .arg(e.inWindow - 2));
    EXPECT_EQ(m_fixture.reloads, (QList<Changes> {kRefreshChanges}));
    int kept = 0;
    for (const Draw &d : stored()) {
        if (d.issue == m_history[5].issue || d.issue == m_history[10].issue) {
            EXPECT_EQ(d.back, (QList<int> {1, 2})) << d.issue.toStdString(); // as stored before
            ++kept;
        }
    }
    // Makes sure both issues were found. Without the count the loop would also pass if they had
    // vanished from the database.
    EXPECT_EQ(kept, 2);
}

TEST_F(HistoryRefreshTest, WithoutConflictsItEndsInSuccessCountingTheIdenticalDraws)
{
    m_server.setHandler(officialHistory(m_history, true));
    QList<Draw> identical = m_history.mid(0, 4);
    for (Draw &d : identical)
        d.source = QStringLiteral("中国体彩网官方接口");
    store(identical);
    m_fixture.lists.setDraws(stored());
    openPage(m_context.get());

    refreshAndWait();
    const Expected e = expected();
    EXPECT_EQ(m_page->status()->kindName(), "success");
    EXPECT_TRUE(statusText().endsWith("相同记录跳过 4 期。未发现同一期内容冲突。"))
        << statusText().toStdString();
    EXPECT_TRUE(statusText().contains(QStringLiteral("新增 %1 期").arg(e.inWindow - 4)));
    // The lists still hold what was stored before the refresh, because the reload here only
    // records changes. The database must have grown by the window's draws less the four it already
    // had.
    EXPECT_EQ(stored().size(), m_fixture.lists.draws().size() + e.inWindow - 4);
}

TEST_F(HistoryRefreshTest, AFailingRefreshShowsTheServiceMessage)
{
    // The body is valid JSON, so the failure can only come from the status code, which the message
    // has to name.
    m_server.setHandler([](const HttpsTestRequest &) {
        HttpsTestReply reply = HttpsTestReply::json("{}");
        reply.status = 503;
        reply.reason = "Service Unavailable";
        return reply;
    });
    openPage(m_context.get());
    refreshAndWait();
    EXPECT_EQ(statusText(), "刷新失败：官方接口HTTP错误：503");
    EXPECT_TRUE(m_fixture.reloads.isEmpty());
    EXPECT_EQ(refreshButton()->text(), "↻ 刷新近五年数据");
}

TEST_F(HistoryRefreshTest, TheStatusNamesThePageBeingFetched)
{
    QSemaphore atPageThree;
    QSemaphore release;
    const HttpsTestServer::Handler pages = officialHistory(m_history);
    // Holds back the answer to page 3 until the test lets it go, so the status can be read at a
    // known moment. The wait must not happen on the test's own thread, which has to stay free to
    // release it.
    m_server.setHandler([&](const HttpsTestRequest &request) {
        const QUrlQuery query(QUrl(QString::fromLatin1(request.target)).query());
        if (query.queryItemValue(QStringLiteral("pageNo")) == u"3") {
            atPageThree.release();
            release.acquire();
        }
        return pages(request);
    });
    openPage(m_context.get());
    click("history-refresh");
    // The semaphore is polled, not acquired, as a blocking wait would stop the thread the page
    // lives on.
    ASSERT_TRUE(waitUntil([&] { return atPageThree.available() > 0; }));
    EXPECT_TRUE(waitUntil([&] { return statusText().endsWith("正在获取第 3 页…"); }))
        << statusText().toStdString();
    release.release();
    ASSERT_TRUE(waitUntil([&] { return !m_page->isRefreshing(); }, 30000));
    EXPECT_TRUE(statusText().startsWith("刷新完成："));
}

TEST_F(HistoryRefreshTest, LeavingThePageMidRefreshStoresTheDrawsAndThePageOpenedNextShowsTheEnd)
{
    QSemaphore release;
    const HttpsTestServer::Handler pages = officialHistory(m_history);
    m_server.setHandler([&](const HttpsTestRequest &request) {
        // Works as a gate: each request takes the permit and gives it straight back, so the single
        // release further down lets all requests through, however many pages are fetched.
        release.acquire();
        release.release();
        return pages(request);
    });
    auto frame =
        std::make_unique<AppFrame>(*m_fixture.worker, *m_service, m_fixture.context().shell);
    frame->show();
    ASSERT_TRUE(waitUntil([&] { return !frame->isLoading(); }, 30000));
    frame->welcomeDialog()->closeDialog();
    // The frame loads its own draws from the database, so the starting count is taken only after
    // loading has ended.
    const qsizetype before = frame->draws().size();

    frame->navigate(PageId::History);
    // A QPointer turns null when the widget is destroyed, which is how the test knows below that
    // the page is really gone.
    QPointer<QWidget> page = frame->content();
    QTest::mouseClick(page->findChild<QPushButton *>("history-refresh"), Qt::LeftButton);
    // Set up while the server is still holding its answers, so the reload cannot happen before the
    // spy listens.
    QSignalSpy reloaded(frame.get(), &AppFrame::drawsReloaded);
    frame->navigate(PageId::Dashboard);
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));

    // A page opened meanwhile shows the run going on.
    frame->navigate(PageId::History);
    // This page did not start the run. It has to learn from the shared state that one is going on,
    // and show the button as busy.
    const auto *refresh = frame->content()->findChild<QPushButton *>("history-refresh");
    EXPECT_EQ(refresh->text(), "正在刷新…");
    EXPECT_FALSE(refresh->isEnabled());
    frame->navigate(PageId::Dashboard);
    release.release(); // the server answers only once the pages are gone

    ASSERT_TRUE(waitUntil([&] { return reloaded.count() == 1; }, 30000));
    // All the window's draws count as new to the database here, so the frame gains exactly that
    // number, and the next check finds the same total in the store.
    EXPECT_EQ(frame->draws().size(), before + expected().inWindow);
    EXPECT_EQ(stored().size(), frame->draws().size());

    // The page opened next shows how it ended.
    frame->navigate(PageId::History);
    // The run ended while no history page was open, so the result shown must have been kept
    // outside the page.
    const auto *status = frame->content()->findChild<QLabel *>("history-status");
    EXPECT_TRUE(status->isVisibleTo(frame.get()));
    EXPECT_TRUE(status->text().startsWith(
        QStringLiteral("刷新完成：官方共返回 %1 期").arg(expected().inWindow)))
        << status->text().toStdString();
    frame.reset();
}
