#pragma once

#include <QList>

#include <functional>

// k numbers drawn without replacement, each pick with chance proportional to its weight, returned
// ascending. A missing, zero, not-a-number or tiny weight counts as 0.0001. Makes exactly one call
// of the generator per pick.
QList<int> weightedSample(const QList<int> &numbers, int k, const QList<double> &weights,
                          const std::function<double()> &generator);
