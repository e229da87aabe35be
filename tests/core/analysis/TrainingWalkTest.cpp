#include "core/analysis/TrainingWalk.h"
#include "tests/support/DrawSeries.h"
#include "tests/support/RandomTickets.h"

#include <gtest/gtest.h>

#include <span>

// The walk's counts, carried from draw to draw, must give for every validation draw exactly what
// reading its training window again gives: the weights as whole numbers and the balanced target
// to the last bit.
TEST(WalkTrainings, EachEntryIsTheTrainingOfItsWindowReadAgain)
{
    const QList<Draw> draws = oldestFirst(drawSeries(150, {}, randomDrawNumbers(150)));
    const std::span<const Draw> all(draws.constData(), draws.size());
    // Windows shorter than the gaps between a number's draws (so that numbers leave them), one
    // draw, all draws, and one longer than the history.
    for (const BacktestStrategy strategy : kBacktestStrategies) {
        for (const int window : {0, 1, 3, 20, 149, 500}) {
            for (const qsizetype first : {qsizetype(1), qsizetype(20), qsizetype(149)}) {
                const QList<StrategyTraining> walked = walkTrainings(all, first, window, strategy);
                ASSERT_EQ(walked.size(), draws.size() - first);
                for (qsizetype i = 0; i < walked.size(); ++i) {
                    std::span<const Draw> training = all.first(first + i);
                    if (window > 0 && training.size() > std::size_t(window))
                        training = training.last(window);
                    ASSERT_EQ(walked.at(i), strategyTraining(training, strategy))
                        << strategyId(strategy).toStdString() << " window " << window << " first "
                        << first << " entry " << i;
                }
            }
        }
    }
}

// A number drawn only before the window weighs as one never drawn, and one drawn in its oldest
// draw weighs the window's length.
TEST(WalkTrainings, OmissionOfNumbersThatLeftTheWindow)
{
    QList<Draw> draws;
    draws.append(makeDraw("25001", "2025-01-01", {30, 31, 32, 33, 34}, {11, 12}));
    for (int i = 1; i < 10; ++i)
        draws.append(makeDraw(QString::number(25001 + i), "2025-01-02", {1, 2, 3, 4, 5}, {1, 2}));
    draws[6] = makeDraw("25007", "2025-01-02", {1, 2, 3, 4, 6}, {1, 3});
    const QList<StrategyTraining> walked = walkTrainings(draws, 9, 3, BacktestStrategy::Omission);
    ASSERT_EQ(walked.size(), 1);
    const StrategyTraining &taken = walked.first();
    // The window is draws 6..8.
    EXPECT_EQ(taken.frontWeights.at(1 - 1), 1);
    EXPECT_EQ(taken.frontWeights.at(6 - 1), 3);
    EXPECT_EQ(taken.frontWeights.at(30 - 1), 4);
    EXPECT_EQ(taken.frontWeights.at(35 - 1), 4);
    EXPECT_EQ(taken.backWeights.at(3 - 1), 3);
    EXPECT_EQ(taken.backWeights.at(12 - 1), 4);
}
