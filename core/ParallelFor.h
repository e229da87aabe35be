#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <type_traits>
#include <vector>

// The cores of this machine, at least one.
inline int coreCount()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

// Calls work(i) for every i in 0..count-1 on up to threads threads (0: one per core): with one,
// on the caller; with more, on threads started for it while the caller waits. Indices are handed
// out in increasing order, so when work throws, every lower index has run: no further index is
// started, and once all have stopped the exception of the lowest index that threw is rethrown, the
// one a plain loop would have met first. Every thread has ended when it returns, also on an
// exception: nothing is left running that could outlive the caller (a thread alive at exit hangs
// the process under Wine).
template<typename Work>
void parallelFor(qsizetype count, int threads, Work &&work)
{
    const qsizetype used = std::min<qsizetype>(threads > 0 ? threads : coreCount(), count);
    if (used <= 1) {
        for (qsizetype i = 0; i < count; ++i)
            work(i);
        return;
    }
    struct Failure
    {
        qsizetype index = -1;
        std::exception_ptr exception;
    };
    std::vector<Failure> failures(used);
    std::atomic<qsizetype> next = 0;
    std::atomic<bool> failed = false;
    const auto run = [&](Failure &failure) {
        while (!failed.load(std::memory_order_relaxed)) {
            const qsizetype i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            try {
                work(i);
            } catch (...) {
                failure = {i, std::current_exception()};
                failed = true;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        // The caller only waits: when it worked too, the interface thread that had started it
        // measured a tenth slower meanwhile.
        workers.reserve(used);
        for (qsizetype t = 0; t < used; ++t)
            workers.emplace_back(run, std::ref(failures[t]));
    }
    const Failure *first = nullptr;
    for (const Failure &failure : failures) {
        if (failure.exception && (!first || failure.index < first->index))
            first = &failure;
    }
    if (first)
        std::rethrow_exception(first->exception);
}

// work(i) for every i in 0..count-1, as parallelFor runs it, in index order whatever the threads.
template<typename Work>
auto parallelMap(qsizetype count, int threads, Work &&work)
{
    std::vector<std::invoke_result_t<Work &, qsizetype>> results(count);
    parallelFor(count, threads, [&](qsizetype i) { results[i] = work(i); });
    return results;
}
