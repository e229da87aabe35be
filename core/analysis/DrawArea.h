#pragma once

#include "core/rules/Draw.h"

// One of the two number areas of a draw or ticket.
enum class DrawArea { Front, Back };

// How many numbers the area has: 35 or 12.
inline int areaSize(DrawArea area)
{
    return area == DrawArea::Front ? kFrontMax : kBackMax;
}

inline const QList<int> &areaNumbers(const Draw &draw, DrawArea area)
{
    return area == DrawArea::Front ? draw.front : draw.back;
}

// Bit k set for every number k of the area held by the draw; numbers outside 1..areaSize are
// left out, so they never match anything.
inline quint64 areaMask(const Draw &draw, DrawArea area)
{
    const int size = areaSize(area);
    quint64 mask = 0;
    for (const int number : areaNumbers(draw, area)) {
        if (number >= 1 && number <= size)
            mask |= quint64(1) << number;
    }
    return mask;
}
