#pragma once

#include "core/analysis/BacktestTickets.h"

#include <QList>

#include <span>

// What the strategy takes from the training of every validation draw of a backtest, in one walk
// through the chronological draws: counts carried from one draw to the next rather than read
// again from each training draw. Entry i is strategyTraining() of the window (0: all) of draws
// before draws[first + i].
QList<StrategyTraining> walkTrainings(std::span<const Draw> draws, qsizetype first, int window,
                                      BacktestStrategy strategy);
