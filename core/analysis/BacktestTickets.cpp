#include "core/analysis/BacktestTickets.h"

#include "core/UserError.h"
#include "core/analysis/TicketLanes.h"
#include "core/analysis/WeightedSample.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int kBalancedCandidates = 80;
constexpr int kAttemptsPerTicket = 500;

// Calls f(std::integral_constant<int, i>) for i = 0..N-1, written out so that the small arrays
// indexed by i stay in registers.
template<int N, class F>
void forEachIndex(F &&f)
{
    [&]<int... I>(std::integer_sequence<int, I...>)
    {
        (f(std::integral_constant<int, I> {}), ...);
    }
    (std::make_integer_sequence<int, N> {});
}

// k of 1..Size with all weights 1, as a number mask, picked without walking. With unit weights
// the total is the count left, and x = generator() * total = bits * left / 2^32 is exact, so the
// walk stops at the first i (from 0) with x - (i + 1) <= 0: at ceil(x) - 1, or at 0 when x is 0.
// That index among the numbers left becomes a number by stepping over the earlier picks, kept
// ascending, that lie at or below it. Branch-free: the picks are random, so a branch on them
// would be mispredicted half the time.
template<int Size, int K>
quint64 uniformSample(SeededRandom &generator)
{
    std::array<int, K> picked {}; // 0-based, ascending
    quint64 picks = 0;
    forEachIndex<K>([&](auto pick) {
        constexpr int m = decltype(pick)::value;
        // Example for 35 numbers: bits of 2^31 make x 17.5, which gives index 17 and so the number
        // 18. Subtracting 1 before the shift matters only for whole x: 17 exactly gives index 16.
        const quint64 x = quint64(generator.nextBits()) * quint64(Size - m); // x * 2^32
        int number = int((x - (x != 0 ? 1 : 0)) >> 32);
        // The picks must be visited in ascending order: with 4 and 5 taken, index 4 steps to 5 and
        // then to 6. The other way round it would stop at 5, a number already taken.
        forEachIndex<m>([&](auto j) { number += picked[j] <= number ? 1 : 0; });
        // Set the bit before the insertion below, which reuses number as its carry.
        picks |= quint64(1) << (number + 1);
        // Insertion into the ascending picks: each step keeps the lower of the two values and
        // carries the higher one on.
        forEachIndex<m>([&](auto j) {
            // below is the negative difference when the pick is the lower value, otherwise 0. For
            // pick 3 and number 7 it is -4, so 7 is carried on and 3 stays; for pick 7 and number
            // 3 it is 0, so 3 is stored and 7 carried on.
            const int below = (picked[j] - number) & -int(picked[j] < number);
            const int higher = picked[j] - below;
            picked[j] = number + below;
            number = higher;
        });
        picked[m] = number;
    });
    return picks;
}

// The largest sum of k of 1..max.
constexpr int largestSum(int max, int k)
{
    return k * max - k * (k - 1) / 2;
}

// balancedTicket's distance of a ticket shape from the target, from one table per term, the
// terms added in the same order.
class ShapeDistances
{
public:
    explicit ShapeDistances(const BalancedTarget &target)
    {
        for (std::size_t sum = 0; sum < m_front.size(); ++sum)
            m_front[sum] = std::abs(double(sum) - target.frontSum) / 10.0;
        for (std::size_t odd = 0; odd < m_odd.size(); ++odd)
            m_odd[odd] = std::abs(double(odd) - target.oddCount);
        for (std::size_t sum = 0; sum < m_back.size(); ++sum)
            m_back[sum] = std::abs(double(sum) - target.backSum) / 4.0;
    }

    double operator()(quint32 shape) const
    {
        return m_front[shape & 0xFF] + m_odd[(shape >> 8) & 0xFF] + m_back[shape >> 16];
    }

private:
    std::array<double, largestSum(kFrontMax, kFrontCount) + 1> m_front;
    std::array<double, kFrontCount + 1> m_odd;
    std::array<double, largestSum(kBackMax, kBackCount) + 1> m_back;
};

// Training weights as the whole numbers they are (1 + a count of draws).
QList<int> wholeWeights(const QList<double> &weights)
{
    QList<int> whole;
    whole.reserve(weights.size());
    for (const double weight : weights)
        whole.append(int(weight));
    return whole;
}

bool contains(const QList<quint64> &keys, quint64 key)
{
    return std::find(keys.cbegin(), keys.cend(), key) != keys.cend();
}

} // namespace

PackedTicket uniformTicket(SeededRandom &generator)
{
    const quint64 front = uniformSample<kFrontMax, kFrontCount>(generator);
    return {front, uniformSample<kBackMax, kBackCount>(generator)};
}

QList<double> frequencyWeights(std::span<const Draw> training, DrawArea area)
{
    const int size = areaSize(area);
    // Starting at 1 leaves a number that was never drawn a chance; one drawn 12 times ends at 13.
    QList<double> weights(size, 1.0);
    for (const Draw &draw : training) {
        for (quint64 mask = areaMask(draw, area); mask != 0; mask &= mask - 1)
            weights[std::countr_zero(mask) - 1] += 1.0;
    }
    return weights;
}

QList<double> omissionWeights(std::span<const Draw> training, DrawArea area)
{
    const int size = areaSize(area);
    QList<double> weights(size, 1.0 + double(training.size()));
    quint64 found = 0;
    for (qsizetype back = 0; back < qsizetype(training.size()); ++back) {
        // Walks from the newest draw back, and found hides numbers already met, so only the latest
        // appearance sets a weight. A number in the newest draw gets 1, one last seen three draws
        // before that gets 4.
        const quint64 fresh = areaMask(training[training.size() - 1 - back], area) & ~found;
        for (quint64 mask = fresh; mask != 0; mask &= mask - 1)
            weights[std::countr_zero(mask) - 1] = 1.0 + double(back);
        found |= fresh;
    }
    return weights;
}

quint64 ticketKey(const PackedTicket &ticket)
{
    // Front numbers use bits 1..35 and the shifted back numbers bits 37..48, so the two never
    // overlap.
    return ticket.front | (ticket.back << (kFrontMax + 1));
}

BalancedTarget balancedTarget(std::span<const Draw> training)
{
    qint64 frontSum = 0, oddCount = 0, backSum = 0;
    for (const Draw &draw : training) {
        for (const int number : draw.front) {
            frontSum += number;
            oddCount += number % 2 != 0 ? 1 : 0;
        }
        for (const int number : draw.back)
            backSum += number;
    }
    // The training draws must not be empty, as the averages divide by their count.
    const double n = double(training.size());
    return {double(frontSum) / n, double(oddCount) / n, double(backSum) / n};
}

PackedTicket balancedTicket(const BalancedTarget &target, SeededRandom &generator)
{
    return balancedTickets(target, generator, 1).first();
}

QList<PackedTicket> balancedTickets(const BalancedTarget &target, SeededRandom &generator,
                                    int count)
{
    // Ticket i of the candidates of each attempt: the first is only a placeholder, kept when no
    // distance is below infinity.
    constexpr int perAttempt = kBalancedCandidates + 1;
    constexpr quint32 callsPerTicket = kFrontCount + kBackCount;
    std::vector<quint32> shapes(std::size_t(count) * perAttempt);
    ticketLanes().uniformShapes(generator.state(), qsizetype(shapes.size()), shapes.data());
    const ShapeDistances distances(target);
    QList<PackedTicket> tickets;
    tickets.reserve(count);
    for (int attempt = 0; attempt < count; ++attempt) {
        const quint32 *candidates = shapes.data() + std::size_t(attempt) * perAttempt;
        int chosen = 0;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int i = 1; i < perAttempt; ++i) {
            const double distance = distances(candidates[i]);
            if (distance < bestDistance) {
                chosen = i;
                bestDistance = distance;
            }
        }
        SeededRandom maker = generator;
        maker.skip(quint32(attempt * perAttempt + chosen) * callsPerTicket);
        tickets.append(uniformTicket(maker));
    }
    generator.skip(quint32(count) * perAttempt * callsPerTicket);
    return tickets;
}

StrategyTraining strategyTraining(std::span<const Draw> training, BacktestStrategy strategy)
{
    StrategyTraining taken;
    switch (strategy) {
    case BacktestStrategy::Frequency:
        taken.frontWeights = wholeWeights(frequencyWeights(training, DrawArea::Front));
        taken.backWeights = wholeWeights(frequencyWeights(training, DrawArea::Back));
        break;
    case BacktestStrategy::Omission:
        taken.frontWeights = wholeWeights(omissionWeights(training, DrawArea::Front));
        taken.backWeights = wholeWeights(omissionWeights(training, DrawArea::Back));
        break;
    case BacktestStrategy::Balanced:
        taken.target = balancedTarget(training);
        break;
    }
    return taken;
}

QList<PackedTicket> strategyTickets(std::span<const Draw> training, const BacktestConfig &config,
                                    const QString &issue)
{
    return strategyTickets(strategyTraining(training, config.strategy), config, issue);
}

QList<PackedTicket> strategyTickets(const StrategyTraining &training, const BacktestConfig &config,
                                    const QString &issue)
{
    SeededRandom generator = seededRandom(config.seed + QStringLiteral("|strategy|") +
                                          strategyId(config.strategy) + QChar(u'|') + issue);
    const bool balanced = config.strategy == BacktestStrategy::Balanced;
    const std::span<const int> frontWeights(training.frontWeights.constData(),
                                            training.frontWeights.size());
    const std::span<const int> backWeights(training.backWeights.constData(),
                                           training.backWeights.size());

    QList<PackedTicket> tickets;
    QList<quint64> keys;
    const qint64 maxAttempts = qint64(config.ticketsPerDraw) * kAttemptsPerTicket;
    // Balanced tickets are made as many at a time as are still missing, within the attempts
    // left: each attempt adds at most one, so none is made that a ticket at a time would not.
    QList<PackedTicket> made;
    qsizetype nextMade = 0;
    for (qint64 attempts = 0; tickets.size() < config.ticketsPerDraw && attempts < maxAttempts;
         ++attempts) {
        PackedTicket ticket;
        if (balanced) {
            if (nextMade == made.size()) {
                made = balancedTickets(training.target, generator,
                                       int(std::min<qint64>(config.ticketsPerDraw - tickets.size(),
                                                            maxAttempts - attempts)));
                nextMade = 0;
            }
            ticket = made.at(nextMade++);
        } else {
            const quint64 front = wholeWeightedSample(frontWeights, kFrontCount, generator);
            ticket = {front, wholeWeightedSample(backWeights, kBackCount, generator)};
        }
        const quint64 key = ticketKey(ticket);
        if (!contains(keys, key)) {
            keys.append(key);
            tickets.append(ticket);
        }
    }
    if (tickets.size() < config.ticketsPerDraw)
        throw UserError(QStringLiteral("回测策略无法生成足够的不重复号码"));
    return tickets;
}

QList<PackedTicket> baselineTickets(const BacktestConfig &config, const QString &issue, int run)
{
    // The list is copied into the result before the temporary that owns it is destroyed.
    return BaselineRuns(config, issue).tickets(run);
}

BaselineRuns::BaselineRuns(const BacktestConfig &config, const QString &issue)
    : m_seedPrefix(seedHash(config.seed + QStringLiteral("|baseline|") + issue + QChar(u'|')))
    , m_count(config.ticketsPerDraw)
{
    m_tickets.resize(m_count);
}

SeededRandom BaselineRuns::generator(int run) const
{
    std::array<char16_t, 10> digits; // of the run number in decimal, filled from the end
    auto first = digits.end();
    for (unsigned value = unsigned(run); first == digits.end() || value != 0; value /= 10)
        *--first = char16_t(u'0' + value % 10);
    return SeededRandom(seedHash(QStringView(first, digits.end()), m_seedPrefix));
}

quint32 BaselineRuns::start(int run) const
{
    return generator(run).state();
}

const QList<PackedTicket> &BaselineRuns::tickets(int run)
{
    SeededRandom generator = this->generator(run);
    PackedTicket *const tickets = m_tickets.data();
    for (int held = 0; held < m_count;) {
        const PackedTicket ticket = uniformTicket(generator);
        if (std::find(tickets, tickets + held, ticket) == tickets + held)
            tickets[held++] = ticket;
    }
    return m_tickets;
}
