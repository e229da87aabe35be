#pragma once

#include <QDateTime>
#include <QString>

// Date-times shown to the user: the machine's local time as year/month/day hour:minute:second,
// month and day without leading zeros, 24-hour clock ("2026/3/7 09:05:00").
QString localDateTimeText(const QDateTime &instant);

// A stored timestamp ("2026-12-19T13:45:12.345Z") shown the same way; a text that is not a
// timestamp is shown as it stands.
QString storedTimeText(const QString &timestamp);
