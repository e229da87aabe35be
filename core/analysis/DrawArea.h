#pragma once

#include "core/rules/NumberMask.h"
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

// The draw's numbers of the area as a number mask.
inline quint64 areaMask(const Draw &draw, DrawArea area)
{
    return numberMask(areaNumbers(draw, area), areaSize(area));
}
