#pragma once

#include "core/analysis/BacktestConfig.h"
#include "core/analysis/DrawArea.h"
#include "core/analysis/PackedTicket.h"
#include "core/analysis/SeededRandom.h"

#include <QList>
#include <QString>

#include <span>

// The ticket makers of the backtest. Training lists are in chronological order (oldest first).
// Every maker draws from its generator in a fixed order: that order is what makes a run
// reproducible to the last ticket.

// Five of 1..35, then two of 1..12, all weights equal: seven generator calls.
PackedTicket uniformTicket(SeededRandom &generator);

// Per number of the area, ascending: 1 + the training draws holding it.
QList<double> frequencyWeights(std::span<const Draw> training, DrawArea area);
// Per number of the area, ascending: 1 + the draws since it was last drawn (1 + the training
// length when never).
QList<double> omissionWeights(std::span<const Draw> training, DrawArea area);

// Equal keys are equal tickets.
quint64 ticketKey(const PackedTicket &ticket);

// The average shape of the training draws that the "balanced" strategy aims for.
struct BalancedTarget
{
    double frontSum = 0;
    double oddCount = 0;
    double backSum = 0;

    friend bool operator==(const BalancedTarget &, const BalancedTarget &) = default;
};
BalancedTarget balancedTarget(std::span<const Draw> training);

// What the configured strategy takes from its training draws: the weights of both areas as the
// whole numbers they are (frequency, omission), or the target (balanced); the rest stays empty.
struct StrategyTraining
{
    QList<int> frontWeights;
    QList<int> backWeights;
    BalancedTarget target;

    friend bool operator==(const StrategyTraining &, const StrategyTraining &) = default;
};
StrategyTraining strategyTraining(std::span<const Draw> training, BacktestStrategy strategy);

// The closest to the target of 81 uniform tickets (the earliest among equals): 567 generator
// calls.
PackedTicket balancedTicket(const BalancedTarget &target, SeededRandom &generator);
// The next count tickets of balancedTicket, made side by side.
QList<PackedTicket> balancedTickets(const BalancedTarget &target, SeededRandom &generator,
                                    int count);

// config.ticketsPerDraw distinct tickets of the configured strategy for the validation draw with
// the given issue; throws UserError when they cannot be found within ticketsPerDraw x 500 tries.
QList<PackedTicket> strategyTickets(std::span<const Draw> training, const BacktestConfig &config,
                                    const QString &issue);
// The same from what the strategy took from the training draws.
QList<PackedTicket> strategyTickets(const StrategyTraining &training, const BacktestConfig &config,
                                    const QString &issue);

// config.ticketsPerDraw distinct uniform tickets of one baseline run (run counts from 0). They
// depend only on the seed, the issue and the run.
QList<PackedTicket> baselineTickets(const BacktestConfig &config, const QString &issue, int run);

// The baseline runs of one validation draw made one after another, as baselineTickets makes
// them, without rebuilding the seed text or the ticket list for every run.
class BaselineRuns
{
public:
    BaselineRuns(const BacktestConfig &config, const QString &issue);

    // The state the generator of the run starts from.
    quint32 start(int run) const;
    // The tickets of the run, valid until the next call.
    const QList<PackedTicket> &tickets(int run);

private:
    SeededRandom generator(int run) const;

    quint32 m_seedPrefix; // the hash of the seed text before the run number
    int m_count;
    QList<PackedTicket> m_tickets;
};
