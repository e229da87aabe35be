// Every saved plan against the draws since it was made: 50 plans of 5000 distinct seeded tickets,
// all made before the oldest of 3000 draws, on all cores and on one.
#include "bench/TenThousandDraws.h"
#include "core/plans/PlansSince.h"

#include <QSet>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlans = 50;
constexpr int kTickets = 5000;
constexpr int kDraws = 3000;

const QList<Plan> &fiftyBigPlans()
{
    static const QList<Plan> plans = [] {
        SeededRandom generator = seededRandom("plans since");
        QList<Plan> list;
        for (int p = 0; p < kPlans; ++p) {
            QSet<quint64> seen;
            Plan plan;
            plan.id = kPlans - p;
            plan.name = QStringLiteral("方案 %1").arg(plan.id);
            while (plan.tickets.size() < kTickets) {
                const PackedTicket ticket = uniformTicket(generator);
                if (!seen.contains(ticket.front << 13 | ticket.back)) {
                    seen.insert(ticket.front << 13 | ticket.back);
                    plan.tickets.append(unpackTicket(ticket));
                }
            }
            plan.betCount = kTickets;
            plan.cost = 2 * kTickets;
            plan.createdAt = QStringLiteral("2000-01-01T12:00:00.000Z");
            list.append(plan);
        }
        return list;
    }();
    return plans;
}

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
