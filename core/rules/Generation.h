#pragma once

#include "core/rules/Ticket.h"

#include <QList>

#include <functional>

// Conditions on a batch of random tickets. The numeric fields are real numbers as the entry
// fields give them (an empty bound is passed as 0); the defaults are those of the generator page.
struct GenerationConstraints
{
    double count = 5; // must be a whole number from 1 to 100
    QList<int> requiredFront;
    QList<int> excludedFront;
    QList<int> requiredBack;
    QList<int> excludedBack;
    double oddMin = 1; // bounds on the odd front numbers, inclusive
    double oddMax = 4;
    double sumMin = 60; // bounds on the sum of the front numbers, inclusive
    double sumMax = 130;
    double maxConsecutive = 2; // longest allowed run of consecutive front numbers
};

// A source of uniform reals r with 0 <= r < 1.
using UniformSource = std::function<double()>;

// An unseeded general-purpose generator: every call gives a differently seeded source.
UniformSource platformUniformSource();

// Exactly count distinct tickets meeting the constraints, in the order found, after at most
// 200000 attempts. Throws UserError when the constraints are invalid or too few tickets are found.
QList<Ticket> generateTickets(const GenerationConstraints &constraints,
                              const UniformSource &random = platformUniformSource());
