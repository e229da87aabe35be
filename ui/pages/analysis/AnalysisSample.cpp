/*
 * Derives the sample and the bar sizes of the statistics page with plain functions that hold no
 * state and touch no widget.
 */
#include "ui/pages/analysis/AnalysisSample.h"

#include <algorithm>

const QList<SampleOption> &sampleOptions()
{
    static const QList<SampleOption> options {
        {QStringLiteral("最近30期"), 30},   {QStringLiteral("最近50期"), 50},
        {QStringLiteral("最近100期"), 100}, {QStringLiteral("最近300期"), 300},
        {QStringLiteral("全部数据"), 0},
    };
    return options;
}

QList<Draw> analysisSample(const QList<Draw> &draws, int size)
{
    // first() needs a size within the list, so both ends are ruled out before it is called.
    if (size <= 0 || size >= draws.size())
        return draws;
    return draws.first(size);
}

int chartMaximum(const QList<NumberStat> &rows)
{
    // Starting at 1 keeps the divisor above zero for empty rows or counts that are all 0.
    int maximum = 1;
    for (const NumberStat &row : rows)
        maximum = std::max(maximum, row.count);
    return maximum;
}

QList<ChartColumn> frequencyChart(const QList<NumberStat> &rows)
{
    const double maximum = chartMaximum(rows);
    QList<ChartColumn> columns;
    columns.reserve(rows.size());
    for (const NumberStat &row : rows) {
        // maximum is a double, so the division keeps its fraction. With a largest count of 20, a
        // count of 5 gives 25, while a count of 0 is raised to 4 and still shows a bar.
        const double percent = std::max(kMinimumBarPercent, row.count / maximum * 100);
        columns.append({row.number, row.count, row.omission, percent});
    }
    return columns;
}

double distributionBarPercent(const DistributionRow &row, const QList<DistributionRow> &rows)
{
    int maximum = 1;
    for (const DistributionRow &other : rows)
        maximum = std::max(maximum, other.count);
    // No minimum here, so a count of 0 gives a bar of length 0.
    return double(row.count) / maximum * 100;
}
