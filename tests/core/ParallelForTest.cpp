#include "core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Threads other than the test's own that have run work and not yet ended: a thread-local
// object counts its thread in and, when the thread ends, out again.
std::atomic<int> livingWorkers = 0;
std::thread::id testThread;

struct WorkerMark
{
    WorkerMark() { ++livingWorkers; }
    ~WorkerMark() { --livingWorkers; }
};

void markWorker()
{
    if (std::this_thread::get_id() != testThread) {
        thread_local WorkerMark mark;
    }
}

class ParallelFor : public testing::Test
{
protected:
    void SetUp() override { testThread = std::this_thread::get_id(); }
};

// Thread counts to try: one, a few, every core, more than any count below.
const int kThreadCounts[] = {1, 2, 3, 0, 64};

} // namespace

TEST_F(ParallelFor, ResultsComeInIndexOrderWhateverFinishesFirst)
{
    for (const int threads : kThreadCounts) {
        for (const qsizetype count : {qsizetype(1), qsizetype(5), qsizetype(64)}) {
            const std::vector<std::string> results = parallelMap(count, threads, [](qsizetype i) {
                // The first of every four takes longest, so the later ones finish before it.
                if (i % 4 == 0)
                    std::this_thread::sleep_for(2ms);
                return std::to_string(i * 3);
            });
            ASSERT_EQ(results.size(), std::size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                EXPECT_EQ(results[i], std::to_string(i * 3)) << threads << " threads, " << i;
        }
    }
}

TEST_F(ParallelFor, EveryIndexRunsOnceOnNoMoreThreadsThanItemsOrAsked)
{
    struct Case
    {
        qsizetype count;
        int threads;
        int mostThreads;
    };
    const Case cases[] = {
        {10000, 0, coreCount()}, // more items than cores
        {1000, 3, 3},
        {3, 64, 3}, // more threads than items
        {1, 0, 1},
    };
    for (const Case &c : cases) {
        std::vector<std::atomic<int>> runs(c.count);
        std::mutex lock;
        std::set<std::thread::id> threads;
        parallelFor(c.count, c.threads, [&](qsizetype i) {
            markWorker();
            ++runs[i];
            const std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (qsizetype i = 0; i < c.count; ++i)
            ASSERT_EQ(runs[i], 1) << c.count << " items, index " << i;
        EXPECT_LE(int(threads.size()), c.mostThreads) << c.count << " items";
        EXPECT_EQ(livingWorkers, 0) << "a thread outlived the call";
    }
}

TEST_F(ParallelFor, ZeroItemsRunNothing)
{
    for (const int threads : kThreadCounts) {
        int calls = 0;
        parallelFor(0, threads, [&](qsizetype) { ++calls; });
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(parallelMap(0, threads, [](qsizetype i) { return i; }).empty());
    }
}

TEST_F(ParallelFor, OneThreadIsTheCallerGoingInOrder)
{
    std::vector<qsizetype> order;
    parallelFor(50, 1, [&](qsizetype i) {
        EXPECT_EQ(std::this_thread::get_id(), testThread);
        order.push_back(i);
    });
    std::vector<qsizetype> expected(50);
    for (qsizetype i = 0; i < 50; ++i)
        expected[i] = i;
    EXPECT_EQ(order, expected);
}

TEST_F(ParallelFor, TheThreadsAskedForRunAtOnce)
{
    // Each item waits until all three have started: only three threads at once get past it.
    std::atomic<int> started = 0;
    std::atomic<int> sawAll = 0;
    parallelFor(3, 3, [&](qsizetype) {
        markWorker();
        ++started;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (started < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        sawAll += started == 3 ? 1 : 0;
    });
    EXPECT_EQ(sawAll, 3);
    EXPECT_EQ(livingWorkers, 0) << "a thread outlived the call";
}

TEST_F(ParallelFor, TheLowestFailingIndexIsRethrownAfterEveryThreadEnded)
{
    for (const int threads : kThreadCounts) {
        std::vector<std::atomic<int>> runs(200);
        std::atomic<int> running = 0;
        try {
            parallelFor(200, threads, [&](qsizetype i) {
                markWorker();
                ++running;
                ++runs[i];
                // 40 fails late, after 90 has failed on another thread.
                if (i == 40) {
                    std::this_thread::sleep_for(20ms);
                    --running;
                    throw std::runtime_error("40");
                }
                --running;
                if (i == 90)
                    throw std::runtime_error("90");
            });
            ADD_FAILURE() << "nothing thrown with " << threads << " threads";
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(std::string(e.what()), "40") << threads << " threads";
        }
        EXPECT_EQ(running, 0) << "work still running after the call";
        EXPECT_EQ(livingWorkers, 0) << "a thread outlived the call";
        // What a plain loop would have run before the failure has run, once.
        for (qsizetype i = 0; i <= 40; ++i)
            ASSERT_EQ(runs[i], 1) << threads << " threads, index " << i;
    }
}
