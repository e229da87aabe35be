/*
 * Draws by weighted chance: a round totals the remaining weights, scales one generator value to
 * that total and walks the candidates until it is used up. The chosen candidate is removed, so the
 * next round works with a smaller total.
 */
#include "core/analysis/WeightedSample.h"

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
        // Rounding can leave x just above zero after the last subtraction; the last candidate is
        // taken then.
        qsizetype chosen = remaining.size() - 1;
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            // With weights 1 and 3 and a generator value of 0.5, x goes 2, 1, -2, so the second is
            // chosen.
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
