#include "core/rules/Generation.h"

#include "core/UserError.h"
#include "core/rules/BetCount.h"
#include "core/rules/Draw.h"
#include "core/rules/NumberMask.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

constexpr int kAttemptLimit = 200000;
constexpr int kMaxCount = 100;

void validate(const GenerationConstraints &c)
{
    if (!(std::floor(c.count) == c.count && c.count >= 1 && c.count <= kMaxCount)) {
        throw UserError(QStringLiteral("生成注数需在1?100之间"));
    }
    if (!isValidNumberSet(c.requiredFront, kFrontMax) ||
        !isValidNumberSet(c.excludedFront, kFrontMax) ||
        sharesANumber(c.requiredFront, c.excludedFront) ||
        !isValidNumberSet(c.requiredBack, kBackMax) ||
        !isValidNumberSet(c.excludedBack, kBackMax) ||
        sharesANumber(c.requiredBack, c.excludedBack)) {
        throw UserError(QStringLiteral("必选/排除条件不合法"));
    }
    if (c.requiredFront.size() > kFrontCount || c.requiredBack.size() > kBackCount ||
        kFrontMax - c.excludedFront.size() < kFrontCount ||
        kBackMax - c.excludedBack.size() < kBackCount) {
        throw UserError(QStringLiteral("号码限制无法组成有效单式"));
    }
    if (c.oddMin > c.oddMax || c.sumMin > c.sumMax) {
        throw UserError(QStringLiteral("条件上下限设置不合法"));
    }
}

// The numbers of one area as a number mask, with the measures of the filters.
struct AreaPick
{
    quint64 numbers = 0;
    int sum = 0;
    int odd = 0;
};

// Picks the numbers of one area: the required ones, then random picks from the pool of the
// numbers neither required nor excluded, in ascending order, until the area is full.
// This runs up to a million times per call on random values, so it has no branch on a value
// (mispredictions would cost more than the work): loops run a count fixed by the pick number.
class AreaPicker
{
public:
    AreaPicker(int max, int size, const QList<int> &required, const QList<int> &excluded)
        : m_picks(int(size - required.size()))
    {
        for (int number : required) {
            add(m_required, number);
        }
        for (int number = 1; number <= max; ++number) {
            if (!required.contains(number) && !excluded.contains(number)) {
                m_pool[m_poolSize++] = number;
            }
        }
        m_picks = std::min(m_picks, m_poolSize); // validation guarantees the area fills
    }

    AreaPick pick(const UniformSource &random) const
    {
        AreaPick result = m_required;
        // Positions in m_pool taken so far, in pick order: the pool proper is m_pool without
        // them, in order, so nothing is copied or shifted.
        std::array<int, kFrontCount> taken;
        for (int pick = 0; pick < m_picks; ++pick) {
            // Truncation is the floor here; anything outside [0, 1) from the source, NaN too,
            // is clamped so that it cannot index outside the pool.
            const int index = int(
                std::max(0.0, std::min(random() * (m_poolSize - pick), m_poolSize - pick - 1.0)));
            // The index-th free position p is the least p = index + (taken positions <= p);
            // iterating from p = index reaches it after at most one step per taken position.
            int position = index;
            for (int step = 0; step < pick; ++step) {
                int before = 0;
                for (int j = 0; j < pick; ++j) {
                    before += taken[j] <= position;
                }
                position = index + before;
            }
            taken[pick] = position;
            add(result, m_pool[position]);
        }
        return result;
    }

private:
    static void add(AreaPick &pick, int number)
    {
        pick.numbers |= quint64(1) << number;
        pick.sum += number;
        pick.odd += number & 1;
    }

    int m_picks;
    AreaPick m_required;
    std::array<int, kFrontMax> m_pool {};
    int m_poolSize = 0;
};

// Longest run of consecutive numbers in a bit set of at most five: each round keeps the numbers
// that end a run one longer.
int longestRun(quint64 numbers)
{
    int longest = 0;
    for (int round = 0; round < kFrontCount; ++round) {
        longest += numbers != 0;
        numbers &= numbers << 1;
    }
    return longest;
}

bool passesFilters(const AreaPick &front, const GenerationConstraints &c)
{
    const int run = longestRun(front.numbers);
    return !(front.odd < c.oddMin || front.odd > c.oddMax || front.sum < c.sumMin ||
             front.sum > c.sumMax || run > c.maxConsecutive);
}

} // namespace

UniformSource platformUniformSource()
{
    return [engine = std::mt19937_64(std::random_device()())]() mutable {
        return double(engine() >> 11) * 0x1.0p-53; // the top 53 bits: uniform in [0, 1)
    };
}

QList<Ticket> generateTickets(const GenerationConstraints &constraints, const UniformSource &random)
{
    validate(constraints);
    const int count = int(constraints.count);
    const AreaPicker frontPicker(kFrontMax, kFrontCount, constraints.requiredFront,
                                 constraints.excludedFront);
    const AreaPicker backPicker(kBackMax, kBackCount, constraints.requiredBack,
                                constraints.excludedBack);

    QList<Ticket> tickets;
    QSet<quint64> seen; // both bit sets side by side: equal keys mean equal tickets
    seen.reserve(count);
    for (int attempt = 0; attempt < kAttemptLimit && tickets.size() < count; ++attempt) {
        const AreaPick front = frontPicker.pick(random);
        if (!passesFilters(front, constraints)) {
            continue;
        }
        const AreaPick back = backPicker.pick(random);
        const quint64 key = front.numbers | back.numbers << (kFrontMax + 1);
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        tickets.append({maskNumbers(front.numbers), maskNumbers(back.numbers)});
    }
    if (tickets.size() < count) {
        throw UserError(QStringLiteral("仅胅生成 %1 注不重复号码;请放宽筛选条件或减少注数")
                            .arg(tickets.size()));
    }
    return tickets;
}
