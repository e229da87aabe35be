#pragma once

#include "core/analysis/BacktestConfig.h"
#include "core/analysis/BacktestTally.h"

#include <QString>

// The baseline runs of one validation draw checked against it: what addToTally and bestHit give
// for the tickets of each run in turn.
struct BaselineCheck
{
    BacktestTally tally; // of every run's tickets; totalTickets stays 0
    // Sums over the runs.
    double winningTickets = 0;
    double bestFrontHits = 0;
    double bestBackHits = 0;

    friend bool operator==(const BaselineCheck &, const BaselineCheck &) = default;
};

// The runs' tickets are made side by side in the lanes of ticketLanes(); a run whose tickets may
// repeat is made again one by one with BaselineRuns.
BaselineCheck checkBaselineRuns(const BacktestConfig &config, const QString &issue,
                                const TargetDraw &target);
