#pragma once

#include "core/rules/Ticket.h"
#include "tests/support/QtTestPrinting.h"

#include <QList>

#include <initializer_list>
#include <ostream>

inline quint32 positions(std::initializer_list<int> list)
{
    quint32 mask = 0;
    for (const int position : list)
        mask |= quint32(1) << position;
    return mask;
}

// C(7,5,3) at its least size: the blocks leave out the edges of two triangle-free parts and a
// triangle (01 02 12, 34, 56), and a triple meets a block in three exactly when it misses the
// edge the block leaves out; every triple misses one of them.
inline QList<quint32> sevenPointCover()
{
    const quint32 all = positions({0, 1, 2, 3, 4, 5, 6});
    return {all & ~positions({0, 1}), all & ~positions({0, 2}), all & ~positions({1, 2}),
            all & ~positions({3, 4}), all & ~positions({5, 6})};
}

inline void PrintTo(const Ticket &ticket, std::ostream *out)
{
    for (const int number : ticket.front)
        *out << number << ' ';
    *out << '+';
    for (const int number : ticket.back)
        *out << ' ' << number;
}
