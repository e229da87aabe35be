#include "core/analysis/ShapeStats.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr int kRecentShapes = 30;

int zoneOf(int number)
{
    return number <= 12 ? 0 : (number <= 24 ? 1 : 2);
}

bool holds(const QList<int> &numbers, int number)
{
    return numbers.contains(number);
}

DrawShape shapeOf(const Draw &draw, const Draw *previous)
{
    DrawShape shape;
    shape.issue = draw.issue;
    shape.date = draw.date;
    const QList<int> &front = draw.front;

    int tailsSeen = 0;
    for (qsizetype i = 0; i < front.size(); ++i) {
        const int number = front.at(i);
        shape.frontSum += number;
        shape.frontOdd += number % 2 != 0 ? 1 : 0;
        shape.frontBig += number >= 18 ? 1 : 0;
        shape.frontPrime += isPrime(number) ? 1 : 0;
        const int tail = ((number % 10) + 10) % 10;
        if (!(tailsSeen & (1 << tail))) {
            tailsSeen |= 1 << tail;
            ++shape.frontUniqueTails;
        }
        ++shape.zones[zoneOf(number)];
        if (i > 0 && number == front.at(i - 1) + 1)
            ++shape.consecutivePairs;
        if (previous) {
            const QList<int> &before = previous->front;
            if (holds(before, number))
                ++shape.repeatedFront;
            if (holds(before, number - 1) || holds(before, number + 1))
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

// The decimal labels "0" to "5".
QStringList countLabels()
{
    QStringList labels;
    for (int k = 0; k <= kFrontCount; ++k)
        labels.append(QString::number(k));
    return labels;
}

// The split labels "0:5" to "5:0".
QStringList splitLabels()
{
    QStringList labels;
    for (int k = 0; k <= kFrontCount; ++k)
        labels.append(QString::number(k) + u':' + QString::number(kFrontCount - k));
    return labels;
}

// The value text of a count, shared with its label where there is one.
QString countText(const QStringList &labels, int count)
{
    return count >= 0 && count < labels.size() ? labels.at(count) : QString::number(count);
}

QString splitText(const QStringList &labels, int count)
{
    return count >= 0 && count < labels.size()
               ? labels.at(count)
               : QString::number(count) + u':' + QString::number(kFrontCount - count);
}

QString sumBucket(int frontSum)
{
    if (frontSum <= 70)
        return QStringLiteral("?70");
    if (frontSum <= 90)
        return QStringLiteral("71?90");
    if (frontSum <= 110)
        return QStringLiteral("91?110");
    if (frontSum <= 130)
        return QStringLiteral("111?130");
    return QStringLiteral(">130");
}

} // namespace

bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

QList<DistributionRow> distributionRows(const QStringList &labels, const QStringList &values,
                                        int total)
{
    QList<DistributionRow> rows;
    rows.reserve(labels.size());
    QHash<QString, qsizetype> rowOfLabel;
    for (const QString &label : labels) {
        rowOfLabel.insert(label, rows.size());
        rows.append({label, 0, 0.0});
    }
    for (const QString &value : values) {
        const auto row = rowOfLabel.constFind(value);
        if (row != rowOfLabel.constEnd())
            ++rows[*row].count;
    }
    // A label given twice counts in each of its rows.
    for (DistributionRow &row : rows) {
        row.count = rows.at(rowOfLabel.value(row.label)).count;
        row.percentage = percentage(row.count, total);
    }
    return rows;
}

ShapeSummary shapeStats(const QList<Draw> &draws)
{
    QList<const Draw *> ordered;
    ordered.reserve(draws.size());
    for (const Draw &draw : draws)
        ordered.append(&draw);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Draw *a, const Draw *b) { return a->date < b->date; });

    QList<DrawShape> shapes;
    shapes.reserve(ordered.size());
    const Draw *previous = nullptr;
    for (const Draw *draw : ordered) {
        shapes.append(shapeOf(*draw, previous));
        previous = draw;
    }

    const int n = int(shapes.size());
    const QStringList splits = splitLabels();
    const QStringList counts = countLabels();
    QStringList oddValues, bigValues, sumValues, primeValues, tailValues;
    for (QStringList *values : {&oddValues, &bigValues, &sumValues, &primeValues, &tailValues})
        values->reserve(n);

    ShapeSummary summary;
    qint64 frontSumTotal = 0, spanTotal = 0, backSumTotal = 0, neighborTotal = 0;
    int withConsecutive = 0, withRepeat = 0;
    std::array<qint64, 3> zoneTotals {};
    for (const DrawShape &shape : shapes) {
        frontSumTotal += shape.frontSum;
        spanTotal += shape.frontSpan;
        backSumTotal += shape.backSum;
        neighborTotal += shape.frontNeighbor;
        withConsecutive += shape.consecutivePairs > 0 ? 1 : 0;
        withRepeat += shape.repeatedFront > 0 ? 1 : 0;
        for (int zone = 0; zone < 3; ++zone)
            zoneTotals[zone] += shape.zones[zone];
        oddValues.append(splitText(splits, shape.frontOdd));
        bigValues.append(splitText(splits, shape.frontBig));
        sumValues.append(sumBucket(shape.frontSum));
        primeValues.append(countText(counts, shape.frontPrime));
        tailValues.append(countText(counts, shape.frontUniqueTails));
    }

    if (n > 0) {
        const auto sums = std::minmax_element(
            shapes.cbegin(), shapes.cend(),
            [](const DrawShape &a, const DrawShape &b) { return a.frontSum < b.frontSum; });
        summary.minFrontSum = sums.first->frontSum;
        summary.maxFrontSum = sums.second->frontSum;
        summary.averageFrontSum = double(frontSumTotal) / n;
        summary.averageSpan = double(spanTotal) / n;
        summary.averageBackSum = double(backSumTotal) / n;
        summary.averageNeighborCount = double(neighborTotal) / n;
    }
    summary.consecutiveRate = percentage(withConsecutive, n);
    summary.repeatRate = percentage(withRepeat, n);
    summary.oddDistribution = distributionRows(splits, oddValues, n);
    summary.bigDistribution = distributionRows(splits, bigValues, n);
    const QStringList zoneLabels {QStringLiteral("一区"), QStringLiteral("二区"),
                                  QStringLiteral("三区")};
    for (int zone = 0; zone < 3; ++zone) {
        summary.zoneDistribution.append({zoneLabels.at(zone), int(zoneTotals[zone]),
                                         percentage(zoneTotals[zone], qint64(n) * kFrontCount)});
    }
    summary.sumDistribution =
        distributionRows({QStringLiteral("?70"), QStringLiteral("71?90"), QStringLiteral("91?110"),
                          QStringLiteral("111?130"), QStringLiteral(">130")},
                         sumValues, n);
    summary.primeDistribution = distributionRows(counts, primeValues, n);
    summary.tailDistribution = distributionRows(counts, tailValues, n);

    for (qsizetype i = shapes.size() - 1; i >= 0 && summary.recentShapes.size() < kRecentShapes;
         --i)
        summary.recentShapes.append(shapes.at(i));
    return summary;
}
