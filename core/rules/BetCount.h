#pragma once

#include <QList>

// Price of one single bet, in yuan.
inline constexpr qint64 kBetPrice = 2;

// The binomial coefficient C(n, k); 0 when k < 0 or k > n. Exact for every n up to 35.
qint64 combinationCount(int n, int k);

// Single bets of a compound selection of f front and b back numbers: C(f, 5) x C(b, 2).
qint64 compoundBetCount(qsizetype frontCount, qsizetype backCount);

// Whether every number is from 1 to max and none occurs twice. The empty list is a valid set.
bool isValidNumberSet(const QList<int> &numbers, int max);

// Whether some number is in both lists.
bool sharesANumber(const QList<int> &a, const QList<int> &b);

// Single bets of a dan-tuo selection; 0 when the selection is not a valid dan-tuo. A closed
// formula: nothing is enumerated.
qint64 dantuoBetCount(const QList<int> &frontDan, const QList<int> &frontDrag,
                      const QList<int> &backDan, const QList<int> &backDrag);

// Cost in yuan of that many single bets.
qint64 betCost(qint64 bets);
