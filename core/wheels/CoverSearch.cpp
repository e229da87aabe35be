#include "core/wheels/CoverSearch.h"

#include "core/wheels/CoverBound.h"
#include "core/wheels/CoverState.h"
#include "core/wheels/SearchRandom.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Acceptance of a move that leaves delta more subsets unserved: probability exp(-delta / T), as
// thresholds on 32 random bits.
class Temperature
{
public:
    explicit Temperature(double value) { set(value); }

    void set(double value)
    {
        m_value = value;
        for (std::size_t delta = 0; delta < m_threshold.size(); ++delta)
            m_threshold[delta] = quint64(std::exp(-double(delta) / value) * 4294967296.0);
    }

    double value() const { return m_value; }

    bool accepts(int delta, SearchRandom &random) const
    {
        if (delta <= 0)
            return true;
        return std::size_t(delta) < m_threshold.size() &&
               (random.next() >> 32) < m_threshold[delta];
    }

private:
    double m_value = 1;
    std::array<quint64, 64> m_threshold {};
};

// An attempt starts hot, where a move that leaves one more subset unserved is taken about one
// time in seven (hotter where blocks serve many subsets, so that one move changes more), and
// cools to a sixth of that over its work.
constexpr double kStartTemperature = 0.5;
constexpr double kCoolest = 1.0 / 6;
constexpr qint64 kMovesPerStep = 100;
// Failed attempts at one size before the search settles for the size it has.
constexpr int kAttempts = 3;

// A move aimed at an unserved subset: a block among those nearest to it, with as few of its
// numbers swapped for the subset's as make it serve the subset.
struct Move
{
    std::size_t index;
    quint32 block;
};

Move aimAt(const CoverState &state, const CoverSpec &spec, quint32 subset, SearchRandom &random,
           std::vector<std::size_t> &nearest)
{
    int most = -1;
    nearest.clear();
    const std::vector<quint32> &blocks = state.blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int shared = overlap(blocks[i], subset);
        if (shared > most) {
            most = shared;
            nearest.clear();
        }
        if (shared == most)
            nearest.push_back(i);
    }
    const std::size_t index = nearest[random.below(quint32(nearest.size()))];
    quint32 block = blocks[index];
    for (int shared = most; shared < spec.t; ++shared) {
        block ^= random.bitOf(block & ~subset);
        block |= random.bitOf(subset & ~block);
    }
    return {index, block};
}

} // namespace

QList<quint32> shrinkCover(const CoverSpec &spec, const QList<quint32> &start,
                           const SearchBudget &budget, const std::atomic<bool> *cancel)
{
    QList<quint32> best = start;
    const qint64 least = coverLowerBound(spec);
    if (start.size() <= least || budget.work <= 0)
        return best;
    SearchRandom random(budget.seed);
    const ServedSubsets served(spec);
    const double hottest =
        budget.heat * kStartTemperature * std::cbrt(std::max(1.0, served.perBlock() / 10.0));
    std::vector<std::size_t> nearest;
    CoverState state(spec, served, best);
    state.dropLoneliest();
    int failed = 0;
    qint64 spent = 0;
    qint64 moves = 0;
    while (spent < budget.work && failed < kAttempts) {
        const qint64 moveWork = qint64(state.blocks().size()) + 2 * served.perBlock();
        const qint64 attemptMoves = std::max<qint64>(1, budget.workPerAttempt / moveWork);
        const double cooling =
            std::pow(kCoolest, 1.0 / double(std::max<qint64>(1, attemptMoves / kMovesPerStep)));
        Temperature temperature(hottest);
        for (qint64 move = 0;
             move < attemptMoves && state.unservedCount() > 0 && spent < budget.work;
             ++move, spent += moveWork) {
            if ((moves++ & 255) == 0 && cancel && cancel->load(std::memory_order_relaxed))
                return best;
            if (move > 0 && move % kMovesPerStep == 0)
                temperature.set(temperature.value() * cooling);
            const quint32 subset = state.unservedAt(random.below(quint32(state.unservedCount())));
            const Move aimed = aimAt(state, spec, subset, random, nearest);
            if (temperature.accepts(state.change(state.blocks()[aimed.index], aimed.block), random))
                state.replace(aimed.index, aimed.block);
        }
        if (state.unservedCount() == 0) {
            best = state.cover();
            failed = 0;
            if (best.size() <= least)
                break;
            state.dropLoneliest();
        } else {
            // Again from the smallest cover, without another of its blocks.
            ++failed;
            state = CoverState(spec, served, best);
            state.dropAt(random.below(quint32(best.size())));
        }
    }
    return best;
}
