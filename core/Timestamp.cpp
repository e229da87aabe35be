/*
 * Supplies one shared clock, built on first call, and formats instants in UTC.
 */
#include "core/Timestamp.h"

const StoreClock &systemClock()
{
    static const StoreClock clock = [] {
        return QDateTime::currentDateTimeUtc();
    };
    return clock;
}

QString storeTimestamp(const QDateTime &instant)
{
    return instant.toUTC().toString(Qt::ISODateWithMs);
}
