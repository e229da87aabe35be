#include "core/UserError.h"
#include "core/rules/Generation.h"
#include "core/rules/TicketExpansion.h"

#include <benchmark/benchmark.h>

namespace {

// Constraints no ticket can meet: every call runs all 200000 attempts and fails.
void generateUntilShortfall(benchmark::State &state, const GenerationConstraints &constraints)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(generateTickets(constraints));
            state.SkipWithError("a ticket met impossible constraints");
        } catch (const UserError &error) {
            benchmark::DoNotOptimize(error.message());
        }
    }
}

// Required 1, 2, 3 against a run cap of 2: two free picks per attempt.
void BM_GenerateImpossibleRequiredRun(benchmark::State &state)
{
    GenerationConstraints constraints;
    constraints.requiredFront = {1, 2, 3};
    generateUntilShortfall(state, constraints);
}
BENCHMARK(BM_GenerateImpossibleRequiredRun)->Unit(benchmark::kMillisecond);

// An empty run cap counts as 0: five free picks per attempt.
void BM_GenerateImpossibleNoRunAllowed(benchmark::State &state)
{
    GenerationConstraints constraints;
    constraints.maxConsecutive = 0;
    generateUntilShortfall(state, constraints);
}
BENCHMARK(BM_GenerateImpossibleNoRunAllowed)->Unit(benchmark::kMillisecond);

void BM_GenerateDefaultsHundred(benchmark::State &state)
{
    GenerationConstraints constraints;
    constraints.count = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateTickets(constraints));
    }
}
BENCHMARK(BM_GenerateDefaultsHundred)->Unit(benchmark::kMillisecond);

// Front dan 1 with 20 drag numbers and two back numbers: C(20, 4) = 4845 tickets.
void BM_ExpandDantuo4845(benchmark::State &state)
{
    QList<int> drag;
    for (int n = 2; n <= 21; ++n) {
        drag.append(n);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(expandDantuo({1}, drag, {}, {1, 2}));
    }
}
BENCHMARK(BM_ExpandDantuo4845)->Unit(benchmark::kMillisecond);

} // namespace
