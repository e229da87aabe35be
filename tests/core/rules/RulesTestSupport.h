/*
 * Lets GoogleTest show a ticket in failure messages as its numbers, such as 1 2 3 4 5 + 1 2.
 */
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
