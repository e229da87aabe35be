#include "core/analysis/Backtest.h"
#include "core/csv/Snapshot.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// The largest run the backtest page offers, over the built-in snapshot: 200 validation draws,
// 100 baseline runs, 20 tickets. Arguments: strategy, training window, threads (0: all cores).
void BM_Backtest(benchmark::State &state)
{
    static const QList<Draw> draws = loadSnapshotDraws();
    BacktestConfig config;
    config.strategy = kBacktestStrategies.at(state.range(0));
    config.trainingWindow = int(state.range(1));
    config.validationCount = 200;
    config.ticketsPerDraw = 20;
    config.baselineRuns = 100;
    const int threads = int(state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(runBacktest(draws, config, threads));
    state.SetLabel(strategyId(config.strategy).toStdString() +
                   (threads == 1 ? " 1 thread" : " all cores"));
}

} // namespace

BENCHMARK(BM_Backtest)
    ->ArgNames({"strategy", "window", "threads"})
    ->ArgsProduct({{0, 1, 2}, {100, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
