/*
 * Computes a size below which no cover can exist, by integer arithmetic.
 */
#include "core/wheels/CoverBound.h"

#include "core/rules/BetCount.h"

namespace {

qint64 schoenheim(int v, int k, int t)
{
    if (t == 0)
        return 1;
    const qint64 inner = schoenheim(v - 1, k - 1, t - 1);
    // Adding k - 1 rounds the division up: for (7, 5, 2) the inner bound is 2, giving 18 / 5 = 3.
    return (v * inner + k - 1) / k;
}

} // namespace

qint64 coverLowerBound(const CoverSpec &spec)
{
    if (spec.m == spec.t)
        return schoenheim(spec.v, kBlockSize, spec.t);
    qint64 perBlock = 0;
    forEachServed(spec, allPositions(kBlockSize), [&](quint32) { ++perBlock; });
    const qint64 subsets = combinationCount(spec.v, spec.m);
    return (subsets + perBlock - 1) / perBlock;
}
