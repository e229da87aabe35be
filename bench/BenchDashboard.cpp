// The dashboard over 50 plans of 5000 tickets and 3000 draws: opening it, which the check of the
// plans must not hold up, and opening it until the check's lines are painted.
#include "bench/FiftyBigPlans.h"
#include "bench/PageBench.h"
#include "bench/TenThousandDraws.h"
#include "harness/EventLoopWait.h"
#include "ui/pages/dashboard/DashboardPage.h"
#include "ui/pages/dashboard/PlanCheckPanel.h"

#include <benchmark/benchmark.h>

namespace {

const QList<Draw> &threeThousandDraws()
{
    static const QList<Draw> draws = tenThousandDraws().first(3000);
    return draws;
}

// Built, laid out and painted on the interface thread; the check goes on behind it.
void BM_DashboardOpensWhileThePlansAreChecked(benchmark::State &state)
{
    BenchContext context(threeThousandDraws(), fiftyBigPlans());
    QImage screen = screenImage();
    for (auto _ : state) {
        auto page = std::make_unique<DashboardPage>(*context.context);
        page->resize(kPageWidth, page->sizeHint().height());
        paintScreen(*page, screen);
        state.PauseTiming();
        PlanCheckPanel *panel = page->findChild<PlanCheckPanel *>();
        if (!panel->isChecking())
            state.SkipWithError("the check ended before the page was painted");
        waitUntil([&] { return !panel->isChecking(); }, 60000);
        page.reset();
        state.ResumeTiming();
    }
}

// Until the 50 lines are on screen.
void BM_DashboardShowsThePlanCheck(benchmark::State &state)
{
    BenchContext context(threeThousandDraws(), fiftyBigPlans());
    QImage screen = screenImage();
    for (auto _ : state) {
        auto page = std::make_unique<DashboardPage>(*context.context);
        page->resize(kPageWidth, page->sizeHint().height());
        PlanCheckPanel *panel = page->findChild<PlanCheckPanel *>();
        waitUntil([&] { return !panel->isChecking(); }, 60000);
        page->resize(kPageWidth, page->sizeHint().height());
        paintScreen(*page, screen, {panel});
        if (panel->lineTexts().size() != 50)
            state.SkipWithError("not every plan has its line");
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_DashboardOpensWhileThePlansAreChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DashboardShowsThePlanCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
