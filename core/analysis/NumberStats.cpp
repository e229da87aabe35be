#include "core/analysis/NumberStats.h"

#include <algorithm>

QList<NumberStat> numberStats(const QList<Draw> &draws, DrawArea area)
{
    const int size = areaSize(area);
    const int length = int(draws.size());

    QList<NumberStat> stats(size);
    QList<int> runningGap(size, 0);
    QList<bool> seen(size, false);
    for (int k = 1; k <= size; ++k)
        stats[k - 1].number = k;

    for (int p = 0; p < length; ++p) {
        const quint64 mask = areaMask(draws.at(p), area);
        for (int k = 1; k <= size; ++k) {
            NumberStat &stat = stats[k - 1];
            int &gap = runningGap[k - 1];
            if (mask & (quint64(1) << k)) {
                ++stat.count;
                stat.maxOmission = std::max(stat.maxOmission, gap);
                gap = 0;
                if (!seen[k - 1]) {
                    seen[k - 1] = true;
                    stat.omission = p;
                }
            } else {
                ++gap;
            }
        }
    }

    for (int k = 1; k <= size; ++k) {
        NumberStat &stat = stats[k - 1];
        // The run after the last appearance is cut by the end of the list.
        stat.maxOmission = std::max(stat.maxOmission, runningGap[k - 1]);
        if (!seen[k - 1])
            stat.omission = length;
        stat.frequency = length > 0 ? double(stat.count) / double(length) : 0.0;
    }
    return stats;
}
