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

// The numbers of the set, ascending.
inline QList<int> maskNumbers(quint64 mask)
{
    QList<int> numbers;
    numbers.reserve(std::popcount(mask));
    for (; mask != 0; mask &= mask - 1)
        numbers.append(std::countr_zero(mask));
    return numbers;
}
