#pragma once

#include "core/analysis/TrendChart.h"

#include <QFont>
#include <QImage>
#include <QString>

// The exported picture of the trend chart: a band naming the chart and what it shows, above the
// whole grid.

struct TrendImageTitle
{
    QString title; // "基本走势图"
    QString subtitle; // "前区 · 最近100期 · 期号 26040—26139"

    friend bool operator==(const TrendImageTitle &, const TrendImageTitle &) = default;
};

// The window reads "最近{n}期" while the chart's rows are fewer than the stored draws, otherwise
// "全部数据（{n}期）"; the issues run from the oldest row to the newest.
TrendImageTitle trendImageTitle(DrawArea area, const TrendChart &chart, qsizetype storedDraws);

inline constexpr int kTrendTitleHeight = 64;

// grid with the title band on top, kTrendTitleHeight px tall and as wide as the grid.
QImage titledTrendImage(const QImage &grid, const TrendImageTitle &title, const QFont &font);
