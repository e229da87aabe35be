/*
 * Walks the draws from oldest to newest, though the list comes newest first. The omission counters
 * first run through the draws before the window and are then carried into it, where each draw adds
 * a row and updates the per-number figures. Counters are indexed by the number itself, so slot 0
 * stays unused.
 */
#include "core/analysis/TrendChart.h"

#include <algorithm>
#include <array>

namespace {

using Counters = std::array<int, kFrontMax + 1>;

// Moves every number's omission on by one draw.
void advance(Counters &omission, quint64 mask, int size)
{
    for (int k = 1; k <= size; ++k)
        omission[k] = (mask >> k & 1) != 0 ? 0 : omission[k] + 1;
}

} // namespace

TrendChart trendChart(const QList<Draw> &draws, DrawArea area, int window)
{
    const int size = areaSize(area);
    const int total = int(draws.size());
    const int length = window <= 0 || window > total ? total : window;

    Counters omission {};
    // With 100 draws and a window of 30, positions 99 down to 30 only move the counters and give
    // no rows.
    for (int p = total - 1; p >= length; --p)
        advance(omission, areaMask(draws.at(p), area), size);

    Counters count {};
    Counters maxOmission {};
    Counters streak {};
    Counters maxStreak {};
    TrendChart chart;
    chart.rows.reserve(length);
    for (int p = length - 1; p >= 0; --p) {
        const Draw &draw = draws.at(p);
        const quint64 mask = areaMask(draw, area);
        advance(omission, mask, size);
        QList<int> omissions(omission.begin() + 1, omission.begin() + 1 + size);
        for (int k = 1; k <= size; ++k) {
            if ((mask >> k & 1) != 0) {
                ++count[k];
                maxStreak[k] = std::max(maxStreak[k], ++streak[k]);
            } else {
                streak[k] = 0;
            }
            maxOmission[k] = std::max(maxOmission[k], omission[k]);
        }
        chart.rows.append({draw.issue, draw.date, areaNumbers(draw, area), std::move(omissions)});
    }

    chart.stats.reserve(size);
    for (int k = 1; k <= size; ++k) {
        // A number held by 4 of 30 rows averages 26 / 5 = 5.
        chart.stats.append({k, count[k], (length - count[k]) / (count[k] + 1), maxOmission[k],
                            maxStreak[k], omission[k]});
    }
    return chart;
}
