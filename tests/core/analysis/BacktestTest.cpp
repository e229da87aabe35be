/*
 * Runs whole backtests and checks their settings, periods and totals. Each validated draw gets
 * strategy tickets made from the draws before it and baseline tickets made from the seed, the
 * issue and the run number, and both are checked against that draw. The periods come back newest
 * first, while the totals list prizes in chronological first-won order, so some checks walk the
 * periods backwards. At least twenty draws must come before a validated one.
 */
#include "core/analysis/Backtest.h"
#include "core/UserError.h"
#include "core/analysis/BacktestTickets.h"
#include "core/csv/Snapshot.h"
#include "core/rules/TicketCheck.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// count draws two days apart in 2020 and before, oldest first, their numbers drawn at random.
QList<Draw> randomHistory(int count)
{
    return oldestFirst(
        drawSeries(count, {.newestIssue = 20300, .newestDate = QDate(2020, 12, 31), .daysApart = 2},
                   randomDrawNumbers(2020)));
}

// Small enough to run many times: 12 validated draws with 6 tickets make 72 strategy tickets and,
// over 4 runs, 288 baseline tickets. The seed keeps its default.
BacktestConfig smallConfig(const QString &strategy = QStringLiteral("frequency"))
{
    BacktestConfig config;
    config.strategy = strategyOfId(strategy);
    config.trainingWindow = 50;
    config.validationCount = 12;
    config.ticketsPerDraw = 6;
    config.baselineRuns = 4;
    return config;
}

QList<int> chronologicalTrainingCounts(const BacktestResult &result)
{
    QList<int> counts;
    // The periods are newest first, so prepending each count leaves the oldest in front.
    for (const BacktestPeriod &period : result.periods)
        counts.prepend(period.trainingCount);
    return counts;
}

// The baseline figures of a result: they must not depend on the strategy or the training window.
struct BaselineFigures
{
    BacktestTally average;
    // One entry per period, in the order of the result: average winning tickets, then the averages
    // of the best front and best back hits.
    QList<std::array<double, 3>> periods;

    // Compares the doubles exactly, so two baselines are equal only if they were calculated from
    // the same tickets in an equivalent way.
    friend bool operator==(const BaselineFigures &, const BaselineFigures &) = default;
};

BaselineFigures baselineOf(const BacktestResult &result)
{
    BaselineFigures figures {result.baselineAverage, {}};
    for (const BacktestPeriod &period : result.periods) {
        figures.periods.append({period.baselineAverageWinningTickets,
                                period.baselineAverageBestFrontHits,
                                period.baselineAverageBestBackHits});
    }
    return figures;
}

} // namespace

TEST(BacktestConfig, FirstFailingSettingIsReported)
{
    struct Case
    {
        std::function<void(BacktestConfig &)> change;
        const char *message;
    };
    const Case cases[] = {
        {[](BacktestConfig &c) { c.trainingWindow = -1; }, "训练窗口不合法"},
        {[](BacktestConfig &c) {
             // Both settings are wrong here, which pins the order of the checks: the window is
             // reported and the validation count is not.
             c.trainingWindow = -1;
             c.validationCount = 0;
         },
         "训练窗口不合法"},
        {[](BacktestConfig &c) { c.validationCount = 0; }, "验证期数不合法"},
        {[](BacktestConfig &c) { c.ticketsPerDraw = 0; }, "每期注数需在 1-100 之间"},
        {[](BacktestConfig &c) { c.ticketsPerDraw = 101; }, "每期注数需在 1-100 之间"},
        {[](BacktestConfig &c) { c.baselineRuns = 0; }, "随机基准次数需在 1-200 之间"},
        {[](BacktestConfig &c) { c.baselineRuns = 201; }, "随机基准次数需在 1-200 之间"},
    };
    for (const Case &c : cases) {
        BacktestConfig config;
        // Starting from the defaults leaves the changed settings as the only ones that can fail.
        c.change(config);
        EXPECT_EQ(thrownMessage([&] { validateBacktestConfig(config); }), c.message);
        // The settings are checked before the draws.
        EXPECT_EQ(thrownMessage([&] { runBacktest({}, config); }), c.message);
    }

    // The numeric settings sit on the edge of what is allowed: 0 for the window, which means all
    // earlier draws, 1 validated draw, and the upper limits of 100 tickets and 200 runs.
    BacktestConfig widest;
    widest.strategy = BacktestStrategy::Balanced;
    widest.trainingWindow = 0;
    widest.validationCount = 1;
    widest.ticketsPerDraw = 100;
    widest.baselineRuns = 200;
    widest.seed = "";
    EXPECT_EQ(thrownMessage([&] { validateBacktestConfig(widest); }), QString());
}

TEST(BacktestStrategy, ReadFromItsIdOnly)
{
    const std::pair<BacktestStrategy, const char *> ids[] = {
        {BacktestStrategy::Frequency, "frequency"},
        {BacktestStrategy::Omission, "omission"},
        {BacktestStrategy::Balanced, "balanced"},
    };
    for (const auto &[strategy, id] : ids) {
        EXPECT_EQ(strategyId(strategy), id);
        EXPECT_EQ(strategyOfId(id), strategy) << id;
    }
    // The match is exact: a capital letter or a leading space is enough to be refused.
    for (const char *text : {"random", "Frequency", "", " balanced"})
        EXPECT_EQ(thrownMessage([&] { strategyOfId(text); }), "不支持的回测策略") << text;
}

TEST(Backtest, NeedsTwentyOneDraws)
{
    // Twenty draws are needed for training and one more to validate, so 20 is the largest count
    // that fails.
    EXPECT_EQ(thrownMessage([] { runBacktest(randomHistory(20), smallConfig()); }),
              "开奖数据不足，至少需要 21 期");

    const QList<Draw> draws = randomHistory(21);
    // The first validated draw has just 20 draws before it, so no limit, a limit of 20 and a limit
    // of 50 all train on the same 20.
    for (const int window : {0, 20, 50}) {
        BacktestConfig config = smallConfig();
        config.trainingWindow = window;
        const BacktestResult result = runBacktest(draws, config);
        EXPECT_EQ(result.evaluatedDraws, 1);
        // Stops the test here if there is no period, as first() must not be called on an empty
        // list.
        ASSERT_EQ(result.periods.size(), 1);
        const BacktestPeriod &period = result.periods.first();
        EXPECT_EQ(period.draw, draws.last());
        EXPECT_EQ(period.trainingCount, 20);
        EXPECT_EQ(period.trainingStartDate, draws.first().date);
        EXPECT_EQ(period.trainingEndDate, draws.at(19).date);
        EXPECT_EQ(result.firstValidationDate, draws.last().date);
        EXPECT_EQ(result.lastValidationDate, draws.last().date);
    }
}

TEST(Backtest, ValidationCountIsClampedToTheDrawsAfterTheFirstTwenty)
{
    const QList<Draw> draws = randomHistory(30);
    BacktestConfig config = smallConfig();
    config.validationCount = 100;
    const BacktestResult result = runBacktest(draws, config);
    EXPECT_EQ(result.evaluatedDraws, 10);
    // The result carries the clamped count, 30 - 20 = 10, and not the 100 asked for; the other
    // settings come back unchanged.
    EXPECT_EQ(result.config.validationCount, 10);
    BacktestConfig expectedConfig = config;
    expectedConfig.validationCount = 10;
    EXPECT_EQ(result.config, expectedConfig);
    ASSERT_EQ(result.periods.size(), 10);
    EXPECT_EQ(result.periods.first().draw, draws.last());
    // Index 20 is the 21st draw, the earliest with twenty draws before it; being the oldest period
    // it comes last.
    EXPECT_EQ(result.periods.last().draw, draws.at(20));
    EXPECT_EQ(result.firstValidationDate, draws.at(20).date);
    EXPECT_EQ(result.lastValidationDate, draws.last().date);
    EXPECT_EQ(result.strategy.totalTickets, 10.0 * 6);
    // The baseline is averaged over its runs, so it also has 60 tickets and not 60 for each of the
    // 4 runs.
    EXPECT_EQ(result.baselineAverage.totalTickets, 10.0 * 6);
}

TEST(Backtest, TrainingWindowTakesTheMostRecentEarlierDraws)
{
    const QList<Draw> draws = randomHistory(100);
    BacktestConfig config = smallConfig();
    config.validationCount = 60;
    config.trainingWindow = 50;
    QList<int> windowed;
    QList<int> all;
    // The 60 validated draws are those at index 40 to 99, and the index of a draw equals the
    // number of draws before it.
    for (int earlier = 40; earlier < 100; ++earlier) {
        // The first ten validated draws, with 40 to 49 earlier ones, cannot fill the window and
        // take what there is.
        windowed.append(std::min(earlier, 50));
        all.append(earlier);
    }
    const BacktestResult result = runBacktest(draws, config);
    EXPECT_EQ(chronologicalTrainingCounts(result), windowed);
    const BacktestPeriod &newest = result.periods.first();
    // The newest draw has index 99, so its window of 50 runs from 49 to 98 and leaves out the draw
    // itself.
    EXPECT_EQ(newest.trainingStartDate, draws.at(49).date);
    EXPECT_EQ(newest.trainingEndDate, draws.at(98).date);

    config.trainingWindow = 0;
    EXPECT_EQ(chronologicalTrainingCounts(runBacktest(draws, config)), all);
}

TEST(Backtest, DrawsOfOneDateAreOrderedByIssue)
{
    QList<Draw> draws = randomHistory(21);
    draws[19].date = draws[20].date;
    // The issues contradict the list order: the draw at index 19 gets the higher one, so sorting
    // must move it behind the draw at index 20.
    draws[19].issue = "20099";
    draws[20].issue = "20098";
    BacktestConfig config = smallConfig();
    // Two are asked for, but 21 draws leave room for one, so only the draw ordered last is
    // validated.
    config.validationCount = 2;
    const BacktestResult result = runBacktest(draws, config);
    ASSERT_EQ(result.periods.size(), 1);
    EXPECT_EQ(result.periods.first().draw.issue, "20099");
    // The last training draw has the same date as the validated one: within a day, the lower issue
    // counts as earlier.
    EXPECT_EQ(result.periods.first().trainingEndDate, draws.at(20).date);
}

TEST(Backtest, SameInputSameResultInAnyInputOrder)
{
    const QList<Draw> draws = randomHistory(60);
    QList<Draw> reversed = draws;
    std::reverse(reversed.begin(), reversed.end());
    for (const char *strategy : {"frequency", "omission", "balanced"}) {
        const BacktestResult first = runBacktest(draws, smallConfig(strategy));
        // A second run on the same input must not be affected by the first, so no random state may
        // carry over.
        EXPECT_EQ(runBacktest(draws, smallConfig(strategy)), first) << strategy;
        EXPECT_EQ(runBacktest(reversed, smallConfig(strategy)), first) << strategy;
    }
}

TEST(Backtest, BaselineDependsOnlyOnSeedIssuesAndRuns)
{
    const QList<Draw> draws = randomHistory(80);
    const BaselineFigures reference = baselineOf(runBacktest(draws, smallConfig("frequency")));
    for (const char *strategy : {"omission", "balanced"})
        EXPECT_EQ(baselineOf(runBacktest(draws, smallConfig(strategy))), reference) << strategy;
    // 0 takes all earlier draws and 300 exceeds the 80 there are; neither may reach the baseline.
    for (const int window : {0, 20, 300}) {
        BacktestConfig config = smallConfig();
        config.trainingWindow = window;
        EXPECT_EQ(baselineOf(runBacktest(draws, config)), reference) << window;
    }
    BacktestConfig otherSeed = smallConfig();
    otherSeed.seed = "other";
    // Shows that the figures can differ at all; without it, a baseline that ignored the seed would
    // pass the comparisons above.
    EXPECT_NE(baselineOf(runBacktest(draws, otherSeed)), reference);
}

TEST(Backtest, PeriodsAndTalliesAgreeWithCheckingEveryTicket)
{
    const QList<Draw> draws = loadSnapshotDraws();
    BacktestConfig config;
    config.validationCount = 40;
    config.ticketsPerDraw = 20;
    config.baselineRuns = 3;
    for (const char *strategy : {"frequency", "omission", "balanced"}) {
        SCOPED_TRACE(strategy);
        config.strategy = strategyOfId(strategy);
        const BacktestResult result = runBacktest(draws, config);
        ASSERT_EQ(result.periods.size(), 40);

        // Replayed in chronological order with the plain ticket check.
        BacktestTally strategyTally = newTally(40 * 20);
        // Counts the tickets of all three runs, 2400; averageTally later brings this down to the
        // 800 of one run.
        BacktestTally baselineTally = newTally(40 * 20 * 3);
        // Adds the tickets of one draw to the tally and returns how many of them won, which is the
        // figure the period reports.
        const auto count = [](BacktestTally &tally, const QList<Ticket> &tickets,
                              const Draw &draw) {
            int winners = 0;
            for (const Ticket &ticket : tickets) {
                const TicketCheck check = checkTicket(ticket, draw);
                tally.frontHits += check.frontHits;
                tally.backHits += check.backHits;
                if (!check.won)
                    continue;
                ++winners;
                tally.winningTickets += 1;
                auto entry = std::find_if(tally.prizeCounts.begin(), tally.prizeCounts.end(),
                                          [&](const auto &e) { return e.prize == check.prize; });
                if (entry == tally.prizeCounts.end())
                    tally.prizeCounts.append({check.prize, 1});
                else
                    entry->count += 1;
            }
            // Once per call: for the baseline each run counts a draw separately, so one draw can
            // add up to 3 before averaging.
            tally.winningDraws += winners > 0 ? 1 : 0;
            return winners;
        };
        // From the last period to the first, which is oldest to newest. prizeCounts is ordered by
        // first win, so walking the other way could give the same counts in another order. The
        // signed index lets the loop end below 0.
        for (qsizetype i = result.periods.size() - 1; i >= 0; --i) {
            const BacktestPeriod &period = result.periods.at(i);
            const QList<Ticket> &tickets = period.strategyTickets;
            ASSERT_EQ(tickets.size(), 20);
            for (qsizetype a = 0; a < tickets.size(); ++a) {
                // Each pair is compared once, as the tickets for one draw must all be distinct.
                for (qsizetype b = a + 1; b < tickets.size(); ++b)
                    ASSERT_NE(tickets.at(a), tickets.at(b));
            }
            EXPECT_EQ(count(strategyTally, tickets, period.draw), period.strategyWinningTickets);
            int bestFront = 0, bestBack = 0;
            for (const Ticket &ticket : tickets) {
                const TicketCheck check = checkTicket(ticket, period.draw);
                // Front hits come first and back hits break a tie, so both figures belong to one
                // ticket: 2+0 replaces 1+2, and 2+1 then replaces 2+0.
                if (check.frontHits > bestFront ||
                    (check.frontHits == bestFront && check.backHits > bestBack)) {
                    bestFront = check.frontHits;
                    bestBack = check.backHits;
                }
            }
            EXPECT_EQ(period.strategyBestFrontHits, bestFront);
            EXPECT_EQ(period.strategyBestBackHits, bestBack);
            double baselineWinners = 0;
            // All runs of one draw are counted before the next draw, since this order too decides
            // which prize was won first.
            for (int run = 0; run < 3; ++run) {
                QList<Ticket> baseline;
                for (const PackedTicket &ticket : baselineTickets(config, period.draw.issue, run))
                    baseline.append(unpackTicket(ticket));
                baselineWinners += count(baselineTally, baseline, period.draw);
            }
            EXPECT_EQ(period.baselineAverageWinningTickets, baselineWinners / 3);
        }
        EXPECT_EQ(result.strategy, strategyTally);
        EXPECT_EQ(result.baselineAverage, averageTally(baselineTally, 3));
        EXPECT_GE(result.strategy.prizeCounts.size(), 2) << "too few prizes won to test the order";
    }
}

TEST(Backtest, ThreadsGiveTheSingleThreadedResult)
{
    const QList<Draw> draws = loadSnapshotDraws();
    BacktestConfig config;
    config.validationCount = 60;
    config.ticketsPerDraw = 10;
    config.baselineRuns = 10;
    for (const char *strategy : {"frequency", "omission", "balanced"}) {
        config.strategy = strategyOfId(strategy);
        // The result with one thread is the reference; the order in which threads finish must not
        // show in the periods or the prize order.
        const BacktestResult single = runBacktest(draws, config, 1);
        EXPECT_EQ(runBacktest(draws, config, 3), single) << strategy;
        EXPECT_EQ(runBacktest(draws, config, 0), single) << strategy;
    }
}

TEST(Backtest, AStrategyFailureEndsTheWholeRun)
{
    // Identical draws make the frequency strategy repeat nearly every ticket.
    const QList<Draw> draws(100003, makeDraw("25001", "2025-01-01", {1, 2, 3, 4, 5}, {1, 2}));
    BacktestConfig config;
    config.trainingWindow = 0;
    // With no window limit, the three validated draws train on 100000, 100001 and 100002 draws.
    config.validationCount = 3;
    config.ticketsPerDraw = 100;
    config.baselineRuns = 1;
    // With either thread setting the failure must reach the caller with its own message, and no
    // partial result is returned.
    for (const int threads : {1, 0})
        EXPECT_EQ(thrownMessage([&] { runBacktest(draws, config, threads); }),
                  "回测策略无法生成足够的不重复号码");
}
