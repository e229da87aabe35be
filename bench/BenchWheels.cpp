#include "core/wheels/CoverBound.h"
#include "core/wheels/FrontCover.h"
#include "core/wheels/GreedyCover.h"
#include "core/wheels/Wheel.h"

#include <benchmark/benchmark.h>

namespace {

QList<int> firstNumbers(int count)
{
    QList<int> numbers;
    for (int n = 1; n <= count; ++n)
        numbers.append(n);
    return numbers;
}

// Every case of the generator's ranges: V 6 to 20 with the five guarantees.
void pageCases(benchmark::internal::Benchmark *bench)
{
    for (int v = 6; v <= 20; ++v) {
        for (const auto &[m, t] : {std::pair {5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}})
            bench->Args({v, m, t});
    }
}

void countSizes(benchmark::State &state, qsizetype size, const CoverSpec &spec)
{
    state.counters["size"] = double(size);
    state.counters["greedy"] = double(greedyCover(spec).size());
    state.counters["bound"] = double(coverLowerBound(spec));
}

// What the generator and the companion get at the default effort: the cover (ready, built or
// searched), its tickets with one back pair, and the proof on the tickets.
void BM_WheelDefault(benchmark::State &state)
{
    const CoverSpec spec {int(state.range(0)), int(state.range(1)), int(state.range(2))};
    const WheelRequest request {firstNumbers(spec.v), {1, 2}, spec.m, spec.t, BackGuarantee::Full};
    qsizetype size = 0;
    for (auto _ : state) {
        const Wheel wheel = buildWheel(request);
        size = wheel.fronts.size();
        benchmark::DoNotOptimize(wheel);
    }
    countSizes(state, size, spec);
}
BENCHMARK(BM_WheelDefault)->Apply(pageCases)->Unit(benchmark::kMillisecond);

// The widest wheel the engine makes: 20 numbers 中4保4 with all 66 back pairs, about 77 000
// tickets (the generator refuses it above its 5 000, after counting).
void BM_WheelWidest(benchmark::State &state)
{
    const WheelRequest request {firstNumbers(20), firstNumbers(12), 4, 4, BackGuarantee::Full};
    for (auto _ : state)
        benchmark::DoNotOptimize(buildWheel(request));
}
BENCHMARK(BM_WheelWidest)->Unit(benchmark::kMillisecond);

// The search alone at the default effort, from the greedy cover, without the ready table.
void BM_SearchDefault(benchmark::State &state)
{
    const CoverSpec spec {int(state.range(0)), int(state.range(1)), int(state.range(2))};
    qsizetype size = 0;
    for (auto _ : state) {
        const std::optional<FrontCover> cover = frontCover(spec, {kDefaultSearch, false});
        size = cover ? cover->blocks.size() : 0;
        benchmark::DoNotOptimize(cover);
    }
    countSizes(state, size, spec);
}
BENCHMARK(BM_SearchDefault)->Apply(pageCases)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
