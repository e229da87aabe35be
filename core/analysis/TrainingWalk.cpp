/*
 * Builds the training data for each draw from first on out of the draws before it, without
 * recounting the window each time. walkTrainings slides a range over the list: TrainingCounts::add
 * takes draws in at its end and out at its start, and taken() reads weights or averages off the
 * running counts. A later index counts as more recent, so the list has to be oldest first.
 */
#include "core/analysis/TrainingWalk.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// The counts of the training draws[begin, end).
class TrainingCounts
{
public:
    void add(const Draw &draw, qsizetype index, int sign)
    {
        for (quint64 mask = areaMask(draw, DrawArea::Front); mask != 0; mask &= mask - 1) {
            const int number = std::countr_zero(mask);
            m_front[number] += sign;
            // Taking a draw out leaves the last index alone: omissions() compares it with begin,
            // so an index that has left the range reads as unseen.
            if (sign > 0)
                m_frontLast[number] = index;
        }
        for (quint64 mask = areaMask(draw, DrawArea::Back); mask != 0; mask &= mask - 1) {
            const int number = std::countr_zero(mask);
            m_back[number] += sign;
            if (sign > 0)
                m_backLast[number] = index;
        }
        // As balancedTarget sums them: every number the draw lists.
        for (const int number : draw.front) {
            m_frontSum += sign * number;
            m_oddCount += sign * (number % 2 != 0 ? 1 : 0);
        }
        for (const int number : draw.back)
            m_backSum += sign * number;
    }

    StrategyTraining taken(BacktestStrategy strategy, qsizetype begin, qsizetype end) const
    {
        StrategyTraining taken;
        const qsizetype length = end - begin;
        switch (strategy) {
        case BacktestStrategy::Frequency:
            taken.frontWeights = frequencies(m_front);
            taken.backWeights = frequencies(m_back);
            break;
        case BacktestStrategy::Omission:
            taken.frontWeights = omissions(m_frontLast, begin, end);
            taken.backWeights = omissions(m_backLast, begin, end);
            break;
        // Needs a non-empty range, as the sums are divided by its length.
        case BacktestStrategy::Balanced: {
            const double n = double(length);
            taken.target = {double(m_frontSum) / n, double(m_oddCount) / n, double(m_backSum) / n};
            break;
        }
        }
        return taken;
    }

private:
    // One more than the count: five appearances weigh 6, and a number not drawn still weighs 1.
    template<std::size_t N>
    static QList<int> frequencies(const std::array<int, N> &counts)
    {
        QList<int> weights(N - 1);
        for (std::size_t number = 1; number < N; ++number)
            weights[number - 1] = 1 + counts[number];
        return weights;
    }

    // With begin 10 and end 60, a number last seen at 57 weighs 1 + (59 - 57) = 3, and one last
    // seen at 9 weighs 1 + 50 = 51.
    template<std::size_t N>
    static QList<int> omissions(const std::array<qsizetype, N> &last, qsizetype begin,
                                qsizetype end)
    {
        QList<int> weights(N - 1);
        for (std::size_t number = 1; number < N; ++number) {
            weights[number - 1] =
                last[number] >= begin ? int(1 + (end - 1 - last[number])) : int(1 + (end - begin));
        }
        return weights;
    }

    // By number; index 0 unused.
    std::array<int, kFrontMax + 1> m_front {};
    std::array<int, kBackMax + 1> m_back {};
    // -1 lies below any begin, so a number not yet seen gets the longest omission.
    std::array<qsizetype, kFrontMax + 1> m_frontLast = filled<kFrontMax + 1>(-1);
    std::array<qsizetype, kBackMax + 1> m_backLast = filled<kBackMax + 1>(-1);
    qint64 m_frontSum = 0;
    qint64 m_oddCount = 0;
    qint64 m_backSum = 0;

    template<std::size_t N>
    static std::array<qsizetype, N> filled(qsizetype value)
    {
        std::array<qsizetype, N> values;
        values.fill(value);
        return values;
    }
};

} // namespace

QList<StrategyTraining> walkTrainings(std::span<const Draw> draws, qsizetype first, int window,
                                      BacktestStrategy strategy)
{
    QList<StrategyTraining> trainings;
    trainings.reserve(qsizetype(draws.size()) - first);
    TrainingCounts counts;
    qsizetype begin = 0, end = 0;
    for (qsizetype p = first; p < qsizetype(draws.size()); ++p) {
        // With window 50, draw 120 trains on 70 to 119 and draw 30 on 0 to 29; a window of 0 or
        // less takes all earlier draws.
        const qsizetype start = window > 0 ? std::max<qsizetype>(0, p - window) : 0;
        // Both ends only move forward, so a draw is added once and removed at most once. Adding
        // comes first, so that a draw is in the counts before it is taken out.
        for (; end < p; ++end)
            counts.add(draws[end], end, 1);
        for (; begin < start; ++begin)
            counts.add(draws[begin], begin, -1);
        trainings.append(counts.taken(strategy, start, p));
    }
    return trainings;
}
