#pragma once

#include "core/rules/Draw.h"
#include "core/rules/Ticket.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <random>

// count distinct numbers from 1 to max, ascending.
inline QList<int> randomNumbers(std::mt19937 &random, int max, int count)
{
    QList<int> pool;
    for (int n = 1; n <= max; ++n)
        pool.append(n);
    std::shuffle(pool.begin(), pool.end(), random);
    pool.resize(count);
    std::sort(pool.begin(), pool.end());
    return pool;
}

// A single ticket, or a draw's numbers, each choice as likely as any other.
inline Ticket randomTicket(std::mt19937 &random)
{
    return {randomNumbers(random, kFrontMax, 5), randomNumbers(random, kBackMax, 2)};
}

inline QList<Ticket> randomTickets(std::mt19937 &random, int count)
{
    QList<Ticket> tickets;
    for (int i = 0; i < count; ++i)
        tickets.append(randomTicket(random));
    return tickets;
}

// The numbers of each draw of a series (see drawSeries) drawn at random from seed: the same seed,
// the same draws.
inline std::function<Ticket(int)> randomDrawNumbers(unsigned seed)
{
    return [random = std::mt19937(seed)](int) mutable {
        return randomTicket(random);
    };
}
