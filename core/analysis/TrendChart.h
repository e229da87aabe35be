#pragma once

#include "core/analysis/DrawArea.h"

#include <QList>
#include <QString>

// One draw of the chart with the omission of every number of the area at that draw.
struct TrendRow
{
    QString issue;
    QString date;
    QList<int> numbers; // the draw's numbers of the area
    QList<int> omissions; // one per number of the area, ascending; 0 where the draw holds it

    friend bool operator==(const TrendRow &, const TrendRow &) = default;
};

// One number's figures over the chart's rows.
struct TrendStat
{
    int number = 0;
    int count = 0; // rows holding the number
    int averageOmission = 0; // (rows - count) / (count + 1), rounded down
    int maxOmission = 0; // largest omission in the number's column
    int maxStreak = 0; // longest run of consecutive rows holding it
    int currentOmission = 0; // its omission in the newest row

    friend bool operator==(const TrendStat &, const TrendStat &) = default;
};

struct TrendChart
{
    QList<TrendRow> rows; // oldest first
    QList<TrendStat> stats; // one per number of the area, ascending

    friend bool operator==(const TrendChart &, const TrendChart &) = default;
};

// The chart of the newest window draws (all of them when window is 0 or beyond the list) of the
// whole history, given newest first. Omissions are counted from the oldest draw of the history,
// so the first rows carry in the runs that began before the window.
TrendChart trendChart(const QList<Draw> &draws, DrawArea area, int window);
