/*
 * Times the number, shape and trend analyses, each over the same history of draws; the
 * registrations at the end choose the area where one is needed.
 */
#include "bench/TenThousandDraws.h"
#include "core/analysis/NumberStats.h"
#include "core/analysis/ShapeStats.h"
#include "core/analysis/TrendChart.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NumberStats(benchmark::State &state)
{
    // Fetched ahead of the loop, so that obtaining the draws is not timed.
    const QList<Draw> &draws = tenThousandDraws();
    const DrawArea area = state.range(0) == 0 ? DrawArea::Front : DrawArea::Back;
    // Without DoNotOptimize the compiler could drop the unused result and the work behind it.
    for (auto _ : state)
        benchmark::DoNotOptimize(numberStats(draws, area));
}

void BM_ShapeStats(benchmark::State &state)
{
    const QList<Draw> &draws = tenThousandDraws();
    for (auto _ : state)
        benchmark::DoNotOptimize(shapeStats(draws));
}

// The chart of the whole history, as "全部数据" shows it.
void BM_TrendChart(benchmark::State &state)
{
    const QList<Draw> &draws = tenThousandDraws();
    const DrawArea area = state.range(0) == 0 ? DrawArea::Front : DrawArea::Back;
    for (auto _ : state)
        benchmark::DoNotOptimize(trendChart(draws, area, 0));
}

} // namespace

// Two runs, back:0 for the front area and back:1 for the back.
BENCHMARK(BM_NumberStats)->ArgName("back")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeStats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrendChart)->ArgName("back")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
