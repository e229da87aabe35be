#pragma once

#include <QList>

#include <bit>

// A set of lottery numbers as bits: bit k stands for the number k. Numbers outside 1..max are
// left out, so they never match anything.
inline quint64 numberMask(const QList<int> &numbers, int max)
{
    quint64 mask = 0;
    for (const int number : numbers) {
        if (number >= 1 && number <= max)
            mask |= quint64(1) << number;
    }
    return mask;
}

// How many numbers the set holds. Written out because std::popcount becomes a library call on
// processors the build cannot assume to have the instruction.
inline int countBits(quint64 mask)
{
    mask = mask - ((mask >> 1) & 0x5555555555555555ull);
    mask = (mask & 0x3333333333333333ull) + ((mask >> 2) & 0x3333333333333333ull);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((mask * 0x0101010101010101ull) >> 56);
}

// The numbers of the set, ascending.
inline QList<int> maskNumbers(quint64 mask)
{
    QList<int> numbers;
    numbers.reserve(countBits(mask));
    for (; mask != 0; mask &= mask - 1)
        numbers.append(std::countr_zero(mask));
    return numbers;
}
