#pragma once

#include "core/wheels/CoverSpec.h"

#include <QList>

#include <atomic>

// The plain greedy cover: again and again the block that serves the most subsets not yet served,
// the first in colex order among equals. The yardstick every other cover must not exceed. Gives
// an empty list when cancel is set while it runs.
QList<quint32> greedyCover(const CoverSpec &spec, const std::atomic<bool> *cancel = nullptr);
