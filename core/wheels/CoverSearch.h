#pragma once

#include "core/wheels/CoverSpec.h"

#include <QList>

#include <atomic>

// How long the local search may look, and the seed that makes its result reproducible. Work is
// counted in subsets and blocks looked at (a few nanoseconds each), the same on every machine.
struct SearchBudget
{
    qint64 work = 0;
    // One attempt at a smaller size ends when it has spent this much without reaching it.
    qint64 workPerAttempt = 0;
    quint64 seed = 1;
    // Scales the temperatures: the tool that makes the ready covers tries several.
    double heat = 1;
};

// Simulated annealing on the count of unserved subsets: from a cover that holds, drops the block
// that serves fewest subsets alone, then moves numbers in and out of blocks, each move aimed at
// an unserved subset, until everything is served again; then the next block. Returns the
// smallest cover it reached, start itself when it reached none; so never larger than start.
// Stops early when cancel is set.
QList<quint32> shrinkCover(const CoverSpec &spec, const QList<quint32> &start,
                           const SearchBudget &budget, const std::atomic<bool> *cancel = nullptr);
