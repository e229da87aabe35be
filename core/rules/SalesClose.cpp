/*
 * Works out when a draw's sales closed and whether a plan's timestamp lies before that instant.
 */
#include "core/rules/SalesClose.h"

#include <QDate>
#include <QTime>

QDateTime salesCloseOf(const Draw &draw)
{
    DrawDate date;
    if (!drawDateProblem(draw.date, &date).isNull())
        return {};
    // Beijing keeps UTC+8 all year: 20:00 there is 12:00 UTC.
    return QDateTime(QDate(date.year, date.month, date.day), QTime(12, 0), Qt::UTC);
}

bool drawCountsForPlan(const Draw &draw, const QString &createdAt)
{
    const QDateTime created = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    const QDateTime close = salesCloseOf(draw);
    // A plan made exactly at the closing instant does not count.
    return created.isValid() && close.isValid() && created < close;
}
