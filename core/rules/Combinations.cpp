/*
 * Collects the index sequences of forEachCombination as lists of picked numbers, all held in
 * memory at once, so the result grows with C(size, k).
 */
#include "core/rules/Combinations.h"

QList<QList<int>> combinations(const QList<int> &list, qsizetype k)
{
    QList<QList<int>> result;
    forEachCombination(list.size(), k, [&](const auto &indices) {
        QList<int> picked;
        picked.reserve(k);
        for (qsizetype index : indices) {
            picked.append(list[index]);
        }
        result.append(std::move(picked));
    });
    return result;
}
