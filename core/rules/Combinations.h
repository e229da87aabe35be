#pragma once

#include <QList>
#include <QVarLengthArray>

#include <numeric>
#include <utility>

// Calls visit(indices) for every k-combination of the positions 0..m-1: index sequences
// i1 < i2 < ... < ik in lexicographic order. One empty sequence for k = 0, none when k is out of
// range.
template<typename Visit>
void forEachCombination(qsizetype m, qsizetype k, Visit &&visit)
{
    if (k < 0 || k > m) {
        return;
    }
    QVarLengthArray<qsizetype, 8> indices(k);
    std::iota(indices.begin(), indices.end(), 0);
    while (true) {
        visit(std::as_const(indices));
        // Advance the rightmost index that still has room, then reset those after it.
        qsizetype i = k - 1;
        while (i >= 0 && indices[i] == m - k + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++indices[i];
        for (qsizetype j = i + 1; j < k; ++j) {
            indices[j] = indices[j - 1] + 1;
        }
    }
}

// The k-combinations of list in that order, each giving the picked numbers in list order: for
// 1..6 and k = 5, 12345, 12346, 12356, 12456, 13456, 23456.
QList<QList<int>> combinations(const QList<int> &list, qsizetype k);
