#pragma once

#include "core/analysis/NumberStats.h"
#include "core/analysis/ShapeStats.h"
#include "core/rules/Draw.h"

#include <QList>
#include <QString>

// What the statistics page derives from the stored draws before it formats anything.

// One choice of the sample drop-down; size 0 takes every draw.
struct SampleOption
{
    QString caption;
    int size = 0;
};

// "最近30期", "最近50期", "最近100期", "最近300期", "全部数据", in this order.
const QList<SampleOption> &sampleOptions();
inline constexpr int kDefaultSampleSize = 100;

// The newest size draws of the list (newest first); every draw for 0 or a size beyond the list.
QList<Draw> analysisSample(const QList<Draw> &draws, int size);

// One column of the frequency chart.
struct ChartColumn
{
    int number = 0;
    int count = 0;
    int omission = 0;
    double heightPercent = 0; // of the chart area: count against the largest count, at least 4

    friend bool operator==(const ChartColumn &, const ChartColumn &) = default;
};

inline constexpr double kMinimumBarPercent = 4;

// The largest count of the rows, at least 1.
int chartMaximum(const QList<NumberStat> &rows);
QList<ChartColumn> frequencyChart(const QList<NumberStat> &rows);

// Length of a distribution bar in percent of its track: count against the largest count of its
// card, at least 1.
double distributionBarPercent(const DistributionRow &row, const QList<DistributionRow> &rows);
