/*
 * Checks the history page's logic without any widget: stored draws are narrowed to a five-year
 * window, filtered by the search text, cut into pages of thirty, and turned into the texts of the
 * cards, the pager and the refresh status. Every step takes plain values and returns plain values,
 * so a test can enter the chain at any point with draws from makeDraw or drawSeries. The draw
 * lists given here run newest first, and the results are expected in the same order.
 */
#include "ui/pages/history/HistoryRows.h"
#include "tests/support/DrawSeries.h"
#include "ui/pages/history/HistoryTexts.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// The clock is passed in, so the window's bounds do not move with the day the tests run. Five
// years back from this day is 2021-12-19.
const QDateTime kReference(QDate(2026, 12, 19), QTime(10, 0));

// Reduces draws to their issues in the given order, so one comparison checks both which draws came
// through and how they are sorted.
QStringList issuesOf(const QList<Draw> &draws)
{
    QStringList issues;
    for (const Draw &d : draws)
        issues.append(d.issue);
    return issues;
}

} // namespace

TEST(HistoryRows, WindowRunsFiveYearsBackFromTheReferenceDateWithItsGaps)
{
    // Both ends of the window belong to it: the draws of 2021-12-19 and 2026-12-19 stay, while
    // those one day outside either end drop out.
    const QList<Draw> stored {
        makeDraw("26140", "2026-12-20", {1, 2, 3, 4, 5}, {1, 2}), // tomorrow
        makeDraw("26139", "2026-12-19", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("26136", "2026-12-12", {1, 2, 3, 4, 5}, {1, 2}),
        makeDraw("21140", "2021-12-19", {1, 2, 3, 4, 5}, {1, 2}), // the first day
        makeDraw("21139", "2021-12-18", {1, 2, 3, 4, 5}, {1, 2}),
    };
    const HistoryWindowRows view = historyWindowRows(stored, kReference);
    EXPECT_EQ(view.start, "2021-12-19");
    EXPECT_EQ(view.end, "2026-12-19");
    EXPECT_EQ(issuesOf(view.draws), (QStringList {"26139", "26136", "21140"}));
    // 26137 and 26138 are missing between 26136 and 26139. The jump from 21140 to 26136 crosses
    // years and adds no gap.
    EXPECT_EQ(view.gaps, (QStringList {"26137", "26138"}));
}

TEST(HistoryRows, SearchMatchesIssueOrDateSubstringsOrATwoDigitNumber)
{
    const QList<Draw> window {
        makeDraw("26138", "2026-12-16", {1, 9, 17, 25, 33}, {3, 11}),
        makeDraw("26108", "2026-10-05", {2, 10, 18, 26, 34}, {4, 12}),
        makeDraw("26080", "2026-07-30", {8, 14, 20, 28, 35}, {5, 6}),
        makeDraw("26035", "2026-03-24", {3, 11, 19, 27, 31}, {1, 2}),
        makeDraw("25135", "2025-11-18", {4, 12, 21, 29, 32}, {7, 9}),
        makeDraw("25120", "2025-10-08", {5, 13, 22, 30, 31}, {8, 10}),
    };
    struct Case
    {
        QString search;
        QStringList issues;
    };
    // The expected lists keep the window's order. For "35", draw 26080 can match by its front
    // number alone, since neither its issue nor 2026-07-30 holds those digits, while 26035 and
    // 25135 match by issue. A search of blanks trims to nothing and lets every draw through.
    const Case cases[] = {
        // the issue 26108, the date 2025-10-08 and the numbers 8 (front of 26080, back of 25120)
        {"08", {"26108", "26080", "25120"}},
        // no number is written "8": only issues and dates holding the digit
        {"8", {"26138", "26108", "26080", "25135", "25120"}},
        {"2026-12", {"26138"}},
        // the number 35, and issues holding "35"
        {"35", {"26080", "26035", "25135"}},
        {"  26138\t", {"26138"}}, // trimmed
        {"", {"26138", "26108", "26080", "26035", "25135", "25120"}},
        {"   ", {"26138", "26108", "26080", "26035", "25135", "25120"}},
        {"008", {}}, // never the text of a number
        {"2025-1", {"25135", "25120"}},
        {"x", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(issuesOf(searchHistory(window, c.search)), c.issues) << c.search.toStdString();
    }
    // The same rule asked of single draws: window[2] is 26080 with the number 35, window[0] is
    // 26138, whose highest number is 33.
    EXPECT_TRUE(matchesHistorySearch(window[2], "35"));
    EXPECT_FALSE(matchesHistorySearch(window[0], "35"));
}

TEST(HistoryRows, NinetyFiveMatchesMakeFourPagesTheLastWithFiveRows)
{
    // 95 draws at 30 a page give three full pages and a rest of 5, so the page count rounds up.
    const QList<Draw> matches = drawSeries(95, {.newestIssue = 26300});
    const HistoryRowPage first = historyRowPage(matches, 1);
    EXPECT_EQ(first.pageCount, 4);
    EXPECT_EQ(first.rows.size(), 30);
    EXPECT_FALSE(first.hasPrevious());
    EXPECT_TRUE(first.hasNext());
    EXPECT_EQ(first.rows.first().issue, "26300");

    const HistoryRowPage last = historyRowPage(matches, 4);
    EXPECT_EQ(last.page, 4);
    EXPECT_EQ(last.rows.size(), 5);
    // Page 4 skips 3 * 30 = 90 draws, and the issues fall by one per draw, so it opens with 26210.
    EXPECT_EQ(last.rows.first().issue, QString::number(26300 - 90));
    EXPECT_TRUE(last.hasPrevious());
    EXPECT_FALSE(last.hasNext());
}

TEST(HistoryRows, APageBeyondTheLastBecomesTheLastAndNothingMatchingIsPageOneOfOne)
{
    const HistoryRowPage clamped = historyRowPage(drawSeries(12), 4);
    EXPECT_EQ(clamped.page, 1);
    EXPECT_EQ(clamped.pageCount, 1);
    EXPECT_EQ(clamped.rows.size(), 12);

    // An empty list still counts as one page, so the pager has no "1 / 0" to show, and neither
    // direction is open.
    const HistoryRowPage empty = historyRowPage({}, 3);
    EXPECT_EQ(empty.page, 1);
    EXPECT_EQ(empty.pageCount, 1);
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_FALSE(empty.hasPrevious());
    EXPECT_FALSE(empty.hasNext());
    EXPECT_EQ(pagerText(empty), "第 1 / 1 页");

    EXPECT_EQ(historyRowPage(drawSeries(60), 2).pageCount, 2); // exactly two full pages
    // 61 draws make three pages; a page number below the first is raised to 1.
    EXPECT_EQ(historyRowPage(drawSeries(61), 0).page, 1);
}

TEST(HistoryTexts, CardsOfAnEmptyWindow)
{
    // The total of 752 is an argument of its own, because the view holds just the window's draws:
    // the window can be empty while the database is not.
    HistoryWindowRows view;
    view.start = "2021-12-19";
    view.end = "2026-12-19";
    EXPECT_EQ(historyCards(view, 752),
              (QList<HistoryCard> {
                  {"滚动时间范围", "2021-12-19 至 2026-12-19", "每次刷新都按本机当天日期重新计算"},
                  {"窗口内开奖记录", "0 期", "本地数据库总计 752 期"},
                  {"最新 / 最早记录", "— / —", "暂无 / 暂无"},
                  {"期号中间缺口", "0 个", "当前窗口未发现中间缺号"},
              }));
}

TEST(HistoryTexts, CardsNameNewestAndOldestAndTheFirstFourGaps)
{
    HistoryWindowRows view;
    view.draws = {makeDraw("26139", "2026-12-19", {1, 2, 3, 4, 5}, {1, 2}),
                  makeDraw("26130", "2026-12-01", {1, 2, 3, 4, 5}, {1, 2})};
    // The card's value counts all five gaps, while its hint names the first four and leaves out
    // 26135.
    view.gaps = {"26131", "26132", "26133", "26134", "26135"};
    const QList<HistoryCard> cards = historyCards(view, 2);
    EXPECT_EQ(cards[1].value, "2 期");
    EXPECT_EQ(cards[2].value, "26139 / 26130");
    EXPECT_EQ(cards[2].hint, "2026-12-19 / 2026-12-01");
    EXPECT_EQ(cards[3].value, "5 个");
    EXPECT_EQ(cards[3].hint, "例如：26131、26132、26133、26134");
}

TEST(HistoryTexts, GapDetailShowsThirtyGapsThenTheCount)
{
    QStringList gaps;
    // Pads to three digits, so 1 becomes 26001 and 31 becomes 26031.
    for (int i = 1; i <= 31; ++i)
        gaps.append(QStringLiteral("26%1").arg(i, 3, 10, QLatin1Char('0')));
    const QString detail = gapDetailText(gaps);
    EXPECT_TRUE(detail.startsWith("26001、26002、"));
    // The closing count is the total of 31, not the single gap left out.
    EXPECT_TRUE(detail.endsWith("、26030 等 31 个")) << detail.toStdString();
    EXPECT_FALSE(detail.contains("26031"));

    // Thirty gaps fit exactly, so no count follows the last one.
    gaps.removeLast();
    EXPECT_TRUE(gapDetailText(gaps).endsWith("、26030"));
    EXPECT_EQ(gapDetailText({"26137"}), "26137");
}

TEST(HistoryTexts, RowFiguresAndCounts)
{
    // Both figures use the front numbers alone: 3 + 13 + 17 + 29 + 32 = 94, with four odd and one
    // even. Adding the back pair would give 103.
    const Draw d = makeDraw("26139", "2026-12-19", {3, 13, 17, 29, 32}, {4, 5});
    EXPECT_EQ(frontSum(d), 94);
    EXPECT_EQ(oddEvenText(d), "4 : 1");
    EXPECT_EQ(oddEvenText(makeDraw("1", "2", {2, 4, 6, 8, 10}, {1, 2})), "0 : 5");
    EXPECT_EQ(matchCountText(95), "近五年找到 95 条");
    EXPECT_EQ(pagerText(historyRowPage(drawSeries(95), 3)), "第 3 / 4 页");
}

TEST(HistoryTexts, RefreshStatuses)
{
    EXPECT_EQ(refreshRunningStatus(),
              (HistoryStatus {HistoryStatus::Kind::Info,
                              "正在连接中国体彩网，并从最新一期开始分页回溯近五年数据…"}));
    EXPECT_TRUE(refreshRunningStatus(3).text.endsWith("正在获取第 3 页…"));
    EXPECT_EQ(refreshRunningStatus(3).kindName(), "info");

    RefreshResult result;
    result.fetched = 652;
    result.pageCount = 7;
    result.inserted = 3;
    result.skipped = 649;
    result.conflicts = 2;
    // The skipped count includes the conflicts, so the text takes them out: 649 - 2 = 647
    // identical records. Without conflicts, below, all 649 are reported as identical.
    const HistoryStatus warning = refreshDoneStatus(result);
    EXPECT_EQ(warning.kindName(), "warning");
    EXPECT_EQ(warning.text, "刷新完成：官方共返回 652 期（7 页），新增 3 期，相同记录跳过 647 期。"
                            "发现 2 条同一期冲突，已安全跳过，未覆盖本地记录。");

    result.conflicts = 0;
    const HistoryStatus success = refreshDoneStatus(result);
    EXPECT_EQ(success.kindName(), "success");
    EXPECT_EQ(success.text, "刷新完成：官方共返回 652 期（7 页），新增 3 期，相同记录跳过 649 期。"
                            "未发现同一期内容冲突。");

    EXPECT_EQ(refreshFailedStatus("官方接口HTTP错误：503"),
              (HistoryStatus {HistoryStatus::Kind::Error, "刷新失败：官方接口HTTP错误：503"}));
}
