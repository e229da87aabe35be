#pragma once

#include "tests/support/DrawSeries.h"

#include <QList>
#include <QString>

// n chronological draws (oldest first) two days apart with seeded random numbers.
QList<Draw> randomDraws(int n, const QString &seed);
