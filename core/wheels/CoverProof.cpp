/*
 * Checks a cover by brute force, independently of how it was made.
 */
#include "core/wheels/CoverProof.h"

#include <algorithm>

bool hasValidBlocks(const QList<quint32> &blocks, const CoverSpec &spec)
{
    return std::all_of(blocks.begin(), blocks.end(), [&](quint32 block) {
        // The first test rejects bits at position v or above, which the count alone would accept.
        return (block & ~allPositions(spec.v)) == 0 && countBits(block) == kBlockSize;
    });
}

std::optional<quint32> firstUnserved(const QList<quint32> &blocks, const CoverSpec &spec)
{
    std::optional<quint32> unserved;
    forEachMask(spec.v, spec.m, [&](quint32 subset) {
        // forEachMask cannot be stopped early, so later subsets are passed over to keep the first
        // one found.
        if (unserved)
            return;
        const bool served = std::any_of(blocks.begin(), blocks.end(), [&](quint32 block) {
            return overlap(block, subset) >= spec.t;
        });
        if (!served)
            unserved = subset;
    });
    return unserved;
}
