#include "core/analysis/BacktestTickets.h"

#include "core/UserError.h"
#include "core/analysis/WeightedSample.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr int kBalancedCandidates = 80;
constexpr int kAttemptsPerTicket = 500;
constexpr quint64 kOddNumbers = 0xAAAAAAAAAAAAAAAAull;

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
        const quint64 x = quint64(generator.nextBits()) * quint64(Size - m); // x * 2^32
        int number = int((x - (x != 0 ? 1 : 0)) >> 32);
        forEachIndex<m>([&](auto j) { number += picked[j] <= number ? 1 : 0; });
        picks |= quint64(1) << (number + 1);
        // Insertion into the ascending picks: each step keeps the lower of the two values and
        // carries the higher one on.
        forEachIndex<m>([&](auto j) {
            const int below = (picked[j] - number) & -int(picked[j] < number);
            const int higher = picked[j] - below;
            picked[j] = number + below;
            number = higher;
        });
        picked[m] = number;
    });
    return picks;
}

int maskSum(quint64 mask)
{
    int sum = 0;
    for (; mask != 0; mask &= mask - 1)
        sum += std::countr_zero(mask);
    return sum;
}

QList<int> numbersUpTo(int max)
{
    QList<int> numbers(max);
    for (int k = 1; k <= max; ++k)
        numbers[k - 1] = k;
    return numbers;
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
        const quint64 fresh = areaMask(training[training.size() - 1 - back], area) & ~found;
        for (quint64 mask = fresh; mask != 0; mask &= mask - 1)
            weights[std::countr_zero(mask) - 1] = 1.0 + double(back);
        found |= fresh;
    }
    return weights;
}

quint64 ticketKey(const PackedTicket &ticket)
{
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
    const double n = double(training.size());
    return {double(frontSum) / n, double(oddCount) / n, double(backSum) / n};
}

PackedTicket balancedTicket(const BalancedTarget &target, SeededRandom &generator)
{
    PackedTicket best = uniformTicket(generator);
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kBalancedCandidates; ++i) {
        const PackedTicket candidate = uniformTicket(generator);
        const double distance =
            std::abs(double(maskSum(candidate.front)) - target.frontSum) / 10.0 +
            std::abs(double(countBits(candidate.front & kOddNumbers)) - target.oddCount) +
            std::abs(double(maskSum(candidate.back)) - target.backSum) / 4.0;
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

QList<PackedTicket> strategyTickets(std::span<const Draw> training, const BacktestConfig &config,
                                    const QString &issue)
{
    SeededRandom generator = seededRandom(config.seed + QStringLiteral("|strategy|") +
                                          strategyId(config.strategy) + QChar(u'|') + issue);
    const std::function<double()> source = [&generator] {
        return generator();
    };
    const bool balanced = config.strategy == BacktestStrategy::Balanced;
    const bool frequency = config.strategy == BacktestStrategy::Frequency;
    QList<double> frontWeights, backWeights;
    BalancedTarget target;
    if (balanced) {
        target = balancedTarget(training);
    } else {
        frontWeights = frequency ? frequencyWeights(training, DrawArea::Front)
                                 : omissionWeights(training, DrawArea::Front);
        backWeights = frequency ? frequencyWeights(training, DrawArea::Back)
                                : omissionWeights(training, DrawArea::Back);
    }
    static const QList<int> frontNumbers = numbersUpTo(kFrontMax);
    static const QList<int> backNumbers = numbersUpTo(kBackMax);

    QList<PackedTicket> tickets;
    QList<quint64> keys;
    const qint64 maxAttempts = qint64(config.ticketsPerDraw) * kAttemptsPerTicket;
    for (qint64 attempts = 0; tickets.size() < config.ticketsPerDraw && attempts < maxAttempts;
         ++attempts) {
        PackedTicket ticket;
        if (balanced) {
            ticket = balancedTicket(target, generator);
        } else {
            const QList<int> front =
                weightedSample(frontNumbers, kFrontCount, frontWeights, source);
            ticket =
                packTicket(front, weightedSample(backNumbers, kBackCount, backWeights, source));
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
    return BaselineRuns(config, issue).tickets(run);
}

BaselineRuns::BaselineRuns(const BacktestConfig &config, const QString &issue)
    : m_seedPrefix(seedHash(config.seed + QStringLiteral("|baseline|") + issue + QChar(u'|')))
    , m_count(config.ticketsPerDraw)
{
    m_tickets.resize(m_count);
}

const QList<PackedTicket> &BaselineRuns::tickets(int run)
{
    std::array<char16_t, 10> digits; // of the run number in decimal, filled from the end
    auto first = digits.end();
    for (unsigned value = unsigned(run); first == digits.end() || value != 0; value /= 10)
        *--first = char16_t(u'0' + value % 10);
    SeededRandom generator(seedHash(QStringView(first, digits.end()), m_seedPrefix));

    PackedTicket *const tickets = m_tickets.data();
    for (int held = 0; held < m_count;) {
        const PackedTicket ticket = uniformTicket(generator);
        if (std::find(tickets, tickets + held, ticket) == tickets + held)
            tickets[held++] = ticket;
    }
    return m_tickets;
}
