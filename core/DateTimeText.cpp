/*
 * Formats instants as local time; a stored timestamp ending in Z is parsed as UTC first, then
 * converted.
 */
#include "core/DateTimeText.h"

QString localDateTimeText(const QDateTime &instant)
{
    return instant.toLocalTime().toString(QStringLiteral("yyyy/M/d HH:mm:ss"));
}

QString storedTimeText(const QString &timestamp)
{
    const QDateTime instant = QDateTime::fromString(timestamp, Qt::ISODateWithMs);
    return instant.isValid() ? localDateTimeText(instant) : timestamp;
}
