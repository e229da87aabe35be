#pragma once

#include "core/sync/OfficialSync.h"
#include "ui/pages/history/HistoryRows.h"

#include <QList>
#include <QString>

// The texts of the draw database page.

// One of the four window cards.
struct HistoryCard
{
    QString caption;
    QString value;
    QString hint;

    friend bool operator==(const HistoryCard &, const HistoryCard &) = default;
};

// Time range, window draw count, newest / oldest record, gap count, in this order.
QList<HistoryCard> historyCards(const HistoryWindowRows &window, qsizetype storedCount);

// The first 30 gaps joined by "、", then " 等 {count} 个" when there are more.
QString gapDetailText(const QStringList &gaps);

QString matchCountText(qsizetype matches); // "近五年找到 {n} 条"
QString pagerText(const HistoryRowPage &page); // "第 {page} / {count} 页"

// "{odd} : {even}" of the front numbers, and their sum.
QString oddEvenText(const Draw &draw);
int frontSum(const Draw &draw);

// The status line under the cards, in the look of its kind.
struct HistoryStatus
{
    enum class Kind { Info, Success, Warning, Error };

    Kind kind = Kind::Info;
    QString text;

    QString kindName() const; // "info", "success", "warning", "error"

    friend bool operator==(const HistoryStatus &, const HistoryStatus &) = default;
};

// While the refresh runs; with a page number, which page is being fetched.
HistoryStatus refreshRunningStatus(int fetchingPage = 0);
// Success, or a warning when the official draws conflict with stored ones.
HistoryStatus refreshDoneStatus(const RefreshResult &result);
HistoryStatus refreshFailedStatus(const QString &message);
