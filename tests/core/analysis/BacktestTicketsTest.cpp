/*
 * Checks how tickets are made for a backtest: uniform ones for the baseline, and weighted or
 * balanced ones for the strategies. The main method is replay: a second generator in the same
 * starting state makes the tickets by a slower, plainer way, and the results must match. This
 * makes the number and order of generator calls part of what is checked, because one extra call
 * would shift all later tickets. The seed texts, the dropping of duplicates and the limit on
 * attempts are checked in the same way.
 */
#include "core/analysis/BacktestTickets.h"
#include "core/UserError.h"
#include "core/analysis/WeightedSample.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// Ascending from 1, so the weight at index k - 1 belongs to number k.
QList<int> numbersUpTo(int max)
{
    QList<int> numbers;
    for (int k = 1; k <= max; ++k)
        numbers.append(k);
    return numbers;
}

// A ticket made the long way: weighted walks over the numbers of both areas.
PackedTicket walkedTicket(const QList<double> &frontWeights, const QList<double> &backWeights,
                          SeededRandom &generator)
{
    // Refers to the caller's generator, so the next ticket goes on where this one stopped.
    const std::function<double()> source = [&generator] {
        return generator();
    };
    // The front is sampled in a statement of its own: as two arguments of one call, front and back
    // could use the generator in either order, and the ticket would no longer be fixed by the
    // seed.
    const QList<int> front = weightedSample(numbersUpTo(35), 5, frontWeights, source);
    return packTicket(front, weightedSample(numbersUpTo(12), 2, backWeights, source));
}

// 100 chronological draws: 5 only in the newest, 7 last drawn three draws before it, 6 one draw
// before it, 8 in the seven oldest, 35 never.
QList<Draw> weightTraining()
{
    QList<Draw> training;
    for (int i = 0; i < 100; ++i) {
        // 1 to 4 are in every draw and 9 fills the last place unless a branch below replaces it,
        // which leaves 9 in 90 of the 100 draws.
        QList<int> front {1, 2, 3, 4, 9};
        if (i == 99)
            front = {1, 2, 3, 4, 5};
        else if (i == 98)
            front = {1, 2, 3, 4, 6};
        else if (i == 96)
            front = {1, 2, 3, 4, 7};
        else if (i < 7)
            front = {1, 2, 3, 4, 8};
        training.append(makeDraw(QString::number(25001 + i), "2025-01-01", front, {1, 2}));
    }
    return training;
}

BacktestConfig configWith(const QString &strategy, const QString &seed, int tickets)
{
    BacktestConfig config;
    config.strategy = strategyOfId(strategy);
    config.seed = seed;
    config.ticketsPerDraw = tickets;
    return config;
}

} // namespace

TEST(UniformTicket, FirstTicketOfAbc)
{
    SeededRandom generator = seededRandom("abc");
    const Ticket ticket = unpackTicket(uniformTicket(generator));
    // A fixed ticket: it pins the generator and the picking together, so a change that alters both
    // ways of picking alike still shows.
    EXPECT_EQ(ticket, (Ticket {{1, 19, 24, 26, 32}, {6, 11}}));
    // Seven calls: the generator goes on with its eighth value.
    SeededRandom fresh = seededRandom("abc");
    for (int i = 0; i < 7; ++i)
        fresh();
    EXPECT_EQ(generator(), fresh());
}

TEST(UniformTicket, AlwaysThePickOfTheWeightedWalk)
{
    const QList<double> frontOnes(35, 1.0), backOnes(12, 1.0);
    for (int seed = 0; seed < 3000; ++seed) {
        SeededRandom direct = seededRandom(QString::number(seed));
        // A copy in the same state, so both ways see the same random values.
        SeededRandom walked = direct;
        // Several tickets in a row, so that a different number of generator calls in one ticket
        // shows in the next.
        for (int ticket = 0; ticket < 5; ++ticket)
            ASSERT_EQ(uniformTicket(direct), walkedTicket(frontOnes, backOnes, walked)) << seed;
    }
}

TEST(UniformTicket, ExtremeGeneratorValuesPickLikeTheWalk)
{
    // Generators whose next value is 0 (state 0 after the step) or the largest below 1.
    for (const quint32 seed : {0u - 0x6D2B79F5u, 0u, 1u, 0xFFFFFFFFu}) {
        // The number is used as the state itself. The first of them is 0 minus the constant in
        // unsigned arithmetic, so adding the constant wraps around to 0.
        SeededRandom direct(seed);
        SeededRandom walked = direct;
        EXPECT_EQ(uniformTicket(direct),
                  walkedTicket(QList<double>(35, 1.0), QList<double>(12, 1.0), walked));
    }
}

TEST(TrainingWeights, FrequencyAndOmission)
{
    const QList<Draw> training = weightTraining();
    // The weight is one more than the number of draws since the number last came: 5 came in the
    // newest and gets 1, 7 came at index 96 with three draws after it and gets 4. A number that
    // never came gets 100 + 1.
    const QList<double> omission = omissionWeights(training, DrawArea::Front);
    ASSERT_EQ(omission.size(), 35);
    EXPECT_EQ(omission.at(5 - 1), 1.0);
    EXPECT_EQ(omission.at(6 - 1), 2.0);
    EXPECT_EQ(omission.at(7 - 1), 4.0);
    EXPECT_EQ(omission.at(1 - 1), 1.0);
    EXPECT_EQ(omission.at(35 - 1), 101.0);
    // 8 came last at index 6, so 93 draws follow it.
    EXPECT_EQ(omission.at(8 - 1), 1.0 + 93);

    // Here the weight is one more than the times a number was drawn: 8 came seven times and gets
    // 8. The extra one leaves a number never drawn, such as 35, a chance to be picked.
    const QList<double> frequency = frequencyWeights(training, DrawArea::Front);
    ASSERT_EQ(frequency.size(), 35);
    EXPECT_EQ(frequency.at(8 - 1), 8.0);
    EXPECT_EQ(frequency.at(1 - 1), 101.0);
    EXPECT_EQ(frequency.at(5 - 1), 2.0);
    EXPECT_EQ(frequency.at(35 - 1), 1.0);

    const QList<double> backOmission = omissionWeights(training, DrawArea::Back);
    ASSERT_EQ(backOmission.size(), 12);
    EXPECT_EQ(backOmission.at(0), 1.0);
    EXPECT_EQ(backOmission.at(11), 101.0);
    // Without training draws each number weighs the same.
    EXPECT_EQ(frequencyWeights({}, DrawArea::Back), QList<double>(12, 1.0));
}

TEST(TicketKey, EqualExactlyForEqualTickets)
{
    const PackedTicket a = packTicket({1, 2, 3, 4, 5}, {1, 2});
    EXPECT_EQ(ticketKey(a), ticketKey(packTicket({1, 2, 3, 4, 5}, {1, 2})));
    EXPECT_NE(ticketKey(a), ticketKey(packTicket({1, 2, 3, 4, 5}, {1, 3})));
    EXPECT_NE(ticketKey(a), ticketKey(packTicket({1, 2, 3, 4, 6}, {1, 2})));
    // 35 and 12 are the highest numbers of the two areas; a key holding both areas must not mix up
    // a front number with a back one.
    EXPECT_NE(ticketKey(packTicket({1, 2, 3, 4, 35}, {1, 2})),
              ticketKey(packTicket({1, 2, 3, 4, 5}, {1, 2, 12})));
}

TEST(BalancedTicket, ClosestOfEightyCandidatesAfterAFirstDraw)
{
    const BalancedTarget target = balancedTarget(weightTraining());
    // The mean over the training draws. 90 draws sum to 19, seven to 18, and one each to 15, 16
    // and 17: 1884 / 100.
    EXPECT_DOUBLE_EQ(target.frontSum, 18.84);
    // Three odd numbers in each draw except the eight where 6 or 8 takes the last place: 292 /
    // 100.
    EXPECT_DOUBLE_EQ(target.oddCount, 2.92);
    EXPECT_EQ(target.backSum, 3.0);

    SeededRandom generator = seededRandom("balanced");
    // Must be copied before balancedTicket runs, since that call moves the generator on.
    SeededRandom replay = generator;
    const PackedTicket chosen = balancedTicket(target, generator);

    // Replayed: the first ticket is only a placeholder, the earliest closest candidate wins.
    uniformTicket(replay);
    // Infinity lets the first candidate win against nothing, so expected is set in any case.
    double best = std::numeric_limits<double>::infinity();
    PackedTicket expected;
    const auto sum = [](quint64 mask) {
        int total = 0;
        for (const int number : maskNumbers(mask))
            total += number;
        return double(total);
    };
    for (int i = 0; i < 80; ++i) {
        const PackedTicket candidate = uniformTicket(replay);
        int odd = 0;
        for (const int number : maskNumbers(candidate.front))
            odd += number % 2;
        // The divisors bring the three parts to similar sizes. For 1 2 3 4 5 + 1 2 the front sum
        // 15 gives 3.84 / 10, the odd count 3 gives 0.08 and the back sum 3 gives 0, together
        // 0.464.
        const double distance = std::abs(sum(candidate.front) - target.frontSum) / 10 +
                                std::abs(odd - target.oddCount) +
                                std::abs(sum(candidate.back) - target.backSum) / 4;
        // Strictly less, so of two equally close candidates the earlier one stays.
        if (distance < best) {
            best = distance;
            expected = candidate;
        }
    }
    EXPECT_EQ(chosen, expected);
    // 81 tickets of seven calls each.
    EXPECT_EQ(generator(), replay());
}

namespace {

// The first count distinct tickets of a ticket maker, duplicates dropped.
template<typename Make>
QList<PackedTicket> firstDistinct(int count, Make make, int *duplicates = nullptr)
{
    QList<PackedTicket> tickets;
    // There is no limit on attempts: a maker that cannot give count different tickets would loop
    // forever.
    while (tickets.size() < count) {
        const PackedTicket ticket = make();
        if (tickets.contains(ticket)) {
            if (duplicates)
                ++*duplicates;
            // The duplicate is dropped but the generator has moved on, so the next try is a new
            // ticket.
            continue;
        }
        tickets.append(ticket);
    }
    return tickets;
}

} // namespace

TEST(StrategyTickets, EachStrategyDrawsFromItsOwnSeedText)
{
    struct Case
    {
        QList<Draw> training;
        // True where the weights are uneven enough that five tickets are expected to include a
        // repeat.
        bool skewed;
    };
    for (const auto &[training, skewed] :
         {Case {oldestFirst(drawSeries(100, {}, randomDrawNumbers(100))), false},
          Case {weightTraining(), true}}) {
        const QList<double> frequencyFront = frequencyWeights(training, DrawArea::Front);
        const QList<double> frequencyBack = frequencyWeights(training, DrawArea::Back);
        const QList<double> omissionFront = omissionWeights(training, DrawArea::Front);
        const QList<double> omissionBack = omissionWeights(training, DrawArea::Back);
        const BalancedTarget target = balancedTarget(training);

        // The text joins the seed, the word strategy, the strategy's id and the issue with bars,
        // so strategies sharing a seed and an issue still get separate sequences.
        SeededRandom frequency = seededRandom("QINGLAN-2026|strategy|frequency|26139");
        SeededRandom omission = seededRandom("|strategy|omission|26139");
        SeededRandom balanced = seededRandom("x|strategy|balanced|26139");
        int duplicates = 0;
        EXPECT_EQ(strategyTickets(training, configWith("frequency", "QINGLAN-2026", 5), "26139"),
                  firstDistinct(
                      5, [&] { return walkedTicket(frequencyFront, frequencyBack, frequency); },
                      &duplicates));
        EXPECT_EQ(
            strategyTickets(training, configWith("omission", "", 5), "26139"),
            firstDistinct(5, [&] { return walkedTicket(omissionFront, omissionBack, omission); }));
        EXPECT_EQ(strategyTickets(training, configWith("balanced", "x", 5), "26139"),
                  firstDistinct(5, [&] { return balancedTicket(target, balanced); }));
        // Without a repeat, the comparison would pass even if duplicates were kept.
        if (skewed) {
            EXPECT_GT(duplicates, 0) << "the skewed weights should repeat a ticket";
        }
    }
}

TEST(StrategyTickets, FailsWhenTooFewDistinctTicketsCanBeFound)
{
    // Five front and two back numbers weigh 100001 against 1: nearly every ticket is the same.
    const QList<Draw> training(100000, makeDraw("25001", "2025-01-01", {1, 2, 3, 4, 5}, {1, 2}));
    try {
        // At 500 attempts per ticket, 100 tickets allow 50000. With a new ticket about once in a
        // thousand attempts, this yields some fifty, well short of 100.
        strategyTickets(training, configWith("frequency", "QINGLAN-2026", 100), "26139");
        FAIL() << "no failure";
    } catch (const UserError &e) {
        EXPECT_EQ(e.message(), "回测策略无法生成足够的不重复号码");
    }
    // One ticket is always found: the first try is new.
    EXPECT_EQ(strategyTickets(training, configWith("frequency", "QINGLAN-2026", 1), "26139").size(),
              1);
}

TEST(StrategyTickets, GivesUpAfterFiveHundredAttemptsPerTicket)
{
    // Skewed weights: nearly every ticket is 1 2 3 4 5 + 1 2, so a second distinct ticket takes
    // about a thousand attempts. For 31439 it comes at the 1000th, for 29269 at the 1001st.
    const QList<Draw> training(100000, makeDraw("25001", "2025-01-01", {1, 2, 3, 4, 5}, {1, 2}));
    const QList<double> front = frequencyWeights(training, DrawArea::Front);
    const QList<double> back = frequencyWeights(training, DrawArea::Back);
    const auto attemptOfSecondTicket = [&](const QString &issue) {
        SeededRandom generator = seededRandom("QINGLAN-2026|strategy|frequency|" + issue);
        int duplicates = 0;
        firstDistinct(
            2, [&] { return walkedTicket(front, back, generator); }, &duplicates);
        // Two attempts gave the distinct tickets, and each duplicate cost one more.
        return 2 + duplicates;
    };
    const BacktestConfig config = configWith("frequency", "QINGLAN-2026", 2);

    // Two tickets share a limit of 2 * 500 = 1000 attempts, so the 1000th still counts and the
    // 1001st is too late. If the generator or the weights change, these assertions fail first and
    // other issues with the same attempt numbers are needed.
    ASSERT_EQ(attemptOfSecondTicket("31439"), 1000);
    EXPECT_EQ(strategyTickets(training, config, "31439").size(), 2);
    ASSERT_EQ(attemptOfSecondTicket("29269"), 1001);
    try {
        strategyTickets(training, config, "29269");
        FAIL() << "no failure";
    } catch (const UserError &e) {
        EXPECT_EQ(e.message(), "回测策略无法生成足够的不重复号码");
    }
}

TEST(BaselineTickets, DistinctUniformTicketsOfTheRunSeed)
{
    for (const int run : {0, 7}) {
        // A baseline seed names the run but not the strategy, so each run has its own sequence.
        SeededRandom generator =
            seededRandom(QStringLiteral("QINGLAN-2026|baseline|26139|%1").arg(run));
        const QList<PackedTicket> expected =
            firstDistinct(20, [&] { return uniformTicket(generator); });
        BacktestConfig config = configWith("frequency", "QINGLAN-2026", 20);
        EXPECT_EQ(baselineTickets(config, "26139", run), expected);
        // Neither the strategy nor the window is part of the seed text, so changing them must
        // leave the tickets as they were.
        config.strategy = BacktestStrategy::Balanced;
        config.trainingWindow = 0;
        EXPECT_EQ(baselineTickets(config, "26139", run), expected);
    }
}

TEST(BaselineRuns, EveryRunAsItsOwnSeedTextGivesIt)
{
    // One runner reused over many runs, run numbers of one to three digits among them.
    const BacktestConfig config = configWith("omission", "种子 x", 7);
    // Made once for a seed and an issue and then asked for each run, so nothing from one run may
    // leak into the next.
    BaselineRuns runs(config, "26139");
    for (int run = 0; run < 120; ++run) {
        SeededRandom generator = seededRandom(QStringLiteral("种子 x|baseline|26139|%1").arg(run));
        ASSERT_EQ(runs.tickets(run), firstDistinct(7, [&] { return uniformTicket(generator); }))
            << run;
    }
}
