#pragma once

#include "core/analysis/BacktestConfig.h"
#include "core/analysis/BacktestTally.h"
#include "core/rules/Draw.h"
#include "core/rules/Ticket.h"

#include <QList>
#include <QString>

// One evaluated draw of a walk-forward backtest.
struct BacktestPeriod
{
    Draw draw;
    int trainingCount = 0;
    QString trainingStartDate; // oldest training draw
    QString trainingEndDate; // newest training draw
    QList<Ticket> strategyTickets; // in the order made
    int strategyWinningTickets = 0;
    int strategyBestFrontHits = 0;
    int strategyBestBackHits = 0;
    double baselineAverageWinningTickets = 0; // per baseline run
    double baselineAverageBestFrontHits = 0;
    double baselineAverageBestBackHits = 0;

    friend bool operator==(const BacktestPeriod &, const BacktestPeriod &) = default;
};

struct BacktestResult
{
    BacktestConfig config; // validationCount is the number actually evaluated
    int evaluatedDraws = 0;
    QString firstValidationDate;
    QString lastValidationDate;
    BacktestTally strategy;
    BacktestTally baselineAverage; // the baseline tally divided by baselineRuns
    QList<BacktestPeriod> periods; // newest first

    friend bool operator==(const BacktestResult &, const BacktestResult &) = default;
};

// For each of the most recent draws, tickets made from the draws before it only, checked against
// it and compared with seeded random tickets. The result follows from the draws (in any order) and
// the config alone. The draws are evaluated on threadCount threads (0: one per core); the result
// does not depend on it. Throws UserError on a bad config, with 20 draws or fewer, or when the
// strategy cannot make enough distinct tickets.
BacktestResult runBacktest(const QList<Draw> &draws, const BacktestConfig &config,
                           int threadCount = 1);
