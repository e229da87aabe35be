/*
 * Turns window rows, page positions, draws and refresh results into the Chinese texts of the page.
 * Each function works from its arguments alone and keeps no state, so the order of calls does not
 * matter. The card texts take the first draw of the window as its newest and the last as its
 * oldest, so they depend on the order in which the rows arrive.
 */
#include "ui/pages/history/HistoryTexts.h"

#include <numeric>

namespace {

constexpr int kCardGaps = 4;
constexpr int kDetailGaps = 30;

const QString kListSeparator = QStringLiteral("、");

QString orDash(const QList<Draw> &draws, bool newest)
{
    // first() and last() need a non-empty list, so an empty window is answered before they are
    // reached.
    if (draws.isEmpty())
        return QStringLiteral("—");
    return newest ? draws.first().issue : draws.last().issue;
}

QString dateOrNone(const QList<Draw> &draws, bool newest)
{
    if (draws.isEmpty())
        return QStringLiteral("暂无");
    return newest ? draws.first().date : draws.last().date;
}

} // namespace

QList<HistoryCard> historyCards(const HistoryWindowRows &window, qsizetype storedCount)
{
    const QList<Draw> &draws = window.draws;
    const QStringList &gaps = window.gaps;
    return {
        {QStringLiteral("滚动时间范围"), QStringLiteral("%1 至 %2").arg(window.start, window.end),
         QStringLiteral("每次刷新都按本机当天日期重新计算")},
        {QStringLiteral("窗口内开奖记录"), QStringLiteral("%1 期").arg(draws.size()),
         QStringLiteral("本地数据库总计 %1 期").arg(storedCount)},
        {QStringLiteral("最新 / 最早记录"),
         orDash(draws, true) + QStringLiteral(" / ") + orDash(draws, false),
         dateOrNone(draws, true) + QStringLiteral(" / ") + dateOrNone(draws, false)},
        {QStringLiteral("期号中间缺口"), QStringLiteral("%1 个").arg(gaps.size()),
         gaps.isEmpty() ? QStringLiteral("当前窗口未发现中间缺号")
                        : QStringLiteral("例如：") + gaps.mid(0, kCardGaps).join(kListSeparator)},
    };
}

QString gapDetailText(const QStringList &gaps)
{
    // mid() stops at the end of the list, so fewer than 30 gaps need no check. The number added
    // after the list is the total, not the rest: 31 gaps give 30 issues and then " 等 31 个".
    QString text = gaps.mid(0, kDetailGaps).join(kListSeparator);
    if (gaps.size() > kDetailGaps)
        text += QStringLiteral(" 等 %1 个").arg(gaps.size());
    return text;
}

QString matchCountText(qsizetype matches)
{
    return QStringLiteral("近五年找到 %1 条").arg(matches);
}

QString pagerText(const HistoryRowPage &page)
{
    return QStringLiteral("第 %1 / %2 页").arg(page.page).arg(page.pageCount);
}

QString oddEvenText(const Draw &draw)
{
    // The even count is what remains of the front numbers: 01 05 12 23 30 has three odd ones,
    // which gives "3 : 2".
    const auto odd =
        std::count_if(draw.front.cbegin(), draw.front.cend(), [](int n) { return n % 2 != 0; });
    return QStringLiteral("%1 : %2").arg(odd).arg(draw.front.size() - odd);
}

int frontSum(const Draw &draw)
{
    return std::accumulate(draw.front.cbegin(), draw.front.cend(), 0);
}

QString HistoryStatus::kindName() const
{
    // No default case, so that a compiler can warn when a new Kind has no name here; the empty
    // string after the switch is for values outside the enum.
    switch (kind) {
    case Kind::Info:
        return QStringLiteral("info");
    case Kind::Success:
        return QStringLiteral("success");
    case Kind::Warning:
        return QStringLiteral("warning");
    case Kind::Error:
        return QStringLiteral("error");
    }
    return {};
}

HistoryStatus refreshRunningStatus(int fetchingPage)
{
    QString text = QStringLiteral("正在连接中国体彩网，并从最新一期开始分页回溯近五年数据…");
    // Page numbers count from 1; 0, the default, means that no page is known yet and leaves the
    // text without one.
    if (fetchingPage > 0)
        text += QStringLiteral(" 正在获取第 %1 页…").arg(fetchingPage);
    return {HistoryStatus::Kind::Info, text};
}

HistoryStatus refreshDoneStatus(const RefreshResult &result)
{
    const bool conflicts = result.conflicts > 0;
    const QString tail = conflicts
                             ? QStringLiteral("发现 %1 条同一期冲突，已安全跳过，未覆盖本地记录。")
                                   .arg(result.conflicts)
                             : QStringLiteral("未发现同一期内容冲突。");
    // The subtraction takes skipped to include the conflicts: 12 skipped with 2 conflicts shows 10
    // identical records, and the tail names the other 2.
    const QString text =
        QStringLiteral("刷新完成：官方共返回 %1 期（%2 页），新增 %3 期，相同记录跳过 %4 期。")
            .arg(result.fetched)
            .arg(result.pageCount)
            .arg(result.inserted)
            .arg(result.skipped - result.conflicts) +
        tail;
    return {conflicts ? HistoryStatus::Kind::Warning : HistoryStatus::Kind::Success, text};
}

HistoryStatus refreshFailedStatus(const QString &message)
{
    return {HistoryStatus::Kind::Error, QStringLiteral("刷新失败：") + message};
}
