#pragma once

#include <QDateTime>
#include <QString>

// How the pages write numbers, money and times. Every decimal a page shows goes through
// decimalText, so all pages round alike.

// value with exactly places decimals, rounded half away from zero from the double's exact value
// (0.125 gives "0.13", 1.005, stored as 1.00499…, gives "1.00"). A result that rounds to zero
// has no minus sign.
QString decimalText(double value, int places);

// "¥ 10"
QString yuanText(qint64 yuan);

// The local date and time as 2026/3/7 09:05:00: month and day without leading zeros, 24-hour
// clock.
QString localDateTimeText(const QDateTime &time);
