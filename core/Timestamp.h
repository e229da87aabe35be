#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Source of stored timestamps; tests pass a fixed one.
using StoreClock = std::function<QDateTime()>;
const StoreClock &systemClock();
// "2026-12-19T13:45:12.345Z": UTC with milliseconds, as every stored timestamp is written.
QString storeTimestamp(const QDateTime &instant);
