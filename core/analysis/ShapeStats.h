#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The shape of one draw, partly relative to the draw before it in the sample.
struct DrawShape
{
    QString issue;
    QString date;
    int frontSum = 0;
    int frontSpan = 0; // last front number minus the first
    int frontOdd = 0;
    int frontBig = 0; // numbers >= 18
    int frontPrime = 0;
    int frontUniqueTails = 0; // distinct last digits
    int frontNeighbor = 0; // numbers 1 away from a front number of the previous draw
    std::array<int, 3> zones {}; // numbers in 1-12, 13-24, 25-35
    int consecutivePairs = 0; // adjacent positions whose later number is one more
    int repeatedFront = 0; // numbers also in the previous draw's front
    int backSum = 0;
    int backOdd = 0;

    friend bool operator==(const DrawShape &, const DrawShape &) = default;
};

struct DistributionRow
{
    QString label;
    int count = 0;
    double percentage = 0; // 0..100

    friend bool operator==(const DistributionRow &, const DistributionRow &) = default;
};

struct ShapeSummary
{
    double averageFrontSum = 0;
    int minFrontSum = 0;
    int maxFrontSum = 0;
    double averageSpan = 0;
    double consecutiveRate = 0; // percentage of draws with a consecutive pair
    double repeatRate = 0; // percentage of draws repeating a front number of the previous one
    double averageBackSum = 0;
    double averageNeighborCount = 0;
    QList<DistributionRow> oddDistribution; // "odd:even"
    QList<DistributionRow> bigDistribution; // "big:small"
    QList<DistributionRow> zoneDistribution; // share of all front numbers
    QList<DistributionRow> sumDistribution;
    QList<DistributionRow> primeDistribution;
    QList<DistributionRow> tailDistribution;
    QList<DrawShape> recentShapes; // at most 30, newest first

    friend bool operator==(const ShapeSummary &, const ShapeSummary &) = default;
};

// Trial division by 2, 3, 4, ... while the square stays within n.
constexpr bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// One row per label, in the given order, counting the values exactly equal to it.
QList<DistributionRow> distributionRows(const QStringList &labels, const QStringList &values,
                                        int total);

// Shapes of the draws taken in date order (stable: equal dates keep the input order).
ShapeSummary shapeStats(const QList<Draw> &draws);
