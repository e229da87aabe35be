#include "core/analysis/NumberStats.h"

#include <algorithm>
#include <array>
#include <bit>

QList<NumberStat> numberStats(const QList<Draw> &draws, DrawArea area)
{
    const int size = areaSize(area);
    const int length = int(draws.size());

    // Walking only the numbers each draw holds: the run of absent draws that ends at an
    // appearance is the distance to the previous appearance (or to the start of the list).
    std::array<int, kFrontMax + 1> count {};
    std::array<int, kFrontMax + 1> first;
    std::array<int, kFrontMax + 1> last;
    std::array<int, kFrontMax + 1> longest {};
    first.fill(-1);
    last.fill(-1);
    for (int p = 0; p < length; ++p) {
        for (quint64 mask = areaMask(draws.at(p), area); mask != 0; mask &= mask - 1) {
            const int k = std::countr_zero(mask);
            ++count[k];
            longest[k] = std::max(longest[k], p - last[k] - 1);
            if (first[k] < 0)
                first[k] = p;
            last[k] = p;
        }
    }

    QList<NumberStat> stats;
    stats.reserve(size);
    for (int k = 1; k <= size; ++k) {
        // The run after the last appearance is cut by the end of the list.
        const int finalRun = length - 1 - last[k];
        stats.append({k, count[k], length > 0 ? double(count[k]) / double(length) : 0.0,
                      first[k] < 0 ? length : first[k], std::max(longest[k], finalRun)});
    }
    return stats;
}
