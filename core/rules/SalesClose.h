#pragma once

#include "core/rules/Draw.h"

#include <QDateTime>
#include <QString>

// The instant a draw's sales closed: 20:00 Beijing time on its date, the same instant whatever
// zone the machine keeps. Invalid when the draw's date is none.
QDateTime salesCloseOf(const Draw &draw);

// Whether a plan made at createdAt (a stored timestamp) could have been bought for the draw:
// it was made before the draw's sales closed. False when createdAt is no timestamp.
bool drawCountsForPlan(const Draw &draw, const QString &createdAt);
