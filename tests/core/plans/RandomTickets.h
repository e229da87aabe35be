/*
 * Builds random tickets for the plan tests; the caller owns the generator, so its seed and the
 * order of calls determine the numbers.
 */
#pragma once

#include "core/rules/Draw.h"
#include "core/rules/Ticket.h"

#include <QList>

#include <algorithm>
#include <random>

// count distinct numbers from 1 to max, ascending.
inline QList<int> randomNumbers(std::mt19937 &random, int max, int count)
{
    QList<int> pool;
    for (int n = 1; n <= max; ++n)
        pool.append(n);
    std::shuffle(pool.begin(), pool.end(), random);
    // Keeps the first count numbers of the shuffled pool, so they cannot repeat; count must not
    // exceed max.
    pool.resize(count);
    std::sort(pool.begin(), pool.end());
    return pool;
}

inline QList<Ticket> randomTickets(std::mt19937 &random, int count)
{
    QList<Ticket> tickets;
    for (int i = 0; i < count; ++i)
        tickets.append({randomNumbers(random, kFrontMax, 5), randomNumbers(random, kBackMax, 2)});
    return tickets;
}
