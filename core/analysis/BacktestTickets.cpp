#include "core/analysis/BacktestTickets.h"

#include "core/UserError.h"
#include "core/analysis/WeightedSample.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int kBalancedCandidates = 80;
constexpr int kAttemptsPerTicket = 500;
constexpr quint64 kOddNumbers = 0xAAAAAAAAAAAAAAAAull;

// For every byte value, where its i-th lowest set bit stands.
struct ByteBits
{
    std::array<std::array<quint8, 8>, 256> position {};
};

constexpr ByteBits byteBits()
{
    ByteBits table;
    for (int byte = 0; byte < 256; ++byte) {
        int count = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (byte & (1 << bit))
                table.position[byte][count++] = quint8(bit);
        }
    }
    return table;
}
constexpr ByteBits kByteBits = byteBits();

// The index-th lowest set bit of mask (from 0), which must have more set bits than that. Without
// branches: the byte holding it is found from the running bit counts of the bytes.
int selectBit(quint64 mask, int index)
{
    constexpr quint64 kOnes = 0x0101010101010101ull;
    constexpr quint64 kHighs = 0x8080808080808080ull;
    quint64 counts = mask - ((mask >> 1) & 0x5555555555555555ull);
    counts = (counts & 0x3333333333333333ull) + ((counts >> 2) & 0x3333333333333333ull);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    const quint64 running = counts * kOnes; // byte i: the bits in bytes 0..i
    // Bytes whose running count is at most index all come before the one holding the bit.
    const quint64 before = ((quint64(index) * kOnes | kHighs) - running) & kHighs;
    const int shift = countBits(before) * 8;
    const int skipped = int(((running << 8) >> shift) & 0xFFu);
    return shift + kByteBits.position[unsigned(mask >> shift) & 0xFFu][index - skipped];
}

// k of 1..size with all weights 1, picked without walking. With unit weights the total is the
// count left, and x = generator() * total is a multiple of 2^-32 below 64, so every subtraction of
// the walk is exact and the walk stops at the first i (from 0) with x - (i + 1) <= 0: at
// ceil(x) - 1, or at 0 when x is 0.
quint64 uniformSample(int size, int k, SeededRandom &generator)
{
    quint64 remaining = ((quint64(1) << size) - 1) << 1;
    quint64 picks = 0;
    for (int left = size; left > size - k; --left) {
        const double x = generator() * double(left);
        const int whole = int(x);
        const int index = double(whole) == x && whole > 0 ? whole - 1 : whole;
        const quint64 pick = quint64(1) << selectBit(remaining, index);
        remaining &= ~pick;
        picks |= pick;
    }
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
    const quint64 front = uniformSample(kFrontMax, kFrontCount, generator);
    return {front, uniformSample(kBackMax, kBackCount, generator)};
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
                                          config.strategy + QChar(u'|') + issue);
    const std::function<double()> source = [&generator] {
        return generator();
    };
    const bool balanced = config.strategy == QStringLiteral("balanced");
    const bool frequency = config.strategy == QStringLiteral("frequency");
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
    SeededRandom generator = seededRandom(config.seed + QStringLiteral("|baseline|") + issue +
                                          QChar(u'|') + QString::number(run));
    QList<PackedTicket> tickets;
    QList<quint64> keys;
    tickets.reserve(config.ticketsPerDraw);
    keys.reserve(config.ticketsPerDraw);
    while (tickets.size() < config.ticketsPerDraw) {
        const PackedTicket ticket = uniformTicket(generator);
        const quint64 key = ticketKey(ticket);
        if (!contains(keys, key)) {
            keys.append(key);
            tickets.append(ticket);
        }
    }
    return tickets;
}
