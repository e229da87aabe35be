#pragma once

#include "core/DateTimeText.h" // localDateTimeText, storedTimeText: the times pages show

#include <QString>

// How the pages write numbers, money and times. Every decimal a page shows goes through
// decimalText, so all pages round alike.

// value with exactly places decimals, rounded half away from zero from the double's exact value
// (0.125 gives "0.13", 1.005, stored as 1.00499…, gives "1.00"). A result that rounds to zero
// has no minus sign.
QString decimalText(double value, int places);

// "¥ 10"
QString yuanText(qint64 yuan);

