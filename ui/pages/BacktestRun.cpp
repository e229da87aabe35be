/*
 * Runs a backtest on the global thread pool and hands its result, or the exception it threw, to
 * the caller through a future.
 */
#include "ui/pages/BacktestRun.h"

#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>

QFuture<BacktestResult> runBacktestInBackground(const QList<Draw> &draws,
                                                const BacktestConfig &config)
{
    // QPromise can only be moved, so a shared pointer lets the pool's task hold it after this
    // function returns.
    auto promise = std::make_shared<QPromise<BacktestResult>>();
    QFuture<BacktestResult> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, draws, config] {
        try {
            // 0: one engine thread per core; the result is the same for any number.
            promise->addResult(runBacktest(draws, config, 0));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}
