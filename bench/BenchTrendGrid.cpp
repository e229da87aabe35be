// Painting the trend grid over a long history: one screen at a time, scrolled a little further
// each time, as when the user scrolls through the whole chart.
#include "bench/TenThousandDraws.h"
#include "core/analysis/TrendChart.h"
#include "ui/pages/analysis/trend/TrendGrid.h"
#include "ui/style/Style.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// Args: area (0 front, 1 back), device pixel ratio, lines on.
void BM_TrendGridScreen(benchmark::State &state)
{
    const DrawArea area = state.range(0) == 0 ? DrawArea::Front : DrawArea::Back;
    TrendGrid grid;
    grid.setChart(trendChart(tenThousandDraws(), area, 0), area);
    grid.setOptions({.showOmission = true, .layered = true, .lines = state.range(2) != 0});
    grid.toggleHighlight(3);
    grid.resize(1000, 700);
    const int ratio = int(state.range(1));
    QImage image(grid.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QScrollBar *bar = grid.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 97 * 24) % (bar->maximum() + 1));
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_TrendGridScreen)
    ->ArgNames({"back", "ratio", "lines"})
    ->Args({0, 1, 1})
    ->Args({0, 2, 1})
    ->Args({1, 1, 1})
    ->Args({1, 2, 1})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Style::install(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
