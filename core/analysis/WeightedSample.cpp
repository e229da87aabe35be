/*
 * Draws k numbers without replacement by walking a running sum of weights up to a random point,
 * once per pick. One function takes any numbers with fractional weights and returns a sorted list;
 * the other takes whole weights and returns a bit mask. Both walk the numbers left in input order.
 */
#include "core/analysis/WeightedSample.h"

#include "core/analysis/SeededRandom.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmallestWeight = 0.0001;

struct Candidate
{
    int number;
    double weight;
};

} // namespace

QList<int> weightedSample(const QList<int> &numbers, int k, const QList<double> &weights,
                          const std::function<double()> &generator)
{
    QVarLengthArray<Candidate, 64> remaining;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const double weight = i < weights.size() ? weights.at(i) : 0.0;
        remaining.append({numbers.at(i), std::isnan(weight) || weight == 0.0
                                             ? kSmallestWeight
                                             : std::max(kSmallestWeight, weight)});
    }

    QList<int> picks;
    while (picks.size() < k && !remaining.isEmpty()) {
        double total = 0.0;
        for (const Candidate &candidate : remaining)
            total += candidate.weight;
        double x = generator() * total;
        // Rounding in the subtractions can leave x just above 0 after the last candidate, which
        // then takes the pick.
        qsizetype chosen = remaining.size() - 1;
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            x -= remaining.at(i).weight;
            if (x <= 0.0) {
                chosen = i;
                break;
            }
        }
        picks.append(remaining.at(chosen).number);
        remaining.remove(chosen);
    }
    std::sort(picks.begin(), picks.end());
    return picks;
}

quint64 wholeWeightedSample(std::span<const int> weights, int k, SeededRandom &generator)
{
    qint64 total = 0;
    for (const int weight : weights)
        total += weight;
    quint64 picks = 0;
    const int size = int(weights.size());
    for (int pick = 0; pick < k && pick < size; ++pick) {
        // A whole running sum reaches x when it reaches x rounded up; the first one reaches 0.
        const qint64 reach = std::max<qint64>(1, qint64(std::ceil(generator() * double(total))));
        int chosen = -1;
        qint64 sum = 0;
        // As reach is at least 1, the walk takes in a number still left, so chosen is set before
        // it indexes weights. With weights 2, 1, 3 and a generator value of 0.5, reach is 3: the
        // sums run 2, 3 and number 2 is picked.
        for (int i = 0; i < size && sum < reach; ++i) {
            if ((picks >> (i + 1) & 1) == 0) {
                chosen = i;
                sum += weights[i];
            }
        }
        // Number n is bit n, so bit 0 stays clear and 63 is the largest number that fits.
        picks |= quint64(1) << (chosen + 1);
        total -= weights[chosen];
    }
    return picks;
}
