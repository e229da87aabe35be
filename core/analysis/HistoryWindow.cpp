/*
 * Turns time points into local date texts and picks the draws of the last five years. Dates are
 * compared as text, which works because year, month and day come in that order with padded months
 * and days. Both window bounds come from the same time point, so they cannot disagree around
 * midnight.
 */
#include "core/analysis/HistoryWindow.h"

#include <QDate>

#include <algorithm>

namespace {

QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace

QString localDateText(const QDateTime &time)
{
    const QDate date = time.toLocalTime().date();
    return dateText(date.year(), date.month(), date.day());
}

QString todayDateText(const QDateTime &now)
{
    return localDateText(now);
}

QString fiveYearStartDate(const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    const int year = today.year() - 5;
    const int lastDay = QDate(year, today.month(), 1).daysInMonth();
    // Clamped to the length of the target month: 2024-02-29 becomes 2019-02-28.
    return dateText(year, today.month(), std::min(today.day(), lastDay));
}

QList<Draw> fiveYearWindow(const QList<Draw> &draws, const QDateTime &now)
{
    const QString start = fiveYearStartDate(now);
    const QString end = todayDateText(now);
    QList<Draw> window;
    for (const Draw &draw : draws) {
        if (start <= draw.date && draw.date <= end)
            window.append(draw);
    }
    sortDraws(window);
    return window;
}
