#pragma once

#include "core/analysis/NumberStats.h"
#include "core/analysis/ShapeStats.h"

#include <QList>
#include <QString>

// The texts of the statistics page.

// "{frequency × 100, two decimals}%"
QString frequencyText(const NumberStat &stat);
// "样本：{count} 期"
QString sampleText(qsizetype draws);

// One of the six tiles of the structure view.
struct ShapeTile
{
    QString caption;
    QString value;
    QString hint;

    friend bool operator==(const ShapeTile &, const ShapeTile &) = default;
};

// Average front sum, span, consecutive rate, repeat rate, back sum, neighbour count, in this order.
QList<ShapeTile> shapeTiles(const ShapeSummary &summary);

enum class BarTone { Red, Blue, Green };

// What one distribution card of the structure view shows.
struct DistributionSpec
{
    QString name; // object name of the card
    QString caption; // the small Latin caption
    QString title;
    QList<DistributionRow> ShapeSummary::*rows;
    QString suffix; // after each row label
    BarTone tone;
};

// The six distribution cards in order: odd/even, big/small, zones, sums, primes, tails.
const QList<DistributionSpec> &distributionSpecs();

// "{first}:{5 − first}", the split of the five front numbers.
QString splitText(int first);
// The three zone counts joined by ":".
QString zonesText(const DrawShape &shape);
