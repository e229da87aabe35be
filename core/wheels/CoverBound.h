#pragma once

#include "core/wheels/CoverSpec.h"

// No cover of the case has fewer blocks. For t = m Schönheim's bound
// L(v, 5, t) = ceil(v / 5 * L(v - 1, 4, t - 1)); otherwise the subsets to serve divided by the
// subsets one block serves, rounded up.
qint64 coverLowerBound(const CoverSpec &spec);
