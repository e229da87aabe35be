#pragma once

#include "core/rules/NumberMask.h"
#include "core/rules/Draw.h"
#include "core/rules/Ticket.h"

// A ticket as two number masks: the form in which the backtest makes, compares and checks the
// hundreds of thousands of tickets of one run. Equal masks are equal tickets.
struct PackedTicket
{
    quint64 front = 0;
    quint64 back = 0;

    friend bool operator==(const PackedTicket &, const PackedTicket &) = default;
};

inline PackedTicket packTicket(const QList<int> &front, const QList<int> &back)
{
    return {numberMask(front, kFrontMax), numberMask(back, kBackMax)};
}

inline Ticket unpackTicket(const PackedTicket &ticket)
{
    return {maskNumbers(ticket.front), maskNumbers(ticket.back)};
}
