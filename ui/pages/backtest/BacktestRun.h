#pragma once

#include "core/analysis/Backtest.h"

#include <QFuture>

// Runs the backtest off the interface thread, on every core; the result (or the failure, with its
// message) arrives through the future. The run works on its own copies, so the caller may go
// away before it ends.
QFuture<BacktestResult> runBacktestInBackground(const QList<Draw> &draws,
                                                const BacktestConfig &config);
