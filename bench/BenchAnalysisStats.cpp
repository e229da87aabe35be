#include "core/analysis/BacktestTickets.h"
#include "core/analysis/NumberStats.h"
#include "core/analysis/ShapeStats.h"
#include "core/analysis/TrendChart.h"

#include <QDate>

#include <benchmark/benchmark.h>

namespace {

// 10 000 draws, newest first, as the store hands them over.
const QList<Draw> &tenThousandDraws()
{
    static const QList<Draw> draws = [] {
        QList<Draw> list;
        SeededRandom generator = seededRandom("bench");
        const QDate newest(2026, 12, 5);
        for (int i = 0; i < 10000; ++i) {
            const Ticket numbers = unpackTicket(uniformTicket(generator));
            list.append({QString::number(9999999 - i), newest.addDays(-2 * i).toString(Qt::ISODate),
                         numbers.front, numbers.back, QStringLiteral("bench")});
        }
        return list;
    }();
    return draws;
}

void BM_NumberStats(benchmark::State &state)
{
    const QList<Draw> &draws = tenThousandDraws();
    const DrawArea area = state.range(0) == 0 ? DrawArea::Front : DrawArea::Back;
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

BENCHMARK(BM_NumberStats)->ArgName("back")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeStats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrendChart)->ArgName("back")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
