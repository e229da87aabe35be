#include "core/rules/Combinations.h"

#include <QVarLengthArray>

#include <numeric>

QList<QList<int>> combinations(const QList<int> &list, qsizetype k)
{
    const qsizetype m = list.size();
    QList<QList<int>> result;
    if (k < 0 || k > m) {
        return result;
    }
    QVarLengthArray<qsizetype, 8> indices(k);
    std::iota(indices.begin(), indices.end(), 0);
    while (true) {
        QList<int> picked;
        picked.reserve(k);
        for (qsizetype index : indices) {
            picked.append(list[index]);
        }
        result.append(std::move(picked));
        // Advance the rightmost index that still has room, then reset those after it.
        qsizetype i = k - 1;
        while (i >= 0 && indices[i] == m - k + i) {
            --i;
        }
        if (i < 0) {
            return result;
        }
        ++indices[i];
        for (qsizetype j = i + 1; j < k; ++j) {
            indices[j] = indices[j - 1] + 1;
        }
    }
}
