#pragma once

#include "core/rules/Ticket.h"
#include "tests/support/QtTestPrinting.h"

#include <QString>

#include <ostream>

inline void PrintTo(const Ticket &ticket, std::ostream *out)
{
    for (int number : ticket.front) {
        *out << number << ' ';
    }
    *out << '+';
    for (int number : ticket.back) {
        *out << ' ' << number;
    }
}

// A ticket that hits a draw of 1 2 3 4 5 + 1 2 exactly frontHits and backHits times, numbers
// shuffled.
inline Ticket ticketWithHits(int frontHits, int backHits)
{
    Ticket ticket;
    for (int i = 0; i < 5; ++i) {
        ticket.front.prepend(i < frontHits ? i + 1 : 30 + i);
    }
    for (int i = 0; i < 2; ++i) {
        ticket.back.prepend(i < backHits ? i + 1 : 11 + i);
    }
    return ticket;
}
