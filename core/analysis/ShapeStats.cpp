/*
 * Measures the shape of each draw's front and back numbers and sums the results into averages,
 * rates and distributions. Draws are first put in date order, because repeats and neighbours are
 * counted against the draw just before. Each shape then feeds running totals and counters whose
 * positions match the label lists, and the rows are built from them at the end. The newest shapes
 * are also kept one by one, with their issue and date.
 */
#include "core/analysis/ShapeStats.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kRecentShapes = 30;
constexpr int kZones = 3;
constexpr int kSumBuckets = 5;

// The primes below 64, one bit each: the front numbers are tested millions of times.
constexpr quint64 smallPrimes()
{
    quint64 mask = 0;
    for (int n = 0; n < 64; ++n)
        mask |= isPrime(n) ? quint64(1) << n : 0;
    return mask;
}
constexpr quint64 kSmallPrimes = smallPrimes();

bool isPrimeNumber(int n)
{
    // The range test comes first because shifting a 64-bit value by a negative amount or by 64 and
    // more is undefined.
    return n >= 0 && n < 64 ? (kSmallPrimes >> n) & 1 : isPrime(n);
}

int zoneOf(int number)
{
    // Zones are 1..12, 13..24 and 25 upwards, so the last one holds 11 of the 35 numbers.
    return number <= 12 ? 0 : (number <= 24 ? 1 : 2);
}

int sumBucket(int frontSum)
{
    // The results are positions in the label list of the sum distribution, with inclusive upper
    // bounds: 70 gives 0, 71 gives 1 and 131 gives 4. Change the bounds and labels together.
    if (frontSum <= 70)
        return 0;
    if (frontSum <= 90)
        return 1;
    if (frontSum <= 110)
        return 2;
    if (frontSum <= 130)
        return 3;
    return 4;
}

// A draw's front numbers, asked about several times per number of the next draw.
struct NumberSet
{
    explicit NumberSet(const QList<int> &numbers)
        : numbers(numbers)
    {
        for (const int number : numbers) {
            // Numbers that do not fit the mask, negative ones included, set hasLarge, which sends
            // holds to the list for them.
            if (number >= 0 && number < 64)
                small |= quint64(1) << number;
            else
                hasLarge = true;
        }
    }

    bool holds(int number) const
    {
        if (number >= 0 && number < 64)
            return (small >> number) & 1;
        return hasLarge && numbers.contains(number);
    }

    // Only a reference: the draw's list must outlive this set.
    const QList<int> &numbers;
    quint64 small = 0;
    bool hasLarge = false;
};

// The front numbers are expected in ascending order, since pairs and span rely on list positions.
// For 3, 4, 5, 17, 30 the sum is 59, the span 27, with 2 consecutive pairs, 3 odd numbers, 1 big
// one and zones 3, 1, 1. Without a previous draw the repeat and neighbour counts stay 0.
DrawShape shapeOf(const Draw &draw, const Draw *previous)
{
    DrawShape shape; // issue and date are filled in only for the shapes that are kept
    const QList<int> &front = draw.front;

    std::optional<NumberSet> before;
    if (previous)
        before.emplace(previous->front);
    int tailsSeen = 0;
    for (qsizetype i = 0; i < front.size(); ++i) {
        const int number = front.at(i);
        shape.frontSum += number;
        shape.frontOdd += number % 2 != 0 ? 1 : 0;
        shape.frontBig += number >= 18 ? 1 : 0;
        shape.frontPrime += isPrimeNumber(number) ? 1 : 0;
        // The remainder of a negative number is negative in C++; this brings it back to 0..9, so
        // that the shift below stays valid.
        const int tail = ((number % 10) + 10) % 10;
        if (!(tailsSeen & (1 << tail))) {
            tailsSeen |= 1 << tail;
            ++shape.frontUniqueTails;
        }
        ++shape.zones[zoneOf(number)];
        if (i > 0 && number == front.at(i - 1) + 1)
            ++shape.consecutivePairs;
        if (before) {
            if (before->holds(number))
                ++shape.repeatedFront;
            // A number between two earlier ones counts once: 8 after 7 and 9 adds 1. It can be a
            // repeat and a neighbour at the same time.
            if (before->holds(number - 1) || before->holds(number + 1))
                ++shape.frontNeighbor;
        }
    }
    if (!front.isEmpty())
        shape.frontSpan = front.last() - front.first();
    for (const int number : draw.back) {
        shape.backSum += number;
        shape.backOdd += number % 2 != 0 ? 1 : 0;
    }
    return shape;
}

double percentage(qint64 count, qint64 total)
{
    return total > 0 ? double(count) / double(total) * 100.0 : 0.0;
}

// Labels and counts are matched by position, so counts needs at least as many entries as labels.
QList<DistributionRow> rowsOf(const QStringList &labels, const QList<qint64> &counts, qint64 total)
{
    QList<DistributionRow> rows;
    rows.reserve(labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i)
        rows.append({labels.at(i), int(counts.at(i)), percentage(counts.at(i), total)});
    return rows;
}

// Counts per value 0..size-1; other values match no label.
struct Counter
{
    explicit Counter(int size)
        : counts(size, 0)
    {
    }
    void add(int value)
    {
        // A dropped value still belongs to the total the caller divides by, so the percentages can
        // then add up to less than 100.
        if (value >= 0 && value < counts.size())
            ++counts[value];
    }
    QList<qint64> counts;
};

// "0" to "5": the count of a draw's front numbers with some property.
QStringList countLabels()
{
    QStringList labels;
    for (int k = 0; k <= kFrontCount; ++k)
        labels.append(QString::number(k));
    return labels;
}

// "0:5" to "5:0": how many front numbers have a property, and how many not.
QStringList splitLabels()
{
    QStringList labels;
    for (int k = 0; k <= kFrontCount; ++k)
        labels.append(QString::number(k) + u':' + QString::number(kFrontCount - k));
    return labels;
}

// The draws in date order, stable for equal dates. Lists usually arrive newest first (the store's
// order): for them reversing the runs of equal dates gives that order without sorting.
QList<const Draw *> chronological(const QList<Draw> &draws)
{
    // The result points into the caller's list, which must stay alive and unchanged while the
    // pointers are used.
    const qsizetype n = draws.size();
    QList<const Draw *> ordered;
    ordered.reserve(n);
    bool newestFirst = true;
    for (qsizetype i = 1; i < n && newestFirst; ++i)
        newestFirst = !(draws.at(i - 1).date < draws.at(i).date);
    if (newestFirst) {
        // Takes the runs of equal dates from the back but keeps the order within each: A of the
        // 3rd, then B and C of the 1st, become B, C, A. A plain reversal would give C, B, A and
        // differ from the stable sort below.
        for (qsizetype end = n; end > 0;) {
            qsizetype start = end - 1;
            while (start > 0 && draws.at(start - 1).date == draws.at(end - 1).date)
                --start;
            for (qsizetype i = start; i < end; ++i)
                ordered.append(&draws.at(i));
            end = start;
        }
        return ordered;
    }
    for (const Draw &draw : draws)
        ordered.append(&draw);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Draw *a, const Draw *b) { return a->date < b->date; });
    return ordered;
}

} // namespace

QList<DistributionRow> distributionRows(const QStringList &labels, const QStringList &values,
                                        int total)
{
    QList<qint64> counts;
    // Values that equal no label are left out of the rows, and the percentages follow the given
    // total rather than the number of values.
    for (const QString &label : labels)
        counts.append(values.count(label));
    return rowsOf(labels, counts, total);
}

ShapeSummary shapeStats(const QList<Draw> &draws)
{
    const QList<const Draw *> ordered = chronological(draws);
    const int n = int(ordered.size());

    // The value texts of each distribution are exactly its labels, so draws are counted by the
    // label's position.
    Counter odd(kFrontCount + 1), big(kFrontCount + 1), sums(kSumBuckets), primes(kFrontCount + 1),
        tails(kFrontCount + 1);
    qint64 frontSumTotal = 0, spanTotal = 0, backSumTotal = 0, neighborTotal = 0;
    qint64 withConsecutive = 0, withRepeat = 0;
    QList<qint64> zoneTotals(kZones, 0);
    ShapeSummary summary;
    for (int i = 0; i < n; ++i) {
        // The oldest draw has nothing before it, so it adds no repeats or neighbours, yet it is
        // part of n in the rates and averages below.
        const DrawShape shape = shapeOf(*ordered.at(i), i > 0 ? ordered.at(i - 1) : nullptr);
        frontSumTotal += shape.frontSum;
        spanTotal += shape.frontSpan;
        backSumTotal += shape.backSum;
        neighborTotal += shape.frontNeighbor;
        // Counts draws, not pairs: a draw with two consecutive pairs adds 1.
        withConsecutive += shape.consecutivePairs > 0 ? 1 : 0;
        withRepeat += shape.repeatedFront > 0 ? 1 : 0;
        for (int zone = 0; zone < kZones; ++zone)
            zoneTotals[zone] += shape.zones[zone];
        // A split "k:5-k" names k; beyond five numbers the text matches no label.
        odd.add(shape.frontOdd);
        big.add(shape.frontBig);
        sums.add(sumBucket(shape.frontSum));
        primes.add(shape.frontPrime);
        tails.add(shape.frontUniqueTails);
        // The first draw sets both limits, as a starting value of 0 would win every minimum of
        // positive sums.
        summary.minFrontSum =
            i == 0 ? shape.frontSum : std::min(summary.minFrontSum, shape.frontSum);
        summary.maxFrontSum =
            i == 0 ? shape.frontSum : std::max(summary.maxFrontSum, shape.frontSum);
        // Keeps the last 30 in date order, and prepending puts the newest first. With 100 draws
        // these are positions 70 to 99; with fewer than 30 the bound is negative and all are kept.
        if (i >= n - kRecentShapes) {
            summary.recentShapes.prepend(shape);
            summary.recentShapes.first().issue = ordered.at(i)->issue;
            summary.recentShapes.first().date = ordered.at(i)->date;
        }
    }

    // Guards the divisions; percentage handles a zero total itself.
    if (n > 0) {
        summary.averageFrontSum = double(frontSumTotal) / n;
        summary.averageSpan = double(spanTotal) / n;
        summary.averageBackSum = double(backSumTotal) / n;
        summary.averageNeighborCount = double(neighborTotal) / n;
    }
    summary.consecutiveRate = percentage(withConsecutive, n);
    summary.repeatRate = percentage(withRepeat, n);

    const QStringList splits = splitLabels();
    const QStringList counts = countLabels();
    summary.oddDistribution = rowsOf(splits, odd.counts, n);
    summary.bigDistribution = rowsOf(splits, big.counts, n);
    // Zones count numbers, not draws, so the total is five per draw: 180 numbers in a zone over
    // 100 draws are 36 percent.
    summary.zoneDistribution =
        rowsOf({QStringLiteral("一区"), QStringLiteral("二区"), QStringLiteral("三区")}, zoneTotals,
               qint64(n) * kFrontCount);
    summary.sumDistribution =
        rowsOf({QStringLiteral("?70"), QStringLiteral("71?90"), QStringLiteral("91?110"),
                QStringLiteral("111?130"), QStringLiteral(">130")},
               sums.counts, n);
    summary.primeDistribution = rowsOf(counts, primes.counts, n);
    summary.tailDistribution = rowsOf(counts, tails.counts, n);
    return summary;
}
