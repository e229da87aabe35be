#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>

inline Draw makeDraw(const QString &issue, const QString &date, const QList<int> &front,
                     const QList<int> &back)
{
    return Draw {issue, date, front, back, QStringLiteral("测试")};
}

// n chronological draws two days apart with seeded random numbers.
QList<Draw> randomDraws(int n, const QString &seed);
