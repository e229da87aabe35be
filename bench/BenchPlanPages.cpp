// The plans page with 50 plans, one of them of 5000 tickets, over 10 000 stored draws: choosing a
// draw for the single-draw check, and choosing the 5000-ticket plan for a review of all draws;
// and a click on a generator picker to its new count. Each time recomputed and repainted as the
// window shows it.
#include "bench/PageBench.h"
#include "bench/TenThousandDraws.h"
#include "core/plans/PlanReview.h"
#include "ui/pages/generator/ActionBar.h"
#include "ui/pages/generator/GeneratorMode.h"
#include "ui/pages/generator/GeneratorPage.h"
#include "ui/pages/generator/NumberPicker.h"
#include "ui/pages/generator/PickBall.h"
#include "ui/pages/plans/DrawCheckPanel.h"
#include "ui/pages/plans/PlansPage.h"
#include "ui/pages/plans/ReviewPanel.h"
#include "ui/widgets/SegmentedSwitch.h"

#include <QComboBox>
#include <QPushButton>
#include <QSet>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBigPlan = 5000;

Plan planOf(qint64 id, QList<Ticket> tickets)
{
    Plan plan;
    plan.id = id;
    plan.name = QStringLiteral("方案 %1").arg(id);
    plan.type = QStringLiteral("随机");
    plan.tickets = std::move(tickets);
    plan.betCount = plan.tickets.size();
    plan.cost = plan.betCount * 2;
    plan.createdAt = QStringLiteral("2026-12-19T13:45:12.345Z");
    return plan;
}

// 50 plans newest first: the newest of 5000 distinct seeded tickets, the others of five.
const QList<Plan> &fiftyPlans()
{
    static const QList<Plan> plans = [] {
        SeededRandom generator = seededRandom("plans");
        QList<Plan> list;
        QSet<quint64> seen;
        QList<Ticket> big;
        while (big.size() < kBigPlan) {
            const PackedTicket ticket = uniformTicket(generator);
            const quint64 key = ticket.front << 13 | ticket.back;
            if (!seen.contains(key)) {
                seen.insert(key);
                big.append(unpackTicket(ticket));
            }
        }
        list.append(planOf(50, big));
        for (qint64 id = 49; id >= 1; --id) {
            QList<Ticket> five;
            for (int i = 0; i < 5; ++i)
                five.append(unpackTicket(uniformTicket(generator)));
            list.append(planOf(id, five));
        }
        return list;
    }();
    return plans;
}

void choose(QComboBox *choice, int index)
{
    choice->setCurrentIndex(index);
    Q_EMIT choice->activated(index);
}

// Each iteration chooses the next of the newest draws.
void BM_PlansChooseDraw(benchmark::State &state)
{
    BenchContext context(tenThousandDraws(), fiftyPlans());
    PlansPage page(*context.context);
    page.resize(kPageWidth, page.sizeHint().height());
    page.show();
    QImage screen = screenImage();
    paintScreen(page, screen);
    QComboBox *draws = page.checkPanel()->drawChoice();
    int next = 1;
    for (auto _ : state) {
        choose(draws, next);
        next = next % 20 + 1;
        paintScreen(page, screen);
    }
}

// Each iteration chooses the 5000-ticket plan (after a pause with no plan chosen) for a review of
// all 10 000 draws.
void BM_PlansReviewAll(benchmark::State &state)
{
    BenchContext context(tenThousandDraws(), fiftyPlans());
    PlansPage page(*context.context);
    page.resize(kPageWidth, page.sizeHint().height());
    page.show();
    QImage screen = screenImage();
    QComboBox *plans = page.reviewPanel()->planChoice();
    QComboBox *window = page.reviewPanel()->windowChoice();
    choose(window, window->count() - 1); // "全部 10000 期"
    paintScreen(page, screen);
    const QList<QWidget *> review {page.reviewPanel()};
    for (auto _ : state) {
        state.PauseTiming();
        choose(plans, 0);
        paintScreen(page, screen, review);
        state.ResumeTiming();
        choose(plans, 1); // the newest: 5000 tickets
        paintScreen(page, screen, review);
    }
}

// The review's checking alone: 5000 tickets over 10 000 draws.
void BM_ReviewPlanChecks(benchmark::State &state)
{
    const QList<Ticket> &tickets = fiftyPlans().first().tickets;
    const QList<Draw> draws = reviewDraws(tenThousandDraws(), ReviewWindow::All);
    for (auto _ : state) {
        const PlanReview review = reviewPlan(tickets, draws);
        benchmark::DoNotOptimize(review.winningTickets);
    }
}

// Arg: the mode, 1 manual, 2 dan-tuo. Each iteration clicks the next front number; the ball, the
// bet summary and the action bar repaint.
void BM_GeneratorClick(benchmark::State &state)
{
    BenchContext context({});
    GeneratorPage page(*context.context);
    page.resize(kPageWidth, kScreenHeight);
    page.show();
    page.modeSwitch()->button(int(state.range(0)))->click();
    QImage screen = screenImage();
    paintScreen(page, screen);
    auto *picker = page.currentMode()->findChild<NumberPicker *>(QStringLiteral("front-picker"));
    const QList<QWidget *> changed {
        page.currentMode()->findChild<QWidget *>(QStringLiteral("bet-summary")),
        page.currentMode()->findChild<QWidget *>(QStringLiteral("selection-title"))};
    QImage bar(page.actionBar()->size(), QImage::Format_ARGB32_Premultiplied);
    int number = 1;
    for (auto _ : state) {
        PickBall *ball = picker->ball(number);
        ball->click();
        number = number % 35 + 1;
        paintScreen(page, screen, QList<QWidget *>(changed) << ball);
        page.actionBar()->render(&bar);
        benchmark::DoNotOptimize(bar.constBits());
    }
}

} // namespace

BENCHMARK(BM_PlansChooseDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlansReviewAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewPlanChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorClick)->ArgName("mode")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
