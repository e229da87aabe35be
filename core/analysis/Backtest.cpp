/*
 * Tests a ticket strategy on the latest draws, each time with training taken only from the draws
 * before. runBacktest checks the config, sorts the draws, has the training prepared for every
 * validation draw and evaluates the draws in parallel. evaluatePeriod makes and checks the tickets
 * of one draw and returns tallies of its own, so the threads share no counters. The merge
 * afterwards runs on the calling thread in date order, which fixes the order of the prize counts.
 */
#include "core/analysis/Backtest.h"

#include "core/ParallelFor.h"
#include "core/UserError.h"
#include "core/analysis/BacktestTickets.h"
#include "core/analysis/BaselineCheck.h"
#include "core/analysis/TrainingWalk.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Draws that must come before the first validation draw; the 21 in the error text is this plus
// one.
constexpr qsizetype kMinimumTraining = 20;

struct PeriodOutcome
{
    BacktestPeriod period;
    BacktestTally strategy;
    BacktestTally baseline;
};

// Everything about the validation draw at position p of the chronological list, with what the
// strategy took from its training.
PeriodOutcome evaluatePeriod(std::span<const Draw> draws, qsizetype p, const BacktestConfig &config,
                             const StrategyTraining &taken)
{
    const Draw &target = draws[p];
    std::span<const Draw> training = draws.first(p);
    // The window keeps the draws closest to the target: with p = 150 and a window of 100, indices
    // 50 to 149 remain; 0 keeps all 150.
    if (config.trainingWindow > 0 && training.size() > std::size_t(config.trainingWindow))
        training = training.last(config.trainingWindow);

    PeriodOutcome outcome;
    TargetDraw check(target);
    const QList<PackedTicket> tickets = strategyTickets(taken, config, target.issue);
    const int winners = addToTally(outcome.strategy, tickets, check);

    const BaselineCheck baseline = checkBaselineRuns(config, target.issue, check);
    outcome.baseline = baseline.tally;
    const HitPair best = bestHit(tickets, check);

    BacktestPeriod &period = outcome.period;
    period.draw = target;
    period.trainingCount = int(training.size());
    // Never empty here: p is at least kMinimumTraining, and a window above 0 keeps at least one
    // draw.
    period.trainingStartDate = training.front().date;
    period.trainingEndDate = training.back().date;
    period.strategyTickets.reserve(tickets.size());
    for (const PackedTicket &ticket : tickets)
        period.strategyTickets.append(unpackTicket(ticket));
    period.strategyWinningTickets = winners;
    period.strategyBestFrontHits = best.front;
    period.strategyBestBackHits = best.back;
    period.baselineAverageWinningTickets = baseline.winningTickets / config.baselineRuns;
    period.baselineAverageBestFrontHits = baseline.bestFrontHits / config.baselineRuns;
    period.baselineAverageBestBackHits = baseline.bestBackHits / config.baselineRuns;
    return outcome;
}

} // namespace

BacktestResult runBacktest(const QList<Draw> &draws, const BacktestConfig &config, int threadCount)
{
    validateBacktestConfig(config);
    QList<Draw> sorted = draws;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Draw &a, const Draw &b) {
        return a.date != b.date ? a.date < b.date : a.issue < b.issue;
    });
    const qsizetype n = sorted.size();
    if (n <= kMinimumTraining)
        throw UserError(QStringLiteral("开奖数据不足，至少需要 21 期"));

    // With 60 draws and a validationCount of 100, 40 are evaluated and the first has index 20.
    const qsizetype validation = std::min<qsizetype>(config.validationCount, n - kMinimumTraining);
    // The periods are independent, so the threads cannot change any of them; a failure of the
    // strategy is that of the earliest period that fails, as draw by draw.
    const qsizetype first = n - validation;
    const QList<StrategyTraining> trainings =
        walkTrainings(sorted, first, config.trainingWindow, config.strategy);
    std::vector<PeriodOutcome> outcomes = parallelMap(validation, threadCount, [&](qsizetype i) {
        return evaluatePeriod(sorted, first + i, config, trainings.at(i));
    });

    BacktestResult result;
    result.config = config;
    result.config.validationCount = int(validation);
    result.evaluatedDraws = int(validation);
    // mergeTally leaves totalTickets alone, so the full number is set here: 100 draws of 5 tickets
    // give 500, and 30 baseline runs 15000, which averageTally brings back to 500.
    result.strategy = newTally(double(validation) * config.ticketsPerDraw);
    BacktestTally baseline =
        newTally(double(validation) * config.ticketsPerDraw * config.baselineRuns);
    // Merged in chronological order, as if counted draw by draw.
    for (const PeriodOutcome &outcome : outcomes) {
        mergeTally(result.strategy, outcome.strategy);
        mergeTally(baseline, outcome.baseline);
    }
    result.baselineAverage = averageTally(baseline, config.baselineRuns);
    result.firstValidationDate = outcomes.front().period.draw.date;
    result.lastValidationDate = outcomes.back().period.draw.date;
    result.periods.reserve(validation);
    // Walks backwards for newest first and moves each period out, so the dates above have to be
    // read before.
    for (auto outcome = outcomes.rbegin(); outcome != outcomes.rend(); ++outcome)
        result.periods.append(std::move(outcome->period));
    return result;
}
