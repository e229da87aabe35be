// Every saved plan against the draws since it was made: 50 plans of 5000 distinct seeded tickets,
// all made before the oldest of 3000 draws, on all cores and on one.
#include "bench/FiftyBigPlans.h"
#include "bench/TenThousandDraws.h"
#include "core/plans/PlansSince.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDraws = 3000;

void checkAll(benchmark::State &state, int threads)
{
    const QList<Plan> &plans = fiftyBigPlans();
    const QList<Draw> draws = tenThousandDraws().first(kDraws);
    qint64 won = 0;
    for (auto _ : state) {
        const PlansSince checks = checkPlansSince(plans, draws, threads);
        won = summarize(checks).winningTickets;
        benchmark::DoNotOptimize(won);
    }
    state.counters["winningTickets"] = double(won);
}

void BM_CheckFiftyPlansSinceAllCores(benchmark::State &state)
{
    checkAll(state, 0);
}
BENCHMARK(BM_CheckFiftyPlansSinceAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CheckFiftyPlansSinceOneCore(benchmark::State &state)
{
    checkAll(state, 1);
}
BENCHMARK(BM_CheckFiftyPlansSinceOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
