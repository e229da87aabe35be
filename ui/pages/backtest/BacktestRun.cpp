#include "ui/pages/backtest/BacktestRun.h"

#include "ui/pages/common/OffThread.h"

QFuture<BacktestResult> runBacktestInBackground(const QList<Draw> &draws,
                                                const BacktestConfig &config)
{
    // 0: one engine thread per core; the result is the same for any number.
    return runOffThread([draws, config] { return runBacktest(draws, config, 0); });
}
