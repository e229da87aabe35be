#pragma once

#include "core/rules/Ticket.h"
#include "core/wheels/WheelRequest.h"

#include <QList>

#include <optional>

// Drawn numbers among the chosen ones that no ticket answers as the guarantee says.
struct BrokenCase
{
    QList<int> front; // m of the chosen front numbers
    QList<int> back; // 2 of the chosen back numbers
};

// The proof by exhaustion on the tickets themselves: for every m of the chosen front numbers and
// every two of the chosen back numbers, some one ticket must hold t of those front numbers and
// the guaranteed back hits of those back numbers. Gives the first case that fails, in colex
// order of the front numbers, or nothing when the guarantee holds. Ticket numbers outside the
// chosen ones count for nothing. The request must be one wheelRequestProblem accepts.
std::optional<BrokenCase> firstBrokenCase(const QList<Ticket> &tickets,
                                          const WheelRequest &request);
