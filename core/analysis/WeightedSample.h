#pragma once

#include <QList>

#include <functional>
#include <span>

class SeededRandom;

// k numbers drawn without replacement, each pick with chance proportional to its weight, returned
// ascending. A missing, zero, not-a-number or tiny weight counts as 0.0001. Makes exactly one call
// of the generator per pick.
QList<int> weightedSample(const QList<int> &numbers, int k, const QList<double> &weights,
                          const std::function<double()> &generator);

// The picks of weightedSample over the numbers 1..weights.size() (at most 63) with weights that are
// whole numbers of at least 1, as a number mask, counted in whole numbers: with such weights every
// sum and difference of the walk is exact, so it stops at the first number left whose running sum
// reaches generator() * total.
quint64 wholeWeightedSample(std::span<const int> weights, int k, SeededRandom &generator);
