#pragma once

#include <QList>

// The k-combinations of list, index sequences in lexicographic order, each giving the picked
// numbers in list order: for 1..6 and k = 5, 12345, 12346, 12356, 12456, 13456, 23456. One empty
// combination for k = 0, none when k is out of range.
QList<QList<int>> combinations(const QList<int> &list, qsizetype k);
